/*
 * Exercises a keyed settings store through its raw access (setze, string, zahl) and its typed
 * readers (einheit, farbmodus, zeitbudget), which fall back to a default when the stored value is
 * unusable. The store's first argument picks the mode: true keeps values in memory, false writes
 * them to the given path. Tests open a second store on the same path to see what outlasts the
 * first. The two table tests run their rows in both modes.
 */
#include "TovaroApp/Arbeitsstand/Einstellungen.hpp"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace TovaroApp;

namespace {

// NaN fails every ordered comparison, so a test for negative values alone would not refuse it.
constexpr double keineZahl = std::numeric_limits<double>::quiet_NaN();
constexpr double unendlich = std::numeric_limits<double>::infinity();

// GoogleTest builds a new fixture for each test, so no test sees a file left by another; the
// folder goes when the fixture is destroyed.
class EinstellungenTest : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body, which would otherwise work on a path without a
    // folder.
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }
    QString datei() const { return ordner_.filePath("Tovaro.json"); }

  private:
    QTemporaryDir ordner_;
};

} // namespace

// In test mode nothing reaches a file, and every launch starts empty.
TEST_F(EinstellungenTest, testmodusNurImSpeicher) {
    {
        Einstellungen e(true, datei());
        EXPECT_TRUE(e.test());
        e.setzeEinheit(Masseinheit::mm);
        e.setze(12.5, "zeitbudget");
        e.setze(QStringLiteral("12"), "text");

        EXPECT_EQ(e.string("einheit"), "mm");
        EXPECT_EQ(e.zahl("zeitbudget"), 12.5);
        EXPECT_EQ(e.string("zeitbudget"),
                  std::nullopt); // memory: a number is no text
        EXPECT_EQ(e.zahl("text"), std::nullopt);
        EXPECT_EQ(e.einheit(), Masseinheit::mm);

        // An invalid QVariant removes the key, so the typed reader returns to cm.
        e.setze(QVariant(), "einheit");
        EXPECT_EQ(e.string("einheit"), std::nullopt);
        EXPECT_EQ(e.einheit(), Masseinheit::cm);
    }
    EXPECT_FALSE(QFileInfo::exists(datei()));
    const Einstellungen neu(true, datei());
    EXPECT_EQ(neu.einheit(), Masseinheit::cm);
    EXPECT_EQ(neu.farbmodus(), Farbmodus::typ);
    EXPECT_EQ(neu.zeitbudget(std::nullopt), 10);
}

// Outside test mode the values outlast the store, and a number stays a number.
TEST_F(EinstellungenTest, dauerhaftUeberDenNeustart) {
    {
        // The inner scope destroys this store before the next one opens, so the values read below
        // must come from the file.
        Einstellungen e(false, datei());
        e.setzeEinheit(Masseinheit::in);
        e.setzeFarbmodus(Farbmodus::abladestelle);
        e.setzeZeitbudget(12.5);
        e.setze(QStringLiteral("12"), "text");
        // Written and then removed, the key must read like "fehlt", which was never set.
        e.setze(QStringLiteral("weg"), "entfernt");
        e.setze(QVariant(), "entfernt");
    }
    ASSERT_TRUE(QFileInfo::exists(datei()));
    const Einstellungen e(false, datei());
    EXPECT_EQ(e.einheit(), Masseinheit::in);
    EXPECT_EQ(e.farbmodus(), Farbmodus::abladestelle);
    EXPECT_EQ(e.zeitbudget(std::nullopt), 12.5);
    EXPECT_EQ(e.zahl("zeitbudget"), 12.5);
    EXPECT_EQ(e.string("zeitbudget"),
              "12.5");                       // a stored number reads as text too
    EXPECT_EQ(e.zahl("text"), std::nullopt); // but a text is no number
    EXPECT_EQ(e.string("text"), "12");
    EXPECT_EQ(e.string("entfernt"), std::nullopt);
    EXPECT_EQ(e.string("fehlt"), std::nullopt);
}

TEST_F(EinstellungenTest, unbrauchbareWerteGebenDieVorgabe) {
    const struct {
        // QVariant lets a row hold a value of the wrong type, such as the number 10 for a unit.
        QVariant einheit, farbmodus;
        Masseinheit erwarteteEinheit;
        Farbmodus erwarteterModus;
    } faelle[] = {
        {QStringLiteral("mm"), QStringLiteral("abladestelle"), Masseinheit::mm, Farbmodus::abladestelle},
        {QStringLiteral("CM"), QStringLiteral("Typ"), Masseinheit::cm, Farbmodus::typ},
        {QStringLiteral("x"), QString(), Masseinheit::cm, Farbmodus::typ},
        {10, 1, Masseinheit::cm, Farbmodus::typ},
        {QVariant(), QVariant(), Masseinheit::cm, Farbmodus::typ},
    };
    for (const bool test : {true, false}) {
        Einstellungen e(test, datei());
        // The rows share one store: the first leaves mm and abladestelle behind, so a later row
        // that failed to replace them would miss its expected defaults.
        for (const auto& f : faelle) {
            e.setze(f.einheit, "einheit");
            e.setze(f.farbmodus, "farbmodus");
            EXPECT_EQ(e.einheit(), f.erwarteteEinheit) << f.einheit.toString().toStdString();
            EXPECT_EQ(e.farbmodus(), f.erwarteterModus) << f.farbmodus.toString().toStdString();
        }
    }
}

// A stored budget is taken only when a search can count it in nanoseconds; the
// test option wins.
TEST_F(EinstellungenTest, zeitbudgetGeprueft) {
    const struct {
        QVariant gespeichert;
        std::optional<double> testoption;
        double budget;
    } faelle[] = {
        {5.0, std::nullopt, 5},
        {0.0, std::nullopt, 0},
        {20, std::nullopt, 20},
        {5.0, 3.0, 3},
        {QVariant(), 2.5, 2.5},
        {QVariant(), std::nullopt, 10},
        {-1.0, std::nullopt, 10},
        {keineZahl, std::nullopt, 10},
        {unendlich, std::nullopt, 10},
        {1e300, std::nullopt, 10},
        {QStringLiteral("12"), std::nullopt, 10},
        {true, std::nullopt, 10},
    };
    for (const bool test : {true, false}) {
        Einstellungen e(test, datei());
        for (const auto& f : faelle) {
            // An invalid QVariant also clears the previous row's 5.0, so the next results, 2.5 and
            // 10, can only come from the test option and the default.
            e.setze(f.gespeichert, "zeitbudget");
            EXPECT_EQ(e.zeitbudget(f.testoption), f.budget)
                << (test ? "memory, " : "file, ") << f.gespeichert.toString().toStdString();
        }
    }
}

#include "TovaroApp/Ansichten/Gemeinsam/Felder.hpp"

#include "Kernanwendung.hpp"

#include <QJSEngine>

#include <gtest/gtest.h>

#include <vector>

using TovaroApp::ZahlFeldLogik;

namespace {

// A field whose commit function accepts only the text "5" and records every
// text it was handed.
struct Feld {
    ZahlFeldLogik logik;
    std::vector<QString> uebergeben;
    Feld() {
        logik.setzeText("120");
        logik.setzeUebernehmen([this](const QString& t) {
            uebergeben.push_back(t);
            return t == "5";
        });
    }
};

} // namespace

TEST(ZahlFeld, zeigtDenGespeichertenWertUndStelltAbgelehntesZurueck) {
    Feld f;
    EXPECT_EQ(f.logik.eingabe(), "120"); // the stored value when first shown

    // Rejected on Return and on losing focus: the stored value reappears.
    f.logik.setzeFokus(true);
    f.logik.setzeEingabe("abc");
    f.logik.eingabetaste();
    EXPECT_EQ(f.logik.eingabe(), "120");
    f.logik.setzeEingabe("abc");
    f.logik.setzeFokus(false);
    EXPECT_EQ(f.logik.eingabe(), "120");
    EXPECT_EQ(f.uebergeben, (std::vector<QString>{"abc", "abc"}));

    // Losing focus commits also when nothing was typed.
    f.logik.setzeFokus(true);
    f.logik.setzeFokus(false);
    EXPECT_EQ(f.uebergeben.back(), "120");

    // Accepted: the typed text stays until the stored value changes.
    f.logik.setzeFokus(true);
    f.logik.setzeEingabe("5");
    f.logik.eingabetaste();
    EXPECT_EQ(f.logik.eingabe(), "5");
}

TEST(ZahlFeld, aenderungVonAussenNurOhneFokus) {
    Feld f;
    f.logik.setzeFokus(true);
    f.logik.setzeEingabe("1");
    f.logik.setzeText("130"); // while typing: not shown
    EXPECT_EQ(f.logik.eingabe(), "1");
    f.logik.setzeEingabe("5");
    f.logik.setzeFokus(false); // accepted, so the typed text stays
    EXPECT_EQ(f.logik.eingabe(), "5");
    f.logik.setzeText("0.5"); // the next change after focus is lost shows
    EXPECT_EQ(f.logik.eingabe(), "0.5");
}

TEST(ZahlFeld, uebernehmenAusJavaScript) {
    kernanwendung();
    QJSEngine engine;
    ZahlFeldLogik logik;
    logik.setzeText("10");
    logik.setzeUebernehmen(engine.evaluate("(function (t) { return t === '12' })"));
    ASSERT_TRUE(logik.uebernehmen().isCallable());

    logik.setzeEingabe("12");
    logik.eingabetaste();
    EXPECT_EQ(logik.eingabe(), "12");
    logik.setzeEingabe("x");
    logik.eingabetaste();
    EXPECT_EQ(logik.eingabe(), "10");

    // A commit function that throws, or none at all, rejects.
    logik.setzeUebernehmen(engine.evaluate("(function (t) { throw new Error('kaputt') })"));
    logik.setzeEingabe("12");
    logik.eingabetaste();
    EXPECT_EQ(logik.eingabe(), "10");
    logik.setzeUebernehmen(QJSValue());
    logik.setzeEingabe("12");
    logik.eingabetaste();
    EXPECT_EQ(logik.eingabe(), "10");
}

// An action elsewhere settles the focused field before it acts: dropping shows the stored value again,
// closing commits the typed text once; either way the field gives up the focus without a second commit.
// Without focus neither does anything.
TEST(ZahlFeld, verwerfenUndAbschliessenVorEinerAktion) {
    Feld f;
    int abgegeben = 0;
    QObject::connect(&f.logik, &ZahlFeldLogik::fokusAbgeben, [&] {
        ++abgegeben;
        f.logik.setzeFokus(false); // as the view's text field loses its focus
    });

    f.logik.setzeFokus(true);
    f.logik.setzeEingabe("800");
    f.logik.verwerfen();
    EXPECT_EQ(f.logik.eingabe(), "120");
    EXPECT_FALSE(f.logik.fokus());
    EXPECT_TRUE(f.uebergeben.empty());

    f.logik.setzeFokus(true);
    f.logik.setzeEingabe("5");
    f.logik.abschliessen();
    EXPECT_EQ(f.uebergeben, (std::vector<QString>{"5"}));
    EXPECT_FALSE(f.logik.fokus());
    f.logik.setzeText("0.5"); // now without focus: the stored value shows
    EXPECT_EQ(f.logik.eingabe(), "0.5");

    f.logik.verwerfen();
    f.logik.abschliessen();
    EXPECT_EQ(abgegeben, 2);
    EXPECT_EQ(f.uebergeben.size(), 1u);

    // A later loss of focus commits as ever.
    f.logik.setzeFokus(true);
    f.logik.setzeEingabe("abc");
    f.logik.setzeFokus(false);
    EXPECT_EQ(f.uebergeben.back(), "abc");
    EXPECT_EQ(f.logik.eingabe(), "0.5");
}

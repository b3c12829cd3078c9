// The demonstration script with a recording clock: which waits it makes and what it shows meanwhile.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Arbeitsstand/Vorfuehrung.hpp"

#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace TovaroApp;

namespace {

// Records every wait with what the stepper shows at that moment, and goes on at once.
class Aufnahmeuhr final : public Vorfuehrungsuhr {
  public:
    explicit Aufnahmeuhr(const Arbeitsstand& stand) : stand_(stand) {}
    std::vector<std::pair<double, std::int64_t>> waits;

    void warte(double sekunden, QObject* kontext, std::function<void()> weiter) override {
        waits.emplace_back(sekunden, stand_.sichtbar());
        QTimer::singleShot(0, kontext, std::move(weiter));
    }

  private:
    const Arbeitsstand& stand_;
};

struct Vorfuehrlauf {
    FalscheOberflaeche fenster;
    std::unique_ptr<Arbeitsstand> a = testArbeitsstand(umgebung(true, 0.1));
    std::shared_ptr<Aufnahmeuhr> uhr = std::make_shared<Aufnahmeuhr>(*a);

    // Runs the scene until the script asks to quit (with a hang guard).
    bool spiele(const QString& szene) {
        a->setzeOberflaeche(&fenster);
        a->vorfuehren(szene, uhr);
        QDeadlineTimer grenze(120'000);
        while (fenster.beendet == 0 && !grenze.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return fenster.beendet == 1;
    }
    // The waits after the run, without the polls while it went.
    std::vector<std::pair<double, std::int64_t>> nachDemLauf() const {
        auto w = uhr->waits;
        const auto it = std::find_if(w.begin(), w.end(), [](const auto& e) { return e.first == 0.8; });
        return {it, w.end()};
    }
};

} // namespace

TEST(VorfuehrungTest, szeneAZeigtDieLadereihenfolge) {
    Vorfuehrlauf v;
    v.a->typHinzufuegen(kiste("Würfel", 200, 300));
    ASSERT_TRUE(v.spiele(QStringLiteral("a")));
    ASSERT_TRUE(v.a->projekt().ergebnis);
    ASSERT_EQ(v.a->projekt().ergebnis->ladungen.size(), 1u);
    ASSERT_EQ(v.a->projekt().ergebnis->ladungen[0].platzierungen.size(), 200u);
    EXPECT_EQ(v.a->projekt().typen.size(), 1u); // types present: no example
    EXPECT_TRUE(v.a->schwenken());
    EXPECT_EQ(v.uhr->waits.front().first, 1.5);

    std::vector<std::pair<double, std::int64_t>> erwartet{{0.8, Arbeitsstand::alle}, {0.6, 0}};
    for (std::int64_t i = 1; i <= 199; i += 2)
        erwartet.emplace_back(0.1, i);
    erwartet.emplace_back(4, Arbeitsstand::alle);
    EXPECT_EQ(v.nachDemLauf(), erwartet);
}

TEST(VorfuehrungTest, szeneCSetztDieAbgabeUndEndet) {
    Vorfuehrlauf v;
    ASSERT_TRUE(v.spiele(QStringLiteral("c")));
    EXPECT_EQ(v.a->projekt().typen.size(), 5u); // the example was loaded
    ASSERT_TRUE(v.a->projekt().lsva);
    EXPECT_EQ(v.a->projekt().lsva->kilometer, 250);
    EXPECT_EQ(v.a->projekt().lsva->kategorie, 3);
    EXPECT_EQ(v.a->projekt().lsva->tarife, (std::vector{3.26, 2.82, 2.39}));
    EXPECT_EQ(v.a->scrollZiel(), QStringLiteral("lsva-anker"));
    ASSERT_EQ(v.nachDemLauf().size(), 2u);
    EXPECT_EQ(v.nachDemLauf()[1].first, 9);
}

TEST(VorfuehrungTest, ohneStueckeGehtsGleichWeiter) {
    Vorfuehrlauf v;
    v.a->typHinzufuegen(kiste("leer", 0));
    ASSERT_TRUE(v.spiele(QStringLiteral("x")));
    EXPECT_EQ(v.a->lauf(), 0);
    EXPECT_EQ(v.a->meldung(), QStringLiteral("Zuerst Pakete hinzufügen."));
    const std::vector<double> erwartet{1.5, 0.8, 9};
    std::vector<double> waits;
    for (const auto& [s, _] : v.uhr->waits)
        waits.push_back(s);
    EXPECT_EQ(waits, erwartet);
}

// The script's timers are bound to the workspace: destroying it mid-script fires nothing.
TEST(VorfuehrungTest, zerstoerterArbeitsstandBeendetDasSkript) {
    FalscheOberflaeche fenster;
    auto a = testArbeitsstand(umgebung(true, 0.1));
    a->setzeOberflaeche(&fenster);
    a->vorfuehren(QStringLiteral("a")); // real timers: 1.5 s before anything runs
    a.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.beendet, 0);
}

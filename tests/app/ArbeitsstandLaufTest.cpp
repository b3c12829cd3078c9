// Planning runs of the workspace: start, progress, the final report, stop, stale reports and quitting while a
// search runs. Small time budgets keep each run short; waits are hang guards only.

#include "../kern/BeispielAchsen.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Mitte/MitteTexte.hpp"
#include "TovaroApp/Arbeitsstand/Beispiele.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace TovaroApp;

namespace {

// Handles events until `bedingung` holds; fails after a generous guard instead of hanging.
template <class F> bool warteBis(F bedingung) {
    QDeadlineTimer grenze(120'000);
    while (!bedingung()) {
        if (grenze.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

std::unique_ptr<Arbeitsstand> mitBudget(double sekunden, std::optional<QString> pdf = std::nullopt) {
    auto t = umgebung(true, sekunden);
    t.pdf = std::move(pdf);
    return testArbeitsstand(t);
}

// Every piece of the request, as (type, number), each placed or unplaced exactly once.
void jedesStueckEinmal(const TovaroKern::Projekt& p) {
    ASSERT_TRUE(p.ergebnis);
    std::multiset<std::pair<std::int64_t, std::int64_t>> gesehen;
    for (const auto& l : p.ergebnis->ladungen)
        for (const auto& pl : l.platzierungen)
            gesehen.insert({pl.stueck.typ, pl.stueck.nr});
    for (const auto& u : p.ergebnis->nichtLadbar)
        gesehen.insert({u.stueck.typ, u.stueck.nr});
    std::multiset<std::pair<std::int64_t, std::int64_t>> erwartet;
    for (std::size_t t = 0; t < p.typen.size(); ++t)
        for (std::int64_t nr = 0; nr < p.typen[t].anzahl; ++nr)
            erwartet.insert({static_cast<std::int64_t>(t), nr});
    EXPECT_EQ(gesehen, erwartet);
}

} // namespace

TEST(ArbeitsstandLaufTest, ohneStueckeKeinLauf) {
    for (const bool mitTyp : {false, true}) {
        auto a = mitBudget(0.1);
        if (mitTyp)
            a->typHinzufuegen(kiste("leer", 0));
        a->setzeGeaendert(false);
        a->optimieren();
        EXPECT_EQ(a->meldung(), QStringLiteral("Zuerst Pakete hinzufügen."));
        EXPECT_FALSE(a->laeuft());
        EXPECT_EQ(a->lauf(), 0);
        EXPECT_FALSE(a->abbruch());
    }
}

TEST(ArbeitsstandLaufTest, beispielBisZumEnde) {
    FalscheOberflaeche fenster;
    auto a = mitBudget(0.2, QStringLiteral("/tmp/tovaro-lauf-test.pdf"));
    a->setzeOberflaeche(&fenster);
    a->beispielLaden();
    a->setzeMeldung(QStringLiteral("alt"));
    const auto lauf = a->lauf();

    a->optimieren();
    a->optimieren(); // ignored while the first run goes
    EXPECT_EQ(a->lauf(), lauf + 1);
    EXPECT_TRUE(a->laeuft());
    EXPECT_FALSE(a->meldung());
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));

    jedesStueckEinmal(a->projekt());
    EXPECT_EQ(a->projekt().typen.size(), 5u);
    ASSERT_TRUE(a->anzeige());
    EXPECT_EQ(a->anzeige()->kennzahlen.size(), a->projekt().ergebnis->ladungen.size());
    EXPECT_FALSE(a->anzeige()->abgebrochen);
    EXPECT_TRUE(a->geaendert());
    EXPECT_EQ(a->fortschritt(), 1);
    EXPECT_FALSE(a->zwischen());
    EXPECT_FALSE(a->abbruch());
    EXPECT_TRUE(a->einfachErgebnis());
    EXPECT_EQ(fenster.exporte, 1);
}

// Stopped once the search has a plan (its first progress report, a run's first improvement on the example's
// start plan): the best plan so far is stored.
TEST(ArbeitsstandLaufTest, stoppBehaeltBestesErgebnis) {
    auto a = mitBudget(600);
    a->beispielLaden();
    a->optimieren();
    ASSERT_TRUE(warteBis([&] { return a->zwischen().has_value(); }));
    a->stoppen();
    EXPECT_TRUE(a->laeuft()); // until the final report arrives
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));
    ASSERT_TRUE(a->anzeige());
    EXPECT_TRUE(a->anzeige()->abgebrochen);
    EXPECT_EQ(a->fortschritt(), 1);
    EXPECT_TRUE(a->geaendert());
    jedesStueckEinmal(a->projekt());
    // The stop is the search's alone: the stored result has its comparison plan.
    EXPECT_TRUE(a->einfachErgebnis());
}

// Quitting during a run stops the naive comparison plan its thread makes after the search too, so that
// quitting waits for neither. A plan cut short is none: the stopped run's result comes without a comparison.
TEST(ArbeitsstandLaufTest, beendenHaltAuchDenVergleichsplanAn) {
    auto a = mitBudget(600);
    a->beispielLaden();
    a->optimieren();
    ASSERT_TRUE(warteBis([&] { return a->zwischen().has_value(); }));
    a->beenden();
    QCoreApplication::processEvents(); // the final report, on its way before the thread was joined
    EXPECT_FALSE(a->laeuft());
    ASSERT_TRUE(a->anzeige());
    EXPECT_TRUE(a->anzeige()->abgebrochen);
    jedesStueckEinmal(a->projekt());
    EXPECT_FALSE(a->einfachErgebnis());
    a->setzeVergleichEinfach(true);
    EXPECT_EQ(a->ergebnis(), &*a->projekt().ergebnis);
}

// Stopped while a large request builds its first plan: the run ends without one. The project with its stored
// result, the summary, the comparison plan and the document state stay as they were, and the status line
// says the run was stopped. (The stop may also come before the search has begun: that too is before its
// first plan.)
TEST(ArbeitsstandLaufTest, stoppVorDemErstenPlanLaesstAllesStehen) {
    FalscheOberflaeche fenster;
    auto a = mitBudget(600, QStringLiteral("/tmp/tovaro-lauf-test.pdf"));
    a->setzeOberflaeche(&fenster);
    TovaroKern::Projekt p = a->projekt();
    TovaroKern::SplitMix64 z{28};
    for (int i = 0; i < 150; ++i) {
        auto t = kiste("K" + std::to_string(i), 27, 200);
        t.laenge = z.ganz(200, 800), t.breite = z.ganz(200, 800), t.hoehe = z.ganz(200, 800);
        p.typen.push_back(t);
    }
    p.ergebnis = ergebnisMit({0}, 200);
    a->setzeProjekt(p);
    Anzeige alt;
    alt.kennzahlen.resize(1);
    alt.iterationen = 1234;
    a->setzeAnzeige(alt);
    a->setzeEinfachErgebnis(ergebnisMit({0, 0}, 200));
    a->setzeGeaendert(false);

    a->optimieren();
    a->stoppen();
    EXPECT_TRUE(a->laeuft()); // until the final report arrives
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));

    EXPECT_TRUE(a->gestopptOhnePlan());
    EXPECT_EQ(a->projekt(), p);
    EXPECT_FALSE(a->geaendert());
    ASSERT_TRUE(a->anzeige());
    EXPECT_EQ(a->anzeige()->iterationen, 1234);
    EXPECT_EQ(a->einfachErgebnis(), ergebnisMit({0, 0}, 200));
    EXPECT_FALSE(a->zwischen());
    EXPECT_FALSE(a->meldung());
    // In test mode the run still leaves the load plan, that of the result left standing.
    EXPECT_EQ(fenster.exporte, 1);
    EXPECT_EQ(Mitte::status(*a).text,
              QString::fromUtf8("mindestens %1 Fahrzeuge (%2) · gefunden 1 · gestoppt ohne Plan")
                  .arg(a->schranke().wert())
                  .arg(Format::schranke(a->schranke())));

    // An edit, which discards the stored result and its summary, clears the mark.
    a->typLoeschen(a->projekt().typen.back().id);
    EXPECT_FALSE(a->gestopptOhnePlan());
}

TEST(ArbeitsstandLaufTest, bearbeitenWaehrendDesLaufsVerwirftSeineBerichte) {
    auto a = mitBudget(600);
    a->typHinzufuegen(kiste("A", 30, 500));
    a->optimieren();
    const auto token = a->abbruch();
    a->typHinzufuegen(kiste("B", 2, 500));
    EXPECT_FALSE(a->laeuft());
    EXPECT_EQ(a->lauf(), 2);
    EXPECT_TRUE(token->ausgeloest());
    const double fortschritt = a->fortschritt();

    // Wait for the old search's thread; its queued reports then run and are dropped.
    a->beenden();
    QCoreApplication::processEvents();
    EXPECT_FALSE(a->projekt().ergebnis);
    EXPECT_FALSE(a->anzeige());
    EXPECT_FALSE(a->zwischen());
    EXPECT_EQ(a->fortschritt(), fortschritt);

    // A new run starts at once and ends normally.
    a->setzeZeitbudget(0.1);
    a->optimieren();
    EXPECT_EQ(a->lauf(), 3);
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));
    jedesStueckEinmal(a->projekt());
}

TEST(ArbeitsstandLaufTest, neuesDokumentVerwirftDenLauf) {
    auto a = mitBudget(600);
    a->typHinzufuegen(kiste("A", 10, 500));
    a->optimieren();
    a->neu();
    EXPECT_FALSE(a->laeuft());
    EXPECT_EQ(a->lauf(), 2);
    a->beenden();
    QCoreApplication::processEvents();
    EXPECT_FALSE(a->projekt().ergebnis);
    EXPECT_FALSE(a->geaendert());
}

// Quitting while a search runs: the workspace stops it and waits, so no worker posts into a freed object.
TEST(ArbeitsstandLaufTest, beendenWaehrendEinesLaufs) {
    auto a = mitBudget(600);
    a->typHinzufuegen(kiste("A", 30, 500));
    a->optimieren();
    a.reset();
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST(ArbeitsstandLaufTest, verschiebenNurAmGespeichertenErgebnis) {
    auto a = mitBudget(0.1);
    a->verschieben(); // no stored result
    EXPECT_FALSE(a->meldung());
    a->typHinzufuegen(kiste("A", 3, 500));
    a->optimieren();
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));
    a->setzeGeaendert(false);
    a->setzeVergleichEinfach(true); // the shown load may be one of the naive plan
    const auto vorher = a->projekt();
    a->verschieben();
    EXPECT_EQ(a->projekt(), vorher);
    EXPECT_FALSE(a->geaendert());
}

// Two pieces of 2000 kg against the front wall overload the front axle (centre at x 500); 90 mm towards the
// door is the first step that puts it in order. Only the shown load moves; the other load stays put.
TEST(ArbeitsstandLaufTest, verschiebenRuecktDieGezeigteLadungZurTuer) {
    FalscheOberflaeche fenster;
    auto a = testArbeitsstand();
    a->setzeOberflaeche(&fenster);
    TovaroKern::Projekt p;
    p.typen = {kiste("A", 2, 1000, 2000), kiste("B", 1, 1000)};
    TovaroKern::Fahrzeug f;
    f.id = TovaroKern::UUID::zufaellig();
    f.name = "Motorwagen";
    f.laenge = 7200, f.breite = 2450, f.hoehe = 2500, f.nutzlast = 9000;
    f.achsen = beispielAchsen();
    p.fahrzeuge = {f};
    TovaroKern::Ergebnis e;
    e.ladungen = {
        TovaroKern::Ladung{
            0, {{{0, 0}, {0, 0, 0, 1000, 1000, 1000}}, {{0, 1}, {0, 1000, 0, 1000, 1000, 1000}}}, {}},
        TovaroKern::Ladung{0, {{{1, 0}, {0, 0, 0, 1000, 1000, 1000}}}, {}}};
    e.nichtLadbar = {{{1, 1}, TovaroKern::Grund::keinFahrzeugMehr}};
    p.ergebnis = e;
    a->setzeProjekt(p);
    a->setzeGewaehlteLadung(0);
    a->setzeAnzeige(std::nullopt);
    a->setzeEinfachErgebnis(std::nullopt);
    a->setzeGeaendert(false);
    ASSERT_TRUE(a->aktuelleAchslasten());
    EXPECT_FALSE(a->aktuelleAchslasten()->inOrdnung());

    // While a run goes there is no proposal, so nothing moves.
    a->setzeLaeuft(true);
    a->verschieben();
    a->setzeLaeuft(false);
    EXPECT_EQ(a->projekt(), p);
    EXPECT_FALSE(a->geaendert());
    EXPECT_FALSE(a->meldung());

    ASSERT_EQ(a->verschiebung(), 90);
    a->verschieben();
    auto erwartet = e;
    for (auto& pl : erwartet.ladungen[0].platzierungen)
        pl.quader.x += 90;
    EXPECT_EQ(a->projekt().ergebnis, erwartet);
    EXPECT_EQ(a->projekt().typen, p.typen);
    EXPECT_EQ(a->projekt().fahrzeuge, p.fahrzeuge);
    EXPECT_TRUE(a->geaendert());
    EXPECT_EQ(
        a->meldung(),
        QStringLiteral("Ladung um 90 mm zur Tür verschoben: Lücke an der Stirnwand füllen oder sichern."));
    ASSERT_TRUE(a->anzeige());
    ASSERT_EQ(a->anzeige()->kennzahlen.size(), 2u);
    EXPECT_EQ(a->anzeige()->kennzahlen[0],
              TovaroKern::Kennzahlen::berechne(erwartet.ladungen[0], p.typen, f));
    EXPECT_EQ(a->anzeige()->kennzahlen[1],
              TovaroKern::Kennzahlen::berechne(erwartet.ladungen[1], p.typen, f));
    EXPECT_TRUE(a->einfachErgebnis()); // the comparison plan is recomputed with the summary
    EXPECT_EQ(a->verschiebung(), 0);   // the axles are in order now
    EXPECT_EQ(fenster.fragen + fenster.exporte + fenster.beendet, 0);
}

TEST(ArbeitsstandLaufTest, neuAbHierHaeltDieGezeigtenSchritte) {
    auto a = mitBudget(0.1);
    a->typHinzufuegen(kiste("A", 3, 500));
    a->optimieren();
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));
    a->setzeGeaendert(false);
    a->setzeSichtbar(0);
    a->neuAbHier();
    EXPECT_EQ(a->meldung(), QStringLiteral("Stücke ab Schritt 1 neu geplant, die ersten 0 bleiben stehen."));
    EXPECT_TRUE(a->geaendert());
    jedesStueckEinmal(a->projekt());

    // All steps shown: every piece stays, the re-planning is still called.
    a->setzeGewaehlteLadung(0);
    const auto vorher = a->projekt().ergebnis->ladungen[0];
    a->neuAbHier();
    EXPECT_EQ(a->meldung(), QStringLiteral("Stücke ab Schritt 4 neu geplant, die ersten 3 bleiben stehen."));
    EXPECT_EQ(a->projekt().ergebnis->ladungen[0], vorher);
}

// With every step shown nothing is left to plan and the load stays as it is; the message counts the pieces
// that stay, one in the singular, in German as in English, large counts in their plain digits. So does the
// message of a rest that does not fit, which a load the stored result refuses also gets (here one naming a
// vehicle outside the list).
TEST(ArbeitsstandLaufTest, neuAbHierZaehltDieStehendenStuecke) {
    struct Fall {
        const char* sprache;
        std::int64_t stuecke;
        bool verweigert;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"", 1, false, "Stücke ab Schritt 2 neu geplant, das erste bleibt stehen."},
        {"", 2, false, "Stücke ab Schritt 3 neu geplant, die ersten 2 bleiben stehen."},
        {"", 1500, false, "Stücke ab Schritt 1501 neu geplant, die ersten 1500 bleiben stehen."},
        {"en", 1, false, "Pieces from step 2 on re-planned; the first one stays in place."},
        {"en", 2, false, "Pieces from step 3 on re-planned; the first 2 stay in place."},
        {"en", 1500, false, "Pieces from step 1501 on re-planned; the first 1500 stay in place."},
        {"", 1, true, "Mit dem ersten Stück an seinem Platz passt der Rest nicht regelkonform hinein."},
        {"", 2, true, "Mit den ersten 2 Stücken an ihrem Platz passt der Rest nicht regelkonform hinein."},
        {"", 1500, true,
         "Mit den ersten 1500 Stücken an ihrem Platz passt der Rest nicht regelkonform hinein."},
        {"en", 1, true, "With the first piece in place, the rest does not fit within the rules."},
        {"en", 2, true, "With the first 2 pieces in place, the rest does not fit within the rules."},
        {"en", 1500, true, "With the first 1500 pieces in place, the rest does not fit within the rules."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        auto a = testArbeitsstand();
        TovaroKern::Projekt p = a->projekt();
        p.typen = {kiste("A", f.stuecke, 100)};
        TovaroKern::Ladung ladung{f.verweigert ? 1 : 0, {}, 0};
        for (std::int64_t i = 0; i < f.stuecke; ++i)
            ladung.platzierungen.push_back(
                {{0, i}, {i % 70 * 100, i / 70 % 24 * 100, i / 1680 * 100, 100, 100, 100}});
        p.ergebnis.emplace().ladungen = {ladung};
        a->setzeProjekt(p);
        const Sprachwahl sprache{QString::fromLatin1(f.sprache)};
        a->neuAbHier();
        EXPECT_EQ(a->meldung(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(a->projekt(), p);
    }
}

// A load the stored result does not take (here one naming a vehicle outside the list, which no document that
// opens holds) is never reported as placed: re-planning and the shift towards the door report their refusal
// and leave the project and the document state as they were.
TEST(ArbeitsstandLaufTest, verweigerteLadungMeldetKeinenErfolg) {
    auto a = testArbeitsstand();
    TovaroKern::Projekt p = a->projekt();
    p.typen = {kiste("A", 2, 1000, 2000)};
    p.fahrzeuge.front().achsen = beispielAchsen();
    p.ergebnis = ergebnisMit({1}); // vehicle 1 of one
    p.ergebnis->ladungen[0].platzierungen.push_back({{0, 1}, {0, 1000, 0, 1000, 1000, 1000}});
    a->setzeProjekt(p);
    a->setzeGeaendert(false);
    ASSERT_TRUE(a->aktuelleLadung());

    a->neuAbHier();
    EXPECT_EQ(a->meldung(),
              QString::fromUtf8(
                  "Mit den ersten 2 Stücken an ihrem Platz passt der Rest nicht regelkonform hinein."));
    EXPECT_EQ(a->projekt(), p);
    EXPECT_FALSE(a->geaendert());

    // The shown vehicle is the selected one, whose front axle the two heavy pieces at the front wall
    // overload.
    ASSERT_GT(a->verschiebung().value_or(0), 0);
    a->verschieben();
    EXPECT_EQ(a->meldung(), QString::fromUtf8("Die Ladung lässt sich nicht zur Tür verschieben."));
    EXPECT_EQ(a->projekt(), p);
    EXPECT_FALSE(a->geaendert());
}

// When no other plan within the rules is found, a load that passes the rule check as it stands stays, and the
// message says so instead of claiming that the rest does not fit; a load that breaks a rule gets the refusal.
// Here the rest is one heavy piece, which any plan puts at the front wall, overloading the front axle.
TEST(ArbeitsstandLaufTest, neuAbHierOhneAnderenPlanBleibtDieRegelkonformeLadung) {
    struct Fall {
        const char* sprache;
        std::int64_t schwerBei; // x of the heavy piece as the load stands
        const char* meldung;
    };
    const Fall faelle[] = {
        {"", 3000, "Kein anderer regelkonformer Plan ab Schritt 2; die Ladung bleibt, wie sie ist."},
        {"en", 3000, "No other plan within the rules from step 2 on; the load stays as it is."},
        {"", 0, "Mit dem ersten Stück an seinem Platz passt der Rest nicht regelkonform hinein."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        auto a = testArbeitsstand();
        TovaroKern::Projekt p = a->projekt();
        p.typen = {kiste("leicht", 1), kiste("schwer", 1, 1000, 5000)};
        TovaroKern::Fahrzeug& wagen = p.fahrzeuge.front();
        wagen.laenge = 6000, wagen.breite = 2400, wagen.hoehe = 2500;
        wagen.nutzlast = 10000;
        wagen.hindernisse.clear();
        wagen.achsen = beispielAchsen();
        wagen.tuerBreite.reset(), wagen.tuerHoehe.reset();
        p.regeln = TovaroKern::Regeln{};
        p.ergebnis.emplace().ladungen = {TovaroKern::Ladung{
            0,
            {{{0, 0}, {5000, 0, 0, 1000, 1000, 1000}}, {{1, 0}, {f.schwerBei, 0, 0, 1000, 1000, 1000}}},
            0}};
        a->setzeProjekt(p);
        a->setzeGeaendert(false);
        a->setzeSichtbar(1);
        ASSERT_EQ(a->verstoesse().empty(), f.schwerBei > 0);
        const Sprachwahl sprache{QString::fromLatin1(f.sprache)};
        a->neuAbHier();
        EXPECT_EQ(a->meldung(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(a->projekt(), p);
        EXPECT_FALSE(a->geaendert());
    }
}

TEST(ArbeitsstandLaufTest, wasFehlt) {
    auto a = mitBudget(0.1);
    a->wasFehltStarten(); // no stored result
    EXPECT_FALSE(a->lockerungLaeuft());
    a->typHinzufuegen(kiste("A", 2, 500));
    a->optimieren();
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));

    a->wasFehltStarten();
    EXPECT_TRUE(a->lockerungLaeuft());
    a->wasFehltStarten(); // ignored while it runs
    ASSERT_TRUE(warteBis([&] { return !a->lockerungLaeuft(); }));
    EXPECT_TRUE(a->lockerungen());

    // A result that arrives after the project changed is dropped, the flag still cleared.
    a->wasFehltStarten();
    a->typHinzufuegen(kiste("B", 1, 500));
    ASSERT_TRUE(warteBis([&] { return !a->lockerungLaeuft(); }));
    EXPECT_FALSE(a->lockerungen());
}

TEST(ArbeitsstandLaufTest, beendenWaehrendWasFehlt) {
    auto a = mitBudget(0.1);
    a->typHinzufuegen(kiste("A", 20, 500));
    a->optimieren();
    ASSERT_TRUE(warteBis([&] { return !a->laeuft(); }));
    a->wasFehltStarten();
    a.reset(); // stops the analysis through its own token and waits for it
    QCoreApplication::processEvents();
    SUCCEED();
}

// The stored derived figures against a fresh computation: a random sequence of edits, selections, progress
// snapshots, runs and hand-made results (some with indices outside their lists, as a hand-edited document
// could hold) must leave the stored figures and the lists equal to what the fields give afresh, announced at
// most once per step; and reading a figure costs no computation.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Arbeitsstand/Beispiele.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include <QDeadlineTimer>
#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>

using namespace TovaroApp;

namespace {

// The lists the models show, in step with the stored figures.
void listenPassen(const Arbeitsstand& a) {
    const auto& typen = a.typenModell()->zeilen();
    ASSERT_EQ(typen.size(), a.projekt().typen.size());
    for (std::size_t i = 0; i < typen.size(); ++i)
        EXPECT_EQ(typen[i].typ, a.projekt().typen[i]);
    EXPECT_EQ(a.fahrzeugeModell()->zeilen(), a.projekt().fahrzeuge);
    EXPECT_EQ(a.ladungenModell()->anzahl(), a.ladungAnzahl());
    const auto* ladung = a.aktuelleLadung();
    const auto& platzierungen = a.platzierungenModell()->zeilen();
    ASSERT_EQ(platzierungen.size(), ladung ? ladung->platzierungen.size() : 0u);
    for (std::size_t i = 0; i < platzierungen.size(); ++i) {
        EXPECT_EQ(platzierungen[i].platzierung, ladung->platzierungen[i]);
        EXPECT_EQ(platzierungen[i].mitVerstoss,
                  a.kistenMitVerstoss().count(static_cast<std::int64_t>(i)) > 0);
    }
    EXPECT_EQ(a.verstoesseModell()->zeilen(), a.verstoesse());
    EXPECT_EQ(a.achslastenModell()->zeilen(), a.aktuelleAchslasten()
                                                  ? a.aktuelleAchslasten()->posten
                                                  : std::vector<TovaroKern::Achslasten::Posten>{});
}

// A result of 1 to 3 loads of 0 to 6 pieces on random vehicle and type indices, now and then one outside its
// list.
TovaroKern::Ergebnis zufallsErgebnis(std::mt19937& z, std::int64_t typen, std::int64_t fahrzeuge) {
    auto zahl = [&](std::int64_t von, std::int64_t bis) {
        return std::uniform_int_distribution<std::int64_t>(von, bis)(z);
    };
    TovaroKern::Ergebnis e;
    for (std::int64_t l = zahl(1, 3); l > 0; --l) {
        TovaroKern::Ladung ladung;
        ladung.fahrzeug = zahl(0, std::max<std::int64_t>(fahrzeuge - 1, 0)) + (zahl(0, 9) == 0 ? 5 : 0);
        std::int64_t x = 0;
        for (std::int64_t i = zahl(0, 6); i > 0; --i) {
            const std::int64_t typ = typen == 0 ? 0 : zahl(0, typen - 1) + (zahl(0, 19) == 0 ? typen : 0);
            const std::int64_t seite = zahl(300, 900);
            ladung.platzierungen.push_back(
                {{typ, i}, {x, zahl(0, 600), zahl(0, 1) * 400, seite, seite, seite}});
            x += zahl(200, 1000);
        }
        e.ladungen.push_back(std::move(ladung));
    }
    if (zahl(0, 2) == 0)
        e.nichtLadbar.push_back(
            {{zahl(0, std::max<std::int64_t>(typen, 1)), 0}, TovaroKern::Grund::zuSchwer});
    return e;
}

} // namespace

TEST(KennwerteSpeicherTest, zufaelligeFolgeGleichFrischerRechnung) {
    std::mt19937 z(20240517);
    auto zahl = [&](std::int64_t von, std::int64_t bis) {
        return std::uniform_int_distribution<std::int64_t>(von, bis)(z);
    };
    Testumgebung t;
    t.zeitbudget = 0.05;
    auto a = testArbeitsstand(t);
    a->beispielLaden();
    QSignalSpy angekuendigt(a.get(), &Arbeitsstand::abgeleitetGeaendert);

    int laeufe = 0;
    for (int schritt = 0; schritt < 400; ++schritt) {
        const auto& p = a->projekt();
        const auto typen = static_cast<std::int64_t>(p.typen.size());
        const auto fahrzeuge = static_cast<std::int64_t>(p.fahrzeuge.size());
        const int art = static_cast<int>(zahl(0, 17));
        SCOPED_TRACE(testing::Message() << "step " << schritt << ", kind " << art);
        angekuendigt.clear();
        int operationen = 1; // each operation announces at most once
        switch (art) {
        case 0:
            a->typHinzufuegen(kiste("neu", zahl(0, 5), zahl(200, 1500), static_cast<double>(zahl(0, 500))));
            break;
        case 1:
            if (typen > 0) {
                auto typ = p.typen[static_cast<std::size_t>(zahl(0, typen - 1))];
                typ.name += "x";
                typ.anzahl = zahl(0, 8);
                typ.gewicht = static_cast<double>(zahl(0, 900));
                a->typAendern(typ);
            }
            break;
        case 2:
            if (typen > 0)
                a->typLoeschen(p.typen[static_cast<std::size_t>(zahl(0, typen - 1))].id);
            break;
        case 3:
            a->fahrzeugHinzufuegen();
            break;
        case 4: {
            auto f = p.fahrzeuge[static_cast<std::size_t>(zahl(0, fahrzeuge - 1))];
            f.nutzlast = static_cast<double>(zahl(500, 20000));
            if (f.achsen)
                f.achsen->grenzeVorne.technisch = static_cast<double>(zahl(5000, 9000));
            a->fahrzeugAendern(f);
            break;
        }
        case 5:
            a->fahrzeugLoeschen(p.fahrzeuge[static_cast<std::size_t>(zahl(0, fahrzeuge - 1))].id);
            break;
        case 6: {
            auto r = p.regeln;
            r.mindestAuflage = static_cast<double>(zahl(5, 10)) / 10;
            r.zugabe = zahl(0, 2) * 10;
            r.ladbareReihenfolge = zahl(0, 1) == 1;
            a->regelnAendern(r);
            break;
        }
        case 7:
            a->setzeGewaehlteLadung(zahl(-1, 3));
            break;
        case 8:
            a->setzeGewaehltesFahrzeug(
                zahl(0, 3) == 0
                    ? std::nullopt
                    : std::optional(p.fahrzeuge[static_cast<std::size_t>(zahl(0, fahrzeuge - 1))].id));
            break;
        case 9:
            a->setzeVergleichEinfach(zahl(0, 1) == 1);
            break;
        case 10: { // a stored result set by hand, as opening a document does (but unchecked)
            auto neu = p;
            neu.ergebnis = zufallsErgebnis(z, typen, fahrzeuge);
            a->setzeProjekt(neu);
            a->setzeAnzeige(zahl(0, 1) ? std::optional<Anzeige>(Anzeige{}) : std::nullopt);
            a->setzeEinfachErgebnis(zahl(0, 1) ? std::optional(zufallsErgebnis(z, typen, fahrzeuge))
                                               : std::nullopt);
            operationen = 3;
            break;
        }
        case 11: // a progress snapshot of a run, and its end
            if (!a->laeuft()) {
                a->setzeLaeuft(true);
                a->setzeZwischen(TovaroKern::Zwischenstand{zufallsErgebnis(z, typen, fahrzeuge), 0, 0.5, 0});
            } else {
                a->setzeZwischen(std::nullopt);
                a->setzeLaeuft(false);
            }
            operationen = 2;
            break;
        case 12: // a real run to its end, now and then
            if (laeufe < 3 && !a->laeuft() && a->stueckzahl() > 0 && a->stueckzahl() < 200) {
                ++laeufe;
                a->optimieren();
                QDeadlineTimer grenze(60'000);
                while (a->laeuft() && !grenze.hasExpired())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                ASSERT_FALSE(a->laeuft());
                angekuendigt.clear(); // a run announces its snapshots and its end, each once
            }
            break;
        case 13: {
            TovaroKern::LSVA l;
            l.kilometer = static_cast<double>(zahl(0, 400));
            a->lsvaAendern(l);
            auto f = p.fahrzeuge.front();
            f.massgebendesGewicht = zahl(0, 1) ? std::optional<double>(18000) : std::nullopt;
            a->fahrzeugAendern(f);
            operationen = 2;
            break;
        }
        case 14:
            if (const auto* ladung = a->aktuelleLadung())
                a->ladungErsetzen(TovaroKern::Nachbessern::bewegt(*ladung, zahl(0, 5), zahl(-1, 1) * 50, 0,
                                                                  zahl(-1, 1) * 50, zahl(0, 1) == 1));
            break;
        case 15:
            a->setzeFarbmodus(zahl(0, 1) ? Farbmodus::typ : Farbmodus::abladestelle);
            a->setzeSichtbar(zahl(0, 3));
            a->setzeGewaehlteKiste(zahl(0, 2));
            operationen = 3;
            break;
        case 16:
            a->setzeGeaendert(zahl(0, 1) == 1);
            break;
        case 17:
            a->setzeAnzeige(std::nullopt);
            break;
        }

        ASSERT_LE(angekuendigt.size(), operationen);
        const Kennwerte frisch = a->kennwerteFrisch();
        const auto pruefungen = a->pruefungen();
        // Every reader gets the stored value, equal to the fresh one, without computing anything.
        EXPECT_EQ(a->kennwerte(), frisch);
        EXPECT_EQ(a->verstoesse(), frisch.verstoesse);
        EXPECT_EQ(a->kistenMitVerstoss(), frisch.kistenMitVerstoss);
        EXPECT_EQ(a->verschiebung(), frisch.verschiebung);
        EXPECT_EQ(a->aktuelleAchslasten(), frisch.achslasten);
        EXPECT_EQ(a->kurve(), frisch.kurve);
        EXPECT_EQ(a->aktuelleKennzahlen(), frisch.kennzahlen);
        EXPECT_EQ(a->lsvaVergleich(), frisch.lsvaVergleich);
        EXPECT_EQ(a->schranke(), frisch.schranke);
        EXPECT_EQ(a->aktuellesFahrzeug(), frisch.aktuellesFahrzeug);
        EXPECT_EQ(a->ladeTypen(), frisch.ladeTypen);
        EXPECT_EQ(a->aktuelleLadung() ? std::optional(*a->aktuelleLadung()) : std::nullopt, frisch.ladung);
        EXPECT_EQ(a->stueckzahl(), frisch.stueckzahl);
        EXPECT_EQ(a->fenstertitel(), frisch.fenstertitel);
        EXPECT_EQ(a->pruefungen(), pruefungen);
        listenPassen(*a);
        if (testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(laeufe, 1);
}

// Reading a figure a hundred times, from C++ and through QML's properties, runs no computation; one edit
// runs the judgement of the shown load once, and a progress snapshot (no judgement during a run) not at all.
TEST(KennwerteSpeicherTest, lesenRechnetNicht) {
    auto a = testArbeitsstand();
    a->beispielLaden();
    auto p = a->projekt();
    p.ergebnis = ergebnisMit({0, 0});
    // Two pieces in one place: an overlap, so the check has something to find.
    p.ergebnis->ladungen[0].platzierungen.push_back(p.ergebnis->ladungen[0].platzierungen[0]);
    a->setzeProjekt(p);
    ASSERT_TRUE(a->aktuelleLadung());

    QJSEngine js;
    QJSEngine::setObjectOwnership(a.get(), QJSEngine::CppOwnership);
    js.globalObject().setProperty("stand", js.newQObject(a.get()));

    const auto vorher = a->pruefungen();
    const auto verstoesse = a->verstoesse().size();
    const auto kisten = a->kistenMitVerstoss().size();
    ASSERT_GT(verstoesse, 0u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a->verstoesse().size(), verstoesse);
        EXPECT_EQ(a->kistenMitVerstoss().size(), kisten);
        (void)a->verschiebung();
        (void)a->aktuelleAchslasten();
        (void)a->schranke();
        EXPECT_EQ(js.evaluate("stand.verstoesse.anzahl + stand.kistenMitVerstoss.length").toInt(),
                  static_cast<int>(verstoesse + kisten));
        (void)js.evaluate("stand.verschiebung; stand.achslastenInOrdnung; stand.kurve; stand.aktuelleLadung");
    }
    EXPECT_EQ(a->pruefungen(), vorher);

    a->setzeGewaehlteLadung(1);
    EXPECT_EQ(a->pruefungen(), vorher + 1);
    EXPECT_LT(a->verstoesse().size(), verstoesse);

    a->setzeLaeuft(true);
    a->setzeZwischen(TovaroKern::Zwischenstand{ergebnisMit({0}), 0, 0.5, 0});
    EXPECT_EQ(a->pruefungen(), vorher + 1);
}

// An announcement only when a figure came out different: choosing the camera or the shown steps changes no
// figure, and one edit is one announcement however many fields it sets.
TEST(KennwerteSpeicherTest, einmalAngekuendigt) {
    auto a = testArbeitsstand();
    a->beispielLaden();
    QSignalSpy angekuendigt(a.get(), &Arbeitsstand::abgeleitetGeaendert);
    a->setzeBlick(Blick::oben);
    a->setzeSichtbar(3);
    a->setzeMeldung(QStringLiteral("x"));
    EXPECT_EQ(angekuendigt.size(), 0);

    auto typ = a->projekt().typen.front();
    typ.anzahl += 1;
    a->typAendern(typ);
    EXPECT_EQ(angekuendigt.size(), 1);
}

// A stored result with a load on a vehicle outside the list and one naming a type outside it (as a
// hand-edited document could hold, set here without the checks of opening): rebuilding the summary after a
// move reads neither index; those loads count with zero figures and no cost.
TEST(KennwerteSpeicherTest, zusammenfassungPrueftIndizes) {
    auto a = testArbeitsstand();
    auto p = a->projekt();
    p.typen = {kiste("A", 3)};
    p.ergebnis = ergebnisMit({0, 7, 0});
    p.ergebnis->ladungen[2].platzierungen[0].stueck.typ = 9;
    a->setzeProjekt(p);

    ASSERT_TRUE(a->ladungErsetzen(TovaroKern::Nachbessern::bewegt(*a->aktuelleLadung(), 0, 50, 0, 0, false)));
    ASSERT_TRUE(a->anzeige());
    ASSERT_EQ(a->anzeige()->kennzahlen.size(), 3u);
    EXPECT_EQ(a->anzeige()->kennzahlen[0].stueckzahl, 1);
    EXPECT_EQ(a->anzeige()->kennzahlen[1], TovaroKern::Kennzahlen{});
    EXPECT_EQ(a->anzeige()->kennzahlen[2], TovaroKern::Kennzahlen{});
    EXPECT_EQ(a->anzeige()->fahrzeugkosten, 1);

    // The broken loads themselves are shown as absent.
    for (const std::int64_t i : {1, 2}) {
        a->setzeGewaehlteLadung(i);
        EXPECT_EQ(a->aktuelleLadung() != nullptr, i == 1);
        EXPECT_EQ(a->platzierungenModell()->anzahl(), i == 1 ? 1 : 0);
        EXPECT_EQ(a->ladungenModell()->zeilen()[1].fahrzeugName, QString());
    }
}

// The run's worker makes the naive comparison plan, so the main thread only stores it; it is the plan the
// project's lists give after the run.
TEST(KennwerteSpeicherTest, naiverPlanVomArbeiterGleichDemFrischen) {
    Testumgebung t;
    t.zeitbudget = 0.1;
    auto a = testArbeitsstand(t);
    a->beispielLaden();
    a->optimieren();
    QDeadlineTimer grenze(60'000);
    while (a->laeuft() && !grenze.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(a->laeuft());

    const auto& p = a->projekt();
    auto erwartet =
        TovaroKern::Planer::einfach(p.ergebnis->typen(p.typen), p.fahrzeuge.front(), p.regeln).value();
    erwartet.ladeTypen = p.ergebnis->ladeTypen;
    erwartet.paletten = p.ergebnis->paletten;
    EXPECT_EQ(a->einfachErgebnis(), erwartet);
}

// Deleting by the id of a record in the project itself: the edit replaces the project, so the operation must
// not read the id through the caller's reference afterwards (AddressSanitizer watches).
TEST(KennwerteSpeicherTest, loeschenMitIdAusDemProjekt) {
    auto a = testArbeitsstand();
    a->beispielLaden();
    a->fahrzeugHinzufuegen();
    ASSERT_TRUE(a->gewaehlterTyp());
    a->typLoeschen(a->projekt().typen.front().id);
    EXPECT_FALSE(a->gewaehlterTyp());
    EXPECT_EQ(a->projekt().typen.size(), 4u);
    a->fahrzeugLoeschen(a->projekt().fahrzeuge.back().id);
    EXPECT_EQ(a->projekt().fahrzeuge.size(), 1u);
}

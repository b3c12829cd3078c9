#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Mitte/MitteTexte.hpp"
#include "TovaroApp/Ansichten/Mitte/Regler.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TovaroApp;
using TovaroKern::Projekt;

namespace {

Anzeige zusammenfassung(bool bewiesen, bool abgebrochen) {
    Anzeige a;
    a.bewiesen = bewiesen;
    a.abgebrochen = abgebrochen;
    return a;
}

// A load of `n` pieces of type 0 on vehicle `fahrzeug`, side by side along the load space.
TovaroKern::Ladung ladungMit(std::int64_t n, std::int64_t fahrzeug = 0) {
    TovaroKern::Ladung l{fahrzeug, {}, std::nullopt};
    for (std::int64_t i = 0; i < n; ++i)
        l.platzierungen.push_back({{0, i}, {i * 100, 0, 0, 100, 100, 100}});
    return l;
}

// A workspace holding one type and a stored result with loads of the given sizes, each on vehicle 0.
std::unique_ptr<Arbeitsstand> mitLadungen(std::initializer_list<std::int64_t> groessen) {
    auto a = testArbeitsstand();
    Projekt p = a->projekt();
    p.typen = {kiste("A", 40, 100)};
    TovaroKern::Ergebnis e;
    for (auto n : groessen)
        e.ladungen.push_back(ladungMit(n));
    p.ergebnis = e;
    a->setzeProjekt(p);
    return a;
}

} // namespace

TEST(MitteStatus, zeileAusSchrankeFundUndZusammenfassung) {
    const TovaroKern::Schranke keine{};
    const TovaroKern::Schranke volumen{2, 1, 0, 0};
    const TovaroKern::Schranke gewicht{1, 3, 0, 0};
    struct Fall {
        TovaroKern::Schranke schranke;
        std::optional<std::int64_t> gefunden;
        std::optional<Anzeige> anzeige;
        bool laeuft;
        const char* text;
        bool gruen;
        bool gestopptOhnePlan = false;
    };
    const Fall faelle[] = {
        {keine, std::nullopt, std::nullopt, false, "mindestens 0 Fahrzeuge (keine)", false},
        {volumen, std::nullopt, std::nullopt, false, "mindestens 2 Fahrzeuge (Volumen)", false},
        // A shown result without a summary (a first snapshot): the count only.
        {volumen, 3, std::nullopt, true, "mindestens 2 Fahrzeuge (Volumen) · gefunden 3", false},
        {gewicht, 4, zusammenfassung(false, false), false, "mindestens 3 Fahrzeuge (Gewicht) · gefunden 4",
         false},
        {volumen, 2, zusammenfassung(true, false), false,
         "mindestens 2 Fahrzeuge (Volumen) · gefunden 2 · bewiesen optimal", true},
        {volumen, 3, zusammenfassung(false, true), false,
         "mindestens 2 Fahrzeuge (Volumen) · gefunden 3 · gestoppt", false},
        {volumen, 2, zusammenfassung(true, true), false,
         "mindestens 2 Fahrzeuge (Volumen) · gefunden 2 · bewiesen optimal · gestoppt", true},
        // A new run after a proven one: green from the old summary, without its suffixes.
        {volumen, 2, zusammenfassung(true, true), true, "mindestens 2 Fahrzeuge (Volumen) · gefunden 2",
         true},
        // No result shown: no suffixes, whatever the summary says.
        {volumen, std::nullopt, zusammenfassung(true, true), false, "mindestens 2 Fahrzeuge (Volumen)", true},
        // The last run stopped before it had a plan: said in place of the older result's own "gestoppt",
        // also without any result, but not while the next run goes.
        {volumen, 3, zusammenfassung(true, true), false,
         "mindestens 2 Fahrzeuge (Volumen) · gefunden 3 · bewiesen optimal · gestoppt ohne Plan",
         true, true},
        {volumen, std::nullopt, std::nullopt, false,
         "mindestens 2 Fahrzeuge (Volumen) · gestoppt ohne Plan", false, true},
        {volumen, std::nullopt, std::nullopt, true, "mindestens 2 Fahrzeuge (Volumen)", false, true},
    };
    for (const auto& f : faelle) {
        const auto s = Mitte::status(f.schranke, f.gefunden, f.anzeige, f.laeuft, f.gestopptOhnePlan);
        EXPECT_EQ(s.text, QString::fromUtf8(f.text));
        EXPECT_EQ(s.gruen, f.gruen) << f.text;
    }
}

TEST(MitteStatus, imVergleichZaehltDerEinfachePlanUndDieEndungenBleiben) {
    auto a = mitLadungen({3, 2});
    Anzeige z = zusammenfassung(true, false);
    z.schranke = {2, 0, 0, 0};
    a->setzeAnzeige(z);
    a->setzeEinfachErgebnis(ergebnisMit({0, 0, 0, 0}, 100));
    EXPECT_EQ(Mitte::status(*a).text,
              QString::fromUtf8("mindestens 2 Fahrzeuge (Volumen) · gefunden 2 · bewiesen optimal"));

    a->setzeVergleichEinfach(true);
    const auto s = Mitte::status(*a);
    EXPECT_EQ(s.text, QString::fromUtf8("mindestens 2 Fahrzeuge (Volumen) · gefunden 4 · bewiesen optimal"));
    EXPECT_TRUE(s.gruen);
    EXPECT_EQ(Mitte::vergleichBanner(4),
              QString::fromUtf8("Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – 4 Fahrzeuge"));

    // Without a stored result or summary the bound comes from the project: none for an empty type list.
    auto leer = testArbeitsstand();
    EXPECT_EQ(Mitte::status(*leer), (Mitte::Status{"mindestens 0 Fahrzeuge (keine)", false}));
}

// A count of one vehicle reads in the singular, in German (the program's own language, whose plural forms
// come from its own table) as in English.
using MitteMehrzahl = AppTest;

TEST_F(MitteMehrzahl, einFahrzeugInDerEinzahl) {
    const TovaroKern::Schranke eins{1, 0, 0, 0}, zwei{2, 1, 0, 0};
    struct Fall {
        const char* sprache;
        TovaroKern::Schranke schranke;
        const char* status;
        std::int64_t einfach;
        const char* bannerEnde;
    };
    const Fall faelle[] = {
        {"", eins, "mindestens 1 Fahrzeug (Volumen)", 1, "– 1 Fahrzeug"},
        {"", zwei, "mindestens 2 Fahrzeuge (Volumen)", 2, "– 2 Fahrzeuge"},
        {"", {}, "mindestens 0 Fahrzeuge (keine)", 0, "– 0 Fahrzeuge"},
        {"en", eins, "at least 1 vehicle (volume)", 1, "– 1 vehicle"},
        {"en", zwei, "at least 2 vehicles (volume)", 2, "– 2 vehicles"},
    };
    for (const auto& f : faelle) {
        const Sprachwahl sprache{QString::fromLatin1(f.sprache)};
        EXPECT_EQ(Mitte::status(f.schranke, 1, std::nullopt, false).text,
                  QString::fromUtf8(f.status) +
                      QString::fromUtf8(*f.sprache ? " · found 1" : " · gefunden 1"));
        EXPECT_TRUE(Mitte::vergleichBanner(f.einfach).endsWith(QString::fromUtf8(f.bannerEnde)))
            << Mitte::vergleichBanner(f.einfach).toStdString();
    }
}

TEST(MitteTabs, titelMitNummerUndFahrzeugnameUnbekannteNummerOhneAbsturz) {
    TovaroKern::Fahrzeug sprinter, sattelzug;
    sprinter.name = "Sprinter";
    sattelzug.name = "Sattelzug";
    const std::vector<TovaroKern::Fahrzeug> zwei{sprinter, sattelzug};
    struct Fall {
        std::int64_t k, fahrzeug;
        std::vector<TovaroKern::Fahrzeug> fahrzeuge;
        const char* titel;
    };
    const Fall faelle[] = {
        {0, 0, zwei, "1 · Sprinter"},
        {1, 1, zwei, "2 · Sattelzug"},
        {2, 0, zwei, "3 · Sprinter"},
        {0, 2, zwei, "1 · –"},
        {1, -1, zwei, "2 · –"},
        {0, 0, {}, "1 · –"},
        {0, std::numeric_limits<std::int64_t>::max(), zwei, "1 · –"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Mitte::tabTitel(f.k, f.fahrzeug, f.fahrzeuge), QString::fromUtf8(f.titel));

    // From the workspace: one title per load of the shown result, also for a load whose vehicle is gone.
    auto a = testArbeitsstand();
    EXPECT_TRUE(Mitte::tabTitel(*a).isEmpty());
    Projekt p = a->projekt();
    p.typen = {kiste("A", 4)};
    p.fahrzeuge = zwei;
    p.ergebnis = ergebnisMit({1, 0, 7});
    a->setzeProjekt(p);
    EXPECT_EQ(Mitte::tabTitel(*a),
              (QStringList{QString::fromUtf8("1 · Sattelzug"), QString::fromUtf8("2 · Sprinter"),
                           QString::fromUtf8("3 · –")}));
    a->setzeGewaehlteLadung(2);
    EXPECT_EQ(a->aktuellesFahrzeug().name, "Sprinter"); // the 3D area falls back to the first vehicle
}

TEST(MitteTexte, hinweisUndTestabzeichen) {
    EXPECT_EQ(Mitte::leerHinweis(true), QString::fromUtf8("Pakete links eingeben, dann „Optimieren“."));
    EXPECT_EQ(Mitte::leerHinweis(false), "Noch nicht optimiert.");
    Testumgebung t;
    EXPECT_FALSE(Mitte::testAbzeichen(t));
    t.aktiv = true;
    EXPECT_TRUE(Mitte::testAbzeichen(t));
    t.vorfuehrung = "a";
    EXPECT_FALSE(Mitte::testAbzeichen(t));
}

TEST(MitteRegler, zaehltUndSchaltetNachGezeigtemStand) {
    const auto fuenf = ladungMit(5);
    const auto eins = ladungMit(1);
    constexpr auto alle = Arbeitsstand::alle;
    struct Fall {
        const TovaroKern::Ladung* ladung;
        std::int64_t sichtbar;
        std::int64_t anzahl, gezeigt, ende;
        bool zurueck, schieben, vor, neuAbHier;
        const char* zahl;
    };
    const Fall faelle[] = {
        {nullptr, alle, 0, 0, 1, false, false, false, false, "0 / 0"},
        {&fuenf, alle, 5, 5, 5, true, true, false, false, "5 / 5"},
        {&fuenf, 5, 5, 5, 5, true, true, false, false, "5 / 5"},
        {&fuenf, 2, 5, 2, 5, true, true, true, true, "2 / 5"},
        {&fuenf, 0, 5, 0, 5, false, true, true, false, "0 / 5"},
        {&fuenf, -3, 5, 0, 5, false, true, true, false, "0 / 5"},
        {&eins, alle, 1, 1, 1, true, true, false, false, "1 / 1"},
    };
    for (const auto& f : faelle) {
        const auto r = Mitte::Regler::aus(f.ladung, f.sichtbar);
        const auto z = QString::fromUtf8(f.zahl);
        EXPECT_EQ(r.anzahl, f.anzahl) << f.zahl;
        EXPECT_EQ(r.gezeigt, f.gezeigt) << f.zahl;
        EXPECT_EQ(r.ende(), f.ende) << f.zahl;
        EXPECT_EQ(r.zurueckAn(), f.zurueck) << f.zahl;
        EXPECT_EQ(r.schiebenAn(), f.schieben) << f.zahl;
        EXPECT_EQ(r.vorAn(), f.vor) << f.zahl;
        EXPECT_EQ(r.neuAbHierAn(false, false), f.neuAbHier) << f.zahl;
        EXPECT_EQ(r.zahl(), z);
        EXPECT_EQ(r.zahlBeschriftung(), QString(z).replace(" / ", " von "));
    }
    // Comparison and a running search refuse re-planning.
    const auto mitte = Mitte::Regler::aus(&fuenf, 2);
    EXPECT_FALSE(mitte.neuAbHierAn(true, false));
    EXPECT_FALSE(mitte.neuAbHierAn(false, true));
}

TEST(MitteRegler, schiebereglerRundetUndBleibtInDerLadung) {
    const auto r = Mitte::Regler::aus(nullptr, 0);
    EXPECT_EQ(r.geschoben(0.7), 0); // no load: nothing to move to
    const auto fuenf = ladungMit(5);
    const auto s = Mitte::Regler::aus(&fuenf, 2);
    const std::pair<double, std::int64_t> faelle[] = {
        {2.5, 3},
        {2.49, 2},
        {0.5, 1},
        {0.49, 0},
        {-1, 0},
        {4.6, 5},
        {99, 5},
        {std::numeric_limits<double>::infinity(), 5},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 2},
    };
    for (const auto& [wert, erwartet] : faelle)
        EXPECT_EQ(s.geschoben(wert), erwartet) << wert;
}

// Stepping the workspace: back from "all" gives count − 1, forward to the end gives the count (not "all"),
// and a control that still shows an older, longer load never sets more than the load now shown has.
TEST(MitteRegler, schritteAmArbeitsstandBleibenInDerGezeigtenLadung) {
    auto a = mitLadungen({10, 4});
    ASSERT_EQ(a->sichtbar(), Arbeitsstand::alle);
    Mitte::vor(*a); // all shown: forward does nothing
    EXPECT_EQ(a->sichtbar(), Arbeitsstand::alle);
    Mitte::zurueck(*a);
    EXPECT_EQ(a->sichtbar(), 9);
    Mitte::vor(*a);
    EXPECT_EQ(a->sichtbar(), 10);
    EXPECT_TRUE(Mitte::Regler::aus(*a).alleGezeigt());

    // The slider was drawn for the ten pieces of load 1; the plan changes under it to the four of load 2.
    a->setzeGewaehlteLadung(1);
    Mitte::schieben(*a, 8.6);
    EXPECT_EQ(a->sichtbar(), 4);
    Mitte::schieben(*a, 1.5);
    EXPECT_EQ(a->sichtbar(), 2);

    // A result replaced by a shorter one keeps a stale `sichtbar`; stepping starts from what is shown.
    a->setzeSichtbar(9);
    Mitte::zurueck(*a);
    EXPECT_EQ(a->sichtbar(), 3);

    // Without a shown load no control writes.
    a->setzeGewaehlteLadung(5);
    a->setzeSichtbar(7);
    Mitte::schieben(*a, 3);
    Mitte::zurueck(*a);
    Mitte::vor(*a);
    EXPECT_EQ(a->sichtbar(), 7);
}

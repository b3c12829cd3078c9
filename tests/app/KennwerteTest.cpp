#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QFile>

#include <gtest/gtest.h>

#include <limits>

using namespace TovaroApp;
using TovaroKern::Ergebnis;
using TovaroKern::Projekt;

namespace {

// A workspace with one type, two vehicles and the given stored result.
std::unique_ptr<Arbeitsstand> mit(std::optional<Ergebnis> gespeichert) {
    auto a = testArbeitsstand();
    Projekt p = a->projekt();
    p.typen = {kiste("A", 4)};
    p.fahrzeuge.push_back(Arbeitsstand::standardFahrzeug());
    p.fahrzeuge[1].laenge = 13600;
    p.ergebnis = std::move(gespeichert);
    a->setzeProjekt(p);
    return a;
}

} // namespace

// Which result the views show: a run's snapshot (or the stored result before the first one), the naive plan
// when the comparison is on and there is one, else the stored result.
TEST(KennwerteTest, gezeigtesErgebnis) {
    enum Quelle { keins, gespeichert, zwischen, einfach };
    struct Fall {
        bool laeuft, mitZwischen, vergleich, mitEinfach;
        Quelle erwartet;
    };
    const Fall faelle[] = {
        {false, false, false, false, gespeichert}, {true, false, false, true, gespeichert},
        {true, true, true, true, zwischen},        {false, false, true, true, einfach},
        {false, false, true, false, gespeichert},  {false, true, false, true, gespeichert},
    };
    for (const auto& f : faelle) {
        auto a = mit(ergebnisMit({0}));
        a->setzeLaeuft(f.laeuft);
        if (f.mitZwischen)
            a->setzeZwischen(TovaroKern::Zwischenstand{ergebnisMit({0, 1}), 0, 0, 0});
        if (f.mitEinfach)
            a->setzeEinfachErgebnis(ergebnisMit({0, 0, 0}));
        a->setzeVergleichEinfach(f.vergleich);
        const Ergebnis* e = a->ergebnis();
        const Ergebnis* soll = f.erwartet == gespeichert ? &*a->projekt().ergebnis
                               : f.erwartet == zwischen  ? &a->zwischen()->ergebnis
                                                         : &*a->einfachErgebnis();
        EXPECT_EQ(e, soll) << f.laeuft << f.mitZwischen << f.vergleich << f.mitEinfach;
    }
    EXPECT_EQ(mit(std::nullopt)->ergebnis(), nullptr);
}

// Index checks: a load index outside the loads, a load on a vehicle index outside the list and a load whose
// pieces name types outside the type list never reach a list lookup; the current vehicle falls back to the
// selected one.
TEST(KennwerteTest, indizesGeprueft) {
    Ergebnis e = ergebnisMit({1, 5, 0});
    e.ladungen[2].platzierungen[0].stueck.typ = 3; // only one type
    struct Fall {
        std::int64_t ladung;
        bool gezeigt;
        std::int64_t fahrzeugLaenge;
    };
    const Fall faelle[] = {
        {0, true, 13600}, {1, true, 7200}, {2, false, 7200}, {3, false, 7200}, {-1, false, 7200}};
    for (const auto& f : faelle) {
        auto a = mit(e);
        auto p = a->projekt();
        p.fahrzeuge[0].achsen = TovaroKern::Achsen(TovaroKern::Achsen::Art::motorwagen);
        a->setzeProjekt(p);
        a->setzeGewaehlteLadung(f.ladung);
        EXPECT_EQ(a->aktuelleLadung() != nullptr, f.gezeigt) << f.ladung;
        EXPECT_EQ(a->aktuellesFahrzeug().laenge, f.fahrzeugLaenge) << f.ladung;
        // Reading every figure on such a state must not look outside a list (the sanitizers watch).
        (void)a->verstoesse();
        (void)a->verschiebung();
        (void)a->aktuelleAchslasten();
        (void)a->lsvaVergleich();
        (void)a->kistenMitVerstoss();
    }

    // No vehicle at all: the default vehicle stands in.
    auto a = mit(std::nullopt);
    Projekt p = a->projekt();
    p.fahrzeuge.clear();
    a->setzeProjekt(p);
    EXPECT_EQ(a->aktuellesFahrzeug().name, "Laderaum (Beispielmasse)");
    EXPECT_EQ(a->aktuellesFahrzeug().laenge, 7200);
}

// Totals of the package list: negative counts count as 0, and neither the count nor the volume overflows.
TEST(KennwerteTest, summen) {
    constexpr auto riesig = std::numeric_limits<std::int64_t>::max();
    struct Fall {
        std::vector<TovaroKern::Pakettyp> typen;
        std::int64_t stueck;
        double gewicht, volumen;
    };
    auto typ = [](std::int64_t l, std::int64_t b, std::int64_t h, std::int64_t n, double kg) {
        auto t = kiste("t", n, 1, kg);
        t.laenge = l, t.breite = b, t.hoehe = h;
        return t;
    };
    const Fall faelle[] = {
        {{}, 0, 0, 0},
        {{typ(1200, 800, 1000, 3, 10)}, 3, 30, 2.88},
        {{typ(1200, 800, 1000, 3, 10), typ(500, 500, 500, -5, 7)}, 3, 30, 2.88},
        {{typ(1000, 1000, 1000, riesig, 1), typ(1000, 1000, 1000, riesig, 1)},
         riesig,
         2 * 9.223372036854775807e18,
         2 * 9.223372036854775807e18},
        {{typ(riesig, riesig, 2, 1, 0)}, 1, 0, 2.0 * 9.223372036854775807e18 * 9.223372036854775807e18 / 1e9},
    };
    for (const auto& f : faelle) {
        auto a = testArbeitsstand();
        Projekt p = a->projekt();
        p.typen = f.typen;
        a->setzeProjekt(p); // past the edit entry, which would refuse such counts
        EXPECT_EQ(a->stueckzahl(), f.stueck);
        EXPECT_DOUBLE_EQ(a->gesamtgewicht(), f.gewicht);
        EXPECT_DOUBLE_EQ(a->gesamtvolumen(), f.volumen);
    }
}

TEST(KennwerteTest, fenstertitel) {
    auto a = testArbeitsstand();
    EXPECT_EQ(a->fenstertitel(), "Ohne Titel");
    a->setzeGeaendert(true);
    EXPECT_EQ(a->fenstertitel(), QString::fromUtf8("Ohne Titel – geändert"));
    a->setzeDatei(QStringLiteral("/tmp/ladungen/Tour 3.tovaro"));
    a->setzeGeaendert(false);
    EXPECT_EQ(a->fenstertitel(), "Tour 3");
}

TEST(KennwerteTest, schrankeAusAnzeigeOderProjekt) {
    auto a = mit(std::nullopt);
    const auto p = a->projekt();
    EXPECT_EQ(a->schranke(), TovaroKern::Schranke::berechne(p.typen, p.fahrzeuge, p.regeln));
    Anzeige anzeige;
    anzeige.schranke.gewicht = 7;
    a->setzeAnzeige(anzeige);
    EXPECT_EQ(a->schranke().wert(), 7);
}

// Axle loads: none without axle data; without a shown load, or with one that weighs nothing, the payload sits
// at half the load-space length.
TEST(KennwerteTest, achslasten) {
    auto a = mit(ergebnisMit({0}));
    EXPECT_FALSE(a->aktuelleAchslasten());
    TovaroKern::Achsen achsen(TovaroKern::Achsen::Art::motorwagen);
    achsen.vorderachse = -1200;
    achsen.hinterachse = 4300;
    achsen.leerVorne = 4800;
    achsen.leerHinten = 3200;
    Projekt p = a->projekt();
    p.fahrzeuge[0].achsen = achsen;
    p.typen[0].gewicht = 0;
    a->setzeProjekt(p);
    EXPECT_EQ(a->aktuelleAchslasten(), TovaroKern::Achslast::berechne(achsen, 0, 3600));
    a->setzeGewaehlteLadung(4);
    EXPECT_EQ(a->aktuelleAchslasten(), TovaroKern::Achslast::berechne(achsen, 0, 3600));

    p.typen[0].gewicht = 500;
    a->setzeProjekt(p);
    a->setzeGewaehlteLadung(0);
    EXPECT_EQ(a->aktuelleAchslasten(), TovaroKern::Achslast::berechne(achsen, 500, 500));
    a->setzeLaeuft(true);
    EXPECT_EQ(a->verschiebung(), std::nullopt);
}

// The fee comparison, with the ceiling weight from the legal profile only when its value is from the wording.
TEST(KennwerteTest, lsvaVergleich) {
    const TovaroKern::LSVA lsva{100, 3, {3.26, 2.82, 2.39}};
    auto a = mit(ergebnisMit({0, 1}));
    EXPECT_FALSE(a->lsvaVergleich()); // no fee settings
    a->lsvaAendern(lsva);
    EXPECT_FALSE(a->lsvaVergleich()); // no fee weight
    Projekt p = a->projekt();
    p.fahrzeuge[0].massgebendesGewicht = 18000;
    p.fahrzeuge[1].massgebendesGewicht = 44000;
    a->setzeProjekt(p);
    auto v = a->lsvaVergleich();
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->gefunden, lsva.abgabe(18000, 40000) + lsva.abgabe(44000, 40000));
    EXPECT_EQ(v->einfach, 0);
    EXPECT_EQ(v->gespart, -2);

    a->setzeEinfachErgebnis(ergebnisMit({0, 0, 0}));
    v = a->lsvaVergleich();
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->einfach, 3 * lsva.abgabe(18000, 40000));
    EXPECT_EQ(v->gespart, 1);

    // A stored load on a vehicle outside the list gives none rather than a lookup outside it.
    p.ergebnis = ergebnisMit({0, 2});
    a->setzeProjekt(p);
    EXPECT_FALSE(a->lsvaVergleich());
    a->setzeLaeuft(true);
    EXPECT_FALSE(a->lsvaVergleich());

    for (const auto& [status, decke] : {std::pair{"wortlaut", 30000.0}, std::pair{"zweitquelle", 40000.0}}) {
        QTemporaryDir ordner;
        QFile datei(ordner.filePath("Rechtsprofil-CH.json"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QStringLiteral(R"({"version": 1, "land": "CH", "stand": "2025", "hinweis": "",
            "werte": [{"schluessel": "lsva.massgebend_max", "titel": "", "wert": 30000, "einheit": "kg",
                       "quelle": "", "status": "%1"}]})")
                        .arg(QString::fromLatin1(status))
                        .toUtf8());
        datei.close();
        Arbeitsstand b(umgebung(true), quellen(ordner.path()));
        ASSERT_TRUE(b.rechtsprofil());
        p.ergebnis = ergebnisMit({1});
        b.setzeProjekt(p);
        const auto w = b.lsvaVergleich();
        ASSERT_TRUE(w) << status;
        EXPECT_DOUBLE_EQ(w->gefunden, lsva.abgabe(44000, decke)) << status;
    }
}

// Rule violations of the shown load and the pieces they name: both pieces of an overlap, none for the
// payload; nothing while a run is going or the comparison is on.
TEST(KennwerteTest, verstoesse) {
    Ergebnis e = ergebnisMit({0});
    auto& platz = e.ladungen[0].platzierungen;
    platz.push_back({{0, 1}, {500, 0, 0, 1000, 1000, 1000}});  // overlaps piece 0
    platz.push_back({{0, 2}, {3000, 0, 0, 1000, 1000, 1000}}); // free
    auto a = mit(e);
    Projekt p = a->projekt();
    p.regeln.ladbareReihenfolge = false;
    p.typen[0].gewicht = 4000; // 12000 kg on a 9000 kg payload
    a->setzeProjekt(p);

    const auto v = a->verstoesse();
    EXPECT_NE(std::find(v.begin(), v.end(), TovaroKern::Verstoss::ueberschneidung(0, 1)), v.end());
    EXPECT_NE(std::find_if(v.begin(), v.end(),
                           [](const auto& x) { return x.art == TovaroKern::Verstoss::Art::nutzlast; }),
              v.end());
    EXPECT_EQ(a->kistenMitVerstoss(), (std::set<std::int64_t>{0, 1}));

    a->setzeVergleichEinfach(true); // no naive plan: the stored result shows, but without checks
    EXPECT_EQ(a->ergebnis(), &*a->projekt().ergebnis);
    EXPECT_TRUE(a->verstoesse().empty());
    EXPECT_TRUE(a->kistenMitVerstoss().empty());
    a->setzeVergleichEinfach(false);
    a->setzeLaeuft(true);
    EXPECT_TRUE(a->verstoesse().empty());
}

TEST(KennwerteTest, palettiertWird) {
    auto a = testArbeitsstand();
    EXPECT_FALSE(a->palettiertWird());
    auto t = kiste("A", 0);
    t.palettieren = true;
    a->typHinzufuegen(t);
    EXPECT_FALSE(a->palettiertWird());
    t.anzahl = 1;
    a->typAendern(t);
    EXPECT_TRUE(a->palettiertWird());
}

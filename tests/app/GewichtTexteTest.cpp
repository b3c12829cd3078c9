#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Gewicht/AchslastTexte.hpp"
#include "TovaroApp/Ansichten/Gewicht/LsvaTexte.hpp"
#include "TovaroApp/Ansichten/Gewicht/RechtsprofilTexte.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TovaroApp;
using TovaroKern::Achsen;
using TovaroKern::Achslasten;
using TovaroKern::LSVA;
using TovaroKern::Rechtsprofil;
using G = Achslasten::Groesse;

namespace {

constexpr double keineZahl = std::numeric_limits<double>::quiet_NaN();
constexpr double unendlich = std::numeric_limits<double>::infinity();

Achslasten::Posten posten(G groesse, double last, std::optional<double> grenze = std::nullopt,
                          std::optional<double> minimum = std::nullopt) {
    return {groesse, last, grenze, minimum, 1};
}

} // namespace

// Each axle row: the name by group and axle kind, load and limit in the Swiss weight form, the minimum-load
// phrase below the minimum; red above the limit beyond 1e-6 kg or below the minimum; the bar as a share of
// 120 % of the limit, a negative load drawing no bar.
TEST(AchslastAnzeigeTexte, zeilenUndBalken) {
    using AchslastAnzeige::Balken;
    const auto motor = Achsen::Art::motorwagen, sattel = Achsen::Art::sattelzug;
    const double strich = 1 / 1.2;
    struct Fall {
        Achslasten::Posten p;
        std::optional<Achsen::Art> art;
        const char* text;
        Balken balken;
    };
    const Fall faelle[] = {
        {posten(G::vorne, 7000, 7500),
         motor,
         "Vorderachse: 7’000 kg / 7’500 kg",
         {7000 / 7500.0 / 1.2, strich, false}},
        {posten(G::vorne, 9000, 7500), motor, "Vorderachse: 9’000 kg / 7’500 kg", {1, strich, true}},
        {posten(G::vorne, 7500.0000005, 7500),
         motor,
         "Vorderachse: 7’500 kg / 7’500 kg",
         {7500.0000005 / 7500 / 1.2, strich, false}},
        {posten(G::vorne, 7500.01, 7500),
         motor,
         "Vorderachse: 7’500 kg / 7’500 kg",
         {7500.01 / 7500 / 1.2, strich, true}},
        {posten(G::hinten, 1500, 11500, 2000),
         motor,
         "Hinterachse: 1’500 kg / 11’500 kg · unter Mindestlast 2’000 kg",
         {1500 / 11500.0 / 1.2, strich, true}},
        {posten(G::hinten, 2000, 11500, 2000),
         sattel,
         "Antriebsachse: 2’000 kg / 11’500 kg",
         {2000 / 11500.0 / 1.2, strich, false}},
        {posten(G::hinten, 3000), std::nullopt, "Hinterachse: 3’000 kg", {1 / 1.2, std::nullopt, false}},
        {posten(G::gesamt, 30500.25), motor, "Gesamtgewicht: 30’500.2 kg", {1 / 1.2, std::nullopt, false}},
        {posten(G::aggregat, 0.5, 0.25),
         sattel,
         "Aggregat Auflieger: 0.5 kg / 0.2 kg",
         {0.5 / 1.2, strich, true}},
        {posten(G::aggregat, 0.5), sattel, "Aggregat Auflieger: 0.5 kg", {0.5 / 1.2, std::nullopt, false}},
        {posten(G::sattellast, -1200, 12000),
         sattel,
         "Sattellast: -1’200 kg / 12’000 kg",
         {0, strich, false}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(AchslastAnzeige::zeile(f.p, f.art), QString::fromUtf8(f.text));
        const auto b = AchslastAnzeige::balken(f.p);
        EXPECT_NEAR(b.wert, f.balken.wert, 1e-12) << f.text;
        EXPECT_EQ(b.strich, f.balken.strich) << f.text;
        EXPECT_EQ(b.markiert, f.balken.markiert) << f.text;
        EXPECT_EQ(AchslastAnzeige::markiert(f.p), f.balken.markiert) << f.text;
    }
    EXPECT_EQ(AchslastAnzeige::balken(posten(G::vorne, keineZahl, 7500)), (Balken{0, strich, false}));
    EXPECT_EQ(AchslastAnzeige::titel(true), "Achslasten in Ordnung");
    EXPECT_EQ(AchslastAnzeige::titel(false), "Achslasten überschritten");
}

// The chart's axes: from 0 to the farthest position and a round payload above the highest one, the current
// load's point included; values that are no finite number do not stretch them.
TEST(AchslastAnzeigeTexte, diagrammBereich) {
    using AchslastAnzeige::Bereich;
    using TovaroKern::Achslast::Kurvenpunkt;
    const std::vector<Kurvenpunkt> kurve{{0, 4000}, {3600, 9000}, {7200, 7100}};
    EXPECT_EQ(AchslastAnzeige::diagrammBereich(kurve, std::nullopt, 0), (Bereich{0, 7.2, 0, 10, 2}));
    EXPECT_EQ(AchslastAnzeige::diagrammBereich(kurve, TovaroKern::Schwerpunkt{3000, 0, 0}, 11000),
              (Bereich{0, 7.2, 0, 12, 2}));
    EXPECT_EQ(AchslastAnzeige::diagrammBereich(kurve, TovaroKern::Schwerpunkt{-500, 0, 0}, 26000),
              (Bereich{-0.5, 7.2, 0, 30, 2}));
    EXPECT_EQ(AchslastAnzeige::diagrammBereich({{0, 0}, {13600, 0}}, std::nullopt, 0),
              (Bereich{0, 13.6, 0, 1, 5}));
    EXPECT_EQ(AchslastAnzeige::diagrammBereich({{0, unendlich}, {keineZahl, 3000}}, std::nullopt, 0),
              (Bereich{0, 1, 0, 3, 0.5}));
    EXPECT_EQ(AchslastAnzeige::diagrammBereich({}, std::nullopt, 0), (Bereich{0, 1, 0, 1, 0.5}));
}

// The distance axis is labelled at round positions: at most five labels, one every 1, 2 or 5 times a power of
// ten metres from 0 (a 7.3 m load space: 0, 2, 4, 6, not 0, 1.825, 3.65, 5.475, 7.3).
TEST(AchslastAnzeigeTexte, teilungDerWegachse) {
    const struct {
        double spanne, schritt;
    } faelle[] = {{7.3, 2}, {7.2, 2}, {8, 2},         {8.01, 5},     {13.6, 5},  {16.5, 5},
                  {4, 1},   {4.3, 2}, {2.5, 1},       {1, 0.5},      {0.3, 0.1}, {45, 20},
                  {0, 1},   {-3, 1},  {unendlich, 1}, {keineZahl, 1}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(AchslastAnzeige::teilung(f.spanne), f.schritt) << f.spanne;
}

// Below the chart: the button for a proposed shift (disabled in the comparison, whose proposal belongs to the
// naive plan while the operation shifts the stored load), nothing when in order, the hint when no shift helps
// a shown load.
TEST(AchslastAnzeigeTexte, schieben) {
    using S = AchslastAnzeige::Schieben;
    struct Fall {
        std::optional<std::int64_t> verschiebung;
        bool inOrdnung, ladung, vergleich;
        S erwartet;
    };
    const Fall faelle[] = {
        {120, false, true, false, S::knopf},
        {120, false, true, true, S::knopfGesperrt},
        {0, true, true, false, S::nichts},
        {std::nullopt, false, true, false, S::hinweis},
        {std::nullopt, true, true, false, S::nichts},
        {std::nullopt, false, false, false, S::nichts},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AchslastAnzeige::schieben(f.verschiebung, f.inOrdnung, f.ladung, f.vergleich), f.erwartet)
            << f.verschiebung.value_or(-1) << f.inOrdnung << f.ladung << f.vergleich;
    EXPECT_EQ(AchslastAnzeige::schiebeKnopf(120), "Ladung 120 mm zur Tür schieben");
}

// The fee fields: what they show and which settings a typed text or a picked category gives; refused texts
// change nothing.
TEST(LsvaRechnerTexte, felder) {
    const LSVA neu = LSVARechner::gezeigt(std::nullopt);
    EXPECT_EQ(neu, (LSVA{0, 3, {3.26, 2.82, 2.39}}));
    EXPECT_EQ(LSVARechner::kilometerText(neu), "");
    EXPECT_EQ(LSVARechner::tarifText(neu), "2.39");
    EXPECT_EQ(LSVARechner::kategorieWahl(neu), 3);

    struct Fall {
        const char* text;
        std::optional<double> km;
    };
    const Fall faelle[] = {{"250", 250},       {"12,5", 12.5},         {"1'000", 1000},
                           {" 0 ", 0},         {"-5", std::nullopt},   {"abc", std::nullopt},
                           {"", std::nullopt}, {"1e19", std::nullopt}, {"inf", std::nullopt}};
    for (const auto& f : faelle) {
        const auto l = LSVARechner::mitKilometern(QString::fromUtf8(f.text), neu);
        ASSERT_EQ(l.has_value(), f.km.has_value()) << f.text;
        if (l) {
            EXPECT_EQ(*l, (LSVA{*f.km, 3, {3.26, 2.82, 2.39}})) << f.text;
        }
    }
    const LSVA l250{250, 3, {3.26, 2.82, 2.39}};
    EXPECT_EQ(LSVARechner::kilometerText(l250), "250");
    EXPECT_EQ(LSVARechner::kilometerText(LSVA{12.5, 3, {}}), "12.5");

    const LSVA erste = LSVARechner::mitKategorie(1, l250);
    EXPECT_EQ(LSVARechner::tarifText(erste), "3.26");
    EXPECT_EQ(*LSVARechner::mitTarif(u"3.1", erste), (LSVA{250, 1, {3.1, 2.82, 2.39}}));
    EXPECT_FALSE(LSVARechner::mitTarif(u"x", erste));

    // A category outside the tariffs: tariff 0, no segment; a typed tariff is accepted and changes nothing.
    const LSVA vierte = LSVARechner::mitKategorie(4, l250);
    EXPECT_EQ(LSVARechner::tarifText(vierte), "0");
    EXPECT_EQ(LSVARechner::kategorieWahl(vierte), std::nullopt);
    EXPECT_EQ(*LSVARechner::mitTarif(u"5", vierte), vierte);
}

// The result area from the workspace's own comparison: 250 km in category 3 for two loads on vehicles whose
// weight that counts is 40000 kg (44000 capped), against a naive plan of three loads.
TEST(LsvaRechnerTexte, ergebnisAusDemArbeitsstand) {
    auto a = testArbeitsstand();
    auto p = a->projekt();
    p.typen = {kiste("A", 2)};
    p.fahrzeuge = {Arbeitsstand::standardFahrzeug(), Arbeitsstand::standardFahrzeug()};
    p.fahrzeuge[0].massgebendesGewicht = 40000;
    p.fahrzeuge[1].massgebendesGewicht = 44000;
    p.ergebnis = ergebnisMit({0, 1});
    p.lsva = LSVA{250, 3, {3.26, 2.82, 2.39}};
    a->setzeProjekt(p);

    using Art = LSVARechner::Ergebnis::Art;
    struct Fall {
        std::optional<std::vector<std::int64_t>> einfach; // vehicles of the naive plan's loads
        LSVARechner::Ergebnis erwartet;
    };
    const Fall faelle[] = {
        {std::vector<std::int64_t>{0, 0, 0},
         {Art::abgabe, "Abgabe dieser Ladung: CHF 478.00",
          "Einfach hineingestellt: 3 Fahrzeuge, CHF 717.00. Gespart: 1 Fahrzeug(e), CHF 239.00."}},
        {std::vector<std::int64_t>{0, 0}, {Art::abgabe, "Abgabe dieser Ladung: CHF 478.00", ""}},
        {std::vector<std::int64_t>{0}, {Art::abgabe, "Abgabe dieser Ladung: CHF 478.00", ""}},
        {std::nullopt, {Art::abgabe, "Abgabe dieser Ladung: CHF 478.00", ""}},
    };
    for (const auto& f : faelle) {
        std::optional<TovaroKern::Ergebnis> einfach;
        if (f.einfach) {
            einfach.emplace();
            for (auto v : *f.einfach)
                einfach->ladungen.push_back({v, {}, {}});
        }
        a->setzeEinfachErgebnis(einfach);
        const auto n =
            a->einfachErgebnis() ? static_cast<std::int64_t>(a->einfachErgebnis()->ladungen.size()) : 0;
        EXPECT_EQ(LSVARechner::ergebnis(a->lsvaVergleich(), n, *a->projekt().lsva, true), f.erwartet) << n;
    }

    // A vehicle of the plan without the weight that counts: the hint; without distance or result: nothing.
    p.fahrzeuge[1].massgebendesGewicht.reset();
    a->setzeProjekt(p);
    EXPECT_EQ(LSVARechner::ergebnis(a->lsvaVergleich(), 0, *p.lsva, true),
              (LSVARechner::Ergebnis{Art::hinweis, "Massgebendes Gewicht im Fahrzeug eintragen.", ""}));
    EXPECT_EQ(LSVARechner::ergebnis(std::nullopt, 0, LSVA{}, true), LSVARechner::Ergebnis{});
    EXPECT_EQ(LSVARechner::ergebnis(std::nullopt, 0, *p.lsva, false), LSVARechner::Ergebnis{});
}

// The legal values: shares cut to whole percent, numbers with their unit, "–" without a number and for
// values that have no such form; the source line with status and reading date, orange unless from the law.
TEST(RechtsprofilAnsichtTexte, werteUndQuellen) {
    using RechtsprofilAnsicht::wertText;
    struct Fall {
        std::optional<double> wert;
        const char* einheit;
        const char* text;
    };
    const Fall faelle[] = {
        {0.25, "Anteil", "25 %"}, {0.295, "Anteil", "29 %"},  {40000, "kg", "40000 kg"},
        {2.5, "m", "2.5 m"},      {std::nullopt, "kg", "–"},  {std::nullopt, "Anteil", "–"},
        {keineZahl, "kg", "–"},   {unendlich, "Anteil", "–"}, {1e300, "Anteil", "–"},
        {-1e19, "kg", "–"},       {0.1, "t", "0.1 t"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(wertText(f.wert, QString::fromUtf8(f.einheit)), QString::fromUtf8(f.text)) << f.text;

    using S = Rechtsprofil::Status;
    EXPECT_EQ(RechtsprofilAnsicht::quelleText("VRV Art. 67", S::wortlaut, std::nullopt),
              "VRV Art. 67 · wortlaut");
    EXPECT_EQ(RechtsprofilAnsicht::quelleText("VRV Art. 67", S::offen, QStringLiteral("2026-01-05")),
              "VRV Art. 67 · offen · gelesen 2026-01-05");
    EXPECT_FALSE(RechtsprofilAnsicht::unsicher(S::wortlaut));
    EXPECT_TRUE(RechtsprofilAnsicht::unsicher(S::offen));
    EXPECT_TRUE(RechtsprofilAnsicht::unsicher(S::zweitquelle));

    // The same through the sheet's helper, from a model row's values (undefined for an absent one).
    EXPECT_EQ(RechtsprofilText::wert(QVariant(), "kg"), "–");
    EXPECT_EQ(RechtsprofilText::wert(0.25, "Anteil"), "25 %");
    EXPECT_EQ(RechtsprofilText::quelle("SR 641.811", "zweitquelle", QVariant()), "SR 641.811 · zweitquelle");
    EXPECT_TRUE(RechtsprofilText::unsicher("zweitquelle"));
    EXPECT_FALSE(RechtsprofilText::unsicher("wortlaut"));
}

// In English the axle editor's limit rows and the axle-load group name the same groups alike, in one style.
using AchsTexteEnglisch = AppTest;

TEST_F(AchsTexteEnglisch, einStilInEditorUndAnzeige) {
    const Sprachwahl englisch(QStringLiteral("en"));
    const auto editor = [](const char* text) { return QCoreApplication::translate("AchsEditor", text); };
    const struct {
        QString anzeige, editor;
        const char* englisch;
    } faelle[] = {
        {AchslastAnzeige::name(G::vorne, Achsen::Art::motorwagen), editor("vorne"), "Front axle"},
        {AchslastAnzeige::name(G::hinten, Achsen::Art::motorwagen), editor("Hinterachse(n)"), "Rear axle(s)"},
        {AchslastAnzeige::name(G::hinten, Achsen::Art::sattelzug), editor("Antriebsachse"), "Drive axle"},
        {AchslastAnzeige::name(G::sattellast, Achsen::Art::sattelzug), editor("Sattellast"),
         "Fifth-wheel load"},
        {AchslastAnzeige::name(G::gesamt, Achsen::Art::motorwagen), editor("gesamt"), "Total"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.anzeige.toStdString(), f.englisch);
        EXPECT_EQ(f.editor.toStdString(), f.englisch);
    }
}

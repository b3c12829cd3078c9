// The vehicle editor's entries and head: load-space fields, optional fields that a blank clears, the wheel
// arches with their rules, and which vehicle, picker, remove button and template sections are shown.

#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugFelder.hpp"
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugWahl.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace TovaroApp;
namespace F = TovaroApp::FahrzeugFelder;
using TovaroKern::Fahrzeug;
using TovaroKern::Quader;

namespace {

Fahrzeug wagen(std::int64_t laenge = 7200, std::int64_t breite = 2450, std::int64_t hoehe = 2500) {
    Fahrzeug f;
    f.id = TovaroKern::UUID::zufaellig();
    f.name = "Wagen";
    f.laenge = laenge;
    f.breite = breite;
    f.hoehe = hoehe;
    f.nutzlast = 9000;
    return f;
}

Fahrzeug mitBogen(Fahrzeug f) {
    return F::radkaesten(std::move(f), true);
}

} // namespace

TEST(FahrzeugFelder, LaderaumUndNutzlast) {
    const Fahrzeug f = mitBogen(wagen());
    // Lengths in the unit; nothing else moves with them (the arches and door stay).
    auto g = F::mass(f, F::Mass::laenge, u"1'300,5", Masseinheit::cm);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->laenge, 13005);
    EXPECT_EQ(g->hindernisse, f.hindernisse);
    EXPECT_EQ(F::mass(f, F::Mass::breite, u"2480", Masseinheit::mm)->breite, 2480);
    EXPECT_EQ(F::mass(f, F::Mass::hoehe, u"100", Masseinheit::in)->hoehe, 2540);
    // Blank, zero, junk and a length beyond the model's 100 m are refused.
    for (const char16_t* t : {u"", u"  ", u"0", u"-5", u"abc", u"10000,1", u"1e300"})
        EXPECT_FALSE(F::mass(f, F::Mass::laenge, t, Masseinheit::cm)) << QString::fromUtf16(t).toStdString();
    EXPECT_TRUE(F::mass(f, F::Mass::laenge, u"10000", Masseinheit::cm));

    EXPECT_EQ(F::nutzlast(f, u"12'500,5")->nutzlast, 12500.5);
    for (const char16_t* t : {u"", u"0", u"-1", u"x", u"1e10"})
        EXPECT_FALSE(F::nutzlast(f, t)) << QString::fromUtf16(t).toStdString();
}

TEST(FahrzeugFelder, LeerLoeschtDieFreienFelder) {
    Fahrzeug f = wagen();
    f.anzahlVerfuegbar = 2;
    f.massgebendesGewicht = 18000;
    f.kostenJeFahrt = 300;
    f.tuerBreite = 2400;
    f.tuerHoehe = 2400;

    // Number available: whole numbers from 1 with an optional sign; blank clears.
    struct {
        const char16_t* text;
        std::optional<std::optional<std::int64_t>> erwartet; // outer none: refused
    } anzahl[] = {{u" 3", 3},
                  {u"+4\t", 4},
                  {u"", std::optional<std::int64_t>()},
                  {u" \t ", std::optional<std::int64_t>()},
                  {u"0", {}},
                  {u"-2", {}},
                  {u"2.5", {}},
                  {u"zwei", {}},
                  {u"1'000", {}},
                  {u"99999999999999999999", {}}};
    for (const auto& [text, erwartet] : anzahl) {
        const auto g = F::anzahlVerfuegbar(f, text);
        ASSERT_EQ(g.has_value(), erwartet.has_value()) << QString::fromUtf16(text).toStdString();
        if (g) {
            EXPECT_EQ(g->anzahlVerfuegbar, *erwartet);
        }
    }

    // Shown with every digit, also beyond 2^53 (where a JavaScript number rounds), and read back unchanged.
    for (const auto& [wert, text] : {std::pair<std::optional<std::int64_t>, const char*>{std::nullopt, ""},
                                     {1, "1"},
                                     {(std::int64_t{1} << 53) + 1, "9007199254740993"},
                                     {INT64_MAX, "9223372036854775807"}}) {
        f.anzahlVerfuegbar = wert;
        EXPECT_EQ(F::anzahlText(f), QString::fromLatin1(text));
        EXPECT_EQ(F::anzahlVerfuegbar(f, F::anzahlText(f))->anzahlVerfuegbar, wert) << text;
    }

    // Fee weight and cost: blank clears, 0 is refused; the fee weight is a weight within the model's bound.
    EXPECT_EQ(F::massgebendesGewicht(f, u"  ")->massgebendesGewicht, std::nullopt);
    EXPECT_EQ(F::massgebendesGewicht(f, u"26'000")->massgebendesGewicht, 26000);
    EXPECT_FALSE(F::massgebendesGewicht(f, u"0"));
    EXPECT_FALSE(F::massgebendesGewicht(f, u"2e9"));
    EXPECT_EQ(F::kostenJeFahrt(f, u"")->kostenJeFahrt, std::nullopt);
    EXPECT_EQ(F::kostenJeFahrt(f, u"1,5")->kostenJeFahrt, 1.5);
    EXPECT_FALSE(F::kostenJeFahrt(f, u"0"));

    // Door: blank clears, else a length.
    EXPECT_EQ(F::tuer(f, F::Tuer::breite, u"", Masseinheit::cm)->tuerBreite, std::nullopt);
    EXPECT_EQ(F::tuer(f, F::Tuer::hoehe, u"230", Masseinheit::cm)->tuerHoehe, 2300);
    EXPECT_FALSE(F::tuer(f, F::Tuer::hoehe, u"0", Masseinheit::cm));
    EXPECT_FALSE(F::tuer(f, F::Tuer::hoehe, u"100001", Masseinheit::mm));
}

TEST(FahrzeugFelder, RadkaestenAnUndAus) {
    // 7200 and 7201 mm start at 3100 mm; the right arch stands against the right wall.
    const std::vector<Quader> paar{{3100, 0, 0, 1000, 250, 300}, {3100, 2200, 0, 1000, 250, 300}};
    EXPECT_EQ(F::radkaesten(wagen(7200), true).hindernisse, paar);
    EXPECT_EQ(F::radkaesten(wagen(7201), true).hindernisse, paar);
    // Nothing is validated: a short load space starts its arches ahead of the front wall.
    EXPECT_EQ(F::radkastenStart(800), -100);

    // Off removes every obstacle; on again gives the default pair, not the previous arches.
    Fahrzeug f = *F::radkasten(mitBogen(wagen()), F::Radkasten::x, u"200", Masseinheit::cm);
    f.hindernisse.push_back({0, 0, 0, 10, 10, 10});
    EXPECT_TRUE(F::radkaesten(f, false).hindernisse.empty());
    EXPECT_EQ(F::radkaesten(F::radkaesten(f, false), true).hindernisse, paar);
}

TEST(FahrzeugFelder, RadkastenRegeln) {
    // On 7200 × 2450 × 2500 mm with the default arches at x 3100 (all in mm).
    const Fahrzeug f = mitBogen(wagen());
    struct {
        F::Radkasten feld;
        const char16_t* text;
        bool angenommen;
    } faelle[] = {
        {F::Radkasten::laenge, u"4100", true},  // x + dx = L: ends at the rear end
        {F::Radkasten::laenge, u"4101", false}, // one mm beyond
        {F::Radkasten::x, u"6200", true},       // same with the start
        {F::Radkasten::x, u"6201", false},
        {F::Radkasten::x, u"0", false}, // lengths are at least 1 mm: the front wall cannot be typed
        {F::Radkasten::tiefe, u"1224", true},
        {F::Radkasten::tiefe, u"1225", false}, // 2·dy = B: the arches would touch
        {F::Radkasten::hoehe, u"2499", true},
        {F::Radkasten::hoehe, u"2500", false}, // dz = H reaches the roof
        {F::Radkasten::laenge, u"abc", false},
        {F::Radkasten::laenge, u"9223372036854775807", false}, // no overflow in x + dx
    };
    for (const auto& [feld, text, angenommen] : faelle)
        EXPECT_EQ(F::radkasten(f, feld, text, Masseinheit::mm).has_value(), angenommen)
            << QString::fromUtf16(text).toStdString();

    // An accepted depth mirrors the right arch; units apply.
    EXPECT_EQ(F::radkasten(f, F::Radkasten::tiefe, u"1224", Masseinheit::mm)->hindernisse[1].y, 1226);
    EXPECT_EQ(F::radkasten(f, F::Radkasten::hoehe, u"35", Masseinheit::cm)->hindernisse[0].dz, 350);
    // Without an obstacle nothing can be typed.
    EXPECT_FALSE(F::radkasten(wagen(), F::Radkasten::x, u"100", Masseinheit::mm));

    // Three obstacles of a hand-edited document become exactly two mirrored arches; the first one's y and z
    // are dropped.
    Fahrzeug drei = wagen();
    drei.hindernisse = {{1000, 40, 20, 800, 200, 250}, {5, 5, 5, 5, 5, 5}, {6, 6, 6, 6, 6, 6}};
    const auto g = F::radkasten(drei, F::Radkasten::laenge, u"900", Masseinheit::mm);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->hindernisse,
              (std::vector<Quader>{{1000, 0, 0, 900, 200, 250}, {1000, 2250, 0, 900, 200, 250}}));
}

TEST(FahrzeugWahl, GezeigtesFahrzeugUndKnoepfe) {
    const Fahrzeug a = wagen(), b = wagen();
    const std::vector<Fahrzeug> eins{a}, zwei{a, b};
    const auto fremd = TovaroKern::UUID::zufaellig();

    EXPECT_EQ(FahrzeugWahl::gezeigt({}, std::nullopt), std::nullopt);
    EXPECT_EQ(FahrzeugWahl::gezeigt(zwei, b.id), 1u);
    EXPECT_EQ(FahrzeugWahl::gezeigt(zwei, std::nullopt), 0u);
    EXPECT_EQ(FahrzeugWahl::gezeigt(zwei, fremd), 0u); // a stale id shows the first vehicle

    EXPECT_FALSE(FahrzeugWahl::wahlSichtbar(eins));
    EXPECT_TRUE(FahrzeugWahl::wahlSichtbar(zwei));
    // Remove: two or more vehicles and a selection that names one of them.
    EXPECT_FALSE(FahrzeugWahl::entfernenSichtbar(eins, a.id));
    EXPECT_TRUE(FahrzeugWahl::entfernenSichtbar(zwei, b.id));
    EXPECT_FALSE(FahrzeugWahl::entfernenSichtbar(zwei, std::nullopt));
    EXPECT_FALSE(FahrzeugWahl::entfernenSichtbar(zwei, fremd));
}

TEST(FahrzeugWahl, VorlagenAbschnitte) {
    auto vorlage = [](std::string region, std::string name, std::string status = "wortlaut") {
        TovaroKern::Fahrzeugvorlage v;
        v.region = std::move(region);
        v.name = std::move(name);
        v.status = std::move(status);
        return v;
    };
    // A Swiss template after EU ones in the file still lands in the first section; an unknown region in none.
    const std::vector<TovaroKern::Fahrzeugvorlage> vorlagen{
        vorlage("EU", "Koffer"), vorlage("US-CA", "Dry Van", "zweitquelle"), vorlage("CH", "Motorwagen"),
        vorlage("XX", "Fremd"), vorlage("EU", "Auflieger")};
    const auto a = FahrzeugWahl::abschnitte(vorlagen);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].titel, "Schweiz");
    EXPECT_EQ(a[0].vorlagen, (std::vector<std::size_t>{2}));
    EXPECT_EQ(a[1].titel, "EU");
    EXPECT_EQ(a[1].vorlagen, (std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(a[2].titel, "USA und Kanada");
    EXPECT_EQ(a[2].region, "US-CA");
    EXPECT_EQ(a[2].vorlagen, (std::vector<std::size_t>{1}));
    // Without templates the three titles stay.
    EXPECT_EQ(FahrzeugWahl::abschnitte({}).size(), 3u);

    EXPECT_EQ(FahrzeugWahl::eintrag(vorlagen[1]), "Dry Van *");
    EXPECT_EQ(FahrzeugWahl::eintrag(vorlagen[0]), "Koffer");
}

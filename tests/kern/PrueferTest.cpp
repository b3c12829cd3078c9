/*
 * Checks the load checker by building small loads and comparing its complete, ordered list of
 * violations. A Beladung bundles placements, types, vehicle and rules with defaults, so a case
 * changes only what its rule needs, and pruefe passes the bundle on to Pruefer. The main test
 * builds each situation twice through one function: broken, where exactly the expected violations
 * must appear, and repaired, where the list must be empty. The broken runs also collect the kinds
 * seen, which must cover the whole enumeration at the end. The remaining tests pin the order of
 * reports, empty and weightless loads, and the texts.
 */
#include "TovaroKern/TovaroKern.hpp"

#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace TovaroKern;
using namespace TovaroKern::Test;
using G = Achslasten::Groesse;

namespace {

// One cubic metre of 100 kg that may carry others, and the vehicle it is judged in.
const Pakettyp meterwuerfel = wuerfel(1000).gewicht(100);
// Box positions in this file follow from these sizes: 6000 long, 2400 wide, 2500 high.
const Fahrzeug wagen = Wagen(6000, 2400, 2500).nutzlast(10000);

// Builds a placement of the type at index typ, a cube of 1000 by default. The other index is fixed
// at 0, since the violations name a box by its place in the list of placements.
Platzierung bei(std::int64_t typ, std::int64_t x, std::int64_t y = 0, std::int64_t z = 0,
                std::int64_t dx = 1000, std::int64_t dy = 1000, std::int64_t dz = 1000) {
    return {{typ, 0}, {x, y, z, dx, dy, dz}};
}

struct Beladung {
    std::vector<Platzierung> platzierungen;
    std::vector<Pakettyp> typen{meterwuerfel};
    Fahrzeug fahrzeug = wagen;
    Regeln regeln = Test::regeln(0.8);
    // Reads the fields at the time of the call, so a case may change them freely first.
    std::vector<Verstoss> pruefe() const { return Pruefer::pruefe(platzierungen, typen, fahrzeug, regeln); }
};

} // namespace

// Every kind of violation from a small fixture that breaks exactly that rule, and the fixed twin that is
// clean.
TEST(Pruefer, JedeArtVonVerstossUndIhrBehobenerZwilling) {
    struct Fall {
        const char* name;
        std::function<Beladung(bool kaputt)> lage;
        // Takes the broken load because the axle case computes its expected value from it; the
        // other cases ignore the argument.
        std::function<std::vector<Verstoss>(const Beladung&)> erwartet;
    };
    // Wraps a fixed list as such a function. The list is captured by value, since the returned
    // function outlives this call.
    auto liste = [](std::vector<Verstoss> v) { return [v](const Beladung&) { return v; }; };
    const Fall faelle[] = {
        {"ausserhalb",
         [](bool k) {
             Beladung l;
             // 5001 + 1000 = 6001 is 1 mm past the vehicle's length of 6000; 5000 ends exactly at
             // the wall and is allowed.
             l.platzierungen = {bei(0, k ? 5001 : 5000)};
             return l;
         },
         liste({Verstoss::ausserhalb(0)})},
        {"ueberschneidung, niedrige Nummer zuerst; Beruehren ist keine",
         [](bool k) {
             Beladung l;
             // Boxes 0 and 2 share 1 mm at x = 999 and merely touch at 1000. Box 1 stands apart
             // between them in the list, so the checker must compare more than neighbours.
             l.platzierungen = {bei(0, 0), bei(0, 3000), bei(0, k ? 999 : 1000)};
             return l;
         },
         liste({Verstoss::ueberschneidung(0, 2)})},
        {"ueberschneidetHindernis",
         [](bool k) {
             Beladung l;
             l.fahrzeug.hindernisse = {{0, 0, 0, 1000, 300, 300}};
             // The obstacle ends at x = 1000, so touching it is allowed just as touching a box is.
             l.platzierungen = {bei(0, k ? 999 : 1000)};
             return l;
         },
         liste({Verstoss::ueberschneidetHindernis(0, 0)})},
        {"ausrichtung",
         [](bool k) {
             Beladung l;
             l.typen[0].laenge = 1200, l.typen[0].breite = 800;
             // The broken placement swaps length and width, 800 by 1200 instead of 1200 by 800, so
             // it tests the permitted turning of the box and not its size.
             l.platzierungen = {k ? bei(0, 0, 0, 0, 800, 1200) : bei(0, 0, 0, 0, 1200, 800)};
             return l;
         },
         liste({Verstoss::ausrichtung(0)})},
        {"auflage unter dem Mindestanteil (80 % gerade erfuellt ist genug)",
         [](bool k) {
             Beladung l;
             // The upper box rests on 1000 - 201 = 799 of its 1000 mm, or 79.9 %, just under the
             // required 0.8. At 200 it is exactly 80 %, which must not fail through rounding.
             l.platzierungen = {bei(0, 0), bei(0, k ? 201 : 200, 0, 1000)};
             return l;
         },
         liste({Verstoss::auflage(1)})},
        {"aufNichtStapelbar, obere Kiste zuerst",
         [](bool k) {
             Beladung l;
             l.typen = {wuerfel(1000).gewicht(100).stapelbar(!k), meterwuerfel};
             l.platzierungen = {bei(0, 0), bei(1, 0, 0, 1000)};
             return l;
         },
         liste({Verstoss::aufNichtStapelbar(1, 0)})},
        {"auflast: der Anteil auf dem Radkasten faellt weg",
         [](bool k) {
             Beladung l;
             Pakettyp unten = meterwuerfel;
             unten.maxAuflast = k ? 49.0 : 50.0;
             l.typen = {unten, meterwuerfel};
             l.fahrzeug.hindernisse = {{1000, 0, 0, 1000, 1000, 1000}};
             // The upper box spans x from 500 to 1500: half rests on box 0 and half on the
             // obstacle of the same height. Box 0 therefore carries 50 of the 100 kg, too much for
             // a limit of 49 but allowed at exactly 50.
             l.platzierungen = {bei(0, 0), bei(1, 500, 0, 1000)};
             return l;
         },
         liste({Verstoss::auflast(0, 50.0)})},
        {"nutzlast",
         [](bool k) {
             Beladung l;
             // The load weighs 200 kg. An excess of 2e-6 kg is reported and one of 0.5e-6 kg is
             // tolerated, so the checker's tolerance lies between the two.
             l.fahrzeug.nutzlast = k ? 200 - 2e-6 : 200 - 0.5e-6;
             l.platzierungen = {bei(0, 0), bei(0, 1000)};
             return l;
         },
         liste({Verstoss::nutzlast(200.0)})},
        {"nurBoden",
         [](bool k) {
             Beladung l;
             l.typen = {meterwuerfel, meterwuerfel};
             l.typen[1].nurBoden = k;
             l.platzierungen = {bei(0, 0), bei(1, 0, 0, 1000)};
             return l;
         },
         liste({Verstoss::nurBoden(1)})},
        {"tuer",
         [](bool k) {
             Beladung l;
             l.fahrzeug.tuerHoehe = k ? 999 : 1000;
             // The width matches the box exactly, so only the height, 999 against 1000, can cause
             // the violation.
             l.fahrzeug.tuerBreite = 1000;
             l.platzierungen = {bei(0, 0)};
             return l;
         },
         liste({Verstoss::tuer(0)})},
        {"versperrt, Heckzugang",
         [](bool k) {
             Beladung l;
             l.regeln.abladestellenBeachten = true;
             l.typen = {meterwuerfel, meterwuerfel};
             // The rear door is at the high x end. Box 0 leaves at stop 1 while box 1, bound for
             // stop 2, stands between it and the door; swapping the stops lets the box nearer the
             // door leave first.
             l.typen[0].abladestelle = k ? 1 : 2;
             l.typen[1].abladestelle = k ? 2 : 1;
             l.platzierungen = {bei(0, 0), bei(1, 2000)};
             return l;
         },
         liste({Verstoss::versperrt(0, 1)})},
        {"versperrt, Seitenzugang von beiden Seiten",
         [](bool k) {
             Beladung l;
             l.regeln.abladestellenBeachten = true;
             l.fahrzeug.zugang = Zugang::seite;
             l.typen = {meterwuerfel, meterwuerfel, meterwuerfel};
             l.typen[1].abladestelle = 2;
             // Box 0 stands in the middle and is locked in only if both neighbours stay longer.
             // With stop 1, box 2 no longer blocks its side, and one free side is enough.
             l.typen[2].abladestelle = k ? 2 : 1;
             // The three boxes fill the width: 0 to 700, 700 to 1700 and 1700 to 2400. As both
             // sides are blocked there is no single culprit, and the violation gives -1.
             l.platzierungen = {bei(0, 0, 700), bei(1, 0, 0, 0, 1000, 700), bei(2, 0, 1700, 0, 1000, 700)};
             // The type width must follow the placed 700 mm, or the two outer boxes would be
             // reported for their orientation as well.
             l.typen[1].breite = l.typen[2].breite = 700;
             return l;
         },
         liste({Verstoss::versperrt(0, -1)})},
        {"nichtLadbar, frueher geladene Kiste vor der Tuer",
         [](bool k) {
             Beladung l;
             l.regeln.ladbareReihenfolge = true;
             // The order of the placements is the order of loading. Broken, box 0 already stands
             // at 2000 when box 1 has to pass it to reach x = 0; repaired, the rear position is
             // filled first.
             l.platzierungen = {bei(0, k ? 2000 : 0), bei(0, k ? 0 : 2000)};
             return l;
         },
         liste({Verstoss::nichtLadbar(1, 0)})},
        {"nichtLadbar, Hindernis vor der Tuer",
         [](bool k) {
             Beladung l;
             l.regeln.ladbareReihenfolge = true;
             // The box needs the strip y from 0 to 1000 on its way in. The obstacle covers 0 to
             // 1400 or, moved aside, 1000 to 2400, where it only touches the strip. -1 stands for
             // an obstacle instead of a box.
             l.fahrzeug.hindernisse = {{3000, k ? 0 : 1000, 0, 500, 1400, 300}};
             l.platzierungen = {bei(0, 0)};
             return l;
         },
         liste({Verstoss::nichtLadbar(0, -1)})},
        {"achslast mit derselben Last wie das Achsmodell",
         [](bool k) {
             Beladung l;
             l.typen = {wuerfel(1000).gewicht(9000)};
             l.fahrzeug.laenge = 7200;
             l.fahrzeug.achsen = beispielAchsen();
             // Moving the box back by 3100 mm shortens the lever of 3800 used below to 700, so its
             // share on the front axle drops from about 6218 kg to about 1145 kg.
             l.platzierungen = {bei(0, k ? 0 : 3100)};
             return l;
         },
         [](const Beladung& l) {
             const Ladung ladung{0, l.platzierungen, std::nullopt};
             const auto vorne = Achslast::berechne(ladung, l.typen, l.fahrzeug)->postenVon(G::vorne);
             // Worked by hand: 4800 + 9000 * 3800 / 5500 is about 11018.2 kg. This anchors the
             // axle model, as the next line takes over the model's own number and would otherwise
             // agree with any error in it.
             EXPECT_NEAR(vorne->last, 4800 + 9000 * 3800.0 / 5500.0, 1e-9);
             return std::vector<Verstoss>{Verstoss::achslast(G::vorne, vorne->last)};
         }},
    };
    std::vector<Verstoss::Art> gesehen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Beladung kaputt = f.lage(true);
        const std::vector<Verstoss> erwartet = f.erwartet(kaputt);
        // The whole list is compared, so an additional violation or a different order fails too.
        EXPECT_EQ(kaputt.pruefe(), erwartet);
        EXPECT_TRUE(f.lage(false).pruefe().empty());
        for (const auto& v : erwartet)
            gesehen.push_back(v.art);
    }
    // A kind of violation added to the enumeration fails here until a case above produces it.
    for (auto art : alleFaelle<Verstoss::Art>())
        EXPECT_NE(std::find(gesehen.begin(), gesehen.end(), art), gesehen.end()) << name(art);
}

TEST(Pruefer, ReihenfolgeLeereLadungUndErgebnis) {
    // Payload first, then per box: outside, orientation, floor, door, obstacle, overlap and support.
    Beladung l;
    l.fahrzeug.nutzlast = 100;
    l.fahrzeug.tuerHoehe = 500;
    l.fahrzeug.hindernisse = {{0, 0, 0, 100, 100, 100}};
    l.typen = {wuerfel(1000).gewicht(100).stapelbar(false), meterwuerfel};
    l.typen[1].nurBoden = true;
    l.typen[1].laenge = 1200;
    // Box 0 starts 10 mm before the vehicle and meets the obstacle. Box 1 lies on it with 990 of
    // 1000 mm supported, so it is reported for the box below it but not for missing support; its
    // length of 1000 contradicts the type's 1200.
    l.platzierungen = {bei(0, -10), bei(1, 0, 0, 1000)};
    EXPECT_EQ(l.pruefe(), (std::vector<Verstoss>{Verstoss::nutzlast(200.0), Verstoss::ausserhalb(0),
                                                 Verstoss::tuer(0), Verstoss::ueberschneidetHindernis(0, 0),
                                                 Verstoss::ausrichtung(1), Verstoss::nurBoden(1),
                                                 Verstoss::tuer(1), Verstoss::aufNichtStapelbar(1, 0)}));

    // No placement: nothing, not even for a vehicle whose empty axles are over their limits.
    Beladung leer;
    leer.fahrzeug.achsen = beispielAchsen();
    leer.fahrzeug.achsen->leerVorne = 8000;
    EXPECT_TRUE(leer.pruefe().empty());

    // A weightless load is taken at half the length (no 0/0 centre that would hide the overloaded axle).
    Beladung leicht = leer;
    leicht.typen = {wuerfel(1000)};
    leicht.platzierungen = {bei(0, 0)};
    // The reported 8000 kg equals the empty front axle load, so the weightless box adds nothing to
    // it.
    EXPECT_EQ(leicht.pruefe(), std::vector<Verstoss>{Verstoss::achslast(G::vorne, 8000)});

    // The result form judges each load against its own vehicle.
    Beladung zwei;
    zwei.platzierungen = {bei(0, 0)};
    Fahrzeug klein = wagen;
    klein.laenge = 500;
    // The first number of each load selects the vehicle: the same box fits into 6000 mm but not
    // into 500.
    const Ergebnis e{
        {{0, zwei.platzierungen, 0}, {1, zwei.platzierungen, 0}}, {}, std::nullopt, std::nullopt};
    // The outer list has one entry per load, and a load without violations keeps its place as an
    // empty list, so the index still leads back to the load.
    EXPECT_EQ(Pruefer::pruefe(e, zwei.typen, {wagen, klein}, zwei.regeln),
              (std::vector<std::vector<Verstoss>>{{}, {Verstoss::ausserhalb(0)}}));
    EXPECT_TRUE(Pruefer::pruefe(Ergebnis{}, zwei.typen, {wagen}, zwei.regeln).empty());
}

TEST(Verstoss, Entwicklertexte) {
    // Weights show at least one decimal place, as in 1250.0, and keep further ones, as in 12.25.
    // Box numbers count from 0, and -1 is printed as it is.
    EXPECT_EQ(Verstoss::nutzlast(1250).description(), "R7 Nutzlast überschritten (1250.0 kg)");
    EXPECT_EQ(Verstoss::ueberschneidetHindernis(2, 0).description(), "R2 Kiste 2 überschneidet Hindernis 0");
    EXPECT_EQ(Verstoss::versperrt(0, -1).description(), "R10 Kiste 0 wird von Kiste -1 versperrt");
    EXPECT_EQ(Verstoss::auflast(3, 12.25).description(), "R6 Kiste 3 trägt 12.25 kg, zu viel");
    EXPECT_EQ(Verstoss::achslast(G::vorne, 10854.5).description(),
              "R12 vorne: 10854.5 kg ausserhalb der Grenzen");
    EXPECT_EQ(Verstoss::ueberschneidung(2, 5).description(), "R1 Kiste 2 und 5 überschneiden sich");
}

// Plans of the fleet filling under random rules must be clean of every rule the placement search enforces;
// that cross-check joins these tests once the fleet filling is built.

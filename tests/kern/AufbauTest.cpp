// Fleet filling: every piece accounted for once, limits of vehicles and loads, the reasons of left-over
// pieces and their order, and the rebuild of a load.

#include "LaderaumHilfe.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace TovaroKern;
using namespace TovaroKern::Aufbau;
using Test::Typ;
using Test::Wagen;

namespace {

// Shared by the cases with fixed vehicles; the random test below builds its own set for each
// request.
const Regeln regeln = Test::regeln();

// Fills with the standard piece order, no chosen orientations, placement rule 0 and no shuffling
// generator. The default of ten loads is more than the pieces in these cases, so the load limit
// matters only where a test passes its own.
Ergebnis fuelle(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                const std::vector<std::int64_t>& folge, std::int64_t maxFahrzeuge = 10,
                const Verbraucht& v = {}) {
    return planeFuhrpark(typen, fahrzeuge, folge, regeln,
                         standardReihenfolge(alleStuecke(typen), typen, false), std::nullopt, 0, maxFahrzeuge,
                         v, std::nullopt);
}

// One entry for each left-over piece, in result order and with repeats kept, so comparing the list
// also checks how many pieces stayed behind.
std::vector<Grund> gruende(const Ergebnis& e) {
    std::vector<Grund> g;
    for (const auto& n : e.nichtLadbar)
        g.push_back(n.grund);
    return g;
}

// `art` is the index of the vehicle in the request's list, not a count of vehicles.
std::int64_t ladungenVon(const Ergebnis& e, std::int64_t art) {
    return std::count_if(e.ladungen.begin(), e.ladungen.end(),
                         [&](const Ladung& l) { return l.fahrzeug == art; });
}

} // namespace

TEST(Fuhrpark, GruendeInIhrerReihenfolge) {
    // The rear half of the space is blocked, the door is 500 wide.
    Fahrzeug f = Wagen(2000, 1000, 1000).nutzlast(100);
    f.tuerBreite = 500;
    // The obstacle leaves 1000 of the 2000 length free, but the size check still sees the full
    // space. That is why the 1500 long piece below ends as `regeln` and not as `zuGross`:
    // lengthwise it meets the obstacle, and across it exceeds the width of 1000.
    f.hindernisse = {{1000, 0, 0, 1000, 1000, 1000}};
    struct Fall {
        Pakettyp t;
        Grund erwartet;
    };
    const Fall faelle[] = {
        {Typ(3000, 500, 500).gewicht(200).stapelbar(), Grund::zuSchwer}, // too heavy beats too large
        {Typ(3000, 500, 500).gewicht(10).stapelbar(), Grund::zuGross},   // too long for the space
        {Typ(500, 500, 1500).gewicht(10).stapelbar(), Grund::zuGross},   // fits only lying down, may not tip
        {Typ(500, 800, 500).gewicht(10).stapelbar(), Grund::passtNichtDurchTuer}, // 800 across, door 500
        {Typ(1500, 500, 500).gewicht(10).drehung(Drehung::hochachse).stapelbar(),
         Grund::regeln}, // passes it all, but finds no place
    };
    for (const auto& c : faelle)
        EXPECT_EQ(gruende(fuelle({c.t}, {f}, {0})), std::vector<Grund>{c.erwartet}) << name(c.erwartet);
    // Counterpart to the third case: allowed to tip, the same box lies with its 1500 along the
    // length. It needs a vehicle without the obstacle, because the free half is only 1000 long.
    Pakettyp kipp = Typ(500, 500, 1500).gewicht(10).drehung(Drehung::alle).stapelbar();
    EXPECT_TRUE(fuelle({kipp}, {Wagen(2000, 1000, 1000).nutzlast(100)}, {0}).nichtLadbar.empty());
}

TEST(Fuhrpark, EinFahrzeugNachGewichtEinAnderesNachGroesse) {
    // Neither vehicle can take the piece, though each passes one of the tests: vehicles are left (`regeln`)
    // or used up (`keinFahrzeugMehr`).
    const std::vector<Fahrzeug> fz{Wagen(1000, 1000, 1000).nutzlast(1000),
                                   Wagen(3000, 2000, 2000).nutzlast(10)};
    const Pakettyp t = Typ(2000, 500, 500).gewicht(50).stapelbar();
    // Weight and size must be met by the same vehicle here: the first carries 50 but is 1000 long
    // for a piece of 2000, the second is long enough but carries only 10.
    EXPECT_FALSE(grundsaetzlichLadbar(t, fz, regeln));
    // The reason, in contrast, asks for each property whether some vehicle meets it. One carries
    // the piece and another has the room, so neither `zuSchwer` nor `zuGross` applies, and with
    // unlimited vehicles `regeln` remains.
    EXPECT_EQ(gruende(fuelle({t}, fz, {0, 1})), std::vector<Grund>{Grund::regeln});
    std::vector<Fahrzeug> begrenzt = fz;
    // Kind 0 has no vehicle at all, and the single one of kind 1 is already in use through the
    // `{{1, 1}}` passed below, so nothing is left to open.
    begrenzt[0].anzahlVerfuegbar = 0, begrenzt[1].anzahlVerfuegbar = 1;
    EXPECT_EQ(gruende(fuelle({t}, begrenzt, {0, 1}, 10, {{1, 1}})),
              std::vector<Grund>{Grund::keinFahrzeugMehr});
}

TEST(Fuhrpark, GrenzenDerFahrzeugeUndLadungen) {
    // Each vehicle takes one 1000-cube; three pieces.
    const std::vector<Pakettyp> typen{Typ(1000, 1000, 1000).anzahl(3).gewicht(10).stapelbar()};
    const Fahrzeug eins = Wagen(1000, 1000, 1000).nutzlast(100);
    struct Fall {
        std::string name;
        std::vector<Fahrzeug> fz;
        std::vector<std::int64_t> folge;
        std::int64_t maxFahrzeuge;
        Verbraucht verbraucht;
        std::size_t ladungen;
        // As a load holds exactly one piece here, loads and reasons add up to three in each row; a
        // new row must keep that sum.
        std::vector<Grund> gruende;
    };
    Fahrzeug null = eins, zwei = eins;
    // Zero means the kind is never available, whereas an absent value means no limit.
    null.anzahlVerfuegbar = 0;
    zwei.anzahlVerfuegbar = 2;
    const Fall faelle[] = {
        {"no limit", {eins}, {0}, 10, {}, 3, {}},
        {"empty order", {eins}, {}, 10, {}, 0, std::vector<Grund>(3, Grund::keinFahrzeugMehr)},
        {"no load allowed", {eins}, {0}, 0, {}, 0, std::vector<Grund>(3, Grund::keinFahrzeugMehr)},
        {"two loads allowed", {eins}, {0}, 2, {}, 2, {Grund::keinFahrzeugMehr}},
        {"none available", {null, eins}, {0, 1}, 10, {}, 3, {}},
        {"two available", {zwei}, {0}, 10, {}, 2, {Grund::keinFahrzeugMehr}},
        {"two available, one in use",
         {zwei},
         {0},
         10,
         {{0, 1}},
         1,
         {Grund::keinFahrzeugMehr, Grund::keinFahrzeugMehr}},
        {"used up, then another kind", {zwei, eins}, {0, 1}, 10, {{0, 2}}, 3, {}},
    };
    for (const auto& c : faelle) {
        const Ergebnis e = fuelle(typen, c.fz, c.folge, c.maxFahrzeuge, c.verbraucht);
        EXPECT_EQ(e.ladungen.size(), c.ladungen) << c.name;
        EXPECT_EQ(gruende(e), c.gruende) << c.name;
        // Applies to a single row, which is picked by its name: the text here must stay the same
        // as in the table.
        EXPECT_TRUE(c.name != "none available" || ladungenVon(e, 0) == 0) << c.name;
    }
}

TEST(Fuhrpark, LeererLaderaumGibtAnDieNaechsteArtWeiter) {
    // Kind 0 is too low for every piece: its first load space takes nothing, uncounted, and kind 1 is tried.
    const std::vector<Pakettyp> typen{Typ(500, 500, 500).anzahl(4).gewicht(10).stapelbar()};
    // Kind 0 is 400 high for cubes of 500. Kind 1 takes two cubes one behind the other, so four
    // pieces need two loads, and both must carry index 1.
    const Ergebnis e =
        fuelle(typen, {Wagen(5000, 2000, 400).nutzlast(1000), Wagen(1000, 500, 500).nutzlast(1000)}, {0, 1});
    ASSERT_EQ(e.ladungen.size(), 2u);
    EXPECT_EQ(e.ladungen[0].fahrzeug, 1);
    EXPECT_EQ(e.ladungen[0].setzregel, 0);
    EXPECT_EQ(e.ladungen[0].platzierungen.size(), 2u);
    EXPECT_TRUE(e.nichtLadbar.empty());
}

TEST(Fuhrpark, PlaneSetztDenFahrzeugindex) {
    const std::vector<Pakettyp> typen{Typ(1000, 1000, 1000).anzahl(3).gewicht(10).stapelbar()};
    // Only one vehicle is passed, so the 4 is no position in a list here but just the index to
    // record in each load. The two values after the orientations are the placement rule and the
    // load limit; with one cube per load, the third piece stays behind.
    const Ergebnis e = plane(typen, Wagen(1000, 1000, 1000).nutzlast(100), 4, regeln, alleStuecke(typen),
                             std::nullopt, 2, 2, SplitMix64{1});
    ASSERT_EQ(e.ladungen.size(), 2u);
    for (const auto& l : e.ladungen) {
        EXPECT_EQ(l.fahrzeug, 4);
        EXPECT_EQ(l.setzregel, 2);
    }
    EXPECT_EQ(gruende(e), std::vector<Grund>{Grund::keinFahrzeugMehr});
}

// Random requests: every piece ends in exactly one load or in `nichtLadbar`, the limits hold, the reasons
// follow their rule, and the shuffling generator changes nothing.
TEST(Fuhrpark, JedesStueckGenauEinmalVerbucht) {
    // The fixed seed gives the same requests on each run. Adding, removing or moving a draw
    // changes all requests after it, and with them the totals checked at the end.
    SplitMix64 g{99};
    std::map<Grund, int> gesehenGruende;
    std::size_t ladungen = 0;
    for (int n = 0; n < 1000; ++n) {
        std::vector<Pakettyp> typen;
        for (std::int64_t i = g.ganz(1, 5); i-- > 0;) {
            // Draws go into variables first because C++ leaves the evaluation order of function
            // arguments open; made inside the call, they could give other requests with another
            // compiler.
            const auto drehung = static_cast<Drehung>(g.ganz(3));
            const auto anzahl = g.ganz(0, 8);
            const auto gewicht = static_cast<double>(g.ganz(1, 600));
            const auto h = 100 * g.ganz(1, 20), b = 100 * g.ganz(1, 20), l = 100 * g.ganz(1, 25);
            typen.push_back(Typ(l, b, h).anzahl(anzahl).gewicht(gewicht).drehung(drehung).stapelbar());
        }
        std::vector<Fahrzeug> fz;
        for (std::int64_t i = g.ganz(1, 3); i-- > 0;) {
            const auto anzahl = g.ganz(3) == 0 ? std::nullopt : std::optional<std::int64_t>(g.ganz(0, 3));
            const auto nutzlast = g.ganz(100, 3000);
            const auto h = 100 * g.ganz(8, 20), b = 100 * g.ganz(8, 20), l = 100 * g.ganz(8, 30);
            Fahrzeug f = Wagen(l, b, h).nutzlast(nutzlast).anzahl(anzahl);
            if (g.ganz(3) == 0)
                f.tuerBreite = 100 * g.ganz(5, 15);
            f.zugang = static_cast<Zugang>(g.ganz(3));
            fz.push_back(f);
        }
        // The order may be empty, name a kind twice or leave kinds out; the checks below depend on
        // all three.
        std::vector<std::int64_t> folge;
        for (std::int64_t i = g.ganz(0, 3); i-- > 0;)
            folge.push_back(g.ganz(static_cast<std::int64_t>(fz.size())));
        std::vector<Stueck> reihe = alleStuecke(typen);
        g.mische(reihe);
        // Orientation wishes run parallel to `reihe`, position by position, so they are made after
        // the shuffle. An empty entry leaves the choice to the filling.
        std::optional<std::vector<std::optional<std::int64_t>>> ausr;
        if (g.ganz(2)) {
            ausr.emplace();
            for (std::size_t i = 0; i < reihe.size(); ++i)
                ausr->push_back(g.ganz(2) ? std::nullopt : std::optional<std::int64_t>(g.ganz(6)));
        }
        // Drawn independently of the number available, so kind 0 may start with more vehicles in
        // use than it has.
        Verbraucht verbraucht;
        if (g.ganz(3) == 0)
            verbraucht[0] = g.ganz(0, 2);
        const std::int64_t maxF = g.ganz(0, 4), regel = g.ganz(3);
        const Regeln r{0.5, false, g.ganz(4) == 0, 0, Verteilung::ersteVoll};
        const Ergebnis e =
            planeFuhrpark(typen, fz, folge, r, reihe, ausr, regel, maxF, verbraucht, SplitMix64{g.next()});
        const std::string wo = "request " + std::to_string(n);

        // Accounting.
        std::vector<Stueck> gesehen;
        for (const auto& l : e.ladungen) {
            ASSERT_FALSE(l.platzierungen.empty()) << wo;
            ASSERT_EQ(l.setzregel, regel) << wo;
            double gewicht = 0;
            for (const auto& p : l.platzierungen) {
                gesehen.push_back(p.stueck);
                gewicht += typen[static_cast<std::size_t>(p.stueck.typ)].gewicht;
            }
            ASSERT_LE(gewicht, fz[static_cast<std::size_t>(l.fahrzeug)].nutzlast + 1e-6) << wo;
        }
        // The index only moves forward: with the request A, B, C and C, A left over, it stops at
        // C, then runs off the end looking for A and the assertion fails. It stays on a match, so
        // a piece listed twice passes here and is caught by the sorted comparison below.
        std::size_t naechste = 0; // nichtLadbar keeps the order of the request
        for (const auto& nl : e.nichtLadbar) {
            gesehen.push_back(nl.stueck);
            while (naechste < reihe.size() && !(reihe[naechste] == nl.stueck))
                ++naechste;
            ASSERT_LT(naechste, reihe.size()) << wo << " order of the left-over pieces";
        }
        // Sorted lists are equal only if no piece is missing, doubled or invented, whether it was
        // loaded or left over.
        std::vector<Stueck> erwartet = reihe;
        std::sort(gesehen.begin(), gesehen.end());
        std::sort(erwartet.begin(), erwartet.end());
        ASSERT_EQ(gesehen, erwartet) << wo;

        // Limits.
        ASSERT_LE(static_cast<std::int64_t>(e.ladungen.size()), maxF) << wo;
        // Becomes true once a kind named in the order still has a vehicle left after this filling.
        bool frei = false;
        for (std::size_t v = 0; v < fz.size(); ++v) {
            const auto v64 = static_cast<std::int64_t>(v);
            const std::int64_t benutzt =
                ladungenVon(e, v64) + (verbraucht.count(v64) ? verbraucht.at(v64) : 0);
            // A kind without loads is exempt, since the earlier use alone may exceed its number:
            // none available, one in use. For an unlimited kind the comparison is with itself and
            // holds.
            ASSERT_TRUE(ladungenVon(e, v64) == 0 || benutzt <= fz[v].anzahlVerfuegbar.value_or(benutzt))
                << wo;
            if (std::find(folge.begin(), folge.end(), v64) != folge.end())
                frei = frei ||
                       benutzt < fz[v].anzahlVerfuegbar.value_or(std::numeric_limits<std::int64_t>::max());
            else
                ASSERT_EQ(ladungenVon(e, v64), 0) << wo;
        }

        // Reasons, from the vehicles alone and then from the final counts.
        for (const auto& nl : e.nichtLadbar) {
            const Pakettyp& t = typen[static_cast<std::size_t>(nl.stueck.typ)];
            // Each flag is gathered over all vehicles of the request, even those the order leaves
            // out or that are used up. Weight and size may therefore be met by different vehicles,
            // as in the test with two vehicles above.
            bool traegt = false, passt = false, tuer = false;
            for (const auto& f : fz) {
                traegt = traegt || t.gewicht <= f.nutzlast + 1e-9;
                for (const Masse& m : t.ausrichtungen(0)) {
                    const bool innen = m.dx <= f.laenge && m.dy <= f.breite && m.dz <= f.hoehe;
                    // A rear door limits the extent across, a side door the extent along the
                    // vehicle, and otherwise the smaller of the two counts. A piece 1500 long and
                    // 500 across passes a 500 door at the rear but not at the side. Room and door
                    // must suit the same orientation in the same vehicle.
                    const bool breite = !f.tuerBreite ||
                                        (f.zugang == Zugang::hinten  ? m.dy <= *f.tuerBreite
                                         : f.zugang == Zugang::seite ? m.dx <= *f.tuerBreite
                                                                     : std::min(m.dx, m.dy) <= *f.tuerBreite);
                    passt = passt || innen;
                    tuer = tuer || (innen && breite);
                }
            }
            // With the load limit reached or an empty order no further vehicle can be opened, so
            // this comes before `frei`: two loads at a limit of two give `keinFahrzeugMehr` even
            // if vehicles remain.
            const bool voll = static_cast<std::int64_t>(e.ladungen.size()) >= maxF || folge.empty();
            const Grund g2 = !traegt  ? Grund::zuSchwer
                             : !passt ? Grund::zuGross
                             : !tuer  ? Grund::passtNichtDurchTuer
                             : voll   ? Grund::keinFahrzeugMehr
                             : frei   ? Grund::regeln
                                      : Grund::keinFahrzeugMehr;
            ASSERT_EQ(nl.grund, g2) << wo << " piece " << nl.stueck.typ << "/" << nl.stueck.nr;
            ++gesehenGruende[nl.grund];
        }

        // The shuffle of the candidate points never moves a piece.
        ASSERT_EQ(planeFuhrpark(typen, fz, folge, r, reihe, ausr, regel, maxF, verbraucht, std::nullopt), e)
            << wo;
        ladungen += e.ladungen.size();
    }
    // These lower bounds make sure the random requests really load pieces and reach every reason;
    // without them the checks above could pass on trivial requests.
    EXPECT_GT(ladungen, 400u);
    for (const Grund g2 : {Grund::zuSchwer, Grund::zuGross, Grund::passtNichtDurchTuer,
                           Grund::keinFahrzeugMehr, Grund::regeln})
        EXPECT_GT(gesehenGruende[g2], 10) << name(g2);
}

// ---- rebuilding a load ----

TEST(Nachbauen, OhneRegelWirdRegelNullUndDieLageBleibt) {
    const std::vector<Pakettyp> typen{
        Typ(1200, 800, 1000).anzahl(4).gewicht(10).drehung(Drehung::hochachse).stapelbar(),
        Typ(600, 400, 400).anzahl(2).gewicht(5).stapelbar()};
    const Fahrzeug f = Wagen(4000, 2450, 2700).nutzlast(1000);
    // Pieces of type 0 turned (orientation 1: 1200 along x), as the search may have chosen.
    const std::vector<Stueck> reihe = alleStuecke(typen);
    // One entry for each piece in `reihe`, where the four pieces of type 0 come first; type 1
    // keeps a free choice.
    std::vector<std::optional<std::int64_t>> ausr(reihe.size(), std::nullopt);
    for (std::size_t i = 0; i < 4; ++i)
        ausr[i] = 1;
    const Ergebnis e = plane(typen, f, 0, regeln, reihe, ausr, 0, 1, std::nullopt);
    ASSERT_EQ(e.ladungen.size(), 1u);
    Ladung ohneRegel = e.ladungen[0];
    ohneRegel.setzregel.reset();

    // No orientations are passed, so the rebuild has to take them from the boxes of the load
    // itself; the 1200 along x below shows that it does.
    const auto gleich = nachbauen(ohneRegel, typen, f, regeln, std::nullopt, {});
    ASSERT_TRUE(gleich);
    EXPECT_EQ(*gleich, e.ladungen[0]); // same boxes, same orientations, rule 0 recorded
    EXPECT_EQ(gleich->platzierungen[0].quader.dx, 1200);

    // Without the first piece the others move forward; an extra piece goes in free.
    const auto ohne = nachbauen(e.ladungen[0], typen, f, regeln, Stueck{0, 0}, {{1, 7}});
    ASSERT_TRUE(ohne);
    ASSERT_EQ(ohne->platzierungen.size(), e.ladungen[0].platzierungen.size());
    EXPECT_EQ(ohne->platzierungen[0].stueck, (Stueck{0, 1}));
    // The second piece of type 0 now takes the very box that the removed one had.
    EXPECT_EQ(ohne->platzierungen[0].quader, e.ladungen[0].platzierungen[0].quader);
    EXPECT_EQ(ohne->platzierungen.back().stueck, (Stueck{1, 7}));

    // A piece that finds no place fails the rebuild.
    const std::vector<Pakettyp> mitRiese{typen[0], typen[1], Typ(4000, 2450, 2700).gewicht(1).stapelbar()};
    EXPECT_FALSE(nachbauen(e.ladungen[0], mitRiese, f, regeln, std::nullopt, {{2, 0}}));
}

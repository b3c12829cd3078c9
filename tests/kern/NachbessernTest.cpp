#include "PlanerHilfe.hpp"

#include <algorithm>
#include <limits>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

Platzierung bei(std::int64_t typ, std::int64_t nr, std::int64_t x, std::int64_t y = 0, std::int64_t z = 0,
                std::int64_t d = 500) {
    return {{typ, nr}, {x, y, z, d, d, d}};
}

std::vector<Stueck> stuecke(const std::vector<Platzierung>& ps) {
    std::vector<Stueck> s;
    for (const auto& p : ps)
        s.push_back(p.stueck);
    std::sort(s.begin(), s.end());
    return s;
}

std::optional<Ladung> neuAb(const Ladung& l, std::int64_t fest, const std::vector<Pakettyp>& typen,
                            const Fahrzeug& f, const Regeln& regeln = Regeln{}) {
    return Nachbessern::neuAbHier(l, fest, typen, f, regeln, 50, 1);
}

} // namespace

// Nothing left to plan (a step at or past the end, or an empty load): the load comes back unchanged, also
// when it breaks rules or carries no placement rule.
TEST(NeuAbHier, AmEndeUnveraendert) {
    const std::vector<Pakettyp> typen{karton(500, 500, 500).anzahl(3)};
    const Ladung l{4, {bei(0, 0, 0), bei(0, 1, 0), bei(0, 2, 500)}, std::nullopt}; // two boxes overlap
    for (const std::int64_t fest :
         {std::int64_t{3}, std::int64_t{4}, std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(neuAb(l, fest, typen, Wagen(1000, 500, 500)), l) << fest;
    const Ladung leer{1, {}, 2};
    for (const std::int64_t fest : {std::int64_t{-1}, std::int64_t{0}})
        EXPECT_EQ(neuAb(leer, fest, typen, Wagen(1000, 500, 500)), leer) << fest;
}

// The rest keeps its pieces' numbers (pieces 4, 7, 9 of type 2 stay 4, 7, 9), the fixed steps keep their
// boxes, the load keeps its vehicle index and gets the plan's placement rule; a step below 0 fixes nothing.
TEST(NeuAbHier, RestBehaeltNummernUndFesteBleibenStehen) {
    const std::vector<Pakettyp> typen{karton(500, 500, 500).anzahl(4), karton(500, 500, 500),
                                      karton(500, 500, 500).anzahl(10)};
    // The load already stands in this vehicle: that the fleet now offers none of its kind does not matter.
    const Fahrzeug f = Wagen(2000, 1000, 500).anzahl(0);
    const Ladung l{3,
                   {bei(0, 0, 1500, 500), bei(1, 0, 0, 0), bei(2, 4, 500), bei(2, 7, 1000), bei(0, 3, 1500),
                    bei(2, 9, 0, 500)},
                   std::nullopt};
    const Regeln regeln{0.7, false, false, 0, Verteilung::ersteVoll};
    for (const std::int64_t fest : {std::int64_t{2}, std::int64_t{0}, std::int64_t{-3}}) {
        const auto neu = neuAb(l, fest, typen, f, regeln);
        ASSERT_TRUE(neu) << fest;
        EXPECT_EQ(neu->fahrzeug, 3);
        EXPECT_TRUE(neu->setzregel.has_value());
        EXPECT_EQ(stuecke(neu->platzierungen), stuecke(l.platzierungen));
        const auto n = static_cast<std::size_t>(std::max<std::int64_t>(fest, 0));
        EXPECT_TRUE(
            std::equal(l.platzierungen.begin(), l.platzierungen.begin() + n, neu->platzierungen.begin()));
        EXPECT_TRUE(Pruefer::pruefe(neu->platzierungen, typen, f, regeln).empty());
    }
    EXPECT_EQ(neuAb(l, 0, typen, f, regeln), neuAb(l, -3, typen, f, regeln));
}

// The closing rule check decides: the planner sees fixed boxes as obstacles that carry anything and ignores
// the axles, so a rest that fits only on a fixed non-stackable box, or a load that overloads the front axle,
// gives none, while the same rest planned freely, or in a vehicle without axle data, gives a load.
TEST(NeuAbHier, SchlussPruefungEntscheidet) {
    Pakettyp nichtStapelbar = karton(500, 500, 500).stapelbar(false);
    const std::vector<Pakettyp> saeule{nichtStapelbar, karton(500, 500, 500)};
    const Fahrzeug schacht = Wagen(500, 500, 1000);
    const Ladung aufeinander{0, {bei(0, 0, 0), bei(1, 0, 0, 0, 500)}, std::nullopt};
    EXPECT_EQ(neuAb(aufeinander, 1, saeule, schacht, Regeln{}), std::nullopt);
    const auto frei = neuAb(aufeinander, 0, saeule, schacht, Regeln{});
    ASSERT_TRUE(frei);
    EXPECT_EQ(frei->platzierungen.front().stueck, (Stueck{1, 0})); // the stackable piece carries the other

    const std::vector<Pakettyp> typen{karton(1000, 1000, 1000), karton(1000, 1000, 1000).gewicht(5000)};
    Fahrzeug wagen = Wagen(6000, 2400, 2500);
    wagen.nutzlast = 10000;
    const Ladung l{0, {bei(0, 0, 5000, 0, 0, 1000), bei(1, 0, 3000, 0, 0, 1000)}, std::nullopt};
    ASSERT_TRUE(neuAb(l, 1, typen, wagen));
    wagen.achsen = beispielAchsen();
    ASSERT_TRUE(Pruefer::pruefe(l.platzierungen, typen, wagen, Regeln{}).empty());
    EXPECT_EQ(neuAb(l, 1, typen, wagen), std::nullopt); // the heavy piece goes to the front wall
}

// The first plan sees the fixed pieces as obstacles that carry anything and block no unloading stop, so it
// puts the rest where the rule check then refuses it; a second plan keeps the rest off the fixed pieces that
// may carry none of it. Each load here passes the rule check as it stands, and the first plan puts its rest
// onto a piece that is not stackable, onto one whose maximum load it exceeds, or on top of or in front of a
// piece unloaded before every piece of the rest.
TEST(NeuAbHier, ZweiterPlanGehtUmDieFestenStueckeHerum) {
    struct Fall {
        const char* was;
        std::vector<Pakettyp> typen;
        Fahrzeug fahrzeug;
        Regeln regeln;
        std::vector<Platzierung> platzierungen;
        std::int64_t fest;
    };
    const Regeln regeln{0.7, false, false, 0, Verteilung::ersteVoll};
    const Regeln mitStellen{0.7, true, false, 0, Verteilung::ersteVoll};
    const Fall faelle[] = {
        {"not stackable",
         {karton(500, 500, 500).stapelbar(false), karton(500, 500, 500).anzahl(2)},
         Wagen(1000, 500, 1000),
         regeln,
         {bei(0, 0, 0), bei(1, 0, 500), bei(1, 1, 500, 0, 500)},
         1},
        {"maximum load",
         {karton(500, 500, 500).maxAuflast(10), karton(500, 500, 500).gewicht(20).anzahl(2)},
         Wagen(1000, 500, 1000),
         regeln,
         {bei(0, 0, 0), bei(1, 0, 500), bei(1, 1, 500, 0, 500)},
         1},
        {"unloaded earlier",
         {karton(500, 500, 500).abladestelle(1), karton(500, 500, 500).abladestelle(2).anzahl(3)},
         Wagen(1000, 1000, 1000),
         mitStellen,
         {bei(0, 0, 0), bei(1, 0, 0, 500), bei(1, 1, 0, 500, 500), bei(1, 2, 500, 500)},
         1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(Pruefer::pruefe(f.platzierungen, f.typen, f.fahrzeug, f.regeln).empty());
        const Ladung l{0, f.platzierungen, std::nullopt};
        const auto neu = neuAb(l, f.fest, f.typen, f.fahrzeug, f.regeln);
        if (!neu) {
            ADD_FAILURE() << "no plan";
            continue;
        }
        EXPECT_EQ(stuecke(neu->platzierungen), stuecke(l.platzierungen));
        const auto n = static_cast<std::size_t>(f.fest);
        EXPECT_TRUE(std::equal(l.platzierungen.begin(),
                               l.platzierungen.begin() + static_cast<std::ptrdiff_t>(n),
                               neu->platzierungen.begin()));
        EXPECT_TRUE(Pruefer::pruefe(neu->platzierungen, f.typen, f.fahrzeug, f.regeln).empty());
    }
}

// Which fixed pieces the second plan closes off, and how. Pieces 0 and 1 stand on the floor of a space
// 2000 × 1000 × 1000; a board of 10 kg lies across both. Piece 0 may carry 12 kg, of which the board's half
// already takes 5: a rest piece of 10 kg would overload it, also standing on the board, so both are closed up
// to the roof, while piece 1, which carries no limit, is not. A rest of 5 kg fits on piece 0, and nothing is
// closed. Piece 0 unloaded before every piece of the rest is closed, and under access from the rear its way
// to the door as well, up to the roof (an obstacle carries, what it stands for would not); unloaded with the
// rest it is not.
TEST(NeuAbHier, GesperrteRaeume) {
    const std::vector<Platzierung> fest{bei(0, 0, 0), bei(1, 0, 500), {{2, 0}, {0, 0, 500, 1000, 500, 250}}};
    const Quader ueber0{0, 0, 500, 500, 500, 500}, ueberBrett{0, 0, 750, 1000, 500, 250};
    const Quader zurTuer0{500, 0, 0, 1500, 500, 1000};
    struct Fall {
        const char* was;
        double rest;                      // kg of the rest piece
        std::int64_t stelle0, stelleRest; // unloading stops
        Zugang zugang;
        std::vector<Quader> erwartet;
    };
    const Fall faelle[] = {
        {"overloaded through the board", 10, 1, 1, Zugang::hinten, {ueber0, ueberBrett}},
        {"light rest", 5, 1, 1, Zugang::hinten, {}},
        {"unloaded earlier, from the rear", 5, 1, 2, Zugang::hinten, {ueber0, zurTuer0, ueberBrett}},
        {"unloaded earlier, from the side", 5, 1, 2, Zugang::seite, {ueber0, ueberBrett}},
        {"unloaded with the rest", 5, 2, 2, Zugang::hinten, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::vector<Pakettyp> typen{karton(500, 500, 500).maxAuflast(12).abladestelle(f.stelle0),
                                          karton(500, 500, 500).abladestelle(f.stelleRest),
                                          karton(1000, 500, 250).abladestelle(f.stelleRest),
                                          karton(500, 500, 500).gewicht(f.rest).abladestelle(f.stelleRest)};
        const std::vector<Platzierung> rest{bei(3, 0, 1000)};
        const Regeln regeln{0.7, true, false, 0, Verteilung::ersteVoll};
        EXPECT_EQ(
            Nachbessern::sperrraeume(fest, rest, typen, Wagen(2000, 1000, 1000).zugang(f.zugang), regeln),
            f.erwartet);
    }
}

// A rest that does not fit beside the fixed steps, or a fixed part heavier than the payload, gives none.
TEST(NeuAbHier, RestPasstNicht) {
    const std::vector<Pakettyp> typen{karton(500, 500, 500).anzahl(3).gewicht(100)};
    Fahrzeug f = Wagen(1000, 500, 500);
    EXPECT_EQ(neuAb(Ladung{0, {bei(0, 0, 0), bei(0, 1, 500), bei(0, 2, 2000)}, std::nullopt}, 1, typen, f),
              std::nullopt);
    f.nutzlast = 150;
    EXPECT_EQ(neuAb(Ladung{0, {bei(0, 0, 0), bei(0, 1, 500)}, std::nullopt}, 1, typen, f), std::nullopt);
}

// Moving by hand shifts one box and may turn it about the vertical axis in place; an invalid index changes
// nothing, and a shift beyond the integer range stops at its end.
TEST(Bewegt, VerschiebtUndDreht) {
    const Ladung l{2, {{{0, 0}, {0, 0, 0, 1200, 800, 500}}, {{0, 1}, {1200, 0, 0, 1200, 800, 500}}}, 1};
    for (const std::int64_t i : {std::int64_t{-1}, std::int64_t{2}, std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(Nachbessern::bewegt(l, i, 10, 10, 10, true), l) << i;

    struct Fall {
        std::int64_t dx, dy, dz;
        bool drehen;
        Quader erwartet;
    };
    constexpr auto gross = std::numeric_limits<std::int64_t>::max();
    const Fall faelle[] = {
        {0, 0, 0, false, {1200, 0, 0, 1200, 800, 500}},
        {-100, 50, 500, false, {1100, 50, 500, 1200, 800, 500}},
        {30, -20, 0, true, {1230, -20, 0, 800, 1200, 500}},
        {gross, -gross, 0, false, {gross, -gross, 0, 1200, 800, 500}},
    };
    for (const auto& f : faelle) {
        Ladung erwartet = l;
        erwartet.platzierungen[1].quader = f.erwartet;
        EXPECT_EQ(Nachbessern::bewegt(l, 1, f.dx, f.dy, f.dz, f.drehen), erwartet) << f.dx << " " << f.drehen;
    }
}

namespace {

using Art = Lockerung::Art;

std::vector<Lockerung> wasFehlt(const Planungsauftrag& a, std::int64_t basis, std::int64_t nichtLadbar,
                                const Abbruch* abbruch = nullptr) {
    return Nachbessern::wasFehlt(a, basis, nichtLadbar, 40, abbruch);
}

} // namespace

// Nothing to relax (every counted type stackable and freely turnable, the support share at or below 0.7, a
// type without pieces offers nothing): an empty list without planning. Without vehicles a plan would have no
// load, fewer than the basis, so any variant tried would show up.
TEST(WasFehlt, NichtsZuLockern) {
    for (const double auflage : {0.7, 0.5, 0.0}) {
        Planungsauftrag a =
            auftrag({karton(100, 100, 100).anzahl(2),
                     karton(200, 200, 200).anzahl(0).drehung(Drehung::keine).stapelbar(false)},
                    {}, 1'000'000'000);
        a.regeln.mindestAuflage = auflage;
        EXPECT_TRUE(wasFehlt(a, 5, 100).empty()) << auflage;
    }
    EXPECT_EQ(name(Art::drehen), "drehen");
    EXPECT_EQ(ausName<Art>("auflage"), Art::auflage);
    EXPECT_EQ(ausName<Art>("Auflage"), std::nullopt);
}

// A piece that no vehicle can carry stays unplaced in every plan. Two flat non-stackable slabs take a vehicle
// each; stacking them or standing them on edge saves one. Compared with the current plan's one unplaced piece
// both relaxations show, in the order tried; asking for no unplaced piece at all, or for no vehicle saved,
// shows none.
TEST(WasFehlt, UnladbaresStueckVerdecktKeineLockerung) {
    const Planungsauftrag a =
        auftrag({karton(1000, 1000, 500).anzahl(2).drehung(Drehung::keine).stapelbar(false),
                 karton(3000, 3000, 3000)},
                {Wagen(1000, 1000, 1000)}, 40);
    const Planungsbericht jetzt = Planer::plane(a);
    ASSERT_EQ(jetzt.ergebnis.ladungen.size(), 2u);
    ASSERT_EQ(jetzt.ergebnis.nichtLadbar.size(), 1u);

    const std::vector<Lockerung> beide{{0, Art::stapelbar, 1}, {0, Art::drehen, 1}};
    EXPECT_EQ(wasFehlt(a, 2, 1), beide);
    EXPECT_TRUE(wasFehlt(a, 2, 0).empty());
    EXPECT_TRUE(wasFehlt(a, 1, 1).empty());
}

// Every variant in the order tried: per counted type stackable before turnable, the support share last; equal
// load counts keep that order. A token set beforehand ends the analysis before the first plan.
TEST(WasFehlt, ReihenfolgeUndAbbruch) {
    Planungsauftrag a = auftrag({karton(300, 300, 300).drehung(Drehung::keine).stapelbar(false),
                                 karton(300, 300, 300).anzahl(0).drehung(Drehung::keine).stapelbar(false),
                                 karton(300, 200, 100).anzahl(2).drehung(Drehung::hochachse)},
                                {Wagen(1000, 1000, 1000)}, 40, 6);
    a.regeln.mindestAuflage = 0.8;
    const std::vector<Lockerung> alle{
        {0, Art::stapelbar, 1}, {0, Art::drehen, 1}, {2, Art::drehen, 1}, {std::nullopt, Art::auflage, 1}};
    EXPECT_EQ(wasFehlt(a, 99, 0), alle);

    Abbruch abbruch;
    abbruch.ausloesen();
    EXPECT_TRUE(wasFehlt(a, 99, 0, &abbruch).empty());
}

// The real placement search against the plain one, on random load spaces: same boxes in the same order, same
// supports and carried loads, same candidate points; and the invariants on every instance.

#include "LaderaumHilfe.hpp"
#include "LaderaumOrakel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

struct Instanz {
    Fahrzeug f;
    Regeln r;
    std::int64_t regel = 0;
    std::vector<TypDaten> typen;
    std::vector<std::pair<Stueck, std::optional<std::int64_t>>> folge;
    std::optional<SplitMix64> mischer;
};

// Sizes from a coarse grid most of the time, so boxes line up, stack and overhang; sometimes odd.
std::int64_t mass(SplitMix64& g, std::int64_t bis) {
    return g.ganz(5) == 0 ? g.ganz(30, bis) : 100 * g.ganz(1, bis / 100);
}

// `gross`: many small pieces, so that the load space holds enough boxes to search through its grid.
Instanz zufaellig(SplitMix64& g, bool gross = false) {
    Instanz in;
    const auto nutzlast = g.ganz(4) == 0 ? g.ganz(50, 400) : 1e6;
    const auto h = g.ganz(500, 2000), b = g.ganz(500, 2000), l = g.ganz(800, 3000);
    in.f = Wagen(l, b, h).nutzlast(nutzlast);
    if (g.ganz(3) == 0)
        in.f.tuerBreite = g.ganz(300, 2000);
    if (g.ganz(4) == 0)
        in.f.tuerHoehe = g.ganz(300, 2000);
    in.f.zugang = static_cast<Zugang>(g.ganz(3));
    for (std::int64_t n = g.ganz(4); n-- > 0;) {
        // Wheel arches, shelves, and now and then a box that overlaps another or sticks out of the space.
        const std::int64_t z = g.ganz(3) == 0 ? g.ganz(0, in.f.hoehe) : 0;
        in.f.hindernisse.push_back({g.ganz(-100, in.f.laenge), g.ganz(-100, in.f.breite), z, mass(g, 800),
                                    mass(g, 800), mass(g, 600)});
    }
    const double auflagen[] = {0, 0.5, 0.7, 1.0, g.kommazahl()};
    in.r = regeln(auflagen[g.ganz(5)], g.ganz(3) == 0, g.ganz(3) == 0);
    in.r.zugabe = g.ganz(3) == 0 ? 10 : 0;
    in.regel = g.ganz(4);
    std::vector<Pakettyp> typen;
    for (std::int64_t n = g.ganz(1, 5); n-- > 0;) {
        Pakettyp t;
        const std::int64_t bis = gross ? 400 : 900;
        t.laenge = mass(g, bis), t.breite = mass(g, bis), t.hoehe = mass(g, bis * 7 / 9);
        t.gewicht =
            g.ganz(5) == 0 ? 0.0 : static_cast<double>(g.ganz(1, 100)) + (g.ganz(2) ? 0.0 : g.kommazahl());
        t.drehung = static_cast<Drehung>(g.ganz(3));
        t.stapelbar = g.ganz(10) < 7;
        const std::int64_t m = g.ganz(10);
        if (m == 0)
            t.maxAuflast = 0.0;
        else if (m < 4)
            t.maxAuflast = static_cast<double>(g.ganz(0, 300));
        t.nurBoden = g.ganz(7) == 0;
        t.abladestelle = g.ganz(1, 3);
        typen.push_back(t);
    }
    in.typen = typDaten(typen, in.r);
    for (std::int64_t n = gross ? g.ganz(80, 160) : g.ganz(5, 30); n-- > 0;) {
        const std::int64_t typ = g.ganz(static_cast<std::int64_t>(typen.size()));
        in.folge.push_back({{typ, n}, g.ganz(5) < 3 ? std::nullopt : std::optional<std::int64_t>(g.ganz(6))});
    }
    if (g.ganz(3) == 0)
        in.mischer = SplitMix64{g.next()};
    return in;
}

// Parcels of many sizes in a long load space, as in a semitrailer: enough boxes and types that the search
// passes most points by for good (behind the front of the load under a loadable order from the rear) and
// keeps what it knows for a few types at a time only.
Instanz paketladung(SplitMix64& g) {
    Instanz in;
    in.f = Wagen(g.ganz(5000, 13600), g.ganz(1500, 2500), g.ganz(1500, 2700))
               .nutzlast(g.ganz(5) == 0 ? 3000 : 1e6);
    in.f.zugang = g.ganz(5) == 0 ? static_cast<Zugang>(g.ganz(1, 2)) : Zugang::hinten;
    if (g.ganz(4) == 0)
        in.f.tuerHoehe = in.f.hoehe - g.ganz(0, 600);
    if (g.ganz(3) == 0) // wheel arches, and now and then a shelf
        in.f.hindernisse = {{in.f.laenge / 2, 0, 0, 900, 250, 300},
                            {in.f.laenge / 2, in.f.breite - 250, 0, 900, 250, 300}};
    if (g.ganz(5) == 0)
        in.f.hindernisse.push_back({g.ganz(0, in.f.laenge / 2), 0, g.ganz(800, in.f.hoehe), 600, 500, 200});
    const double auflagen[] = {0, 0.5, 0.8, 0.8, 1.0};
    in.r = regeln(auflagen[g.ganz(5)], g.ganz(4) == 0, g.ganz(5) != 0);
    in.regel = g.ganz(4);
    std::vector<Pakettyp> typen;
    for (std::int64_t n = g.ganz(20, 120); n-- > 0;) {
        Pakettyp t;
        const auto kante = [&] { return g.ganz(3) == 0 ? 50 * g.ganz(4, 16) : g.ganz(200, 800); };
        t.laenge = kante(), t.breite = kante(), t.hoehe = kante();
        t.gewicht = static_cast<double>(g.ganz(1, 30));
        t.drehung = g.ganz(4) == 0 ? Drehung::hochachse : Drehung::alle;
        t.stapelbar = g.ganz(10) != 0;
        if (g.ganz(8) == 0)
            t.maxAuflast = static_cast<double>(g.ganz(0, 200));
        t.nurBoden = g.ganz(15) == 0;
        t.abladestelle = g.ganz(1, 3);
        typen.push_back(t);
    }
    in.typen = typDaten(typen, in.r);
    // In runs of a type, as the standard order lays them out, with a stray piece now and then.
    for (std::int64_t n = g.ganz(250, 600); n > 0;) {
        const std::int64_t typ = g.ganz(static_cast<std::int64_t>(typen.size()));
        for (std::int64_t k = g.ganz(3) == 0 ? 1 : g.ganz(1, 8); k-- > 0 && n > 0; --n)
            in.folge.push_back(
                {{typ, n}, g.ganz(5) < 4 ? std::nullopt : std::optional<std::int64_t>(g.ganz(6))});
    }
    if (g.ganz(4) == 0)
        in.mischer = SplitMix64{g.next()};
    return in;
}

// More types than the load space keeps stores for (eight), each of its own orientations, offered in turn at
// random: the stores pass from type to type all the time, and a point's entries in a store were most likely
// made for the orientations of the type before.
Instanz vieleArten(SplitMix64& g) {
    Instanz in;
    in.f = Wagen(g.ganz(2000, 4000), g.ganz(1500, 2400), g.ganz(1200, 2400));
    in.r = regeln(g.ganz(2) ? 0.0 : 0.8, false, g.ganz(3) == 0);
    in.regel = g.ganz(3);
    std::vector<Pakettyp> typen;
    for (std::int64_t n = g.ganz(10, 16); n-- > 0;)
        typen.push_back(Typ(g.ganz(150, 900), g.ganz(150, 900), g.ganz(150, 900))
                            .gewicht(1)
                            .drehung(static_cast<Drehung>(g.ganz(3)))
                            .stapelbar(g.ganz(6) != 0));
    in.typen = typDaten(typen, in.r);
    for (std::int64_t n = 0; n < 120; ++n)
        in.folge.push_back({{g.ganz(static_cast<std::int64_t>(typen.size())), n},
                            g.ganz(3) == 0 ? std::optional<std::int64_t>(g.ganz(6)) : std::nullopt});
    return in;
}

bool gleichePunkte(std::vector<Kandidatenpunkt> a, std::vector<Kandidatenpunkt> b) {
    const auto kleiner = [](const Kandidatenpunkt& p, const Kandidatenpunkt& q) {
        return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
    };
    std::sort(a.begin(), a.end(), kleiner);
    std::sort(b.begin(), b.end(), kleiner);
    return a == b;
}

// What the random instances reached, so a weaker generator cannot pass unnoticed.
struct Abdeckung {
    std::int64_t gesetzt = 0, abgelehnt = 0, gestapelt = 0, mehrereStuetzen = 0, unterstellt = 0,
                 aufHindernis = 0;
    std::int64_t ueber64Boxen = 0;
};

void vergleiche(const Instanz& in, bool pfadweise, const std::string& wo, Abdeckung& ab) {
    Laderaum echt(in.f, in.r, in.regel, in.typen);
    Orakel::Laderaum orakel(in.f, in.r, in.regel, in.typen);
    orakel.pfadweise = pfadweise;
    echt.mischer = in.mischer;
    // The oracle shuffles with another generator: the order of the points never changes a placement.
    if (in.mischer)
        orakel.mischer = SplitMix64{in.mischer->zustand ^ 0x5555};
    for (std::size_t n = 0; n < in.folge.size(); ++n) {
        const auto& [s, ausr] = in.folge[n];
        const std::string schritt = wo + " step " + std::to_string(n);
        const bool gesetzt = echt.setze(s, ausr);
        ASSERT_EQ(gesetzt, orakel.setze(s, ausr)) << schritt;
        ++(gesetzt ? ab.gesetzt : ab.abgelehnt);
        ASSERT_EQ(echt.boxen(), orakel.k) << schritt;
        ASSERT_EQ(echt.stueck(), orakel.stueck) << schritt;
        ASSERT_EQ(echt.unterstellt(), orakel.unterstellt) << schritt;
        ASSERT_EQ(echt.gewicht(), orakel.gewicht) << schritt;
        for (std::size_t i = 0; i < orakel.k.size(); ++i) {
            const auto st = echt.stuetzen(i);
            ASSERT_EQ(std::vector<Stuetze>(st.begin(), st.end()), orakel.stuetzen[i])
                << schritt << " box " << i;
            ASSERT_NEAR(echt.getragen()[i], orakel.getragen[i], 1e-6) << schritt << " box " << i;
        }
    }
    ASSERT_TRUE(gleichePunkte(echt.punkte(), orakel.punkte)) << wo;
    pruefeInvarianten(echt, in.typen, in.r.mindestAuflage, wo);
    ab.unterstellt += echt.unterstellt();
    ab.ueber64Boxen += echt.boxen().size() > 64; // beyond that the search uses its grid
    for (std::size_t i = static_cast<std::size_t>(echt.anzahlHindernisse()); i < echt.boxen().size(); ++i) {
        const auto st = echt.stuetzen(i);
        ab.gestapelt += echt.boxen()[i].z > 0;
        ab.mehrereStuetzen += st.size() > 1;
        ab.aufHindernis += std::any_of(st.begin(), st.end(),
                                       [&](const Stuetze& x) { return x.first < echt.anzahlHindernisse(); });
    }
}

} // namespace

// 3000 small and 64 larger random load spaces in eight blocks of their own seed, so that the blocks can run
// in parallel.
class LaderaumVergleichBlock : public ::testing::TestWithParam<int> {};

TEST_P(LaderaumVergleichBlock, GleichtDerSchlichtenSucheAufZufallsinstanzen) {
    SplitMix64 g{20240611 + static_cast<std::uint64_t>(GetParam())};
    Abdeckung ab;
    for (int n = 0; n < 375; ++n) {
        const Instanz in = zufaellig(g);
        vergleiche(in, n % 2 == 0, "instance " + std::to_string(n), ab);
        if (HasFatalFailure())
            return;
    }
    // Larger loads, searched through the grid of the load space.
    for (int n = 0; n < 8; ++n) {
        const Instanz in = zufaellig(g, true);
        vergleiche(in, n % 2 == 0, "large instance " + std::to_string(n), ab);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(ab.abgelehnt, 1000);
    EXPECT_GT(ab.gestapelt, 600);
    EXPECT_GT(ab.mehrereStuetzen, 60);
    EXPECT_GT(ab.unterstellt, 5);
    EXPECT_GT(ab.aufHindernis, 30);
    EXPECT_GT(ab.ueber64Boxen, 0);
}

INSTANTIATE_TEST_SUITE_P(Bloecke, LaderaumVergleichBlock, ::testing::Range(0, 8));

// Staggered courses where every box rests on two: the linear accumulation of carried loads agrees with the
// walk over every path, and the whole load is carried down to the floor.
TEST(LaderaumVergleich, VersetzteLagenTragenWieDerPfadweg) {
    Fahrzeug f = Wagen(1050, 100, 1400);
    std::vector<TypDaten> typen{kiste(100, 100, 100, 1.5), kiste(50, 100, 100, 0.75)};
    std::vector<std::pair<Stueck, std::optional<std::int64_t>>> folge;
    for (std::int64_t lage = 0, nr = 0; lage < 14; ++lage) {
        if (lage % 2 == 0)
            folge.push_back({{1, nr++}, std::nullopt});
        for (int i = 0; i < 10; ++i)
            folge.push_back({{0, nr++}, std::nullopt});
        if (lage % 2 == 1)
            folge.push_back({{1, nr++}, std::nullopt});
    }
    Instanz in{f, regeln(0.5), 2, typen, folge, std::nullopt};
    Abdeckung ab;
    vergleiche(in, true, "courses", ab);
    Laderaum r(f, in.r, 2, typen);
    for (const auto& [s, a] : folge)
        ASSERT_TRUE(r.setze(s, a));
    double boden = 0, alle = 0;
    for (std::size_t i = 0; i < r.boxen().size(); ++i) {
        alle += r.boxGewichte()[i];
        if (r.boxen()[i].z == 0)
            boden += r.getragen()[i] + r.boxGewichte()[i];
    }
    EXPECT_NEAR(boden, alle, 1e-6);
}

// Parcel loads of many sizes, four blocks of their own seed.
class LaderaumVergleichPakete : public ::testing::TestWithParam<int> {};

TEST_P(LaderaumVergleichPakete, GleichtDerSchlichtenSucheAufGrossenLadungenVielerArten) {
    SplitMix64 g{20251217 + static_cast<std::uint64_t>(GetParam())};
    Abdeckung ab;
    for (int n = 0; n < 3; ++n) {
        const Instanz in = paketladung(g);
        vergleiche(in, false, "parcel load " + std::to_string(n), ab);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(ab.gesetzt, 250);
    EXPECT_GT(ab.gestapelt, 100);
}

INSTANTIATE_TEST_SUITE_P(Bloecke, LaderaumVergleichPakete, ::testing::Range(0, 4));

// Random instances of ten to sixteen types: placements, supports and points as the plain search gives them,
// whichever store a type finds its entries in.
TEST(LaderaumVergleich, MehrArtenAlsDerLaderaumVorraeteHaelt) {
    SplitMix64 g{20260302};
    Abdeckung ab;
    for (int n = 0; n < 8; ++n) {
        const Instanz in = vieleArten(g);
        vergleiche(in, n % 2 == 0, "instance " + std::to_string(n), ab);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(ab.gesetzt, 350);
    EXPECT_GT(ab.abgelehnt, 400);
    EXPECT_GT(ab.gestapelt, 200);
}

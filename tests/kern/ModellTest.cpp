/*
 * Pins the model's value types and small helpers to fixed expected results, from box orientations
 * and piece order to load figures, random numbers, UUIDs and enum names. The tests share no state;
 * each builds its own inputs and mostly compares whole values, so the order of a list counts too.
 * Some helpers undo one another: ausrichtungen adds an allowance that echteMasse takes off again,
 * and text and name are reversed by aus and ausName. Another recurring rule is that an unset
 * optional differs from one holding 0 or an empty list.
 */
#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace TovaroKern;
using namespace TovaroKern::Test;

TEST(Ausrichtungen, FolgenDrehungUndZugabeSortiertOhneDoppelte) {
    struct Fall {
        Pakettyp t;
        std::int64_t zugabe;
        std::vector<Masse> erwartet;
    };
    // The allowance belongs to the box's length and width, not to its height, and moves with them
    // when the box is turned. In the last case 1000 becomes 1020 and the width 500 becomes 520,
    // while the height stays 500. Width and height are therefore no longer equal, and six distinct
    // orientations remain where an allowance of 0 would leave three.
    const Fall faelle[] = {
        {Typ(1200, 800, 1000), 10, {{1210, 810, 1000}}},
        {Typ(1200, 800, 1000).drehung(Drehung::hochachse), 0, {{800, 1200, 1000}, {1200, 800, 1000}}},
        {Typ(500, 500, 500).drehung(Drehung::alle), 0, {{500, 500, 500}}},
        {Typ(600, 600, 300).drehung(Drehung::hochachse), 0, {{600, 600, 300}}},
        {Typ(1000, 500, 500).drehung(Drehung::alle),
         20,
         {{500, 520, 1020},
          {500, 1020, 520},
          {520, 500, 1020},
          {520, 1020, 500},
          {1020, 500, 520},
          {1020, 520, 500}}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.t.ausrichtungen(f.zugabe), f.erwartet);
}

TEST(EchteMasse, NimmtDieZugabeVonDenTragendenAchsen) {
    // In a tilted box the side without allowance may lie along x: {500, 520, 1020} has the height
    // along x, so 20 comes off y and z and gives {500, 500, 1000}.
    const Pakettyp t = Typ(1000, 500, 500).drehung(Drehung::alle);
    EXPECT_EQ(t.echteMasse({0, 0, 0, 1020, 520, 500}, 20), (Masse{1000, 500, 500}));
    EXPECT_EQ(t.echteMasse({0, 0, 0, 500, 520, 1020}, 20), (Masse{500, 500, 1000}));
    // Without allowance, or when nothing matches, the box stays as it is.
    EXPECT_EQ(t.echteMasse({0, 0, 0, 7, 8, 9}, 0), (Masse{7, 8, 9}));
    EXPECT_EQ(t.echteMasse({0, 0, 0, 7, 8, 9}, 20), (Masse{7, 8, 9}));
    // laenge + z == hoehe: (L, B, H) and (H, B, L) coincide; the first arrangement (x, y carry) wins.
    const Pakettyp u = Typ(980, 400, 1000).drehung(Drehung::alle);
    // Both readings give 980 + 20 = 1000 along x and 420 along y. The second would return {1000,
    // 400, 980}, so the search order decides the result.
    EXPECT_EQ(u.echteMasse({0, 0, 0, 1000, 420, 1000}, 20), (Masse{980, 400, 1000}));
}

TEST(Stuecke, AlleUndStandardReihenfolge) {
    std::vector<Pakettyp> typen{Typ(100, 100, 100).anzahl(2), Typ(100, 100, 100).anzahl(0),
                                Typ(100, 100, 100)};
    // A type with count 0 yields no piece but keeps its index, so the third type's piece is {2,
    // 0}, not {1, 0}.
    EXPECT_EQ(alleStuecke(typen), (std::vector<Stueck>{{0, 0}, {0, 1}, {2, 0}}));

    // 0: small stackable stop 1; 1: large non-stackable stop 3; 2: like 0 but heavier; 3: equal to 0.
    std::vector<Pakettyp> t{Typ(100, 100, 100), Typ(1000, 1000, 1000), Typ(100, 100, 100),
                            Typ(100, 100, 100)};
    t[0].stapelbar = t[2].stapelbar = t[3].stapelbar = true;
    t[2].gewicht = 5;
    t[1].abladestelle = 3;
    const std::vector<Stueck> s{{3, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 0}};
    // Without stops, stackable pieces come before non-stackable ones even if those are larger,
    // then the heavier type 2 leads. Ties fall back to type index and piece number, which makes
    // the result independent of the input order.
    EXPECT_EQ(standardReihenfolge(s, t, false),
              (std::vector<Stueck>{{2, 0}, {0, 0}, {0, 1}, {3, 0}, {1, 0}}));
    // With stops, the higher stop number comes first and outranks stackability, so {1, 0} moves
    // from last to first while the rest keep their order.
    EXPECT_EQ(standardReihenfolge(s, t, true), (std::vector<Stueck>{{1, 0}, {2, 0}, {0, 0}, {0, 1}, {3, 0}}));
}

TEST(Achsen, LeereKonfigurationUndWirksameGrenze) {
    const Achsen a(Achsen::Art::sattelzug);
    EXPECT_EQ(a.art, Achsen::Art::sattelzug);
    EXPECT_EQ(a.achsenHinten, 1);
    EXPECT_EQ(a.achsenAggregat, 3);
    EXPECT_FALSE(a.grenzeGesamt.wirksam());
    EXPECT_FALSE(a.toleranzAchslast);

    using G = Achsen::Grenze;
    // The smaller of the two limits applies, whichever position it is in; a missing limit does not
    // restrict, and with both missing there is no value.
    EXPECT_EQ((G{11500.0, 10000.0}.wirksam()), 10000.0);
    EXPECT_EQ((G{11500.0, std::nullopt}.wirksam()), 11500.0);
    EXPECT_EQ((G{std::nullopt, 10000.0}.wirksam()), 10000.0);
    EXPECT_EQ((G{10000.0, 11500.0}.wirksam()), 10000.0);
    EXPECT_FALSE(G{}.wirksam());
}

TEST(Ergebnis, PaletteFuerStueckUndTypen) {
    Ergebnis e;
    EXPECT_EQ(e.palette({2, 0}), nullptr);
    GepacktePalette p;
    p.ladeTyp = 2, p.bezeichnung = "a";
    GepacktePalette q = p;
    q.ladeTyp = 0;
    GepacktePalette r = p;
    r.bezeichnung = "c";
    e.paletten = std::vector<GepacktePalette>{p, q, r};
    ASSERT_NE(e.palette({2, 1}), nullptr);
    // The second number counts only pallets of the same load type, in list order. The pallet of
    // type 0 in between is skipped, so {2, 1} finds the third entry.
    EXPECT_EQ(e.palette({2, 1})->bezeichnung, "c");
    EXPECT_EQ(e.palette({2, 2}), nullptr);
    EXPECT_EQ(e.palette({1, 0}), nullptr);

    const std::vector<Pakettyp> projekt{Typ(1, 1, 1)};
    // Comparing addresses shows that the project's own list is returned by reference, not a copy.
    // Once ladeTypen is set it takes precedence, even when empty.
    EXPECT_EQ(&e.typen(projekt), &projekt);
    e.ladeTypen = std::vector<Pakettyp>{};
    EXPECT_TRUE(e.typen(projekt).empty());
}

TEST(Fahrzeug, KostenUndVolumen) {
    Fahrzeug f;
    f.laenge = 13600, f.breite = 2450, f.hoehe = 2700;
    // The LL suffix keeps the expected product in 64 bits: 89,964,000,000 would overflow a 32-bit
    // int.
    EXPECT_EQ(f.volumen(), 13600LL * 2450 * 2700);
    EXPECT_EQ(f.kosten(), 1.0);
    // An explicit cost of 0 must stay 0; the default of 1 applies only while no cost is set.
    f.kostenJeFahrt = 0.0;
    EXPECT_EQ(f.kosten(), 0.0);
}

TEST(Palette, VorlagenUndFlaechen) {
    const auto& v = Palettenvorlagen::alle();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].name, "Europalette (EPAL 1)");
    Palette p = v[0];
    p.ueberstand = 50;
    // The overhang counts on both sides: 1200 + 2 * 50 = 1300, and likewise 800 + 2 * 50 = 900.
    EXPECT_EQ(p.flaecheL(), 1300);
    EXPECT_EQ(p.flaecheB(), 900);
    p.maxHoehe = 100;
    // A maximum height below the pallet's own height gives a loading height of 0, not a negative
    // one.
    EXPECT_EQ(p.ladehoehe(), 0);
    const Fahrzeug f = v[2].alsLaderaum();
    EXPECT_EQ(f.laenge, 800);
    EXPECT_EQ(f.hoehe, 1800 - 144);
    EXPECT_EQ(f.nutzlast, 750.0);
    EXPECT_TRUE(f.hindernisse.empty());
    EXPECT_FALSE(f.achsen || f.anzahlVerfuegbar || f.kostenJeFahrt);
}

TEST(Kennzahlen, RandfaelleUndSchwerpunkt) {
    std::vector<Pakettyp> t{Typ(1200, 800, 1000), Typ(1200, 800, 1000)};
    t[0].gewicht = 500;
    Fahrzeug f;
    f.laenge = 2400, f.breite = 800, f.hoehe = 1000, f.nutzlast = 2000;

    const Kennzahlen leer = Kennzahlen::berechne({}, t, f);
    EXPECT_EQ(leer, Kennzahlen{});

    const Ladung eine{0, {{{0, 0}, {0, 0, 0, 1200, 800, 1000}}}, 0};
    // The box fills 1200 of 2400 mm at full width and height, hence 0.5, and weighs 500 of 2000
    // kg, hence 0.25.
    const Kennzahlen k = Kennzahlen::berechne(eine, t, f);
    EXPECT_EQ(k.stueckzahl, 1);
    EXPECT_DOUBLE_EQ(k.volumenAnteil, 0.5);
    EXPECT_DOUBLE_EQ(k.gewichtAnteil, 0.25);
    EXPECT_EQ(k.schwerpunkt, (Schwerpunkt{600, 400, 500}));
    EXPECT_EQ(k.belegteLaenge, 1200);

    Ladung zwei = eine;
    zwei.platzierungen.push_back({{0, 1}, {1200, 0, 0, 1200, 800, 1000}});
    // Two equal weights with centres at x = 600 and x = 1800 balance at 1200.
    EXPECT_EQ(Kennzahlen::berechne(zwei, t, f).schwerpunkt, (Schwerpunkt{1200, 400, 500}));

    // Weightless pieces: no centre of gravity, but volume and length; payload 0: share 0.
    const Ladung leicht{0, {{{1, 0}, {0, 0, 0, 1200, 800, 1000}}}, 0};
    f.nutzlast = 0;
    const Kennzahlen l = Kennzahlen::berechne(leicht, t, f);
    EXPECT_FALSE(l.schwerpunkt);
    EXPECT_EQ(l.belegteLaenge, 1200);
    EXPECT_DOUBLE_EQ(l.volumenAnteil, 0.5);
    EXPECT_EQ(l.gewichtAnteil, 0.0);
}

TEST(Kennzahlen, VolumensummeLaeuftBeiGrossenLadungenNichtUeber) {
    // 2000 boxes of 8e15 mm³ sum to 1.6e19 mm³, beyond 64 bits.
    std::vector<Pakettyp> t{Typ(1, 1, 1)};
    const std::int64_t s = 2 * Grenzen::maxLaenge;
    Ladung l;
    for (int i = 0; i < 2000; ++i)
        l.platzierungen.push_back({{0, i}, {0, 0, 0, s, s, s}});
    Fahrzeug f;
    f.laenge = f.breite = f.hoehe = s;
    // Each placed box is as large as the vehicle, so the share is 2000. Volumes come from the
    // placed boxes, not from the 1 mm type, and neither overlap nor a share above 1 is rejected or
    // capped. The sum exceeds the signed 64-bit maximum of about 9.2e18.
    EXPECT_DOUBLE_EQ(Kennzahlen::berechne(l, t, f).volumenAnteil, 2000.0);
}

TEST(SplitMix64, ReferenzfolgeUndZiehungen) {
    SplitMix64 g{0};
    EXPECT_EQ(g.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(g.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(g.next(), 0x06C45D188009454FULL);
    EXPECT_EQ(g.next(), 0xF88BB8A8724C81ECULL);

    SplitMix64 a{42}, b{42};
    // Three draws per round make 3000 steps, matched by the plain next() calls on b below. A draw
    // that repeated or skipped steps would leave the two states different. ganz with two arguments
    // includes both ends, with one it excludes the upper.
    for (int i = 0; i < 1000; ++i) {
        const double x = a.kommazahl();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        const std::int64_t v = a.ganz(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        ASSERT_LT(a.ganz(7), 7);
    }
    for (int i = 0; i < 3000; ++i)
        b.next();
    EXPECT_EQ(a, b); // each operation is exactly one step

    // The largest raw value still maps below 1.
    EXPECT_LT(static_cast<double>(~0ULL >> 11) * 0x1.0p-53, 1.0);
    SplitMix64 c{5};
    std::vector<int> eins{1};
    // Shuffling a single element must not draw, so the state stays at the seed.
    c.mische(eins);
    EXPECT_EQ(c.zustand, 5u);
    // This range holds 2^64 values, a count that itself does not fit in 64 bits; the drawn value
    // is not checked.
    const std::int64_t gross = c.ganz(std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max()); // no overflow
    (void)gross;
}

TEST(UUID, TextformHinUndZurueck) {
    const UUID u = UUID::zufaellig();
    const std::string t = u.text();
    ASSERT_EQ(t.size(), 36u);
    // In the 8-4-4-4-12 layout index 14 is the version digit, and 4 marks a random UUID.
    EXPECT_EQ(t[14], '4');
    EXPECT_EQ(UUID::aus(t), u);
    std::string klein = t;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (auto& c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(UUID::aus(klein), u);
    // In turn: empty, hyphens missing, a non-hex last digit, one digit too many, and a plus sign
    // where a hyphen belongs.
    for (const char* falsch :
         {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",
          "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0", "E621E1F8+C36C-495A-93FC-0C247A3E6E5F"})
        EXPECT_FALSE(UUID::aus(falsch)) << falsch;
    // Name-based ids: the RFC 4122 example of the DNS namespace and "www.example.com".
    const UUID dns = *UUID::aus("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    EXPECT_EQ(UUID::namensbasiert(dns, "www.example.com").text(), "2ED6657D-E927-568B-95E1-2665A8AEA6A2");
}

TEST(Enum, NamenHinUndZurueck) {
    EXPECT_EQ(name(Grund::passtNichtDurchTuer), "passtNichtDurchTuer");
    EXPECT_EQ(ausName<Zugang>("beide"), Zugang::beide);
    // Names match case-sensitively, and an unknown name gives an empty optional.
    EXPECT_FALSE(ausName<Zugang>("Beide"));
    EXPECT_EQ(alleFaelle<Drehung>().size(), 3u);
    EXPECT_EQ(alleFaelle<Verteilung>()[1], Verteilung::gleichmaessig);
    EXPECT_EQ(name(Achsen::Art::sattelzug), "sattelzug");
}

#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace TovaroKern;
using Test::Wagen;

namespace {

// A load of vehicle v filled to the given number of eighths of its 1000³ space with 500³ boxes.
Ladung achtel(std::int64_t v, std::int64_t anzahl) {
    Ladung l{v, {}, 0};
    for (std::int64_t i = 0; i < anzahl; ++i)
        l.platzierungen.push_back(
            {{0, i}, {(i & 1) * 500, (i >> 1 & 1) * 500, (i >> 2 & 1) * 500, 500, 500, 500}});
    return l;
}

Bewerter bewerter(std::vector<Fahrzeug> fahrzeuge, std::int64_t maxFahrzeuge = 50) {
    Bewerter b;
    b.einheit = Bewerter::einheitFuer(fahrzeuge);
    b.fahrzeuge = std::move(fahrzeuge);
    b.maxFahrzeuge = maxFahrzeuge;
    return b;
}

Zusatzterme achslast(double a) {
    return {a, 0, 0, 0};
}

Ergebnis ergebnis(std::vector<Ladung> ladungen, std::vector<NichtLadbar> nichtLadbar = {}) {
    Ergebnis e;
    e.ladungen = std::move(ladungen);
    e.nichtLadbar = std::move(nichtLadbar);
    return e;
}

} // namespace

TEST(Bewerter, KostenDerGrundfaelle) {
    Bewerter b = bewerter({Wagen(1000, 1000, 1000), Wagen(1000, 1000, 1000).kosten(2.0)});
    EXPECT_EQ(b.einheit, 1.0); // an unset cost counts 1
    const Ergebnis leer;
    const Ergebnis voll = ergebnis({achtel(0, 8)});
    const Ergebnis halb = ergebnis({achtel(1, 4)});
    const Ergebnis ungeladen = ergebnis({}, {{{0, 0}, Grund::regeln}});
    EXPECT_EQ(b.kosten(leer), 1000.0);
    EXPECT_EQ(b.kosten(voll), 1'000'000.0);
    EXPECT_EQ(b.kosten(halb), 1000 * 0.75 + 2e6);
    EXPECT_EQ(b.kosten(ungeladen), 1000 + 1e12);
    EXPECT_EQ(b.fuellgrade(ergebnis({achtel(0, 8), achtel(1, 2)})), (std::vector<double>{1.0, 0.25}));

    b.zusatz = [](const Ergebnis&) { return Zusatzterme{5000, 3, 7, 0.5}; };
    EXPECT_EQ(b.kosten(leer), 1000 + 1e11 + 300 + 70 + 0.5);
    b.zusatz = [](const Ergebnis& e) { return achslast(static_cast<double>(e.ladungen.size())); };
    EXPECT_EQ(b.kosten(voll), 1e6 + 1e8);

    // A load space without volume counts as empty.
    Bewerter c = bewerter({Wagen(1000, 1000, 1000)});
    c.fahrzeuge[0].hoehe = 0;
    EXPECT_EQ(c.fuellgrade(ergebnis({achtel(0, 1)})), (std::vector<double>{0.0}));
}

// With a free vehicle in the list (the unit at its floor) or trip costs a million times apart, a trip must
// still cost less than an unplaced piece: the most loads the request allows, of its dearest vehicle, with the
// full axle term, stay cheaper than leaving one piece behind.
TEST(Bewerter, FahrtenWiegenNieEinUngeladenesStueckAuf) {
    const std::vector<std::vector<std::optional<double>>> flotten{{0.0, 1.0},   {1.0, 1e6},   {1.0, 1e9},
                                                                  {1e-12, 1.0}, {0.0, 1e300}, {-5.0, 1.0}};
    for (const auto& kosten : flotten)
        for (const std::int64_t maxFahrzeuge : {1, 50, 200, 100'000}) {
            std::vector<Fahrzeug> fahrzeuge;
            for (const auto& k : kosten)
                fahrzeuge.push_back(Wagen(1000, 1000, 1000).kosten(k));
            // Both units: the one this system uses and the plain smallest cost with its 1e-9 floor.
            double schlichteEinheit = 1e300;
            for (const auto& f : fahrzeuge)
                schlichteEinheit = std::min(schlichteEinheit, f.kosten());
            for (const double einheit :
                 {Bewerter::einheitFuer(fahrzeuge), std::max(schlichteEinheit, 1e-9)}) {
                Bewerter b = bewerter(fahrzeuge, maxFahrzeuge);
                b.einheit = einheit;
                b.zusatz = [](const Ergebnis&) { return achslast(5000); };
                Ergebnis vieleFahrten;
                for (std::int64_t i = 0; i < maxFahrzeuge; ++i)
                    vieleFahrten.ladungen.push_back(achtel(1, 1));
                const Ergebnis einStueckZurueck = ergebnis({}, {{{0, 0}, Grund::regeln}});
                EXPECT_LT(b.kosten(vieleFahrten), b.kosten(einStueckZurueck))
                    << kosten[0].value() << " " << kosten[1].value() << " " << maxFahrzeuge << " " << einheit;
            }
        }
}

TEST(Bewerter, FahrtkostenGenauUndGeordnet) {
    // Ordinary spreads keep the plain ratio bit for bit, also with a free vehicle in the list.
    const Bewerter gewoehnlich =
        bewerter({Wagen(1000, 1000, 1000).kosten(1.5), Wagen(1000, 1000, 1000).kosten(3.0),
                  Wagen(1000, 1000, 1000).kosten(4000.0)});
    EXPECT_EQ(gewoehnlich.einheit, 1.5);
    EXPECT_EQ(gewoehnlich.kosten(ergebnis({achtel(2, 8), achtel(1, 8)})), 1e6 * (4000.0 / 1.5 + 3.0 / 1.5));
    const Bewerter mitFreiem =
        bewerter({Wagen(1000, 1000, 1000).kosten(0.0), Wagen(1000, 1000, 1000).kosten(2.0),
                  Wagen(1000, 1000, 1000).kosten(3.0)});
    EXPECT_EQ(mitFreiem.einheit, 2.0);
    EXPECT_EQ(mitFreiem.kosten(ergebnis({achtel(0, 8), achtel(2, 8)})), 1e6 * 1.5);
    EXPECT_EQ(bewerter({Wagen(1000, 1000, 1000).kosten(0.0)}).einheit, 1.0);

    // Beyond the bound a dearer vehicle still costs more, and a second trip more than one.
    const Bewerter weit = bewerter({Wagen(1000, 1000, 1000).kosten(1.0), Wagen(1000, 1000, 1000).kosten(1e6),
                                    Wagen(1000, 1000, 1000).kosten(1e7)});
    const auto einzeln = [&](std::int64_t v) { return weit.kosten(ergebnis({achtel(v, 8)})); };
    EXPECT_LT(einzeln(0), einzeln(1));
    EXPECT_LT(einzeln(1), einzeln(2));
    EXPECT_LT(einzeln(2), weit.kosten(ergebnis({achtel(2, 8), achtel(2, 8)})));
}

TEST(Planer, FolgeNachVolumen) {
    std::vector<Fahrzeug> f(4, Wagen(1000, 1000, 1000));
    const std::int64_t laengen[] = {10, 30, 20, 30};
    for (std::size_t i = 0; i < 4; ++i)
        f[i].laenge = laengen[i], f[i].breite = f[i].hoehe = 1;
    EXPECT_EQ(Planer::folge(2, f), (std::vector<std::int64_t>{2, 1, 3, 0}));
    EXPECT_EQ(Planer::folge(0, {Wagen(1000, 1000, 1000)}), (std::vector<std::int64_t>{0}));
}

TEST(Zug, OhneStueckeNurDieRegel) {
    const Loesung leer = Loesung::frei({}, 1);
    for (std::uint64_t s = 0; s < 20; ++s) {
        SplitMix64 z{s}, nachgespielt{s};
        const Loesung neu = Annealing::zug(leer, z);
        EXPECT_EQ(neu, (Loesung{{}, {}, static_cast<std::int64_t>(nachgespielt.next() % 3)}));
        EXPECT_EQ(z, nachgespielt); // one draw
    }
}

// Every move kind replayed by hand on the same generator: the result and the number of draws must match.
TEST(Zug, ZiehungsreihenfolgeJeZugart) {
    std::map<std::string, int> gesehen;
    for (const std::int64_t n : {1, 5, 13}) {
        Loesung start = Loesung::frei({}, 0);
        for (std::int64_t i = 0; i < n; ++i) {
            start.reihenfolge.push_back({i % 3, i});
            start.ausrichtung.push_back(i % 2 ? std::optional<std::int64_t>(i % 6) : std::nullopt);
        }
        for (std::uint64_t s = 0; s < 400; ++s) {
            SplitMix64 z{s * 7919}, h = z;
            const Loesung neu = Annealing::zug(start, z);

            Loesung erwartet = start;
            auto& r = erwartet.reihenfolge;
            auto& a = erwartet.ausrichtung;
            const std::uint64_t un = static_cast<std::uint64_t>(n);
            const double x = static_cast<double>(h.next() >> 11) / 9007199254740992.0;
            if (x < 0.45) {
                const auto i = h.next() % un, j = h.next() % un;
                std::swap(r[i], r[j]);
                std::swap(a[i], a[j]);
                ++gesehen["tausch"];
            } else if (x < 0.70) {
                const auto c = h.next() % un;
                const std::uint64_t m = un < 6 ? 1 : un / 6;
                const auto laenge = 1 + h.next() % m;
                const auto e = std::min(c + laenge, un);
                const auto t = h.next() % (un - (e - c) + 1);
                // Moving the block [c, e) to position t of the rest is a rotation.
                if (t <= c) {
                    std::rotate(r.begin() + t, r.begin() + c, r.begin() + e);
                    std::rotate(a.begin() + t, a.begin() + c, a.begin() + e);
                } else {
                    std::rotate(r.begin() + c, r.begin() + e, r.begin() + e + (t - c));
                    std::rotate(a.begin() + c, a.begin() + e, a.begin() + e + (t - c));
                }
                ++gesehen[c + laenge > un ? "block am ende" : "block"];
            } else if (x < 0.90) {
                const auto i = h.next() % un;
                if (static_cast<double>(h.next() >> 11) / 9007199254740992.0 < 0.3) {
                    a[i] = std::nullopt;
                    ++gesehen["ausrichtung frei"];
                } else {
                    a[i] = static_cast<std::int64_t>(h.next() % 6);
                    ++gesehen["ausrichtung"];
                }
            } else {
                erwartet.setzregel = static_cast<std::int64_t>(h.next() % 3);
                ++gesehen["regel"];
            }
            EXPECT_EQ(neu, erwartet) << "n " << n << " seed " << s;
            EXPECT_EQ(z, h) << "n " << n << " seed " << s;
        }
    }
    for (const char* art : {"tausch", "block", "block am ende", "ausrichtung frei", "ausrichtung", "regel"})
        EXPECT_GT(gesehen[art], 0) << art;
}

// A block drawn to run past the end stops there: only the positions up to the end move.
TEST(Zug, BlockAmEndeWirdGekappt) {
    // 12 positions: blocks of 1 or 2. Find a generator state that draws the block move at the last position
    // with length 2.
    const std::int64_t n = 12;
    Loesung start = Loesung::frei({}, 2);
    for (std::int64_t i = 0; i < n; ++i)
        start.reihenfolge.push_back({0, i});
    start.ausrichtung.assign(n, std::nullopt);
    start.ausrichtung[n - 2] = 5;
    start.ausrichtung[n - 1] = 4;
    bool gefunden = false;
    for (std::uint64_t s = 0; s < 100'000 && !gefunden; ++s) {
        SplitMix64 h{s};
        const double x = h.kommazahl();
        if (x < 0.45 || x >= 0.70 || h.ganz(n) != n - 1 || h.ganz(2) != 1)
            continue;
        const std::int64_t t = SplitMix64(h).ganz(n); // n − 1 remain, so the target is drawn from n positions
        if (t == n - 1)
            continue;
        gefunden = true;
        SplitMix64 z{s};
        const Loesung neu = Annealing::zug(start, z);
        Loesung erwartet = start; // only the last position moves, to t
        erwartet.reihenfolge.pop_back();
        erwartet.reihenfolge.insert(erwartet.reihenfolge.begin() + t, Stueck{0, n - 1});
        erwartet.ausrichtung.pop_back();
        erwartet.ausrichtung.insert(erwartet.ausrichtung.begin() + t, 4);
        EXPECT_EQ(neu, erwartet);
    }
    EXPECT_TRUE(gefunden);
}

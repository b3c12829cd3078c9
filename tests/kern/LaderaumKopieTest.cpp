// A copy of a load space stands where the original stood: the same calls then place the same boxes in both,
// also once the original, which read type data of its own, is gone.

#include "LaderaumHilfe.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace TovaroKern;
using namespace TovaroKern::Test;

TEST(LaderaumKopie, SetztWieDasOriginal) {
    SplitMix64 g{11};
    std::vector<Pakettyp> typen;
    for (int i = 0; i < 6; ++i)
        typen.push_back(karton(g.ganz(200, 700), g.ganz(200, 700), g.ganz(200, 700)).gewicht(g.ganz(5, 40)));
    const Regeln r = regeln(0.8, false, true);
    const std::vector<TypDaten> daten = typDaten(typen, r);
    const Fahrzeug f = Wagen(6000, 2400, 2400);
    // Pieces in runs of a type, now with a chosen orientation, now free; the last ones no longer fit.
    std::vector<std::pair<Stueck, std::optional<std::int64_t>>> folge;
    for (std::int64_t n = 0; n < 400; ++n)
        folge.push_back(
            {{g.ganz(6), n}, g.ganz(3) == 0 ? std::nullopt : std::optional<std::int64_t>(g.ganz(6))});

    Laderaum vergleich(f, r, 1, std::span<const TypDaten>(daten));
    auto original = std::make_unique<Laderaum>(f, r, 1, daten); // its own copy of the type data
    // The copy's storage held another load first.
    Laderaum kopie(Wagen(1000, 1000, 1000), regeln(), 2, std::span<const TypDaten>(daten));
    ASSERT_TRUE(kopie.setze({0, 999}, std::nullopt));
    std::size_t gesetzt = 0, abgelehnt = 0;
    for (std::size_t n = 0; n < folge.size(); ++n) {
        const auto& [s, ausr] = folge[n];
        if (n == 120) {
            kopie.kopiere(*original);
            original.reset();
        }
        Laderaum& weiter = n < 120 ? *original : kopie;
        const bool ja = weiter.setze(s, ausr);
        ASSERT_EQ(ja, vergleich.setze(s, ausr)) << "step " << n;
        ++(ja ? gesetzt : abgelehnt);
        ASSERT_EQ(weiter.boxen(), vergleich.boxen()) << "step " << n;
        ASSERT_EQ(weiter.stueck(), vergleich.stueck()) << "step " << n;
        ASSERT_EQ(weiter.getragen(), vergleich.getragen()) << "step " << n;
    }
    EXPECT_EQ(kopie.punkte(), vergleich.punkte());
    EXPECT_EQ(kopie.setzregel(), vergleich.setzregel());
    pruefeInvarianten(kopie, daten, r.mindestAuflage, "copy");
    // The case reaches both: placements after the copy, and pieces that find no place.
    EXPECT_GT(gesetzt, 130u);
    EXPECT_GT(abgelehnt, 0u);
}

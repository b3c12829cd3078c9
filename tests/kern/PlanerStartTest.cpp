#include "Testdaten.hpp"

#include <gtest/gtest.h>

using namespace TovaroKern;

namespace {

// `stuecke` stackable half-metre cubes of 1 kg and one cubic metre of space, under rules that ask nothing.
Bewerter einWuerfel(std::int64_t stuecke) {
    const std::vector<Pakettyp> typen{Test::wuerfel(500).anzahl(stuecke).gewicht(1)};
    const std::vector<Fahrzeug> fahrzeuge{Test::Wagen(1000, 1000, 1000)};
    return Bewerter::fuer(std::make_shared<const Aufbau::Vorbereitung>(typen, fahrzeuge, Regeln{}), {0}, 50,
                          {});
}

} // namespace

TEST(Planer, StartBehaeltRegel0BeiGleichenKosten) {
    // One piece lands in the corner under every rule: all three cost the same.
    const Bewerter b = einWuerfel(1);
    const auto stuecke = alleStuecke(b.typen);
    const auto [loesung, kosten] = Planer::start(b, stuecke);
    EXPECT_EQ(loesung, Loesung::frei(stuecke, 0));
    EXPECT_EQ(kosten, b.kosten(b.dekodiere(loesung)));
    EXPECT_EQ(kosten, 1000 * (1 - 1.0 / 64) + 1e6);
}

TEST(Planer, DekodierenHaeltSichAnDieObergrenze) {
    // Nine cubes need two loads; with a cap of one load, one piece stays behind
    // for want of a vehicle.
    Bewerter b = einWuerfel(9);
    const Loesung l = Loesung::frei(alleStuecke(b.typen), 0);
    EXPECT_EQ(b.dekodiere(l).ladungen.size(), 2u);
    b.maxFahrzeuge = 1;
    const Ergebnis e = b.dekodiere(l);
    ASSERT_EQ(e.ladungen.size(), 1u);
    EXPECT_EQ(e.nichtLadbar, (std::vector<NichtLadbar>{{{0, 8}, Grund::keinFahrzeugMehr}}));
    EXPECT_EQ(b.kosten(e), 1e12 + 1e6);
}

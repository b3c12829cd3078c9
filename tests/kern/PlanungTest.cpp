/*
 * Checks that a stop flag set on one thread is seen by another after the join and stays set when
 * set again, and that a new planning order holds no pallet and no pallet stacking choice.
 */
#include "TovaroKern/TovaroKern.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace TovaroKern;

TEST(Abbruch, BleibtGesetztAuchAusAnderemFaden) {
    Abbruch a;
    EXPECT_FALSE(a.ausgeloest());
    std::thread t([&] { a.ausloesen(); });
    t.join();
    EXPECT_TRUE(a.ausgeloest());
    a.ausloesen();
    EXPECT_TRUE(a.ausgeloest());
}

TEST(Planungsauftrag, NeuOhnePaletteUndKuehlungsnamen) {
    Planungsauftrag a;
    a.iterationen = 100, a.laeufe = 2, a.kuehlung = Kuehlung::geregelt;
    EXPECT_FALSE(a.palette);
    EXPECT_FALSE(a.palettenStapelbar);
    EXPECT_EQ(name(Kuehlung::geregelt), "geregelt");
    EXPECT_EQ(ausName<Kuehlung>("fest"), Kuehlung::fest);
    EXPECT_FALSE(ausName<Kuehlung>("Fest"));
}

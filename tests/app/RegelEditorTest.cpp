// What the rule editor's steppers show.

#include "TovaroApp/Ansichten/Seitenleiste/RegelWerte.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TovaroApp;
namespace R = TovaroApp::RegelWerte;

TEST(RegelWerte, AuflageInProzent) {
    // Rounded half away from zero; a document's value outside 50 … 100 % shows as it is.
    EXPECT_EQ(R::auflageProzent(0.8), 80);
    EXPECT_EQ(R::auflageProzent(0.625), 63);
    EXPECT_EQ(R::auflageProzent(0.3), 30);
    EXPECT_EQ(R::auflageProzent(std::nan("")), 0);
    EXPECT_EQ(R::auflageProzent(1e300), std::numeric_limits<std::int64_t>::max());
}

TEST(RegelWerte, Zeitbudget) {
    EXPECT_EQ(R::zeitbudgetText(12), "12 s");
    EXPECT_EQ(R::zeitbudgetText(12.9), "12 s"); // truncated toward zero
    EXPECT_EQ(R::zeitbudgetText(std::numeric_limits<double>::infinity()), "– s");
    EXPECT_EQ(R::zeitbudgetText(std::nan("")), "– s");
    EXPECT_EQ(R::zeitbudgetText(1e19), "– s");
}

// The pallet editor's typed fields.

#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenEingaben.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace TovaroApp;
namespace P = TovaroApp::PalettenEingaben;
using TovaroKern::Palette;

namespace {

const Palette& europalette() {
    return TovaroKern::Palettenvorlagen::alle().front();
}

} // namespace

TEST(PalettenEingaben, FelderUndIhreGrenzen) {
    const Palette& e = europalette();
    // L and B rename the pallet, also when the value stays; the source stays.
    const auto l = P::seite(e, P::Seite::laenge, u"120", Masseinheit::cm);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->laenge, 1200);
    EXPECT_EQ(l->name, "eigene Palette");
    EXPECT_EQ(l->quelle, e.quelle);
    EXPECT_EQ(P::seite(e, P::Seite::breite, u"1000", Masseinheit::mm)->breite, 1000);
    EXPECT_FALSE(P::seite(e, P::Seite::breite, u"0", Masseinheit::mm));
    EXPECT_FALSE(P::seite(e, P::Seite::breite, u"100001", Masseinheit::mm));

    // The greatest total height must lie above the empty pallet's own 144 mm.
    for (const auto& [text, angenommen] :
         {std::pair{u"144", false}, {u"145", true}, {u"2000", true}, {u"", false}, {u"100001", false}})
        EXPECT_EQ(P::maxHoehe(e, text, Masseinheit::mm).has_value(), angenommen)
            << QString::fromStdU16String(text).toStdString();

    EXPECT_EQ(P::maxGewicht(e, u"750,5")->maxGewicht, 750.5);
    for (const char16_t* t : {u"0", u"-5", u"", u"2e9"})
        EXPECT_FALSE(P::maxGewicht(e, t)) << QString::fromUtf16(t).toStdString();

    // Overhang: exactly "0" (blanks around it too) is 0; otherwise a length of at most 199 mm.
    struct {
        const char16_t* text;
        Masseinheit einheit;
        std::optional<std::int64_t> mm;
    } ueber[] = {
        {u"0", Masseinheit::cm, 0},      {u"  0 ", Masseinheit::cm, 0},  {u"0,0", Masseinheit::cm, {}},
        {u"0 mm", Masseinheit::mm, {}},  {u"199", Masseinheit::mm, 199}, {u"200", Masseinheit::mm, {}},
        {u"19,9", Masseinheit::cm, 199}, {u"20", Masseinheit::cm, {}},
    };
    for (const auto& [text, einheit, mm] : ueber) {
        const auto g = P::ueberstand(e, text, einheit);
        ASSERT_EQ(g.has_value(), mm.has_value()) << QString::fromUtf16(text).toStdString();
        if (g) {
            EXPECT_EQ(g->ueberstand, *mm);
        }
    }
}

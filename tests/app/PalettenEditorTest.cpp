// The pallet editor's entries and the packed-pallet overview's rows.

#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenEingaben.hpp"
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenUebersicht.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace TovaroApp;
namespace P = TovaroApp::PalettenEingaben;
namespace U = TovaroApp::PalettenUebersicht;
using TovaroKern::GepacktePalette;
using TovaroKern::Palette;

namespace {

const Palette& europalette() {
    return TovaroKern::Palettenvorlagen::alle().front();
}

} // namespace

TEST(PalettenEingaben, VorlagenUndAktuellePalette) {
    TovaroKern::Projekt projekt;
    EXPECT_EQ(P::aktuelle(projekt), europalette()); // a new project plans with the first template
    EXPECT_EQ(P::vorlage(P::aktuelle(projekt)), 0);
    projekt.palette = TovaroKern::Palettenvorlagen::alle()[2];
    EXPECT_EQ(P::vorlage(P::aktuelle(projekt)), 2);

    // Only the name counts for the picker; another name is "eigene".
    Palette p = europalette();
    p.laenge = 1000;
    EXPECT_EQ(P::vorlage(p), 0);
    p.name = "Meine";
    EXPECT_EQ(P::vorlage(p), -1);

    // Choosing a template gives it whole; "eigene" and positions outside the list give nothing.
    EXPECT_EQ(P::vorlageWaehlen(1), TovaroKern::Palettenvorlagen::alle()[1]);
    EXPECT_EQ(P::vorlageWaehlen(-1), std::nullopt);
    EXPECT_EQ(P::vorlageWaehlen(3), std::nullopt);
}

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

TEST(PalettenUebersicht, ZeilenUndLagenhinweise) {
    auto palette = [](std::int64_t ladeTyp, std::size_t kartons, std::optional<std::int64_t> lage,
                      std::optional<std::int64_t> schranke, std::string name) {
        GepacktePalette g;
        g.palette = europalette();
        g.platzierungen.resize(kartons);
        g.gewicht = 512.5;
        g.hoehe = 1605;
        g.ladeTyp = ladeTyp;
        g.lageAnzahl = lage;
        g.lageSchranke = schranke;
        g.bezeichnung = std::move(name);
        return g;
    };
    // Three full pallets of load type 2 and one rest pallet of load type 0, in the engine's order.
    const std::vector<GepacktePalette> paletten{
        palette(2, 24, 12, 12, "Palette Kiste"), palette(0, 7, std::nullopt, std::nullopt, "Palette Rest"),
        palette(2, 20, 11, 12, "Palette Kiste"), palette(2, 24, 12, 12, "Palette Kiste")};
    const auto gruppen = U::gruppen(paletten);
    ASSERT_EQ(gruppen.size(), 2u);
    EXPECT_EQ(gruppen[0].ladeTyp, 0);
    EXPECT_EQ(gruppen[1].anzahl, 3u);
    EXPECT_EQ(gruppen[1].erste, &paletten[0]);
    EXPECT_EQ(U::titel(paletten.size()), "Paletten: 4");
    EXPECT_EQ(U::zeile1(gruppen[1]), "3 × Palette Kiste");
    EXPECT_EQ(U::zeile2(gruppen[1], Masseinheit::cm),
              "24 Kartons · 512.5 kg · 160.5 cm · Lage optimal bewiesen");
    EXPECT_EQ(U::zeile2(gruppen[0], Masseinheit::mm), "7 Kartons · 512.5 kg · 1605 mm");

    // The layer note: proven, below its bound, without a bound (the count stands in), without a count.
    EXPECT_EQ(U::lagenHinweis(palette(0, 1, 11, 12, "")), " · Lage 11, Schranke 12");
    EXPECT_EQ(U::lagenHinweis(palette(0, 1, 11, std::nullopt, "")), " · Lage 11, Schranke 11");
    EXPECT_EQ(U::lagenHinweis(palette(0, 1, std::nullopt, 12, "")), "");
    EXPECT_TRUE(U::gruppen({}).empty());
}

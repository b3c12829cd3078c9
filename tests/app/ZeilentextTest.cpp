// Texts of the user's as one line shows them, and the long text they stand for when an editor hands a record
// back: a text left as shown keeps the stored one whole, a typed one replaces it.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace TovaroApp;

TEST(Zeilentext, ungekuerztNurWasDieZeileZeigt) {
    const std::string lang = "Kiste " + std::string(300, 'y');
    const std::string gezeigt = Zeilentext::alsZeile(lang).toStdString();
    ASSERT_LT(gezeigt.size(), lang.size());
    struct Fall {
        std::string text, gespeichert, erwartet;
    };
    const std::string bearbeitet = gezeigt.substr(0, gezeigt.size() - 3); // the ellipsis deleted
    const Fall faelle[] = {
        {gezeigt, lang, lang},          // left as shown: the whole text
        {bearbeitet, lang, bearbeitet}, // edited
        {"Kiste", lang, "Kiste"},       // typed anew
        {"A B", "A\tB", "A\tB"},        // a tab shows as a space
        {"Kiste", "Kiste", "Kiste"},    // short: as it is
        {"", "Kiste", ""},              // emptied
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zeilentext::ungekuerzt(f.text, f.gespeichert), f.erwartet) << f.text.substr(0, 20);
}

// The editors hand a vehicle and the pallet back from QML as values made from the stored ones: a long name
// and source survive an edit of another field.
TEST(Zeilentext, fahrzeugUndPaletteBehaltenLangeTexte) {
    auto a = testArbeitsstand();
    const std::string lang(100'000, 'x');
    TovaroKern::Projekt p = a->projekt();
    p.fahrzeuge.front().name = "LKW " + lang;
    p.fahrzeuge.front().quelle = "Quelle " + lang;
    TovaroKern::Palette palette = TovaroKern::Palettenvorlagen::alle().front();
    palette.name = "Palette " + lang;
    palette.quelle = "Quelle " + lang;
    p.palette = palette;
    a->setzeProjekt(p);

    FahrzeugWert f = FahrzeugWert::aus(a->projekt().fahrzeuge.front());
    EXPECT_EQ(f.name.size(), Zeilentext::zeichenJeZeile);
    f.laenge += 100;
    ASSERT_TRUE(a->fahrzeugAendern(f));
    EXPECT_EQ(a->projekt().fahrzeuge.front().laenge, p.fahrzeuge.front().laenge + 100);
    EXPECT_EQ(a->projekt().fahrzeuge.front().name, p.fahrzeuge.front().name);
    EXPECT_EQ(a->projekt().fahrzeuge.front().quelle, p.fahrzeuge.front().quelle);

    PaletteWert w = a->paletteKopie();
    EXPECT_EQ(w.name.size(), Zeilentext::zeichenJeZeile);
    w.verbund = !w.verbund;
    ASSERT_TRUE(a->paletteAendern(w));
    EXPECT_EQ(a->projekt().palette->verbund, !palette.verbund);
    EXPECT_EQ(a->projekt().palette->name, palette.name);
    EXPECT_EQ(a->projekt().palette->quelle, palette.quelle);

    // An unchanged record changes nothing, so the document stays as it was.
    a->setzeGeaendert(false);
    ASSERT_TRUE(a->fahrzeugAendern(FahrzeugWert::aus(a->projekt().fahrzeuge.front())));
    ASSERT_TRUE(a->paletteAendern(a->paletteKopie()));
    EXPECT_FALSE(a->geaendert());
}

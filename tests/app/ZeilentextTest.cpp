// Texts of the user's as their fields and lines show them, and what a record handed back from QML stores: a
// name the editor did not assign stands for the stored one, however long; an assigned one is stored exactly.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenEingabeQml.hpp"
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugEingabeQml.hpp"
#include "TovaroApp/Arbeitsstand/Helfer/KernQml.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace TovaroApp;

// A name field gets a name whole up to the limit in UTF-16 units, line ends and tabs as they are; a longer
// one as its line.
TEST(Zeilentext, imFeldGanzBisZurGrenze) {
    const qsizetype n = Zeilentext::zeichenImFeld;
    std::string paeckchen;
    for (qsizetype i = 0; i < n / 2; ++i)
        paeckchen += "📦";
    struct Fall {
        std::string text;
        bool ganz;
    };
    const Fall faelle[] = {
        {"Kiste\tA\nB", true},
        {std::string(static_cast<std::size_t>(n), 'y'), true},
        {std::string(static_cast<std::size_t>(n) + 1, 'y'), false},
        {paeckchen, true},        // n units, in 2n bytes
        {paeckchen + "x", false}, // n + 1 units
        {std::string(static_cast<std::size_t>(n), 'y') + "ä", false},
    };
    for (const auto& f : faelle) {
        const auto feld = Zeilentext::imFeld(f.text);
        EXPECT_EQ(feld.ganz, f.ganz) << f.text.size();
        EXPECT_EQ(feld.text, f.ganz ? QString::fromStdString(f.text) : Zeilentext::alsZeile(f.text))
            << f.text.size();
    }
}

namespace {

// A project with a vehicle, a type and a pallet whose names and sources are longer than a line, and a short
// vehicle name with a tab, which its line shows as a space.
class Rueckgabe : public ::testing::Test {
  protected:
    void SetUp() override {
        TovaroKern::Projekt p = a->projekt();
        p.fahrzeuge.front().name = "LKW " + lang;
        p.fahrzeuge.front().quelle = "Quelle " + lang;
        TovaroKern::Fahrzeug zweites = p.fahrzeuge.front();
        zweites.id = TovaroKern::UUID::zufaellig();
        zweites.name = "Zug\t2";
        zweites.quelle = std::nullopt;
        p.fahrzeuge.push_back(zweites);
        p.typen = {kiste("Kiste " + lang, 2)};
        TovaroKern::Palette palette = TovaroKern::Palettenvorlagen::alle().front();
        palette.name = "Palette " + lang;
        palette.quelle = "Quelle " + lang;
        p.palette = palette;
        a->setzeProjekt(p);
        vorher = a->projekt();
    }
    const TovaroKern::Fahrzeug& fahrzeug(std::size_t i = 0) const { return a->projekt().fahrzeuge.at(i); }
    FahrzeugWert fahrzeugWert(std::size_t i = 0) const { return FahrzeugWert::aus(fahrzeug(i)); }

    const std::string lang = std::string(100'000, 'x');
    std::unique_ptr<Arbeitsstand> a = testArbeitsstand();
    TovaroKern::Projekt vorher;
};

} // namespace

// Another field changed in a copy, directly or by an editor's function in C++: the long texts stay whole, and
// a record handed back unchanged changes nothing.
TEST_F(Rueckgabe, nichtZugewieseneTexteBleibenGanz) {
    FahrzeugWert f = fahrzeugWert();
    EXPECT_EQ(f.name().size(), Zeilentext::zeichenJeZeile);
    f.laenge += 100;
    ASSERT_TRUE(a->fahrzeugAendern(f));
    EXPECT_EQ(fahrzeug().laenge, vorher.fahrzeuge[0].laenge + 100);
    const QVariant breiter = FahrzeugEingabeQml::feld(fahrzeugWert(), "breite", "2500", "mm");
    ASSERT_TRUE(a->fahrzeugAendern(breiter.value<FahrzeugWert>()));
    EXPECT_EQ(fahrzeug().breite, 2500);
    EXPECT_TRUE(fahrzeug().name == vorher.fahrzeuge[0].name);
    EXPECT_TRUE(fahrzeug().quelle == vorher.fahrzeuge[0].quelle);
    FahrzeugWert zweites = fahrzeugWert(1);
    EXPECT_EQ(zweites.name(), "Zug 2");
    zweites.nutzlast = 1234;
    ASSERT_TRUE(a->fahrzeugAendern(zweites));
    EXPECT_EQ(fahrzeug(1).name, "Zug\t2");

    PakettypWert t = PakettypWert::aus(a->projekt().typen.front());
    t.anzahl = 5;
    ASSERT_TRUE(a->typAendern(t));
    EXPECT_EQ(a->projekt().typen.front().anzahl, 5);
    EXPECT_TRUE(a->projekt().typen.front().name == vorher.typen[0].name);

    PaletteWert w = a->paletteKopie();
    w.verbund = !w.verbund;
    ASSERT_TRUE(a->paletteAendern(w));
    const QVariant schwerer = PalettenEingabeQml::feld(a->paletteKopie(), "maxGewicht", "900", "mm");
    ASSERT_TRUE(a->paletteAendern(schwerer.value<PaletteWert>()));
    EXPECT_EQ(a->projekt().palette->verbund, !vorher.palette->verbund);
    EXPECT_EQ(a->projekt().palette->maxGewicht, 900);
    EXPECT_TRUE(a->projekt().palette->name == vorher.palette->name);
    EXPECT_TRUE(a->projekt().palette->quelle == vorher.palette->quelle);

    a->setzeGeaendert(false);
    ASSERT_TRUE(a->fahrzeugAendern(fahrzeugWert()));
    ASSERT_TRUE(a->typAendern(PakettypWert::aus(a->projekt().typen.front())));
    ASSERT_TRUE(a->paletteAendern(a->paletteKopie()));
    EXPECT_FALSE(a->geaendert());
}

// An assigned text is stored as assigned, also when it is the line the field showed (the ellipsis included)
// or the stored text's line with its tab shown as a space; a function that sets a name sets it, and a
// template replaces the pallet's texts.
TEST_F(Rueckgabe, zugewieseneTexteGeltenGenau) {
    FahrzeugWert f = fahrzeugWert();
    const QString zeile = f.name();
    f.setzeName(zeile);
    f.setzeQuelle(QVariant());
    ASSERT_TRUE(a->fahrzeugAendern(f));
    EXPECT_EQ(QString::fromStdString(fahrzeug().name), zeile);
    EXPECT_EQ(fahrzeug().quelle, std::nullopt);
    FahrzeugWert zweites = fahrzeugWert(1);
    zweites.setzeName(zweites.name());
    ASSERT_TRUE(a->fahrzeugAendern(zweites));
    EXPECT_EQ(fahrzeug(1).name, "Zug 2");

    PakettypWert t = PakettypWert::aus(a->projekt().typen.front());
    t.setzeName(t.name());
    ASSERT_TRUE(a->typAendern(t));
    EXPECT_EQ(QString::fromStdString(a->projekt().typen.front().name), t.name());
    EXPECT_TRUE(t.name().endsWith(u'…'));

    const QVariant eigene = PalettenEingabeQml::feld(a->paletteKopie(), "laenge", "1300", "mm");
    ASSERT_TRUE(a->paletteAendern(eigene.value<PaletteWert>()));
    EXPECT_EQ(a->projekt().palette->name, "eigene Palette");
    EXPECT_TRUE(a->projekt().palette->quelle == vorher.palette->quelle);
    const PaletteWert vorlage = KernQml::palettenvorlagen().front().value<PaletteWert>();
    ASSERT_TRUE(a->paletteAendern(vorlage));
    EXPECT_TRUE(*a->projekt().palette == TovaroKern::Palettenvorlagen::alle().front());
}

// A copy of a stored type taken from the list and added as a new type, as the list's functions offer it: the
// new type takes the whole name; with its name assigned, the name as assigned.
TEST_F(Rueckgabe, hinzugefuegteKopieBehaeltDenGanzenNamen) {
    const QString id = QString::fromStdString(a->projekt().typen.front().id.text());
    const PakettypWert kopie = a->typenModell()->typMitId(id).value<PakettypWert>();
    ASSERT_TRUE(kopie.name().endsWith(u'…'));
    ASSERT_TRUE(a->typHinzufuegen(kopie));
    ASSERT_EQ(a->projekt().typen.size(), 2u);
    EXPECT_TRUE(a->projekt().typen[1].name == vorher.typen[0].name);

    PakettypWert zugewiesen = kopie;
    zugewiesen.setzeName(kopie.name());
    ASSERT_TRUE(a->typHinzufuegen(zugewiesen));
    ASSERT_EQ(a->projekt().typen.size(), 3u);
    EXPECT_EQ(QString::fromStdString(a->projekt().typen[2].name), kopie.name());
    EXPECT_TRUE(a->projekt().typen[0].name == vorher.typen[0].name);
}

#include "AppTest.hpp"

#include "TovaroApp/Ansichten/Ladeplan/LadeplanTexte.hpp"
#include "TovaroApp/Ansichten/Seitenleiste/SeitenleisteTexte.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace TovaroApp;
using namespace TovaroApp::Ladeplan;

namespace {

std::string s(const QString& text) {
    return text.toStdString();
}

// The character at which `teil` starts in `zeile`.
int spalteVon(const QString& zeile, const QString& teil) {
    const qsizetype i = zeile.indexOf(teil);
    return i < 0 ? -1 : zeichenzahl(zeile.left(i));
}

TovaroKern::Pakettyp typ(std::string name, double gewicht = 12.5, std::int64_t stelle = 2) {
    TovaroKern::Pakettyp t;
    t.name = std::move(name);
    t.gewicht = gewicht;
    t.abladestelle = stelle;
    return t;
}

const TovaroKern::Platzierung platzierung{{0, 3}, {1200, 0, 600, 1000, 800, 600}};

} // namespace

TEST(LadeplanTexte, spalteSchneidetUndFuelltNachZeichen) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xA6"); // one character, two UTF-16 units
    const QString e = QStringLiteral("e\u0301");                 // e with a combining accent
    const struct {
        QString text;
        int breite;
        QString erwartet;
    } faelle[] = {
        {QStringLiteral("Kiste"), 8, QStringLiteral("Kiste   ")},
        {QStringLiteral("Kiste"), 5, QStringLiteral("Kiste")},
        {QStringLiteral("Kistendeckel"), 5, QStringLiteral("Kiste")},
        {QString(), 3, QStringLiteral("   ")},
        // A cut after four characters keeps the emoji whole; the unit count alone would split it.
        {QStringLiteral("abc") + emoji + QStringLiteral("de"), 4, QStringLiteral("abc") + emoji},
        {QStringLiteral("abc") + emoji, 6, QStringLiteral("abc") + emoji + QStringLiteral("  ")},
        {QStringLiteral("Caf") + e + QStringLiteral("s"), 4, QStringLiteral("Caf") + e},
        {QStringLiteral("Caf") + e, 6, QStringLiteral("Caf") + e + QStringLiteral("  ")},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(spalte(f.text, f.breite), f.erwartet) << s(f.text) << " / " << f.breite;
        EXPECT_EQ(zeichenzahl(spalte(f.text, f.breite)), f.breite) << s(f.text);
    }
}

TEST(LadeplanTexte, reihenfolgeZeileHaeltDieSpalten) {
    const TovaroKern::Ergebnis ergebnis;
    const QString kurz = reihenfolgeZeile(0, platzierung, {typ("Kiste")}, ergebnis, Masseinheit::cm);
    const std::string masse = "100 × 80 × 60 cm" + std::string(10, ' ');
    EXPECT_EQ(s(kurz),
              "   1  Kiste" + std::string(41, ' ') + "  " + masse + "  x 120  y 0  z 60  12.5 kg  Stelle 2");

    // A 60-character name and one ending in a character of two UTF-16 units are cut to 46 characters: the
    // size column starts at character 54 on every line.
    const std::string lang(60, 'L');
    const std::string mitEmoji = std::string(45, 'a') + "\xF0\x9F\x93\xA6" + "zzz";
    for (const auto& name : {std::string("Kiste"), lang, mitEmoji}) {
        const QString zeile = reihenfolgeZeile(40, platzierung, {typ(name)}, ergebnis, Masseinheit::cm);
        EXPECT_EQ(spalteVon(zeile, QStringLiteral("100 × 80")), masseBeginn) << name;
        EXPECT_TRUE(zeile.startsWith(QStringLiteral("  41  "))) << s(zeile);
    }
    EXPECT_EQ(masseBeginn, 54);
    const QString geschnitten = reihenfolgeZeile(0, platzierung, {typ(lang)}, ergebnis, Masseinheit::mm);
    EXPECT_TRUE(geschnitten.contains(QString(46, u'L') + QStringLiteral("  1000 × 800 × 600 mm")));
    EXPECT_FALSE(geschnitten.contains(QString(47, u'L')));
}

TEST(LadeplanTexte, reihenfolgeZeileMitPaletteUndUnbekanntemTyp) {
    // A pallet type's piece names its pallet's cartons.
    TovaroKern::Ergebnis ergebnis;
    TovaroKern::GepacktePalette palette;
    palette.ladeTyp = 0;
    palette.platzierungen.resize(12);
    ergebnis.paletten = std::vector{palette, palette, palette, palette};
    ergebnis.paletten->back().platzierungen.resize(5);
    const auto zeile = reihenfolgeZeile(0, platzierung, {typ("Palette Kiste")}, ergebnis, Masseinheit::cm);
    EXPECT_TRUE(zeile.contains(QStringLiteral("Palette Kiste (5 Kartons)    "))) << s(zeile);

    // A type index a hand-edited document broke: "?" where the type would speak.
    const TovaroKern::Platzierung kaputt{{7, 0}, platzierung.quader};
    const auto fremd = reihenfolgeZeile(0, kaputt, {typ("Kiste")}, ergebnis, Masseinheit::cm);
    EXPECT_EQ(s(fremd), "   1  ?" + std::string(45, ' ') + "  100 × 80 × 60 cm" + std::string(10, ' ') +
                            "  x 120  y 0  z 60  ?  Stelle ?");
}

TEST(LadeplanTexte, kennzahlenUndAchsen) {
    TovaroKern::Kennzahlen kz;
    kz.stueckzahl = 24;
    kz.volumenAnteil = 0.574;
    kz.gewicht = 3200;
    kz.gewichtAnteil = 0.3555;
    kz.belegteLaenge = 6100;
    EXPECT_EQ(s(kennzahlenZeile(kz)), "24 Stück · Volumen 57 % · Gewicht 3’200 kg (36 %) · Lademeter 6.10 m");
    kz.schwerpunkt = TovaroKern::Schwerpunkt{3015, 1200, 400};
    EXPECT_EQ(s(kennzahlenZeile(kz)),
              "24 Stück · Volumen 57 % · Gewicht 3’200 kg (36 %) · Lademeter 6.10 m · Schwerpunkt 3.02 m ab "
              "Stirnwand");

    EXPECT_EQ(s(datumZeile(QStringLiteral("12.01.24 14:30"), std::nullopt)), "12.01.24 14:30");
    EXPECT_EQ(s(datumZeile(QStringLiteral("12.01.24 14:30"), QStringLiteral("/home/a/Tour 3.tovaro"))),
              "12.01.24 14:30 · Tour 3.tovaro");

    // Empty load: the axles carry their empty loads, taken at half the load space.
    TovaroKern::Fahrzeug f;
    f.laenge = 7200;
    EXPECT_FALSE(achslastenFuer(f, {}).has_value());
    TovaroKern::Achsen a(TovaroKern::Achsen::Art::motorwagen);
    a.vorderachse = -1200, a.hinterachse = 4300;
    a.leerVorne = 4800, a.leerHinten = 3200;
    a.grenzeVorne.technisch = 7500, a.grenzeGesamt.technisch = 18000;
    f.achsen = a;
    const auto leer = achslastenFuer(f, {});
    ASSERT_TRUE(leer.has_value());
    EXPECT_EQ(s(achsZeile(*leer)),
              "✓ vorne 4’800 kg / 7’500 kg · hinten 3’200 kg · gesamt 8’000 kg / 18’000 kg");
    // Overloaded front axle: the other mark.
    a.grenzeVorne.technisch = 4000;
    f.achsen = a;
    EXPECT_TRUE(
        s(achsZeile(*achslastenFuer(f, {}))).starts_with(s(achsMarke(false)) + "vorne 4’800 kg / 4’000 kg"));
    EXPECT_NE(achsMarke(true), achsMarke(false));

    EXPECT_EQ(s(uebersichtTitel(2, 3, "Sattelzug")), "Ladeplan – Fahrzeug 2 von 3: Sattelzug");
    EXPECT_EQ(s(listenTitel(1, 41, 41)), "Ladereihenfolge – Fahrzeug 1: Schritt 41 bis 41");
}

// The plan rounds its figures as the sidebar does (ties to even on the exact value), so the paper and the
// window never show different figures for the same load.
TEST(LadeplanTexte, kennzahlenWieInDerSeitenleiste) {
    struct Fall {
        double volumen, gewichtAnteil;
        std::int64_t belegt;
        double schwerpunktX;
        const char* zeile;
    };
    const Fall faelle[] = {
        {0.125, 0.625, 6125, 3125,
         "9 Stück · Volumen 12 % · Gewicht 800 kg (62 %) · Lademeter 6.12 m · Schwerpunkt 3.12 m ab "
         "Stirnwand"},
        {0.135, 0.375, 6135, 3135,
         "9 Stück · Volumen 14 % · Gewicht 800 kg (38 %) · Lademeter 6.13 m · Schwerpunkt 3.13 m ab "
         "Stirnwand"},
        {0.574, 0.005, 0, 0,
         "9 Stück · Volumen 57 % · Gewicht 800 kg (0 %) · Lademeter 0.00 m · Schwerpunkt 0.00 m ab "
         "Stirnwand"},
    };
    for (const auto& f : faelle) {
        TovaroKern::Kennzahlen kz;
        kz.stueckzahl = 9;
        kz.gewicht = 800;
        kz.volumenAnteil = f.volumen;
        kz.gewichtAnteil = f.gewichtAnteil;
        kz.belegteLaenge = f.belegt;
        kz.schwerpunkt = TovaroKern::Schwerpunkt{f.schwerpunktX, 1200, 400};
        const QString zeile = kennzahlenZeile(kz);
        EXPECT_EQ(s(zeile), f.zeile);
        // Each figure of the sidebar's rows stands in the plan's line as it is.
        const auto zeilen = Seitenleiste::kennzahlZeilen(kz, 2400, nullptr, false);
        for (std::size_t i : {1, 2, 3})
            EXPECT_TRUE(zeile.contains(zeilen[i].text)) << s(zeilen[i].text) << " in " << f.zeile;
        EXPECT_TRUE(zeile.contains(zeilen[4].text.section(u' ', 0, 0))) << s(zeilen[4].text);
    }
}

// The key-figure line counts its pieces in the count's plural form: one piece in the singular in English, and
// "Stück" for every count in German.
using LadeplanKennzahlen = AppTest;

TEST_F(LadeplanKennzahlen, stueckzahlInIhrerMehrzahlform) {
    struct Fall {
        const char* sprache;
        std::int64_t stueck;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"", 0, "0 Stück · Volumen 57 % · Gewicht 3’200 kg (36 %) · Lademeter 6.10 m"},
        {"", 1, "1 Stück · Volumen 57 % · Gewicht 3’200 kg (36 %) · Lademeter 6.10 m"},
        {"", 24, "24 Stück · Volumen 57 % · Gewicht 3’200 kg (36 %) · Lademeter 6.10 m"},
        {"en", 0, "0 pieces · volume 57 % · weight 3’200 kg (36 %) · Loading metres 6.10 m"},
        {"en", 1, "1 piece · volume 57 % · weight 3’200 kg (36 %) · Loading metres 6.10 m"},
        {"en", 24, "24 pieces · volume 57 % · weight 3’200 kg (36 %) · Loading metres 6.10 m"},
    };
    for (const auto& f : faelle) {
        const Sprachwahl sprache{QString::fromLatin1(f.sprache)};
        TovaroKern::Kennzahlen kz;
        kz.stueckzahl = f.stueck;
        kz.volumenAnteil = 0.574;
        kz.gewicht = 3200;
        kz.gewichtAnteil = 0.3555;
        kz.belegteLaenge = 6100;
        EXPECT_EQ(s(kennzahlenZeile(kz)), f.zeile);
    }
}

// The date of the plan is German's abbreviated style whatever the machine's locale, and English's in English.
using LadeplanDatum = AppTest;

TEST_F(LadeplanDatum, abgekuerztInDerSpracheDesProgramms) {
    const QDateTime zeit(QDate(2026, 12, 17), QTime(14, 5));
    const QLocale vorher;
    for (const char* maschine : {"en_US", "fr_FR", "C"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(maschine)));
        {
            const Sprachwahl deutsch{QString()};
            EXPECT_EQ(s(datum(zeit)), "17. Dez. 2026, 14:05") << maschine;
            EXPECT_EQ(s(datum(QDateTime(QDate(2027, 3, 5), QTime(9, 0)))), "5. März 2027, 09:00") << maschine;
        }
        const Sprachwahl englisch(QStringLiteral("en"));
        EXPECT_EQ(s(datum(zeit)), "17 Dec 2026, 14:05") << maschine;
    }
    QLocale::setDefault(vorher);
}

// A pallet's line names its cartons once: the count its type's name ends in gives way to " (n Kartons)", a
// name too long for the column is cut in front of the count, and one carton is singular.
using LadeplanPalettenzeile = AppTest;

TEST_F(LadeplanPalettenzeile, kartonzahlEinmalUndGanz) {
    const Sprachwahl deutsch{QString()};
    struct Fall {
        std::string name;
        std::size_t kartons;
        const char* spalte;
    };
    const Fall faelle[] = {
        {"Karton · Europalette (EPAL 1) (16)", 16, "Karton · Europalette (EPAL 1) (16 Kartons)"},
        {"Karton klein · Europalette (EPAL 1) (16)", 16, "Karton klein · Europalette (EPAL… (16 Kartons)"},
        {"Karton · Rest (4)", 4, "Karton · Rest (4 Kartons)"},
        {"Karton · Rest (1)", 1, "Karton · Rest (1 Karton)"},
        {"Mischpalette 2", 7, "Mischpalette 2 (7 Kartons)"},
        // A count in the name that is not the carton count stays.
        {"Fass (200 l)", 3, "Fass (200 l) (3 Kartons)"},
    };
    for (const auto& f : faelle) {
        TovaroKern::Ergebnis ergebnis;
        TovaroKern::GepacktePalette palette;
        palette.ladeTyp = 0;
        palette.platzierungen.resize(f.kartons);
        ergebnis.paletten = std::vector{palette};
        const TovaroKern::Platzierung erstePalette{{0, 0}, platzierung.quader};
        const auto zeile = reihenfolgeZeile(0, erstePalette, {typ(f.name)}, ergebnis, Masseinheit::cm);
        EXPECT_EQ(s(zeile.mid(6, namenSpalte).trimmed()), f.spalte) << f.name;
        EXPECT_EQ(spalteVon(zeile, QStringLiteral("100 × 80")), masseBeginn) << f.name;
    }
}

/*
 * Holds the conversions between stored values and shown text to tables of exact results: lengths,
 * weights, typed numbers, messages, enum names and colours. The tests that turn numbers into text
 * or back run once per locale. For them the fixture puts a MitLocale in place before the test body
 * and destroys it afterwards, so the process-wide locale settings do not leak into the next test.
 * The remaining tests do not switch the locale and call the functions directly.
 */
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

using namespace TovaroApp;
using TovaroKern::Grund;
using TovaroKern::Verstoss;

namespace {

// Switches the process's C locale (what Qt does from the environment on Unix)
// and Qt's default locale for one test, and back afterwards. A locale the
// system lacks is compiled with localedef into a private folder that LOCPATH
// points to, so the check does not depend on which locales the machine has
// generated.
class MitLocale {
  public:
    // setlocale with a null pointer only queries, and the storage it returns may be overwritten by
    // the next call, so the name is copied into a string before anything is switched.
    explicit MitLocale(const std::string& name) : vorher_(std::setlocale(LC_ALL, nullptr)) {
        if (const char* p = std::getenv("LOCPATH"))
            locpathVorher_ = p;
        // An installed locale is taken as it is. Only when that fails is one generated and the
        // switch tried again, now with LOCPATH pointing at the new folder.
        aktiv_ = std::setlocale(LC_ALL, name.c_str()) != nullptr ||
                 (erzeuge(name) && std::setlocale(LC_ALL, name.c_str()));
        // Qt wants the name without the character set: "de_CH.UTF-8" becomes "de_CH". A name
        // without a dot, such as "C", stays whole because find then returns npos.
        if (aktiv_)
            QLocale::setDefault(QLocale(QString::fromStdString(name.substr(0, name.find('.')))));
    }
    ~MitLocale() {
        // LOCPATH goes back first, so that the setlocale below looks for the former locale where
        // it was found before. A variable that was unset is removed again, not left empty.
        if (locpathVorher_)
            setenv("LOCPATH", locpathVorher_->c_str(), 1);
        else
            unsetenv("LOCPATH");
        std::setlocale(LC_ALL, vorher_.c_str());
        QLocale::setDefault(qtVorher_);
    }
    bool aktiv() const { return aktiv_; }

  private:
    // Compiles the named locale and returns true once LOCPATH leads to it. On failure LOCPATH
    // stays untouched. For "de_DE.UTF-8" the call is localedef -i de_DE -f UTF-8 with the target
    // <folder>/de_DE.UTF-8.
    static bool erzeuge(const std::string& name) {
        if (name == "C")
            return false;
        // Static, so the folder lives until the process ends and every later test under the same
        // locale finds its target there instead of compiling it again.
        static QTemporaryDir ordner;
        const auto punkt = name.find('.');
        const QString quelle = QString::fromStdString(name.substr(0, punkt));
        const QString zeichensatz = punkt == std::string::npos
                                        ? QStringLiteral("UTF-8")
                                        : QString::fromStdString(name.substr(punkt + 1));
        const QString ziel = ordner.filePath(QString::fromStdString(name));
        if (!ordner.isValid() ||
            (!QFileInfo::exists(ziel) &&
             QProcess::execute(QStringLiteral("localedef"),
                               {QStringLiteral("-i"), quelle, QStringLiteral("-f"), zeichensatz, ziel}) != 0))
            return false;
        // LOCPATH names the parent folder, because the C library looks in it for a subfolder
        // called like the locale.
        setenv("LOCPATH", ordner.path().toLocal8Bit().constData(), 1);
        return true;
    }

    std::string vorher_;
    std::optional<std::string> locpathVorher_;
    // Default construction copies Qt's current default locale. This happens before the constructor
    // body runs, so it holds the value from before the switch.
    QLocale qtVorher_;
    bool aktiv_ = false;
};

// Comparing as std::string lets a failed expectation print readable text.
std::string s(const QString& text) {
    return text.toStdString();
}

constexpr auto keine = std::nullopt;

} // namespace

// Every conversion table runs under the C locale, under Swiss German and under
// German; the last has "," as its decimal point, so any use of printf or strtod
// would show up there.
class FormatUnterLocale : public ::testing::TestWithParam<std::string> {
  protected:
    // A locale that can be neither found nor generated skips the test instead of failing it.
    // TearDown still runs then and restores the environment.
    void SetUp() override {
        locale_ = std::make_unique<MitLocale>(GetParam());
        if (!locale_->aktiv())
            GTEST_SKIP() << "locale " << GetParam() << " neither installed nor generated";
        // Without this check a locale that silently kept "." would let the German run pass without
        // testing anything.
        if (GetParam().starts_with("de_DE")) {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale did not take effect";
        }
    }
    void TearDown() override { locale_.reset(); }

  private:
    std::unique_ptr<MitLocale> locale_;
};

// Lengths are stored in whole millimetres. Trailing zeros are dropped, and inches show at most two
// decimals here: 255 / 25.4 = 10.039… gives "10.04". The largest 64-bit value must keep its last
// digit 7, which a detour through double would turn into 8.
TEST_P(FormatUnterLocale, laengeUndMasse) {
    const struct {
        std::int64_t mm;
        Masseinheit einheit;
        const char* text;
    } faelle[] = {
        {0, Masseinheit::cm, "0"},
        {1200, Masseinheit::cm, "120"},
        {1205, Masseinheit::cm, "120.5"},
        {-1200, Masseinheit::cm, "-120"},
        {-1205, Masseinheit::cm, "-120.5"},
        {1234567, Masseinheit::cm, "123456.7"}, // no digit grouping
        {7, Masseinheit::mm, "7"},
        {std::numeric_limits<std::int64_t>::max(), Masseinheit::mm, "9223372036854775807"},
        {254, Masseinheit::in, "10"},
        {255, Masseinheit::in, "10.04"},
        {1000, Masseinheit::in, "39.37"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(s(Format::laenge(f.mm, f.einheit)), f.text) << f.mm;

    const TovaroKern::Quader box{.dx = 1200, .dy = 800, .dz = 1000};
    EXPECT_EQ(s(Format::masse(box, Masseinheit::cm)), "120 × 80 × 100 cm");
    EXPECT_EQ(s(Format::masse(box, Masseinheit::mm)), "1200 × 800 × 1000 mm");
    EXPECT_EQ(s(Format::masse({.dx = 255, .dy = 254, .dz = 1}, Masseinheit::in)), "10.04 × 10 × 0.04 in");
}

// One decimal at most, dropped when it is zero, and thousands set apart by the typographic
// apostrophe: 1234.56 becomes "1’234.6 kg". A weight that rounds to nothing, such as 0.04, reads
// "0 kg".
TEST_P(FormatUnterLocale, kgSchweizerisch) {
    const struct {
        double kg;
        const char* text;
    } faelle[] = {
        {80, "80 kg"},           {7.5, "7.5 kg"},      {0, "0 kg"},      {0.04, "0 kg"},
        {1234.56, "1’234.6 kg"}, {12000, "12’000 kg"}, {0.25, "0.2 kg"}, // a tie goes to the even digit
        {0.35, "0.3 kg"},                                                // 0.35 lies just below the tie
    };
    for (const auto& f : faelle)
        EXPECT_EQ(s(Format::kg(f.kg)), f.text) << f.kg;
}

// Comma and point both serve as the decimal sign, but not together: "1,234.5" is refused rather
// than guessed at. The result is rounded to whole millimetres and must be positive, so 1 inch
// gives 25, while 0.04 mm rounds to 0 and yields nothing.
TEST_P(FormatUnterLocale, liesGetippteLaengen) {
    const struct {
        const char16_t* text;
        Masseinheit einheit;
        std::optional<std::int64_t> mm;
    } faelle[] = {
        {u" \t12,5 ", Masseinheit::cm, 125},
        {u"12.5", Masseinheit::cm, 125},
        {u"1’234", Masseinheit::mm, 1234},
        {u"1'200", Masseinheit::mm, 1200},
        {u"1'234,5", Masseinheit::cm, 12345},
        {u"1e3", Masseinheit::mm, 1000},
        {u"+5", Masseinheit::mm, 5},
        {u"0.05", Masseinheit::cm, 1}, // 0.5 mm rounds away from zero
        {u"1", Masseinheit::in, 25},
        {u"1 234", Masseinheit::mm, keine},
        {u"1,234.5", Masseinheit::mm, keine},
        {u"\n5", Masseinheit::mm, keine}, // only blanks and tabs are trimmed
        {u"5 mm", Masseinheit::mm, keine},
        {u"", Masseinheit::mm, keine},
        {u"  ", Masseinheit::mm, keine},
        {u"inf", Masseinheit::mm, keine},
        {u"nan", Masseinheit::mm, keine},
        {u"0", Masseinheit::cm, keine},
        {u"-5", Masseinheit::cm, keine},
        {u"0.04", Masseinheit::mm, keine}, // rounds to 0 mm
        {u"+-5", Masseinheit::mm, keine},
        {u"1e300", Masseinheit::mm, keine},                             // beyond a signed 64-bit integer
        {u"9223372036854775807", Masseinheit::mm, keine},               // reads as 2^63
        {u"9223372036854774784", Masseinheit::mm, 9223372036854774784}, // the largest double below 2^63
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        EXPECT_EQ(Format::lies(text, f.einheit), f.mm) << s(text);
    }
}

// Unlike a length, a plain number may be 0. Negative values, text left over after the number and
// values too large for a double, such as 1e400, yield nothing.
TEST_P(FormatUnterLocale, zahlGetippt) {
    const struct {
        const char16_t* text;
        std::optional<double> wert;
    } faelle[] = {
        {u"0", 0.0},        {u"3,5", 3.5},     {u" 2.25\t", 2.25}, {u"1e-3", 0.001},
        {u"1’000", 1000.0}, {u"-0.5", keine},  {u"", keine},       {u"nan", keine},
        {u"inf", keine},    {u"1e400", keine}, {u"zwei", keine},   {u"2x", keine},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        EXPECT_EQ(Format::zahl(text), f.wert) << s(text);
    }
}

// Violations carry indices from 0 while the texts count from 1, so index 11 reads "Schritt 12".
// The second argument appears only where it is another step, as in (0, 3), which reads "1 und 4";
// the obstacle's index does not. The load 11500.25 is a tie and goes to the even digit,
// "11’500.2".
TEST_P(FormatUnterLocale, verstossTexteZaehlenSchritteAbEins) {
    using G = TovaroKern::Achslasten::Groesse;
    const struct {
        Verstoss v;
        const char* text;
    } faelle[] = {
        {Verstoss::ausserhalb(0), "Schritt 1 ragt aus dem Laderaum"},
        {Verstoss::ueberschneidung(0, 3), "Schritte 1 und 4 überschneiden sich"},
        {Verstoss::ueberschneidetHindernis(4, 1), "Schritt 5 liegt in einem Radkasten"},
        {Verstoss::ausrichtung(1), "Schritt 2 ist unzulässig gedreht"},
        {Verstoss::auflage(2), "Schritt 3 liegt zu wenig auf"},
        {Verstoss::aufNichtStapelbar(5, 2), "Schritt 6 steht auf dem nicht stapelbaren Schritt 3"},
        {Verstoss::auflast(2, 1234.56), "Schritt 3 trägt zu viel (1’234.6 kg)"},
        {Verstoss::nutzlast(9500), "Nutzlast überschritten (9’500 kg)"},
        {Verstoss::nurBoden(9), "Schritt 10 muss auf dem Boden stehen"},
        {Verstoss::tuer(0), "Schritt 1 passt nicht durch die Tür"},
        {Verstoss::versperrt(1, -1), "Schritt 2 ist an seiner Abladestelle versperrt"},
        {Verstoss::nichtLadbar(11, 3), "Schritt 12 lässt sich in dieser Reihenfolge nicht einladen"},
        {Verstoss::achslast(G::hinten, 11500.25), "Achslast ausserhalb der Grenzen (11’500.2 kg)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(s(Format::verstoss(f.v)), f.text);
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatUnterLocale, ::testing::Values("C", "de_CH.UTF-8", "de_DE.UTF-8"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "de_CH.UTF-8" is cut to "de_CH". The parts before the dot
                             // must therefore differ between the locales.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             return name;
                         });

TEST(Format, grundTexte) {
    const struct {
        Grund grund;
        const char* text;
    } faelle[] = {
        {Grund::zuGross, "zu gross für jedes Fahrzeug"},
        {Grund::zuSchwer, "schwerer als die Nutzlast"},
        {Grund::passtNichtDurchTuer, "passt nicht durch die Tür"},
        {Grund::nurBodenZuGross, "Bodenfläche reicht nicht"},
        {Grund::keinFahrzeugMehr, "kein Fahrzeug mehr verfügbar"},
        {Grund::regeln, "Regeln lassen keinen Platz"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(s(Format::grund(f.grund)), f.text);
}

// The largest of the four bounds is named, and on a tie the earlier one: {2, 2, 1, 0} gives the
// volume, {1, 3, 3, 0} the weight. When all are 0 there is none to name.
TEST(Format, schrankeNenntDieMassgebende) {
    using TovaroKern::Schranke;
    const struct {
        Schranke schranke;
        const char* text;
    } faelle[] = {
        {Schranke{}, "keine"},
        {Schranke{2, 2, 1, 0}, "Volumen"},
        {Schranke{1, 3, 3, 0}, "Gewicht"},
        {Schranke{0, 0, 4, 1}, "Bodenfläche"},
        {Schranke{1, 0, 0, 2}, "grosse Stücke"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(s(Format::schranke(f.schranke)), f.text);
}

// The names are matched exactly, including their case. The loop over all units checks that each
// one's own text leads back to it, which also covers a unit added later.
TEST(Format, einheitenUndModiUeberIhrenText) {
    EXPECT_EQ(einheitAusText(u"cm"), Masseinheit::cm);
    EXPECT_EQ(einheitAusText(u"mm"), Masseinheit::mm);
    EXPECT_EQ(einheitAusText(u"in"), Masseinheit::in);
    EXPECT_EQ(einheitAusText(u"CM"), keine);
    EXPECT_EQ(einheitAusText(u""), keine);
    EXPECT_EQ(farbmodusAusText(u"abladestelle"), Farbmodus::abladestelle);
    EXPECT_EQ(farbmodusAusText(u"Typ"), keine);
    for (const auto e : TovaroKern::alleFaelle<Masseinheit>())
        EXPECT_EQ(einheitAusText(text(e)), e);
    EXPECT_EQ(s(text(Farbmodus::typ)), "typ");
    EXPECT_EQ(mmProEinheit(Masseinheit::in), 25.4);
}

TEST(Farbe, ausSechsHexZiffern) {
    const QColor erwartet = QColor::fromRgbF(0x42 / 255.0f, 0x85 / 255.0f, 0xdb / 255.0f);
    for (const char16_t* text : {u"#4285db", u"4285DB", u"  #4285DB\t", u"4285dB"}) {
        const auto farbe = farbeAusHex(QString::fromUtf16(text));
        ASSERT_TRUE(farbe) << s(QString::fromUtf16(text));
        EXPECT_EQ(*farbe, erwartet);
        EXPECT_EQ(farbe->alphaF(), 1.0f);
    }
    EXPECT_EQ(farbeAusHex(u"#000000"), QColor::fromRgbF(0, 0, 0));
    EXPECT_EQ(farbeAusHex(u"FFFFFF"), QColor::fromRgbF(1, 1, 1));
    // Several of these are six characters long and would pass a lenient number parser: "+42850"
    // and "-42850" by their sign, "0x4285" by its prefix. The last one starts with a full-width
    // digit, which counts as a digit in Unicode but not as a hex digit here.
    for (const char16_t* text : {u"#4285D", u"#4285DBB", u"", u"#", u"##4285db", u"4285dg", u"+42850",
                                 u"-42850", u"0x4285", u"42 85d", u"４285db"})
        EXPECT_EQ(farbeAusHex(QString::fromUtf16(text)), keine) << s(QString::fromUtf16(text));
}

// Stops count from 1 and wrap around after six colours: stop 7 gives (7 - 1) % 6 = 0, the first
// colour again. Anything below 1 also gets the first colour, and the smallest 64-bit value must
// not overflow when 1 is subtracted.
TEST(Farbpalette, stellenUndTypen) {
    const auto& stellen = Farbpalette::stellen();
    for (const std::int64_t stelle : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-3},
                                      std::int64_t{0}, std::int64_t{1}, std::int64_t{7}})
        EXPECT_EQ(Farbpalette::stelle(stelle), stellen[0]) << stelle;
    EXPECT_EQ(Farbpalette::stelle(2), stellen[1]);
    EXPECT_EQ(Farbpalette::stelle(6), stellen[5]);
    EXPECT_EQ(Farbpalette::stelle(std::numeric_limits<std::int64_t>::max()), stellen[(INT64_MAX - 1) % 6]);
    EXPECT_EQ(Farbpalette::typen()[0], QColor::fromRgbF(0.26f, 0.52f, 0.86f));
    EXPECT_EQ(Farbpalette::stellen()[5], QColor::fromRgbF(0.45f, 0.45f, 0.45f));

    // Fourteen types are more than the type colours in the table, so index 13 wraps around to 13 %
    // 12 = 1. A readable colour of the type's own comes before the table.
    std::vector<TovaroKern::Pakettyp> typen(14);
    typen[0].farbe = "#ff0000";
    typen[1].farbe = "rot"; // unreadable: the table colour
    typen[13].abladestelle = 3;
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::typ, 0, typen), QColor::fromRgbF(1, 0, 0));
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::typ, 1, typen), Farbpalette::typen()[1]);
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::typ, 13, typen), Farbpalette::typen()[1]);
    // An index outside the list gives a neutral grey when colouring by type, but the first stop's
    // colour when colouring by stop, as the last line shows for 99.
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::typ, 14, typen), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::typ, -1, typen), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::abladestelle, 0, typen), stellen[0]);
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::abladestelle, 13, typen), stellen[2]);
    EXPECT_EQ(Farbpalette::stueck(Farbmodus::abladestelle, 99, typen), stellen[0]);
}

// The shared number text of the editors (whole values without a decimal point, others in their shortest
// form that reads back equal) as a table including the edges, the fixed-decimal form of the views, and the
// two QML singletons Format and Farbpalette.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "QmlErzeugen.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TovaroApp;

TEST(FormatZahlTextTest, tabelle) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double zweiHoch53 = 9007199254740992.0;
    const double zweiHoch63 = 9223372036854775808.0;
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {12, "12"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-12.75, "-12.75"},
        {0.30000000000000004, "0.30000000000000004"},
        {1e-7, "1e-07"},
        {-0.0, "0"},
        // 2^53 + 1 is no double: the literal is 2^53, a whole value written in full.
        {zweiHoch53 + 1, "9007199254740992"},
        {zweiHoch53 + 2, "9007199254740994"},
        // The largest double below 2^63 still fits a 64-bit whole number; 2^63 and beyond do not and are
        // written in their shortest form that reads back equal: all digits while they are shorter, else with
        // an exponent.
        {std::nextafter(zweiHoch63, 0.0), "9223372036854774784"},
        {zweiHoch63, "9223372036854775808"},
        {-zweiHoch63, "-9223372036854775808"},
        {1e21, "1e+21"},
        {-1.5e300, "-1.5e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = Format::zahlText(f.wert);
        EXPECT_EQ(text.toStdString(), f.text);
        // What the editors show, their number reading takes back as the same value (not below 0 or finite:
        // refused).
        if (std::isfinite(f.wert) && f.wert >= 0) {
            EXPECT_EQ(Format::zahl(text), f.wert);
        } else if (!std::isfinite(f.wert)) {
            EXPECT_FALSE(Format::zahl(text));
        }
    }
}

TEST(FormatZahlTextTest, festeNachkommastellen) {
    EXPECT_EQ(Format::fest(0.6449, 0), "1");
    EXPECT_EQ(Format::fest(64.5, 0), "64"); // ties to even, as printf
    EXPECT_EQ(Format::fest(1.005, 2), "1.00");
    EXPECT_EQ(Format::fest(12.3456, 2), "12.35");
    EXPECT_EQ(Format::fest(0, 0, true), "+0");
    EXPECT_EQ(Format::fest(12, 0, true), "+12");
    EXPECT_EQ(Format::fest(-40, 0, true), "-40");
    EXPECT_EQ(Format::fest(std::numeric_limits<double>::infinity(), 1), "inf");
}

namespace {

constexpr char helferQml[] = R"(
import QtQml
import Tovaro

QtObject {
    property Arbeitsstand stand
    function texte() {
        return [Format.zahlText(2.5), Format.zahlText(12), Format.laenge(1205, "cm"), Format.kg(1234.5),
                Format.lies("12,5", "mm"), Format.lies("x", "cm") === undefined, Format.zahl("-5") === undefined,
                Format.fest(0.641, 2), Format.grund("zuSchwer"), Format.schranke(stand.schranke),
                Format.masse(1200, 800, 1000, "cm")]
    }
    function farben() {
        return [Farbpalette.typen.length, Farbpalette.stellen.length, Farbpalette.typ(13, undefined),
                Farbpalette.typ(0, "#ff0000"), Farbpalette.farbe("zz") === undefined, Farbpalette.stelle(7)]
    }
}
)";

} // namespace

using FormatQml = AppTest;

TEST_F(FormatQml, singletons) {
    auto stand = testArbeitsstand();
    auto engine = qmlEngine();
    std::unique_ptr<QObject> objekt(qmlErzeugen(*engine, helferQml, stand.get()));
    ASSERT_NE(objekt, nullptr);

    QVariant texte, farben;
    QMetaObject::invokeMethod(objekt.get(), "texte", Q_RETURN_ARG(QVariant, texte));
    QMetaObject::invokeMethod(objekt.get(), "farben", Q_RETURN_ARG(QVariant, farben));
    const QVariantList t = texte.toList();
    ASSERT_EQ(t.size(), 11);
    EXPECT_EQ(t[0].toString(), "2.5");
    EXPECT_EQ(t[1].toString(), "12");
    EXPECT_EQ(t[2].toString(), "120.5");
    EXPECT_EQ(t[3].toString(), Format::kg(1234.5));
    EXPECT_EQ(t[4].toLongLong(), 13);
    EXPECT_TRUE(t[5].toBool());
    EXPECT_TRUE(t[6].toBool());
    EXPECT_EQ(t[7].toString(), "0.64");
    EXPECT_EQ(t[8].toString(), Format::grund(TovaroKern::Grund::zuSchwer));
    EXPECT_EQ(t[9].toString(), "keine");
    EXPECT_EQ(t[10].toString(), QStringLiteral("120 × 80 × 100 cm"));

    const QVariantList f = farben.toList();
    ASSERT_EQ(f.size(), 6);
    EXPECT_EQ(f[0].toInt(), 12);
    EXPECT_EQ(f[1].toInt(), 6);
    EXPECT_EQ(f[2].value<QColor>(), Farbpalette::typen()[1]);
    EXPECT_EQ(f[3].value<QColor>(), QColor::fromRgbF(1, 0, 0));
    EXPECT_TRUE(f[4].toBool());
    EXPECT_EQ(f[5].value<QColor>(), Farbpalette::stellen()[0]);
}

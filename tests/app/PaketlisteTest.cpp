// The package list without a window: the entry form's checks and messages, the editor's readers, the texts of
// the rows, header and summary, and the form object against a workspace.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Ansichten/Paketliste/Paketeingabe.hpp"
#include "TovaroApp/Ansichten/Paketliste/Paketformular.hpp"
#include "TovaroApp/Ansichten/Paketliste/Typtexte.hpp"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

using namespace TovaroApp;
using TovaroApp::Masseinheit;

namespace {

// Runs typed texts through the readers of Paketeingabe and compares the resulting type or message,
// checks the strings Typtexte builds, and drives a Paketformular against a real workspace. The
// readers and text functions are called directly with a unit and values, so those tests need
// neither a window nor a workspace. Only the last test keeps state between steps: its workspace
// and form carry over from a refused entry to an accepted one and then to one the workspace turns
// down, so its steps depend on their order. The messages are compared word for word, so a change
// of wording in the form has to be made here too.
const QString laengeFehler = QStringLiteral("Länge, Breite und Höhe als Zahl grösser 0 eingeben.");
const QString gewichtFehler = QStringLiteral("Gewicht als Zahl eingeben.");
const QString anzahlFehler = QStringLiteral("Anzahl zwischen 1 und 10 000 eingeben.");

// The defaults let a case name only what it tests: a blank weight is accepted as 0 kg and a count
// of "1" is valid, so a form given only three good sizes passes. The name is left untouched.
Paketeingabe::Formular formular(QString laenge, QString breite, QString hoehe, QString gewicht = {},
                                QString anzahl = QStringLiteral("1")) {
    Paketeingabe::Formular f;
    f.laenge = std::move(laenge);
    f.breite = std::move(breite);
    f.hoehe = std::move(hoehe);
    f.gewicht = std::move(gewicht);
    f.anzahl = std::move(anzahl);
    return f;
}

// Comparing std::string instead of QString makes a failed check print readable UTF-8 text.
std::string s(const QString& text) {
    return text.toStdString();
}

} // namespace

// One entry per case: the form, the unit, and either the sizes, weight and count of the new type or the
// message.
TEST(Paketeingabe, formularPrueftInDerReihenfolgeUndMeldetDenErstenFehler) {
    // `masse` decides which half of the entry counts. When it is empty, only `fehler` is compared,
    // and the 0 and 1 in such entries merely fill the positions before it. When it is set, sizes,
    // weight and count are compared and `fehler` is ignored.
    struct Fall {
        const char* was;
        Paketeingabe::Formular form;
        Masseinheit einheit;
        std::optional<TovaroKern::Masse> masse; // none: refused with `fehler`
        double gewicht = 0;
        std::int64_t anzahl = 1;
        QString fehler = {};
    };
    using M = TovaroKern::Masse;
    // Sizes are expected in whole millimetres, rounded: 12.5 mm gives 13, 0.5 in is 12.7 mm and
    // gives 13, 1 in is 25.4 mm and gives 25. The zero check applies to the rounded value, so 0.4
    // mm becomes 0 and is refused. At the upper end 10000.1 cm is 100001 mm, one past the bound.
    const Fall faelle[] = {
        {"comma, plain, apostrophe in mm", formular("12,5", "80", "1'200"), Masseinheit::mm, M{13, 80, 1200}},
        {"right quotation mark in mm", formular("1’234", "1", "1"), Masseinheit::mm, M{1234, 1, 1}},
        {"cm", formular("12,5", " 80 ", "\t100"), Masseinheit::cm, M{125, 800, 1000}},
        {"in", formular("10", "0.5", "1"), Masseinheit::in, M{254, 13, 25}},
        {"rounds below 1 mm", formular("0,4", "80", "80"), Masseinheit::mm, {}, 0, 1, laengeFehler},
        {"blank length", formular("", "80", "80", "5", "2"), Masseinheit::cm, {}, 0, 1, laengeFehler},
        {"bad width", formular("80", "x", "80"), Masseinheit::cm, {}, 0, 1, laengeFehler},
        {"zero height", formular("80", "80", "0"), Masseinheit::cm, {}, 0, 1, laengeFehler},
        {"negative height", formular("80", "80", "-5"), Masseinheit::cm, {}, 0, 1, laengeFehler},
        {"100 m is the longest length", formular("100000", "1", "1"), Masseinheit::mm, M{100000, 1, 1}},
        {"beyond 100 m", formular("100001", "1", "1"), Masseinheit::mm, {}, 0, 1, laengeFehler},
        {"beyond 100 m in cm", formular("1", "10000.1", "1"), Masseinheit::cm, {}, 0, 1, laengeFehler},
        {"beyond 64 bits", formular("1", "1", "1e300"), Masseinheit::mm, {}, 0, 1, laengeFehler},
        {"bad length wins over bad weight",
         formular("x", "80", "80", "-1", "0"),
         Masseinheit::cm,
         {},
         0,
         1,
         laengeFehler},
        {"blank weight is 0 kg", formular("1", "1", "1", ""), Masseinheit::mm, M{1, 1, 1}, 0},
        {"weight of blanks is 0 kg", formular("1", "1", "1", " \t "), Masseinheit::mm, M{1, 1, 1}, 0},
        {"weight 0", formular("1", "1", "1", "0"), Masseinheit::mm, M{1, 1, 1}, 0},
        {"weight with comma", formular("1", "1", "1", "2,5"), Masseinheit::mm, M{1, 1, 1}, 2.5},
        {"negative weight", formular("1", "1", "1", "-1"), Masseinheit::mm, {}, 0, 1, gewichtFehler},
        {"weight not a number", formular("1", "1", "1", "schwer"), Masseinheit::mm, {}, 0, 1, gewichtFehler},
        {"heaviest weight", formular("1", "1", "1", "1e9"), Masseinheit::mm, M{1, 1, 1}, 1e9},
        {"beyond the heaviest weight",
         formular("1", "1", "1", "1000000001"),
         Masseinheit::mm,
         {},
         0,
         1,
         gewichtFehler},
        {"bad weight wins over bad count",
         formular("1", "1", "1", "-1", "0"),
         Masseinheit::mm,
         {},
         0,
         1,
         gewichtFehler},
        {"count with blanks", formular("1", "1", "1", "", " 3 "), Masseinheit::mm, M{1, 1, 1}, 0, 3},
        {"count with tabs", formular("1", "1", "1", "", "\t7\t"), Masseinheit::mm, M{1, 1, 1}, 0, 7},
        {"count with plus", formular("1", "1", "1", "", "+5"), Masseinheit::mm, M{1, 1, 1}, 0, 5},
        {"largest count", formular("1", "1", "1", "", "10000"), Masseinheit::mm, M{1, 1, 1}, 0, 10000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // The last argument only shows in the name made up for a blank one, which this loop does
        // not compare, so 0 will do.
        const auto ergebnis = Paketeingabe::neuerTyp(f.form, f.einheit, 0);
        if (!f.masse) {
            // The check has to come before std::get, which throws if the variant holds the other
            // alternative.
            ASSERT_TRUE(std::holds_alternative<QString>(ergebnis));
            EXPECT_EQ(s(std::get<QString>(ergebnis)), s(f.fehler));
            continue;
        }
        // The streamed text is evaluated only when the assertion fails, so std::get<QString> is
        // not reached while the variant holds a type.
        ASSERT_TRUE(std::holds_alternative<TovaroKern::Pakettyp>(ergebnis)) << s(std::get<QString>(ergebnis));
        const auto& typ = std::get<TovaroKern::Pakettyp>(ergebnis);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((TovaroKern::Masse{typ.laenge, typ.breite, typ.hoehe}), *f.masse);
        EXPECT_EQ(typ.gewicht, f.gewicht);
        EXPECT_EQ(typ.anzahl, f.anzahl);
    }

    // Every count that is not a plain whole number from 1 to 10 000 takes the count message.
    for (const char* anzahl : {"10001", "1.0", "0", "-2", "+-2", "+", "-", "", "   ", "1'000", "1 000", "1e3",
                               "0x10", "٣", "99999999999999999999", "-99999999999999999999"}) {
        SCOPED_TRACE(anzahl);
        // Sizes and weight are valid here because the count is checked last; a fault in either
        // would hide the count message. The list goes through fromUtf8 since it holds a non-ASCII
        // digit, which is refused although Unicode classes it as a digit. The two 20-digit entries
        // lie outside 64 bits on either side.
        const auto ergebnis = Paketeingabe::neuerTyp(formular("1", "1", "1", "", QString::fromUtf8(anzahl)),
                                                     Masseinheit::mm, 0);
        ASSERT_TRUE(std::holds_alternative<QString>(ergebnis));
        EXPECT_EQ(s(std::get<QString>(ergebnis)), s(anzahlFehler));
    }
}

TEST(Paketeingabe, neuerTypTraegtNameUndVorgaben) {
    auto form = formular("120", "80", "100", "25", "4");
    form.name = QStringLiteral(" \t ");
    // With two types already there, a name of blanks only becomes "Paket 3": the number is the
    // passed count plus one.
    const auto a = std::get<TovaroKern::Pakettyp>(Paketeingabe::neuerTyp(form, Masseinheit::cm, 2));
    EXPECT_EQ(a.name, "Paket 3");
    EXPECT_EQ(a.drehung, TovaroKern::Drehung::hochachse);
    EXPECT_TRUE(a.stapelbar);
    EXPECT_FALSE(a.maxAuflast.has_value());
    EXPECT_FALSE(a.nurBoden);
    EXPECT_EQ(a.abladestelle, 1);
    EXPECT_FALSE(a.palettieren);
    EXPECT_FALSE(a.farbe.has_value());

    form.name = QStringLiteral(" Kiste groß ");
    const auto b = std::get<TovaroKern::Pakettyp>(Paketeingabe::neuerTyp(form, Masseinheit::cm, 0));
    // Blanks decide only whether a name counts as empty; a name with other characters keeps its
    // outer blanks.
    EXPECT_EQ(b.name, " Kiste groß ");
    // The same form read twice gives two ids, so equal entries stay separate types.
    EXPECT_NE(a.id, b.id);
}

// The editor's number fields: a blank weight is refused there (the form reads it as 0 kg), a blank maximum
// load removes the limit, and the model's bounds hold as in the form.
TEST(Paketeingabe, editorLeserHaltenDieGrenzen) {
    EXPECT_EQ(Paketeingabe::laenge(u"12,50", Masseinheit::cm), 125);
    EXPECT_EQ(Paketeingabe::laenge(u"10000", Masseinheit::cm), 100000);
    EXPECT_EQ(Paketeingabe::laenge(u"100001", Masseinheit::mm), std::nullopt);
    // The bound applies after rounding: 3937.01 in is 100000.054 mm and rounds to the permitted
    // 100000, while 3937.03 in is 100000.562 mm and rounds to 100001.
    EXPECT_EQ(Paketeingabe::laenge(u"3937.01", Masseinheit::in), 100000);
    EXPECT_EQ(Paketeingabe::laenge(u"3937.03", Masseinheit::in), std::nullopt);

    EXPECT_EQ(Paketeingabe::gewicht(u"0"), 0);
    EXPECT_EQ(Paketeingabe::gewicht(u""), std::nullopt);
    EXPECT_EQ(Paketeingabe::gewicht(u"-0.5"), std::nullopt);
    EXPECT_EQ(Paketeingabe::gewicht(u"1e9"), 1e9);
    EXPECT_EQ(Paketeingabe::gewicht(u"1.5e9"), std::nullopt);
    EXPECT_EQ(Paketeingabe::gewicht(u"inf"), std::nullopt);

    EXPECT_EQ(Paketeingabe::anzahl(u"0"), std::nullopt);
    EXPECT_EQ(Paketeingabe::anzahl(u"10000"), 10000);

    using Auflast = std::optional<std::optional<double>>;
    // The outer optional says whether the text could be read, the inner one whether there is a
    // limit. A full outer with an empty inner means "no limit"; an empty outer means "refused".
    // Mixing them up would turn a typing error into a removed limit.
    EXPECT_EQ(Paketeingabe::auflast(u""), Auflast(std::optional<double>()));
    EXPECT_EQ(Paketeingabe::auflast(u" \t"), Auflast(std::optional<double>()));
    EXPECT_EQ(Paketeingabe::auflast(u"0"), Auflast(0.0));
    EXPECT_EQ(Paketeingabe::auflast(u"250,5"), Auflast(250.5));
    EXPECT_EQ(Paketeingabe::auflast(u"-1"), Auflast());
    EXPECT_EQ(Paketeingabe::auflast(u"2e9"), Auflast());
}

TEST(Typtexte, zeileKopfUndSumme) {
    // Under a German default locale the volume still takes a point.
    const QLocale vorher;
    // The default locale is shared by the whole process, so the old one is put back at the end.
    // Only EXPECT checks stand in between, as a failing ASSERT would return before that.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto typ = kiste("Palette", 4);
    typ.laenge = 1200;
    typ.breite = 800;
    typ.hoehe = 1000;
    typ.gewicht = 25;
    EXPECT_EQ(s(Typtexte::masseUndGewicht(typ, Masseinheit::cm)), "120 × 80 × 100 cm · 25 kg");
    // Inches keep two decimals even when the last is zero: 800 / 25.4 is 31.496 and shows as
    // 31.50, whereas whole centimetres show none.
    EXPECT_EQ(s(Typtexte::masseUndGewicht(typ, Masseinheit::in)), "47.24 × 31.50 × 39.37 in · 25 kg");
    EXPECT_EQ(s(Typtexte::anzahl(typ.anzahl)), "× 4");

    EXPECT_EQ(s(Typtexte::kopf(0, 0)), "0 · 0");
    EXPECT_EQ(s(Typtexte::kopf(3, 42)), "3 · 42");
    EXPECT_EQ(s(Typtexte::kopfVorgelesen(3, 42)), "3 Typen, 42 Stück");
    EXPECT_EQ(s(Typtexte::summe(0, 0)), "0.0 m³ · 0 kg");
    // The volume is rounded to exactly one decimal, so 12.46 gives 12.5 and 3 gives 3.0. The
    // weight shows decimals only if it has them and groups thousands with a right quotation mark.
    EXPECT_EQ(s(Typtexte::summe(12.46, 850)), "12.5 m³ · 850 kg");
    EXPECT_EQ(s(Typtexte::summe(3, 1234.5)), "3.0 m³ · 1’234.5 kg");
    EXPECT_EQ(s(Typtexte::abladestelle(15)), "Abladestelle 15");

    QLocale::setDefault(vorher);
}

// The form object against a workspace: a refused entry keeps every text and adds nothing; an accepted one
// appends, selects, clears and asks for the name field's focus.
TEST(Paketformular, fuegtHinzuWaehltAusUndLeertDasFormular) {
    // Declared before the form, the workspace is destroyed after it, so the pointer handed to
    // setzeStand stays valid for the form's whole life.
    auto stand = testArbeitsstand();
    stand->setzeEinheit(Masseinheit::cm);
    Paketformular form;
    form.setzeStand(stand.get());
    // Listening starts before the first attempt, so the count of 1 further down also proves that
    // the refused entry sent no signal.
    QSignalSpy hinzugefuegt(&form, &Paketformular::hinzugefuegt);

    form.setzeName(QStringLiteral("Kiste"));
    form.setzeLaenge(QStringLiteral("120"));
    form.setzeBreite(QStringLiteral("80"));
    form.setzeHoehe(QStringLiteral(""));
    // Height and weight are both bad, yet the size message is expected, since sizes are checked
    // first.
    form.setzeGewicht(QStringLiteral("-3"));
    form.hinzufuegen();
    EXPECT_EQ(s(form.fehler()), s(laengeFehler));
    EXPECT_TRUE(stand->projekt().typen.empty());
    EXPECT_FALSE(stand->geaendert());
    EXPECT_EQ(s(form.name()), "Kiste");
    EXPECT_EQ(s(form.breite()), "80");
    EXPECT_EQ(s(form.gewicht()), "-3");

    // Typed in cm, added in mm: read as millimetres.
    form.setzeHoehe(QStringLiteral("100"));
    form.setzeGewicht(QStringLiteral("25"));
    form.setzeAnzahl(QStringLiteral(" 3 "));
    // The form holds plain texts and takes the unit when it adds, so "120" becomes 120 mm here and
    // not 1200.
    stand->setzeEinheit(Masseinheit::mm);
    form.hinzufuegen();
    ASSERT_EQ(stand->projekt().typen.size(), 1u);
    // A copy, because more types are added below and a reference into the list could be left
    // dangling, while the id is still needed for the last selection check.
    const auto typ = stand->projekt().typen.back();
    EXPECT_EQ(typ.name, "Kiste");
    EXPECT_EQ((TovaroKern::Masse{typ.laenge, typ.breite, typ.hoehe}), (TovaroKern::Masse{120, 80, 100}));
    EXPECT_EQ(typ.anzahl, 3);
    EXPECT_EQ(stand->gewaehlterTyp(), typ.id);
    EXPECT_TRUE(form.fehler().isEmpty());
    for (const QString& leer : {form.name(), form.laenge(), form.breite(), form.hoehe(), form.gewicht()})
        EXPECT_TRUE(leer.isEmpty()) << s(leer);
    // The count returns to "1" rather than to blank, which would be refused on the next entry.
    EXPECT_EQ(s(form.anzahl()), "1");
    EXPECT_EQ(hinzugefuegt.count(), 1);

    // The workspace refuses a type that would take the project beyond its piece bound: the texts stay, the
    // selection too, and the workspace's message explains.
    stand->typHinzufuegen(kiste("Viele", TovaroKern::Grenzen::maxStuecke - 3));
    // The project now holds 3 + (maxStuecke - 3) pieces, exactly the bound. The entry itself is
    // valid, so the refusal of its 2 pieces can come only from the workspace.
    form.setzeLaenge(QStringLiteral("1"));
    form.setzeBreite(QStringLiteral("1"));
    form.setzeHoehe(QStringLiteral("1"));
    form.setzeAnzahl(QStringLiteral("2"));
    form.hinzufuegen();
    EXPECT_EQ(stand->projekt().typen.size(), 2u);
    EXPECT_TRUE(stand->meldung().has_value());
    // Adding "Viele" directly on the workspace did not select it, so the first type is still the
    // selected one.
    EXPECT_EQ(stand->gewaehlterTyp(), typ.id);
    EXPECT_EQ(s(form.laenge()), "1");
    EXPECT_EQ(s(form.anzahl()), "2");
    EXPECT_EQ(hinzugefuegt.count(), 1);
}

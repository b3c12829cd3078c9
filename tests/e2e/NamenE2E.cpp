#include "GesamtE2EHilfe.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <utility>

// Names longer than a line of the window, brought in by a CSV import and by a document, edited in the name
// fields of the type and vehicle editors as a user edits them: each field edits the whole stored name, so a
// letter typed at the end and the first character deleted change only that, and the saved document holds the
// result. A name of megabytes shows as a line, read only, and "Ersetzen" empties the field for the typing
// that replaces it: the name is lost only to what is typed, never to a click. A name pasted too long for a
// field to lay out, or cut back below that, shows in the form a fresh selection gives it once the field is
// left.

namespace {

// 592 letters and "ENDE-XYZ": 600 characters.
const std::string sechshundert = std::string(592, 'a') + "ENDE-XYZ";
// 80 parcels (each outside the basic plane, two UTF-16 units) and "ENDE-EMOJI".
const std::string ausserhalb = [] {
    std::string t;
    for (int i = 0; i < 80; ++i)
        t += "📦";
    return t + "ENDE-EMOJI";
}();
// A name of a megabyte, as a CSV cell with a quote left open takes in the rest of a file.
const std::string megabyte = std::string(1'000'000, 'm') + "ENDE-MB";

// The name without its first character (of one to four bytes of UTF-8).
std::string ohneErstes(const std::string& name) {
    std::size_t n = 1;
    while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
        ++n;
    return name.substr(n);
}

class NamenE2E : public GesamtE2E {
  protected:
    QString datei(const char* name) const { return QDir(ordner.path()).filePath(QString::fromLatin1(name)); }

    // A CSV file of these rows under a header of the name and three measures, imported as a user imports it.
    void importiere(const std::string& zeilen) {
        {
            QFile csv(datei("import.csv"));
            ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
            csv.write(QByteArray::fromStdString("Bezeichnung;Länge;Breite;Höhe\n" + zeilen));
        }
        taste(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(warte(
            [&] { return element("csv-uebernehmen") && element("csv-uebernehmen")->isVisible(); }, 10000));
        taste(Qt::Key_Return, Qt::NoModifier);
        ASSERT_TRUE(warte([&] { return befehl("meldung")->property("opened").toBool(); }));
        taste(Qt::Key_Return, Qt::NoModifier);
        ASSERT_TRUE(warte([&] { return !befehl("meldung")->property("visible").toBool(); }));
    }

    // Ctrl+S writes the test folder's document; read back.
    TovaroKern::Projekt gesichert() {
        taste(Qt::Key_S);
        QFile f(datei("klicktest.tovaro"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return TovaroKern::Projekt::lesen(f.readAll().toStdString());
    }

    // In the name field `kennung`, which shows `name` whole: End and a letter append it, Home and Delete take
    // off the first character and nothing else; `gespeichert` reads the stored name after each key. Gives the
    // name now stored.
    std::string bearbeite(const char* kennung, const std::string& name,
                          const std::function<const std::string&()>& gespeichert) {
        QQuickItem* feld = element(kennung);
        EXPECT_NE(feld, nullptr) << kennung;
        if (feld == nullptr)
            return {};
        EXPECT_EQ(feld->property("text").toString(), QString::fromStdString(name));
        EXPECT_FALSE(feld->property("readOnly").toBool());
        klicke(*feld);
        EXPECT_TRUE(feld->hasActiveFocus());
        taste(Qt::Key_End, Qt::NoModifier);
        QTest::keyClick(fenster(), 'x');
        EXPECT_EQ(gespeichert(), name + "x");
        taste(Qt::Key_Home, Qt::NoModifier);
        taste(Qt::Key_Delete, Qt::NoModifier);
        const std::string erwartet = ohneErstes(name) + "x";
        EXPECT_EQ(gespeichert(), erwartet);
        EXPECT_EQ(feld->property("text").toString(), QString::fromStdString(erwartet));
        return erwartet;
    }

    // The field `kennung` shows a name of megabytes as a line, read only: a letter typed into it changes
    // nothing, and "Ersetzen" empties the field, not the name, and gives it the focus, whose typing is then
    // stored as typed. Gives the name now stored.
    std::string ersetze(const char* kennung, const std::function<const std::string&()>& gespeichert) {
        QQuickItem* feld = element(kennung);
        EXPECT_NE(feld, nullptr) << kennung;
        if (feld == nullptr)
            return {};
        EXPECT_TRUE(feld->property("readOnly").toBool());
        EXPECT_LE(feld->property("text").toString().size(), 150);
        const std::string vorher = gespeichert();
        klicke(*feld);
        QTest::keyClick(fenster(), 'q');
        EXPECT_TRUE(gespeichert() == vorher);
        bild("nur-lesen");
        taste(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_FALSE(feld->hasActiveFocus());
        klicke((std::string(kennung) + "-ersetzen").c_str());
        EXPECT_TRUE(gespeichert() == vorher);
        EXPECT_EQ(feld->property("text").toString(), QString());
        EXPECT_TRUE(feld->hasActiveFocus());
        EXPECT_FALSE(feld->property("readOnly").toBool());
        QTest::keyClick(fenster(), 'N');
        EXPECT_EQ(gespeichert(), "N");
        for (const char c : {'e', 'u'})
            QTest::keyClick(fenster(), c);
        // An ellipsis typed is kept: the key of a layout that has one.
        QTest::sendKeyEvent(QTest::Click, fenster(), Qt::Key_unknown, QStringLiteral("…"), Qt::NoModifier);
        EXPECT_EQ(feld->property("text").toString(), QStringLiteral("Neu…"));
        return gespeichert();
    }

    // The name `i` of the open project or a saved one: of a type, or of a vehicle.
    using Name = std::function<const std::string&(const TovaroKern::Projekt&, std::size_t)>;

    // The three names, each selected with `waehle` and edited in the name field `kennung`: the first two
    // whole, the megabyte replaced; the saved document holds what was typed.
    void dreiNamen(const char* kennung, const std::function<void(std::size_t)>& waehle, const Name& name) {
        const auto gespeichert = [&](std::size_t i) {
            return [&, i]() -> const std::string& { return name(stand().projekt(), i); };
        };
        std::string erwartet[3];
        waehle(0);
        bild("sechshundert");
        erwartet[0] = bearbeite(kennung, sechshundert, gespeichert(0));
        waehle(1);
        erwartet[1] = bearbeite(kennung, ausserhalb, gespeichert(1));
        bild("ausserhalb");
        waehle(2);
        erwartet[2] = ersetze(kennung, gespeichert(2));
        EXPECT_EQ(erwartet[2], "Neu…");
        bild("ersetzt");
        const auto p = gesichert();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(name(p, i), erwartet[i]) << i;
    }
};

} // namespace

// A CSV file with a type of 600 characters, one of 80 parcels and one of a megabyte.
TEST_F(NamenE2E, typnamenAusDemImport) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    importiere(sechshundert + ";50;40;30\n" + ausserhalb + ";60;40;30\n" + megabyte + ";70;40;30\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(stand().projekt().typen.size(), 3u);
    dreiNamen(
        "typ-name", [&](std::size_t i) { klicke(("typ-" + std::to_string(i)).c_str()); },
        [](const TovaroKern::Projekt& p, std::size_t i) -> const std::string& { return p.typen.at(i).name; });
}

// A document with vehicles of the same three names, opened; the picker switches between them.
TEST_F(NamenE2E, fahrzeugnamenAusDemDokument) {
    TovaroKern::Projekt p = TovaroApp::Arbeitsstand::standardProjekt();
    TovaroKern::Fahrzeug f = p.fahrzeuge.front();
    p.fahrzeuge.clear();
    for (const std::string* name : {&sechshundert, &ausserhalb, &megabyte}) {
        f.id = TovaroKern::UUID::zufaellig();
        f.name = *name;
        p.fahrzeuge.push_back(f);
    }
    {
        QFile d(datei("klicktest.tovaro"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(QByteArray::fromStdString(p.daten()));
    }
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    taste(Qt::Key_O);
    ASSERT_EQ(stand().projekt().fahrzeuge.size(), 3u);
    dreiNamen(
        "fahrzeug-name",
        [&](std::size_t i) {
            if (i > 0)
                waehleInListe("fahrzeug-wahl", static_cast<int>(i));
        },
        [](const TovaroKern::Projekt& p, std::size_t i) -> const std::string& {
            return p.fahrzeuge.at(i).name;
        });
}

// A type of 20 000 characters beside one of 600, imported and planned, the document saved. "Ersetzen" empties
// the field and changes nothing else: Escape, Ctrl+Z or a click elsewhere shows the name again, read only,
// with the document unchanged and the plan kept, and only typing replaces it, with exactly what is typed.
// Then 10 000 characters pasted at the end of the 600, and that name cut back to 9 902 by pasting it over
// "Ersetzen": each time the field, once left, takes the form a fresh selection gives it (read only, then
// editable).
TEST_F(NamenE2E, ersetzenUndEinfuegenBeiLangenNamen) {
    const std::string zwanzigtausend = std::string(19'996, 'z') + "ENDE";
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    importiere(zwanzigtausend + ";50;40;30\n" + sechshundert + ";60;40;30\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(stand().projekt().typen.size(), 2u);
    const auto name = [&](std::size_t i) -> const std::string& { return stand().projekt().typen.at(i).name; };
    taste(Qt::Key_R);
    ASSERT_TRUE(warte([&] { return !stand().laeuft() && stand().projekt().ergebnis.has_value(); }));
    taste(Qt::Key_S);
    ASSERT_FALSE(stand().geaendert());

    klicke("typ-0");
    QQuickItem* feld = element("typ-name");
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->property("readOnly").toBool());
    const QString zeile = feld->property("text").toString();
    const std::pair<const char*, std::function<void()>> zurueck[] = {
        {"Escape", [&] { taste(Qt::Key_Escape, Qt::NoModifier); }},
        {"Ctrl+Z", [&] { taste(Qt::Key_Z); }},
        {"Klick daneben", [&] { klicke("typ-gewicht"); }},
    };
    for (const auto& [wie, weg] : zurueck) {
        SCOPED_TRACE(wie);
        klicke("typ-name-ersetzen");
        EXPECT_EQ(feld->property("text").toString(), QString());
        EXPECT_FALSE(feld->property("readOnly").toBool());
        EXPECT_TRUE(feld->hasActiveFocus());
        bild("geleert");
        weg();
        EXPECT_TRUE(feld->property("readOnly").toBool());
        EXPECT_EQ(feld->property("text").toString(), zeile);
        EXPECT_TRUE(element("typ-name-ersetzen")->isVisible());
        EXPECT_TRUE(name(0) == zwanzigtausend);
        EXPECT_FALSE(stand().geaendert());
        EXPECT_TRUE(stand().projekt().ergebnis.has_value());
    }
    klicke("typ-name-ersetzen");
    for (const char c : {'N', 'e', 'u'})
        QTest::keyClick(fenster(), c);
    EXPECT_EQ(name(0), "Neu");
    EXPECT_TRUE(stand().geaendert());
    EXPECT_FALSE(stand().projekt().ergebnis.has_value());
    bild("getippt");

    // Left by a click on the weight field, the name field of the second type takes the form `gesperrt`, with
    // the stored name whole or as its line; a fresh selection gives it the same.
    const auto verlassenWieFrisch = [&](bool gesperrt) {
        klicke("typ-gewicht");
        const QString erwartet =
            gesperrt ? TovaroApp::Zeilentext::alsZeile(name(1)) : QString::fromStdString(name(1));
        for (const char* wann : {"verlassen", "frisch gewählt"}) {
            SCOPED_TRACE(wann);
            const QQuickItem* f = element("typ-name");
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->property("readOnly").toBool(), gesperrt);
            EXPECT_TRUE(f->property("text").toString() == erwartet) << f->property("text").toString().size();
            klicke("typ-0");
            klicke("typ-1");
        }
    };
    klicke("typ-1");
    klicke("typ-name");
    taste(Qt::Key_End, Qt::NoModifier);
    QGuiApplication::clipboard()->setText(QString(10'000, u'p'));
    taste(Qt::Key_V);
    ASSERT_TRUE(name(1) == sechshundert + std::string(10'000, 'p'));
    EXPECT_FALSE(element("typ-name")->property("readOnly").toBool());
    verlassenWieFrisch(true);
    bild("eingefuegt");

    klicke("typ-name-ersetzen");
    QGuiApplication::clipboard()->setText(QString::fromStdString(name(1).substr(0, 9'902)));
    taste(Qt::Key_V);
    ASSERT_EQ(name(1).size(), 9'902u);
    verlassenWieFrisch(false);
    bild("gekuerzt");
}

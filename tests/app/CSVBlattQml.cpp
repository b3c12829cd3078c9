// The CSV column-mapping sheet in the main window: what it shows of a pending import, its pickers, and its
// keys (Return takes the rows over, Escape cancels without adding types); and a large file, read and taken
// over while the window keeps answering, with its progress sheet.

#include "BlattFenster.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace TovaroApp;

namespace {

class CSVBlattQml : public BlattFenster {
  protected:
    void SetUp() override {
        BlattFenster::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The window makes the sheet only for a pending import.
        EXPECT_EQ(blatt(), nullptr);
    }

    // Reads `text` as the CSV file the user chose; the sheet opens.
    void lies(const QByteArray& text) {
        stand_->csvLesen(datei(text));
        ASSERT_TRUE(QTest::qWaitFor([&] { return blatt() && blatt()->property("opened").toBool(); }, 30000));
    }
    // `text` as the CSV file; its path.
    QString datei(const QByteArray& text) {
        const QString pfad = ordner_.filePath(QStringLiteral("import-%1.csv").arg(++dateien_));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return pfad;
    }
    QObject* blatt() const { return BlattFenster::blatt("csv-blatt"); }
    // The entries of a picker as it shows them, and the columns they stand for.
    static std::vector<std::string> texte(QObject* wahl) {
        std::vector<std::string> liste;
        for (int i = 0; i < wahl->property("count").toInt(); ++i) {
            QString text;
            QMetaObject::invokeMethod(wahl, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
            liste.push_back(text.toStdString());
        }
        return liste;
    }
    static std::vector<int> spalten(QObject* wahl) {
        std::vector<int> liste;
        for (int i = 0; i < wahl->property("count").toInt(); ++i) {
            QVariant spalte;
            QMetaObject::invokeMethod(wahl, "valueAt", Q_RETURN_ARG(QVariant, spalte), Q_ARG(int, i));
            liste.push_back(spalte.toInt());
        }
        return liste;
    }
    // The column mapped to `feld`, -1 for none.
    std::int64_t zuordnung(TovaroKern::CSVImport::Feld feld) const {
        const auto& z = stand_->csvZuordnung();
        return z.contains(feld) ? z.at(feld) : -1;
    }
    QQuickItem* teil(const char* name) const { return imBlatt(blatt(), name); }
    QString text(const char* name) const { return teil(name)->property("text").toString(); }
    void klicke(const char* name) const { BlattFenster::klicke(teil(name)); }
    bool zu(int ms = 5000) const {
        return QTest::qWaitFor([&] { return !blatt() || !blatt()->property("visible").toBool(); }, ms);
    }

    QTemporaryDir ordner_;
    int dateien_ = 0;
};

} // namespace

TEST_F(CSVBlattQml, zeigtDieTabelleUndDieZuordnung) {
    lies("Bezeichnung;Länge;;Breite;Höhe;Gewicht\nKiste;120;x;80;60;12\nRolle;50;y;50;100;3\n");
    bild("csv-blatt.png");
    EXPECT_EQ(text("csv-zeilen"), QStringLiteral("2 Zeilen, Trennzeichen „;“"));
    EXPECT_EQ(text("csv-erste-zeile"), QStringLiteral("Erste Zeile: Kiste | 120 | x | 80 | 60 | 12"));
    EXPECT_EQ(stand_->csvZeilenModell()->zellen(1), (QStringList{"Rolle", "50", "y", "50", "100", "3"}));
    EXPECT_TRUE(stand_->csvZeilenModell()->zellen(2).isEmpty());
    EXPECT_TRUE(stand_->csvZeilenModell()->zellen(-1).isEmpty());

    // Every picker offers "–" and the header cells, the empty third one as "Spalte 3", each standing for its
    // column (-1: none), and shows the guess.
    const std::vector<std::string> eintraege{"–",      "Bezeichnung", "Länge",  "Spalte 3",
                                             "Breite", "Höhe",        "Gewicht"};
    for (const char* feld : {"csv-name", "csv-laenge", "csv-breite", "csv-hoehe", "csv-gewicht", "csv-anzahl",
                             "csv-abladestelle", "csv-stapelbar", "csv-drehung"}) {
        QObject* wahl = teil(feld);
        ASSERT_NE(wahl, nullptr) << feld;
        EXPECT_EQ(texte(wahl), eintraege) << feld;
        EXPECT_EQ(spalten(wahl), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5})) << feld;
    }
    EXPECT_EQ(teil("csv-laenge")->property("currentIndex").toInt(), 2);
    EXPECT_EQ(teil("csv-laenge")->property("currentText").toString(), QStringLiteral("Länge"));
    EXPECT_EQ(teil("csv-anzahl")->property("currentText").toString(), QStringLiteral("–"));
    // The entry shown follows the mapping, whoever changes it.
    stand_->csvSpalteSetzen(QStringLiteral("gewicht"), 2);
    EXPECT_EQ(teil("csv-gewicht")->property("currentText").toString(), QStringLiteral("Spalte 3"));
    stand_->csvSpalteSetzen(QStringLiteral("gewicht"), -1);
    EXPECT_EQ(teil("csv-gewicht")->property("currentIndex").toInt(), 0);
    // The file's lengths have no unit in their header: centimetres.
    EXPECT_TRUE(teil("csv-einheit-1")->property("checked").toBool());

    // Choosing "–" for the length removes its column; choosing a column stores it; the unit picker the
    // factor.
    QMetaObject::invokeMethod(teil("csv-laenge"), "activated", Q_ARG(int, 0));
    EXPECT_FALSE(stand_->csvZuordnung().contains(TovaroKern::CSVImport::Feld::laenge));
    QMetaObject::invokeMethod(teil("csv-anzahl"), "activated", Q_ARG(int, 3));
    EXPECT_EQ(stand_->csvZuordnung().at(TovaroKern::CSVImport::Feld::anzahl), 2);
    klicke("csv-einheit-2");
    EXPECT_EQ(stand_->csvFaktor(), 1000);

    // Without a length column no row converts.
    klicke("csv-uebernehmen");
    EXPECT_TRUE(zu());
    EXPECT_FALSE(stand_->csvTabelle());
    EXPECT_EQ(stand_->meldung(),
              QStringLiteral("Keine Zeile liess sich übernehmen. Sind Länge, Breite und Höhe zugeordnet?"));

    // A tab-separated file with a header only.
    stand_->setzeMeldung(std::nullopt);
    lies("Name\tLänge (mm)\n");
    EXPECT_EQ(text("csv-zeilen"), QStringLiteral("0 Zeilen, Trennzeichen „Tab“"));
    EXPECT_FALSE(teil("csv-erste-zeile")->property("visible").toBool());
    EXPECT_TRUE(teil("csv-einheit-0")->property("checked").toBool());
    klicke("csv-abbrechen");
    EXPECT_TRUE(zu());
    EXPECT_FALSE(stand_->meldung().has_value());
}

TEST_F(CSVBlattQml, escapeBrichtAbUndReturnUebernimmt) {
    const QByteArray datei = "Name,Länge,Breite,Höhe\nKiste,120,80,60\nRolle,50,50,100\n";
    lies(datei);
    taste(Qt::Key_Escape);
    EXPECT_TRUE(zu());
    EXPECT_FALSE(stand_->csvTabelle());
    EXPECT_TRUE(stand_->projekt().typen.empty());
    EXPECT_FALSE(stand_->meldung().has_value());

    lies(datei);
    taste(Qt::Key_Return);
    EXPECT_TRUE(zu());
    ASSERT_EQ(stand_->projekt().typen.size(), 2u);
    EXPECT_EQ(stand_->projekt().typen[0].laenge, 1200);
    EXPECT_EQ(stand_->meldung(), QStringLiteral("2 Pakettypen übernommen."));
}

// The sheet is made anew for every table the workspace sets while it shows, also one of the same header and
// row count (another file read from outside the sheet): it always shows the table that "Übernehmen" takes
// over, with that table's first row and guessed mapping. Before, it kept the first file's first row, and
// after another header every picker showed "–".
TEST_F(CSVBlattQml, jedeNeueTabelleMachtDasBlattNeu) {
    lies("Name;Länge;Breite;Höhe\nAlpha erste;50;40;30\nAlpha zweite;60;40;30\n");
    ASSERT_FALSE(HasFatalFailure());
    // Another file read while the sheet shows: the sheet goes, and one for the new table opens.
    const auto liesDazu = [&](const QByteArray& text) {
        const QPointer<QObject> vorher = blatt();
        stand_->csvLesen(datei(text));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !vorher && blatt() && blatt()->property("opened").toBool(); }, 30000))
            << "no sheet of its own for the new table";
    };
    const auto zeigtDieZuordnung = [&] {
        const QVariantMap zuordnung = stand_->property("csvZuordnung").toMap();
        for (const QString& feld : stand_->property("csvFelder").toStringList()) {
            QQuickItem* wahl = teil(("csv-" + feld).toLatin1().constData());
            ASSERT_NE(wahl, nullptr) << feld.toStdString();
            EXPECT_EQ(wahl->property("currentIndex").toInt(), zuordnung.value(feld, -1).toInt() + 1)
                << feld.toStdString();
        }
    };

    liesDazu("Name;Länge;Breite;Höhe\nBeta erste;70;40;30\nBeta zweite;80;40;30\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(text("csv-erste-zeile"), QStringLiteral("Erste Zeile: Beta erste | 70 | 40 | 30"));
    zeigtDieZuordnung();

    liesDazu("Anzahl,Höhe,Breite,Länge,Bezeichnung\n3,30,40,90,Gamma erste\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(text("csv-erste-zeile"), QStringLiteral("Erste Zeile: 3 | 30 | 40 | 90 | Gamma erste"));
    EXPECT_EQ(text("csv-zeilen"), QStringLiteral("1 Zeilen, Trennzeichen „,“"));
    EXPECT_EQ(teil("csv-laenge")->property("displayText").toString(), QStringLiteral("Länge"));
    EXPECT_EQ(teil("csv-anzahl")->property("displayText").toString(), QStringLiteral("Anzahl"));
    zeigtDieZuordnung();
    bild("csv-blatt-neu.png");

    // "Übernehmen" takes over what the sheet shows.
    taste(Qt::Key_Return);
    EXPECT_TRUE(zu(30000));
    ASSERT_EQ(stand_->projekt().typen.size(), 1u);
    EXPECT_EQ(stand_->projekt().typen[0].name, "Gamma erste");
    EXPECT_EQ(stand_->projekt().typen[0].anzahl, 3);
}

// The progress sheet says what is being done: rows taken over, or a file read, also while the mapping sheet
// of a pending import shows.
TEST_F(CSVBlattQml, derFortschrittSagtWasGeschieht) {
    const auto fortschritt = [&] {
        return imBlatt(BlattFenster::blatt("csv-fortschritt-blatt"), "csv-fortschritt-text")
            ->property("text")
            .toString();
    };
    const QByteArray inhalt = "Name;Länge;Breite;Höhe\nKiste;50;40;30\n";
    lies(inhalt);
    ASSERT_FALSE(HasFatalFailure());
    // The work's outcome lands only once the event loop turns again.
    stand_->csvLesen(datei(inhalt));
    ASSERT_TRUE(stand_->csvLaeuft());
    EXPECT_EQ(fortschritt(), QStringLiteral("Datei wird gelesen …"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stand_->csvLaeuft(); }, 30000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return blatt() && blatt()->property("opened").toBool(); }, 5000));
    stand_->csvUebernehmen(); // what "Übernehmen" calls
    ASSERT_TRUE(stand_->csvLaeuft());
    EXPECT_EQ(fortschritt(), QStringLiteral("Zeilen werden übernommen …"));
    EXPECT_TRUE(zu(30000));
    EXPECT_EQ(stand_->projekt().typen.size(), 1u);
}

// A picker used with the mouse keeps the keyboard focus once its list has closed; Return and Escape still act
// on the sheet, whatever has the focus in it. While a picker's list is open, Return chooses in the list.
TEST_F(CSVBlattQml, returnUndEscapeNachDerMaus) {
    const QByteArray datei = "Name,Länge,Breite,Höhe,Menge\nKiste,120,80,60,3\nRolle,50,50,100,2\n";
    const auto oeffne = [&](const char* feld) {
        klicke(feld);
        auto* popup = teil(feld)->property("popup").value<QObject*>();
        EXPECT_TRUE(popup && QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 5000));
        return popup;
    };
    const auto waehle = [&](const char* feld, int eintrag) {
        QObject* popup = oeffne(feld);
        ASSERT_NE(popup, nullptr);
        auto* liste = popup->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(liste, nullptr);
        QQuickItem* zeile = nullptr;
        QMetaObject::invokeMethod(liste, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, zeile), Q_ARG(int, eintrag));
        BlattFenster::klicke(zeile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, 5000));
    };

    lies(datei);
    waehle("csv-anzahl", 5);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stand_->csvZuordnung().at(TovaroKern::CSVImport::Feld::anzahl), 4);
    taste(Qt::Key_Escape);
    EXPECT_TRUE(zu());
    EXPECT_TRUE(stand_->projekt().typen.empty());

    lies(datei);
    QObject* liste = oeffne("csv-breite");
    ASSERT_NE(liste, nullptr);
    taste(Qt::Key_Down);
    taste(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->property("visible").toBool(); }, 5000));
    EXPECT_TRUE(stand_->csvTabelle());
    EXPECT_NE(stand_->csvZuordnung().at(TovaroKern::CSVImport::Feld::breite), 2);
    waehle("csv-breite", 3);
    waehle("csv-name", 0); // "–": the names come from the line numbers
    ASSERT_FALSE(HasFatalFailure());
    taste(Qt::Key_Return);
    EXPECT_TRUE(zu());
    ASSERT_EQ(stand_->projekt().typen.size(), 2u);
    EXPECT_EQ(stand_->projekt().typen[0].name, "Zeile 2");
    EXPECT_EQ(stand_->projekt().typen[0].anzahl, 3);
}

// A letter typed in a picker goes to the next entry that starts with it, round to the first: in the closed
// picker it chooses that column, in the open list it highlights the entry for Return to choose. A letter no
// entry starts with changes nothing.
TEST_F(CSVBlattQml, einBuchstabeSuchtDieNaechsteSpalte) {
    using TovaroKern::CSVImport::Feld;
    lies("Name;Länge;;Breite;Höhe;Gewicht;Gewinn\nKiste;120;x;80;60;12;3\n");
    ASSERT_FALSE(HasFatalFailure());
    QQuickItem* anzahl = teil("csv-anzahl");
    anzahl->forceActiveFocus();
    for (const int spalte : {5, 6, 5}) {
        taste(Qt::Key_G);
        EXPECT_EQ(zuordnung(Feld::anzahl), spalte);
    }
    taste(Qt::Key_X);
    EXPECT_EQ(zuordnung(Feld::anzahl), 5);
    EXPECT_EQ(anzahl->property("currentText").toString(), QStringLiteral("Gewicht"));

    klicke("csv-name");
    auto* liste = teil("csv-name")->property("popup").value<QObject*>();
    ASSERT_TRUE(liste && QTest::qWaitFor([&] { return liste->property("opened").toBool(); }, 5000));
    const auto hervorgehoben = [&] { return teil("csv-name")->property("highlightedIndex").toInt(); };
    // The only entry with its letter stays where it is.
    for (const auto& [buchstabe, zeile] : std::vector<std::pair<Qt::Key, int>>{
             {Qt::Key_N, 1}, {Qt::Key_N, 1}, {Qt::Key_S, 3}, {Qt::Key_X, 3}}) {
        taste(buchstabe);
        EXPECT_EQ(hervorgehoben(), zeile) << "key " << int(buchstabe);
    }
    EXPECT_EQ(zuordnung(Feld::name), 0);
    taste(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->property("visible").toBool(); }, 5000));
    EXPECT_EQ(zuordnung(Feld::name), 2);
    EXPECT_TRUE(stand_->csvTabelle());
}

// A header of hundreds of thousands of columns (a file of separators only): the sheet opens, every picker
// lists them all, its list opens and scrolls to the last one, and choosing one and Escape work as ever.
TEST_F(CSVBlattQml, einBreiterKopf) {
    using TovaroKern::CSVImport::Feld;
    constexpr int spaltenzahl = 300'001;
    lies((QByteArray(spaltenzahl - 1, ';') + '\n').repeated(3));
    ASSERT_FALSE(HasFatalFailure());
    QObject* hoehe = teil("csv-hoehe");
    ASSERT_EQ(hoehe->property("count").toInt(), spaltenzahl + 1);
    QMetaObject::invokeMethod(hoehe, "activated", Q_ARG(int, spaltenzahl));
    EXPECT_EQ(zuordnung(Feld::hoehe), spaltenzahl - 1);
    EXPECT_EQ(hoehe->property("currentText").toString(), QStringLiteral("Spalte 300001"));

    klicke("csv-breite");
    auto* liste = teil("csv-breite")->property("popup").value<QObject*>();
    ASSERT_TRUE(liste && QTest::qWaitFor([&] { return liste->property("opened").toBool(); }, 5000));
    auto* ansicht = liste->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(ansicht, nullptr);
    QMetaObject::invokeMethod(ansicht, "positionViewAtEnd");
    QQuickItem* letzte = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QMetaObject::invokeMethod(ansicht, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, letzte),
                                      Q_ARG(int, spaltenzahl));
            return letzte != nullptr;
        },
        5000));
    if (letzte) {
        EXPECT_EQ(letzte->property("text").toString(), QStringLiteral("Spalte 300001"));
    }
    bild("csv-blatt-breit.png");
    taste(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->property("visible").toBool(); }, 5000));
    EXPECT_TRUE(stand_->csvTabelle());
    taste(Qt::Key_Escape);
    EXPECT_TRUE(zu());
    EXPECT_FALSE(stand_->csvTabelle());
    EXPECT_TRUE(stand_->projekt().typen.empty());
}

// A large file is read, split and taken over off the main thread: the window answers meanwhile, shows the
// progress after a moment and can stop the work; the sheet shows no cell longer than a line.
TEST_F(CSVBlattQml, grosseDateiImHintergrund) {
    // 1. The file arrives through a pipe and stops halfway until the test lets it go on: while it is being
    // read, the window turns its event loop, opens the progress sheet and takes a click on "Abbrechen".
    const QString rohr = ordner_.filePath(QStringLiteral("rohr.csv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    std::promise<void> weiter;
    std::thread schreiber([&rohr, frei = weiter.get_future()] {
        QFile f(rohr);
        if (!f.open(QIODevice::WriteOnly)) // waits for the reader
            return;
        f.write("Name;L;B;H\n");
        f.flush();
        frei.wait_for(std::chrono::seconds(60));
        for (int i = 0; i < 1000; ++i)
            f.write("Kiste;120;80;60\n");
    });
    stand_->csvLesen(rohr);
    const auto fortschritt = [&] { return BlattFenster::blatt("csv-fortschritt-blatt"); };
    const bool gezeigt = QTest::qWaitFor([&] { return fortschritt() && fortschritt()->property("opened").toBool(); },
                                         30000);
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(stand_->csvLaeuft());
    if (gezeigt) {
        EXPECT_EQ(imBlatt(fortschritt(), "csv-fortschritt-text")->property("text").toString(),
                  QStringLiteral("Datei wird gelesen …"));
        BlattFenster::klicke(imBlatt(fortschritt(), "csv-fortschritt-abbrechen"));
    }
    EXPECT_FALSE(stand_->csvLaeuft());
    weiter.set_value();
    schreiber.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fortschritt(); }, 5000));
    EXPECT_EQ(blatt(), nullptr);
    EXPECT_FALSE(stand_->meldung());

    // 2. A file of several megabytes: a header cell and the first row's name of a megabyte each (a quote
    // left open in a spreadsheet export), then 40'000 rows, every fourth a package type and the others
    // without a height.
    QByteArray datei = "Bezeichnung;Länge;Breite;Höhe;" + QByteArray(1'000'000, 'k') + "\n\"" +
                      QByteArray(1'000'000, 'n') + "\";120;80;60\n";
    for (int i = 0; i < 40'000; ++i)
        datei += "Artikel " + QByteArray::number(i) + ";120;80;" + (i % 4 ? "" : "60") + ";Notiz\n";
    lies(datei);
    ASSERT_FALSE(HasFatalFailure());
    const QString erste = text("csv-erste-zeile");
    EXPECT_LE(erste.size(), 2 * Zeilentext::zeichenJeZeile);
    EXPECT_EQ(erste, QStringLiteral("Erste Zeile: ") + QString(Zeilentext::zeichenJeZeile - 1, u'n') +
                         QStringLiteral("… | 120 | 80 | 60"));
    const std::vector<std::string> eintraege = texte(teil("csv-name"));
    ASSERT_EQ(eintraege.size(), 6u);
    EXPECT_EQ(eintraege[5], std::string(Zeilentext::zeichenJeZeile - 1, 'k') + "…");
    bild("csv-blatt-gross.png");

    // The take-over: the click returns with the work still going; the event loop turns until it is done.
    int runden = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] { runden += stand_->csvLaeuft() ? 1 : 0; });
    uhr.start(1);
    klicke("csv-uebernehmen");
    EXPECT_TRUE(stand_->csvLaeuft());
    EXPECT_TRUE(zu(60000));
    EXPECT_GT(runden, 0);
    EXPECT_EQ(stand_->projekt().typen.size(), 10'001u);
    EXPECT_EQ(stand_->meldung(),
              QStringLiteral("10001 Pakettypen übernommen. Übersprungen: Zeile 4, 5, 6 und 29’997 weitere."));
}

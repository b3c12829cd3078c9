#include "ArbeitsstandTestHilfe.hpp"
#include "GesamtE2EHilfe.hpp"

#include <QFile>
#include <QKeySequence>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The CSV import as a user meets it: the menu command, a column picked with the mouse, and the keys of the
// mapping sheet afterwards, when the picker still has the keyboard focus; and a large take-over under its
// progress sheet.

namespace {

// A file as a pipe: reading it waits until the test hands it its content, so the import's progress sheet
// comes up however fast the machine reads.
class Leitung {
  public:
    explicit Leitung(const QString& pfad) : pfad_(QFile::encodeName(pfad)) {
        angelegt_ = ::mkfifo(pfad_.constData(), 0600) == 0;
    }
    ~Leitung() {
        // A read still waiting meets the end of an empty file.
        const int ende = ::open(pfad_.constData(), O_WRONLY | O_NONBLOCK);
        if (ende >= 0)
            ::close(ende);
        ::unlink(pfad_.constData());
    }
    Leitung(const Leitung&) = delete;
    Leitung& operator=(const Leitung&) = delete;

    bool angelegt() const { return angelegt_; }
    // Hands the waiting read `inhalt` and the file's end; false when no read waits.
    bool freigeben(const QByteArray& inhalt) {
        int ende = -1;
        if (!QTest::qWaitFor([&] { return (ende = ::open(pfad_.constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
                             5000))
            return false;
        ::fcntl(ende, F_SETFL, 0); // writes wait for the read to take what came before
        qsizetype geschrieben = 0;
        while (geschrieben < inhalt.size()) {
            const ssize_t n = ::write(ende, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
            if (n <= 0)
                break;
            geschrieben += n;
        }
        ::close(ende);
        return geschrieben == inhalt.size();
    }

  private:
    QByteArray pfad_;
    bool angelegt_ = false;
};

class CSVE2E : public GesamtE2E {
  protected:
    // The test folder's import file, read through the menu command's shortcut; the sheet opens.
    void importieren(const QByteArray& inhalt) {
        schreibeImport(inhalt);
        taste(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(warte([&] { return element("csv-uebernehmen") && element("csv-uebernehmen")->isVisible(); },
                          10000));
    }
    // The test folder's import file, which the command's shortcut reads.
    void schreibeImport(const QByteArray& inhalt) {
        QFile csv(QDir(ordner.path()).filePath(QStringLiteral("import.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write(inhalt);
    }
    bool blattOffen() const { return stand().property("csvOffen").toBool(); }
};

} // namespace

TEST_F(CSVE2E, returnUndEscapeNachDerMaus) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray datei = "Artikel;Länge;Breite;Höhe;Gewicht;Menge\nKiste;50;40;30;12;4\nRolle;120;30;30;20;2\n";

    // Escape cancels after a column was picked with the mouse.
    importieren(datei);
    ASSERT_FALSE(HasFatalFailure());
    waehleInListe("csv-name", 0);
    ASSERT_FALSE(HasFatalFailure());
    taste(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(warte([&] { return !blattOffen(); }, 10000));
    EXPECT_TRUE(stand().projekt().typen.empty());

    // Return takes the rows over with the picked column.
    importieren(datei);
    ASSERT_FALSE(HasFatalFailure());
    waehleInListe("csv-anzahl", 6); // "–" first, then the file's columns: "Menge" is the sixth
    ASSERT_FALSE(HasFatalFailure());
    bild("csv-gewaehlt");
    taste(Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(warte([&] { return !blattOffen(); }, 10000));
    const auto& typen = stand().projekt().typen;
    ASSERT_EQ(typen.size(), 2u);
    EXPECT_EQ(typen[0].name, "Kiste");
    EXPECT_EQ(typen[0].anzahl, 4);
    EXPECT_EQ(typen[1].anzahl, 2);
    EXPECT_EQ(stand().meldung(), QStringLiteral("2 Pakettypen übernommen."));
    bild("csv-uebernommen");
}

// The mapping sheet is modal: behind it no command of the window acts, by its shortcut or its menu entry,
// and only its own keys do. Before, Ctrl+R planned behind it, Ctrl+N replaced the document into which
// "Übernehmen" then put the rows, and Ctrl+Shift+I read another file, whose rows "Übernehmen" took over
// with a mapping the sheet never showed while the sheet still showed the first file's first row.
TEST_F(CSVE2E, hinterDemBlattWirktKeinBefehl) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    const auto beispiel = stand().projekt().typen;

    importieren("Name;Länge;Breite;Höhe\nAlpha erste;50;40;30\nAlpha zweite;60;40;30\n");
    ASSERT_FALSE(HasFatalFailure());
    const auto tabelle = stand().csvTabelle();
    const QString ersteZeile = QStringLiteral("Erste Zeile: Alpha erste | 50 | 40 | 30");
    EXPECT_EQ(element("csv-erste-zeile")->property("text").toString(), ersteZeile);
    // What Ctrl+Shift+I would read: as many rows, and another file of another header.
    schreibeImport("Name;Länge;Breite;Höhe\nBeta erste;70;40;30\nBeta zweite;80;40;30\n");

    // Every command but "Beenden" shows disabled.
    for (const char* kennung : {"neue-ladung", "oeffnen", "beispielladung", "csv-importieren", "sichern",
                                "sichern-unter", "ladeplan-pdf", "aktualisierung", "optimieren", "stopp"})
        EXPECT_FALSE(befehl(kennung)->property("enabled").toBool()) << kennung;
    EXPECT_TRUE(befehl("beenden")->property("enabled").toBool());

    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
        {Qt::Key_R, Qt::ControlModifier}, {Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier},
    };
    for (const auto& [t, mit] : tasten) {
        SCOPED_TRACE(QKeySequence(t | mit).toString().toStdString());
        taste(t, mit);
        EXPECT_FALSE(stand().laeuft());
        EXPECT_FALSE(stand().csvLaeuft());
        EXPECT_EQ(stand().csvTabelle(), tabelle);
        EXPECT_EQ(stand().projekt().typen, beispiel);
        EXPECT_FALSE(stand().datei());
        EXPECT_FALSE(stand().meldung());
    }
    EXPECT_FALSE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("klicktest.tovaro"))));
    EXPECT_EQ(element("csv-erste-zeile")->property("text").toString(), ersteZeile);
    bild("blatt-nach-tasten");

    // The sheet's own Return takes its rows over, into the document it was shown over.
    taste(Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(warte([&] { return !blattOffen(); }, 10000));
    const auto& typen = stand().projekt().typen;
    ASSERT_EQ(typen.size(), beispiel.size() + 2);
    EXPECT_TRUE(std::equal(beispiel.begin(), beispiel.end(), typen.begin()));
    EXPECT_EQ(typen[beispiel.size()].name, "Alpha erste");
    EXPECT_EQ(typen[beispiel.size()].laenge, 500);

    // Behind the message of the take-over, too; once it is closed, the commands act again.
    ASSERT_TRUE(warte([&] { return befehl("meldung")->property("opened").toBool(); }, 5000));
    EXPECT_FALSE(befehl("csv-importieren")->property("enabled").toBool());
    taste(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(stand().csvLaeuft());
    taste(Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(warte([&] { return !befehl("meldung")->property("visible").toBool(); }, 5000));
    EXPECT_TRUE(befehl("csv-importieren")->property("enabled").toBool());
    EXPECT_TRUE(befehl("neue-ladung")->property("enabled").toBool());
    importieren("Name;Länge;Breite;Höhe\nGamma;70;40;30\n");
    ASSERT_FALSE(HasFatalFailure());

    // Quitting still goes through the quit guard, which in test mode asks nothing.
    taste(Qt::Key_Q);
    EXPECT_TRUE(beendet);
}

// A take-over of many rows runs in the background, soon under its progress sheet. Meanwhile the shortcuts of
// the commands that replace or write the document do nothing, and closing the window waits for the rows: they
// land in the document for which "Übernehmen" was pressed, and only then does Tovaro quit.
TEST_F(CSVE2E, uebernahmeUnterDemFortschrittsblatt) {
    // The test folder's document, which Ctrl+O would open and Ctrl+S overwrite.
    const QString klicktest = QDir(ordner.path()).filePath(QStringLiteral("klicktest.tovaro"));
    TovaroKern::Projekt andere = TovaroApp::Arbeitsstand::standardProjekt();
    andere.typen = {kiste("andere", 1), kiste("noch eine", 1)};
    const QByteArray aufDisk = QByteArray::fromStdString(andere.daten());
    const auto unveraendert = [&] {
        QFile f(klicktest);
        return f.open(QIODevice::ReadOnly) && f.readAll() == aufDisk;
    };
    {
        QFile f(klicktest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aufDisk);
    }

    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t vorher = stand().projekt().typen.size();

    // Rows whose "stapelbar" cell is a long text, which the take-over compares with the word lists. How long
    // the take-over runs depends on the machine and the build: a file whose rows land before the progress
    // sheet shows is taken over (into the same document) and followed by one twice its size, as long as the
    // project's limit of pieces allows.
    std::size_t erwartet = vorher;
    for (int zeilen = 10'000;; zeilen *= 2) {
        SCOPED_TRACE(zeilen);
        ASSERT_LE(zeilen, 40'000) << "even the largest file was taken over before its progress sheet showed";
        QByteArray inhalt = "Name;Länge;Breite;Höhe;Stapelbar\n";
        const QByteArray langerText(4'000, 'j');
        for (int i = 0; i < zeilen; ++i)
            inhalt += "Import " + QByteArray::number(i) + ";50;40;30;" + langerText + "\n";
        importieren(inhalt);
        ASSERT_FALSE(HasFatalFailure());
        waehleInListe("csv-drehung", 5); // the same column: read twice per row
        ASSERT_FALSE(HasFatalFailure());
        erwartet += static_cast<std::size_t>(zeilen);

        // Return starts the take-over; what follows at once finds it going, since its rows can land only when
        // the window's event loop turns again. The commands are off, their shortcuts do nothing, and the
        // sheet's mapping can no longer change.
        taste(Qt::Key_Return, Qt::NoModifier);
        ASSERT_TRUE(stand().csvLaeuft());
        for (const char* kennung : {"neue-ladung", "oeffnen", "beispielladung", "csv-importieren", "sichern",
                                    "sichern-unter", "optimieren"})
            EXPECT_FALSE(befehl(kennung)->property("enabled").toBool()) << kennung;
        taste(Qt::Key_O);
        EXPECT_FALSE(stand().datei());
        taste(Qt::Key_S);
        EXPECT_TRUE(unveraendert());
        taste(Qt::Key_N);
        EXPECT_EQ(stand().projekt().typen.size(), erwartet - static_cast<std::size_t>(zeilen));
        EXPECT_FALSE(element("csv-uebernehmen")->isEnabled());
        EXPECT_FALSE(element("csv-laenge")->isEnabled());
        EXPECT_FALSE(element("csv-einheit")->isEnabled());

        // Under the progress sheet, which shows once the work has taken a moment.
        const auto blattZeigt = [&] {
            const QQuickItem* abbrechen = element("csv-fortschritt-abbrechen");
            return abbrechen && abbrechen->isVisible();
        };
        ASSERT_TRUE(warte([&] { return blattZeigt() || !stand().csvLaeuft(); }));
        if (blattZeigt()) {
            taste(Qt::Key_O);
            EXPECT_FALSE(stand().datei());
            bild("fortschritt");
        }
        // Still going: the window is closed before the event loop turns again, so the rows cannot land first
        // however slow the machine.
        if (stand().csvLaeuft())
            break;
        // Landed before the sheet showed: in its own document; the message is closed for the next file.
        EXPECT_EQ(stand().projekt().typen.size(), erwartet);
        ASSERT_TRUE(warte([&] { return befehl("meldung")->property("opened").toBool(); }));
        taste(Qt::Key_Return, Qt::NoModifier);
        ASSERT_TRUE(warte([&] { return !befehl("meldung")->property("visible").toBool(); }));
    }
    // Closing the window: it stays until the rows have landed in their own document.
    fenster()->close();
    EXPECT_TRUE(fenster()->isVisible());
    EXPECT_FALSE(beendet);
    ASSERT_TRUE(warte([&] { return beendet; }));
    EXPECT_FALSE(stand().datei());
    EXPECT_EQ(stand().projekt().typen.size(), erwartet);
    EXPECT_TRUE(stand().geaendert());
    EXPECT_TRUE(unveraendert());
    bild("gelandet");
}

// A menu open while a file is being read (say one opened just after the file panel's Return) closes as the
// import's sheets come up: the progress sheet after a moment, the mapping sheet after a quick read. Before,
// the menu stayed drawn over both, its "Beenden" and Ctrl+Q did nothing, and Escape cancelled the read
// instead of closing the menu. With the menu gone the sheets' keys are theirs: Escape cancels the read, and
// Ctrl+Q under the mapping sheet reaches the quit guard.
TEST_F(CSVE2E, einMenueSchliesstSichVorDenBlaetternDesImports) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    const auto beispiel = stand().projekt().typen;
    Leitung leitung(QDir(ordner.path()).filePath(QStringLiteral("import.csv")));
    ASSERT_TRUE(leitung.angelegt());
    const auto dateimenueOeffnen = [&] {
        zeigeUndKlicke(*menuetitel("menue-datei"));
        return warte([&] { return offen("menue-datei"); }, 5000);
    };

    // The menu open while the read waits: every command but "Beenden" off.
    ASSERT_TRUE(dateimenueOeffnen());
    stand().csvDialog();
    ASSERT_TRUE(stand().csvLaeuft());
    EXPECT_FALSE(befehl("csv-importieren")->property("enabled").toBool());
    EXPECT_TRUE(befehl("beenden")->property("enabled").toBool());
    EXPECT_TRUE(menueSichtbar());
    // The progress sheet comes up and the menu closes.
    ASSERT_TRUE(warte(
        [&] {
            const QQuickItem* abbrechen = element("csv-fortschritt-abbrechen");
            return abbrechen && abbrechen->isVisible();
        },
        10000));
    EXPECT_FALSE(menueSichtbar());
    bild("fortschritt");
    // Escape cancels the read: no sheet, nothing changed, the commands back.
    taste(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(stand().csvLaeuft());
    ASSERT_TRUE(leitung.freigeben({})); // the cancelled read ends
    EXPECT_FALSE(blattOffen());
    EXPECT_EQ(stand().projekt().typen, beispiel);
    EXPECT_FALSE(stand().meldung());
    EXPECT_TRUE(befehl("csv-importieren")->property("enabled").toBool());
    EXPECT_FALSE(menueSichtbar());

    // A quick read: the menu closes as the mapping sheet comes up.
    ASSERT_TRUE(dateimenueOeffnen());
    stand().csvDialog();
    ASSERT_TRUE(leitung.freigeben("Name;Länge;Breite;Höhe\nKiste;50;40;30\n"));
    ASSERT_TRUE(
        warte([&] { return element("csv-uebernehmen") && element("csv-uebernehmen")->isVisible(); }, 10000));
    EXPECT_FALSE(menueSichtbar());
    bild("zuordnung");
    // Under the sheet a click on a title opens no menu; Ctrl+Q quits through the quit guard.
    zeigeUndKlicke(*menuetitel("menue-datei"));
    EXPECT_FALSE(menueSichtbar());
    taste(Qt::Key_Q);
    EXPECT_TRUE(beendet);
}

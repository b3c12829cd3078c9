#include "GesamtE2EHilfe.hpp"

#include <QFile>

// The CSV import as a user meets it: the menu command, a column picked with the mouse, and the keys of the
// mapping sheet afterwards, when the picker still has the keyboard focus.

namespace {

class CSVE2E : public GesamtE2E {
  protected:
    // The test folder's import file, read through the menu command's shortcut; the sheet opens.
    void importieren(const QByteArray& inhalt) {
        QFile csv(QDir(ordner.path()).filePath(QStringLiteral("import.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write(inhalt);
        csv.close();
        taste(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(warte([&] { return element("csv-uebernehmen") && element("csv-uebernehmen")->isVisible(); },
                          10000));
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

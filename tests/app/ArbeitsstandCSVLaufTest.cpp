// The CSV import's work in the background: its progress, stopping it, and the outcome of a job that was
// stopped or replaced, which must never reach the workspace.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Arbeitsstand/CSVLesen.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace TovaroApp;

namespace {

class ArbeitsstandCSVLauf : public ::testing::Test {
  protected:
    QString datei(const char* name, const QByteArray& inhalt) const {
        return dateiSchreiben(ordner_, name, inhalt);
    }
    // A table of several megabytes: the split reports its progress every megabyte.
    static QByteArray grosseTabelle() {
        QByteArray text = "Name;Länge;Breite;Höhe;Notiz\n";
        while (text.size() < 4'000'000)
            text += "Kiste;120;80;60;" + QByteArray(200, 'x') + '\n';
        return text;
    }
    bool fertig() const { return QTest::qWaitFor([&] { return !a_->csvLaeuft(); }, 30000); }

    QTemporaryDir ordner_;
    std::unique_ptr<Arbeitsstand> a_ = testArbeitsstand();
    const QString klein_ = datei("klein.csv", "Name;Länge;Breite;Höhe\nA;120;80;60\nB;60;40;40\n");
    const QString gross_ = datei("gross.csv", grosseTabelle());
};

} // namespace

TEST_F(ArbeitsstandCSVLauf, fortschrittBisZumBlatt) {
    QSignalSpy laeuft(a_.get(), &Arbeitsstand::csvLaeuftGeaendert);
    QSignalSpy fortschritt(a_.get(), &Arbeitsstand::csvFortschrittGeaendert);
    a_->csvLesen(gross_);
    // The operation returns at once; the file is read while the event loop turns.
    EXPECT_TRUE(a_->csvLaeuft());
    EXPECT_FALSE(a_->csvTabelle());
    ASSERT_TRUE(fertig());
    ASSERT_TRUE(a_->csvTabelle());
    EXPECT_GT(a_->csvTabelle()->zeilen.size(), 10'000u);
    EXPECT_EQ(laeuft.count(), 2);
    EXPECT_GE(fortschritt.count(), 3);
    EXPECT_GT(a_->csvFortschritt(), 0.5);
    EXPECT_LE(a_->csvFortschritt(), 1.0);
    EXPECT_FALSE(a_->meldung());

    // Quitting in the middle of a read stops it; nothing is left running.
    a_->csvLesen(gross_);
    a_.reset();
}

TEST_F(ArbeitsstandCSVLauf, abgebrochenOderErsetztAendertNichts) {
    // A read stopped at once leaves everything as it was; a read started over another replaces it.
    a_->csvLesen(gross_);
    a_->csvAbbrechen();
    EXPECT_FALSE(a_->csvLaeuft());
    a_->csvLesen(gross_);
    a_->csvLesen(klein_);
    ASSERT_TRUE(fertig());
    a_->beenden(); // every job has ended, and whatever they handed back is on its way
    QCoreApplication::processEvents();
    ASSERT_TRUE(a_->csvTabelle());
    EXPECT_EQ(a_->csvTabelle()->zeilen.size(), 2u);
    EXPECT_FALSE(a_->meldung());
}

TEST_F(ArbeitsstandCSVLauf, uebernahmeAbbrechen) {
    a_->csvLesen(klein_);
    ASSERT_TRUE(fertig());
    ASSERT_TRUE(a_->csvTabelle());

    // Stopped: the small table's conversion still finishes on its thread, and its outcome is dropped; the
    // pending import stays in its sheet. A second "Übernehmen" while one runs does nothing.
    a_->csvUebernehmen();
    a_->csvAbbrechen();
    a_->csvUebernehmen();
    a_->csvUebernehmen();
    ASSERT_TRUE(fertig());
    a_->beenden();
    QCoreApplication::processEvents();
    EXPECT_EQ(a_->projekt().typen.size(), 2u);
    EXPECT_FALSE(a_->csvTabelle());
    EXPECT_EQ(a_->meldung(), QStringLiteral("2 Pakettypen übernommen."));

    // Dropping the pending import (the sheet's "Abbrechen") during the take-over adds nothing.
    a_->setzeMeldung(std::nullopt);
    a_->csvLesen(klein_);
    ASSERT_TRUE(fertig());
    a_->csvUebernehmen();
    a_->csvVerwerfen();
    EXPECT_FALSE(a_->csvLaeuft());
    a_->beenden();
    QCoreApplication::processEvents();
    EXPECT_EQ(a_->projekt().typen.size(), 2u);
    EXPECT_FALSE(a_->csvTabelle());
    EXPECT_FALSE(a_->meldung());
}

TEST_F(ArbeitsstandCSVLauf, zuordnungUndEinheitAusDemLeseauftrag) {
    // The read job on a thread of its own: the split file comes back with the column mapping and the unit
    // guessed from its header, which may take as long as the split and so must not wait for the main thread.
    using TovaroKern::CSVImport::Feld;
    const TovaroKern::CSVImport::Zuordnung erwartet{
        {Feld::name, 0}, {Feld::laenge, 1}, {Feld::breite, 2}, {Feld::hoehe, 3}, {Feld::anzahl, 4}};
    const QString mm = datei("mm.csv", "Bezeichnung;L [mm];B [mm];H [mm];Stück\nA;1200;800;600;2\n");
    std::optional<CSVLesen::Gelesen> gelesen;
    std::thread([&] { gelesen = CSVLesen::lesen(mm, [](double) { return true; }); }).join();
    ASSERT_TRUE(gelesen && gelesen->tabelle);
    EXPECT_EQ(gelesen->tabelle->zeilen.size(), 1u);
    EXPECT_EQ(gelesen->zuordnung, erwartet);
    EXPECT_EQ(gelesen->faktor, 1);
    std::thread([&] { gelesen = CSVLesen::lesen(mm, [](double) { return false; }); }).join();
    EXPECT_FALSE(gelesen) << "stopped";

    // The workspace stores what the job handed back: when the sheet opens, mapping and unit are in place.
    std::optional<TovaroKern::CSVImport::Zuordnung> beimOeffnen;
    double faktorBeimOeffnen = 0;
    QObject::connect(a_.get(), &Arbeitsstand::csvTabelleGeaendert, a_.get(), [&] {
        beimOeffnen = a_->csvZuordnung();
        faktorBeimOeffnen = a_->csvFaktor();
    });
    a_->csvLesen(mm);
    ASSERT_TRUE(fertig());
    ASSERT_TRUE(a_->csvTabelle());
    EXPECT_EQ(beimOeffnen, erwartet);
    EXPECT_EQ(faktorBeimOeffnen, 1);
}

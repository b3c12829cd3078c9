// The take-over of a pending CSV import belongs to the document for which "Übernehmen" was pressed: whatever
// is asked of the workspace or the shell while its rows are converted in the background, they end in that
// document, which then counts as changed, or the user is told why not; no other document gets them, and
// none is replaced or written meanwhile.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace TovaroApp;
using Antwort = Oberflaeche::Antwort;

namespace {

// Types of the documents on disk and rows of the import file.
constexpr std::size_t typenA = 2, typenB = 3, zeilen = 40;

class CSVUebernahme : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        QByteArray text = "Name;Länge;Breite;Höhe;Anzahl\n";
        for (std::size_t i = 0; i < zeilen; ++i)
            text += "Import " + QByteArray::number(qulonglong(i)) + ";120;80;60;1\n";
        csv_ = datei("import.csv", text);
    }

    QString datei(const char* name, const QByteArray& inhalt) const {
        return dateiSchreiben(ordner_, name, inhalt);
    }
    static void ladungSchreiben(const QString& pfad, const char* name, std::size_t typen) {
        auto schreiber = testArbeitsstand();
        for (std::size_t i = 0; i < typen; ++i)
            schreiber->typHinzufuegen(kiste(name + std::to_string(i), 1));
        ASSERT_TRUE(schreiber->sichern(pfad));
    }
    static std::size_t typenAufDisk(const QString& pfad) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray bytes = f.readAll();
        return TovaroKern::Projekt::lesen(std::string_view(bytes.constData(), std::size_t(bytes.size())))
            .typen.size();
    }

    // Documents A and B written anew, and a workspace with B open and its import read, the pending import
    // waiting in its sheet.
    std::unique_ptr<Arbeitsstand> mitOffenemImport(bool testmodus, FalscheOberflaeche& fenster) {
        ladungSchreiben(a_, "A", typenA);
        ladungSchreiben(b_, "B", typenB);
        auto stand = testmodus
                         ? testArbeitsstand()
                         : std::make_unique<Arbeitsstand>(
                               umgebung(false), quellen(":/daten", ordner_.filePath("einstellungen.json")));
        stand->setzeOberflaeche(&fenster);
        stand->oeffnen(b_);
        EXPECT_EQ(stand->datei(), std::optional(b_));
        stand->csvLesen(csv_);
        EXPECT_TRUE(fertig(*stand));
        EXPECT_TRUE(stand->csvTabelle());
        return stand;
    }
    static bool fertig(const Arbeitsstand& stand) {
        return QTest::qWaitFor([&] { return !stand.csvLaeuft(); }, 30000);
    }
    // The take-over's outcome has been taken; what the shell carries out after it runs next in the event
    // queue.
    static bool uebernahmeVorbei(const Arbeitsstand& stand) {
        const bool vorbei = fertig(stand);
        QCoreApplication::processEvents();
        return vorbei;
    }

    QTemporaryDir ordner_;
    const QString a_ = ordner_.filePath("a.tovaro"), b_ = ordner_.filePath("b.tovaro");
    QString csv_;
    FalscheOberflaeche fenster_;
    Anwendungsdelegat schale_;
};

} // namespace

TEST_F(CSVUebernahme, wasWaehrendDerUebernahmeGeschiehtLaesstIhreZeilenInIhrerLadung) {
    struct Fall {
        const char* name;
        bool testmodus;
        Antwort antwort;
        // Called at once after "Übernehmen", while the rows are still being converted.
        std::function<void(Arbeitsstand&, Anwendungsdelegat&)> waehrenddessen;
        // The user stops the take-over in its progress sheet afterwards.
        bool dannAbbrechen;
        // At the end: the open document, its types and whether it counts as changed; the types of B on disk;
        // the save questions asked; whether the quit was granted.
        const char* offen;
        std::size_t typen;
        bool geaendert;
        std::size_t bAufDisk;
        int fragen;
        bool beendet;
    };
    const auto oeffnen = [this](Arbeitsstand& s, Anwendungsdelegat&) { s.oeffnen(a_); };
    const auto vomDesktop = [this](Arbeitsstand&, Anwendungsdelegat& schale) {
        schale.dokumenteOeffnen({a_, b_});
    };
    const auto beenden = [](Arbeitsstand&, Anwendungsdelegat& schale) { schale.beenden(); };
    const auto fensterSchliessen = [](Arbeitsstand&, Anwendungsdelegat& schale) {
        EXPECT_FALSE(schale.darfBeenden()); // not now: the window stays until the rows have landed
    };
    const std::size_t mitZeilen = typenB + zeilen;
    const Fall faelle[] = {
        {"Öffnen", false, Antwort::nichtSichern, oeffnen, false, "b", mitZeilen, true, typenB, 0, false},
        {"Öffnen-Dialog", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) { s.oeffnenDialog(); }, false, "b", mitZeilen, true, typenB,
         0, false},
        {"Neue Ladung", false, Antwort::nichtSichern, [](Arbeitsstand& s, Anwendungsdelegat&) { s.neu(); },
         false, "b", mitZeilen, true, typenB, 0, false},
        {"Beispielladung", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) { s.beispielLaden(); }, false, "b", mitZeilen, true, typenB,
         0, false},
        {"Sichern unter", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) { EXPECT_FALSE(s.sichernDialog(true)); }, false, "b",
         mitZeilen, true, typenB, 0, false},
        {"Sichern", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) { EXPECT_FALSE(s.sichernDialog(false)); }, false, "b",
         mitZeilen, true, typenB, 0, false},
        {"Frage", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) { EXPECT_FALSE(s.fragenUndSichern()); }, false, "b",
         mitZeilen, true, typenB, 0, false},
        {"Optimieren", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) {
             s.optimieren();
             EXPECT_FALSE(s.laeuft());
         },
         false, "b", mitZeilen, true, typenB, 0, false},
        {"CSV-Datei lesen", false, Antwort::nichtSichern,
         [this](Arbeitsstand& s, Anwendungsdelegat&) { s.csvLesen(csv_); }, false, "b", mitZeilen, true,
         typenB, 0, false},
        {"Typ hinzufügen", false, Antwort::nichtSichern,
         [](Arbeitsstand& s, Anwendungsdelegat&) { s.typHinzufuegen(kiste("dazu", 1)); }, false, "b",
         mitZeilen + 1, true, typenB, 0, false},
        // The shell opens a document handed over by the desktop once the rows have landed, through the save
        // question that now guards them.
        {"vom Desktop, gesichert", false, Antwort::sichern, vomDesktop, false, "a", typenA, false, mitZeilen,
         1, false},
        {"vom Desktop, Frage abgebrochen", false, Antwort::abbrechen, vomDesktop, false, "b", mitZeilen, true,
         typenB, 1, false},
        {"vom Desktop, Übernahme abgebrochen", true, Antwort::abbrechen, vomDesktop, true, "a", typenA, false,
         typenB, 0, false},
        // Quitting waits for the rows in the same way.
        {"Beenden, gesichert", false, Antwort::sichern, beenden, false, "b", mitZeilen, false, mitZeilen, 1,
         true},
        {"Beenden, Frage abgebrochen", false, Antwort::abbrechen, beenden, false, "b", mitZeilen, true,
         typenB, 1, false},
        {"Fenster schliessen im Testmodus", true, Antwort::abbrechen, fensterSchliessen, false, "b",
         mitZeilen, true, typenB, 0, true},
        {"Beenden, Übernahme abgebrochen", false, Antwort::nichtSichern, beenden, true, "b", typenB, false,
         typenB, 0, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FalscheOberflaeche fenster;
        fenster.antwort = fall.antwort;
        fenster.panel = a_; // a panel chooses A
        Anwendungsdelegat schale;
        auto stand = mitOffenemImport(fall.testmodus, fenster);
        ASSERT_FALSE(HasFatalFailure());
        schale.inhaltGezeigt(stand.get());
        // What the open document holds when the quit is granted.
        std::optional<std::size_t> typenBeimBeenden;
        QObject::connect(&schale, &Anwendungsdelegat::beendenGenehmigt,
                         [&] { typenBeimBeenden = stand->projekt().typen.size(); });

        stand->csvUebernehmen();
        fall.waehrenddessen(*stand, schale);
        EXPECT_FALSE(typenBeimBeenden);
        if (fall.dannAbbrechen)
            stand->csvAbbrechen();
        ASSERT_TRUE(uebernahmeVorbei(*stand));

        EXPECT_EQ(stand->datei(), std::optional(fall.offen == std::string("a") ? a_ : b_));
        EXPECT_EQ(stand->projekt().typen.size(), fall.typen);
        EXPECT_EQ(stand->geaendert(), fall.geaendert);
        EXPECT_EQ(typenAufDisk(a_), typenA);
        EXPECT_EQ(typenAufDisk(b_), fall.bAufDisk);
        EXPECT_EQ(fenster.fragen, fall.fragen);
        EXPECT_EQ(typenBeimBeenden.has_value(), fall.beendet);
        if (typenBeimBeenden) {
            EXPECT_EQ(*typenBeimBeenden, fall.typen);
        }
        // A take-over that was stopped leaves its import pending; one that landed closes the sheet.
        EXPECT_EQ(stand->csvTabelle() != nullptr, fall.dannAbbrechen);
    }
}

// Rows that would put more pieces into the project than it may hold are refused with the message, and the
// import stays in its sheet with the mapping the user chose, to be changed or cancelled; a quit asked for
// meanwhile does not go over the message.
TEST_F(CSVUebernahme, zuVieleStueckLassenDenImportImBlatt) {
    QByteArray text = "Name;Länge;Breite;Höhe;Anzahl\n";
    for (int i = 0; i < 11; ++i)
        text += "Viele;120;80;60;10000\n";
    csv_ = datei("viele.csv", text);
    auto stand = mitOffenemImport(false, fenster_);
    ASSERT_FALSE(HasFatalFailure());
    schale_.inhaltGezeigt(stand.get());
    stand->setzeCsvFaktor(1); // the user's unit
    const auto tabelle = stand->csvTabelle();
    const auto zuordnung = stand->csvZuordnung();
    QSignalSpy genehmigt(&schale_, &Anwendungsdelegat::beendenGenehmigt);

    stand->csvUebernehmen();
    schale_.beenden();
    ASSERT_TRUE(uebernahmeVorbei(*stand));
    EXPECT_EQ(stand->meldung(), QStringLiteral("Zu viele Stück: höchstens 100’000 zusammen."));
    EXPECT_EQ(stand->csvTabelle(), tabelle);
    EXPECT_EQ(stand->csvZuordnung(), zuordnung);
    EXPECT_EQ(stand->csvFaktor(), 1);
    EXPECT_EQ(stand->projekt().typen.size(), typenB);
    EXPECT_FALSE(stand->geaendert());
    EXPECT_EQ(genehmigt.count(), 0);
    EXPECT_EQ(fenster_.fragen, 0);

    // Without the count column every row is one piece: now they land, and the sheet closes.
    stand->setzeMeldung(std::nullopt);
    stand->csvSpalteSetzen(QStringLiteral("anzahl"), -1);
    stand->csvUebernehmen();
    ASSERT_TRUE(uebernahmeVorbei(*stand));
    EXPECT_EQ(stand->projekt().typen.size(), typenB + 11);
    EXPECT_EQ(stand->projekt().typen.back().laenge, 120);
    EXPECT_FALSE(stand->csvTabelle());
}

// Once "Übernehmen" was pressed the mapping and unit stay as they were taken: a change would be shown but not
// used.
TEST_F(CSVUebernahme, dieZuordnungBleibtWaehrendDerUebernahme) {
    auto stand = mitOffenemImport(true, fenster_);
    ASSERT_FALSE(HasFatalFailure());
    const auto zuordnung = stand->csvZuordnung();
    stand->csvUebernehmen();
    stand->csvSpalteSetzen(QStringLiteral("name"), -1);
    stand->setzeCsvZuordnung({});
    stand->setzeCsvFaktor(1000);
    EXPECT_EQ(stand->csvZuordnung(), zuordnung);
    EXPECT_EQ(stand->csvFaktor(), 10);
    ASSERT_TRUE(uebernahmeVorbei(*stand));
    ASSERT_EQ(stand->projekt().typen.size(), typenB + zeilen);
    EXPECT_EQ(stand->projekt().typen.back().name, "Import 39");
    EXPECT_EQ(stand->projekt().typen.back().laenge, 1200);
}

// Should the document be replaced by a way that does not wait for the take-over, its rows are not appended
// to the other one: the user is told, and the import stays pending.
TEST_F(CSVUebernahme, eineErsetzteLadungBekommtDieZeilenNicht) {
    auto stand = mitOffenemImport(true, fenster_);
    ASSERT_FALSE(HasFatalFailure());
    const auto tabelle = stand->csvTabelle();
    stand->csvUebernehmen();
    TovaroKern::Projekt andere = Arbeitsstand::standardProjekt();
    andere.typen = {kiste("andere", 1)};
    stand->setzeProjekt(andere);
    stand->setzeGeaendert(false);
    ASSERT_TRUE(uebernahmeVorbei(*stand));
    EXPECT_EQ(stand->projekt(), andere);
    EXPECT_FALSE(stand->geaendert());
    EXPECT_EQ(stand->csvTabelle(), tabelle);
    ASSERT_TRUE(stand->meldung());
    EXPECT_EQ(*stand->meldung(),
              QStringLiteral("Die Ladung wurde während der Übernahme ersetzt; keine Zeile übernommen."));
}

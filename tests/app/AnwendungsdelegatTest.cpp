#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Aktualisierung.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using TovaroApp::Anwendungsdelegat;
using TovaroApp::Arbeitsstand;
using Antwort = TovaroApp::Oberflaeche::Antwort;

namespace {

// A workspace with the fake window side, in test mode or with its settings in `ordner`, its document changed.
struct Aufbau {
    FalscheOberflaeche fenster;
    std::unique_ptr<Arbeitsstand> stand;
    Anwendungsdelegat schale;

    Aufbau(bool testmodus, const QTemporaryDir& ordner, Antwort antwort = Antwort::abbrechen) {
        kernanwendung();
        fenster.antwort = antwort;
        stand = testmodus ? testArbeitsstand()
                          : std::make_unique<Arbeitsstand>(
                                umgebung(false), quellen(":/daten", ordner.filePath("einstellungen.json")));
        stand->setzeOberflaeche(&fenster);
        stand->setzeGeaendert(true);
    }
};

} // namespace

TEST(Anwendungsdelegat, vorDemFensterEndetEsSofortUndUebergebeneDokumenteGehenVerloren) {
    QTemporaryDir ordner;
    Aufbau a(false, ordner);
    QSignalSpy genehmigt(&a.schale, &Anwendungsdelegat::beendenGenehmigt);

    a.schale.dokumenteOeffnen({ordner.filePath("a.tovaro")});
    a.schale.beenden();
    EXPECT_EQ(genehmigt.count(), 1);
    EXPECT_EQ(a.fenster.fragen, 0);
    EXPECT_FALSE(a.stand->meldung()); // not even tried to open

    // The workspace arriving later changes nothing for what was already handed over.
    a.schale.inhaltGezeigt(a.stand.get());
    EXPECT_FALSE(a.stand->meldung());
}

TEST(Anwendungsdelegat, derBeendenwaechterFragtNurBeiAenderungenAusserhalbDesTestmodus) {
    struct Fall {
        const char* name;
        bool geaendert, testmodus;
        Antwort antwort;
        bool beendet;
        int fragen;
    };
    const Fall faelle[] = {
        {"unveraendert", false, false, Antwort::abbrechen, true, 0},
        {"geaendert im Testmodus", true, true, Antwort::abbrechen, true, 0},
        {"Abbrechen", true, false, Antwort::abbrechen, false, 1},
        {"Nicht sichern", true, false, Antwort::nichtSichern, true, 1},
        {"Sichern, Ablage abgebrochen", true, false, Antwort::sichern, false, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        Aufbau a(fall.testmodus, ordner, fall.antwort);
        a.stand->setzeGeaendert(fall.geaendert);
        a.schale.inhaltGezeigt(a.stand.get());
        QSignalSpy genehmigt(&a.schale, &Anwendungsdelegat::beendenGenehmigt);

        a.schale.beenden();
        EXPECT_EQ(genehmigt.count(), fall.beendet ? 1 : 0);
        EXPECT_EQ(a.fenster.fragen, fall.fragen);
    }
}

TEST(Anwendungsdelegat, einGenehmigtesBeendenFragtNichtNochmalEinAbgebrochenesSchon) {
    QTemporaryDir ordner;
    Aufbau a(false, ordner);
    a.schale.inhaltGezeigt(a.stand.get());

    EXPECT_FALSE(a.schale.darfBeenden());
    EXPECT_FALSE(a.schale.darfBeenden());
    EXPECT_EQ(a.fenster.fragen, 2);

    // "Nicht sichern" leaves the document changed; closing the window after the granted quit asks no more.
    a.fenster.antwort = Antwort::nichtSichern;
    EXPECT_TRUE(a.schale.darfBeenden());
    a.fenster.antwort = Antwort::abbrechen;
    EXPECT_TRUE(a.schale.darfBeenden());
    EXPECT_EQ(a.fenster.fragen, 3);
}

TEST(Anwendungsdelegat, vonMehrerenUebergebenenDokumentenWirdNurDasErsteGeoeffnet) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString erstes = ordner.filePath("erstes.tovaro"), zweites = ordner.filePath("zweites.tovaro");
    {
        auto schreiber = testArbeitsstand();
        ASSERT_TRUE(schreiber->sichern(erstes));
        ASSERT_TRUE(schreiber->sichern(zweites));
    }
    Aufbau a(false, ordner);
    a.schale.inhaltGezeigt(a.stand.get());

    a.schale.dokumenteOeffnen({});
    EXPECT_EQ(a.fenster.fragen, 0);

    // "Abbrechen": nothing is opened.
    a.schale.dokumenteOeffnen({erstes, zweites});
    EXPECT_EQ(a.fenster.fragen, 1);
    EXPECT_FALSE(a.stand->datei());

    a.fenster.antwort = Antwort::nichtSichern;
    a.schale.dokumenteOeffnen({erstes, zweites});
    EXPECT_EQ(a.fenster.fragen, 2);
    EXPECT_EQ(a.stand->datei(), std::optional(erstes));
    EXPECT_FALSE(a.stand->meldung());

    // A handed-over file that is no project gets the messages of opening.
    const QString kaputt = ordner.filePath("kaputt.tovaro");
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("keine Ladung");
    datei.close();
    a.schale.dokumenteOeffnen({kaputt});
    EXPECT_EQ(a.stand->datei(), std::optional(erstes));
    EXPECT_TRUE(a.stand->meldung());
}

TEST(Anwendungsdelegat, nimmtNurDenErstenArbeitsstandUndHaeltIhnSchwach) {
    QTemporaryDir ordner;
    Aufbau erster(false, ordner), zweiter(false, ordner);
    Anwendungsdelegat schale;
    schale.inhaltGezeigt(erster.stand.get());
    schale.inhaltGezeigt(zweiter.stand.get());
    EXPECT_FALSE(schale.darfBeenden());
    EXPECT_EQ(erster.fenster.fragen, 1);
    EXPECT_EQ(zweiter.fenster.fragen, 0);

    erster.stand.reset();
    EXPECT_FALSE(schale.kenntArbeitsstand());
    EXPECT_TRUE(schale.darfBeenden());
}

TEST(Anwendungsdelegat, derUpdatebefehlAntwortetInDerMeldung) {
    QTemporaryDir ordner;
    Aufbau a(true, ordner);
    a.schale.inhaltGezeigt(a.stand.get());
    a.schale.nachUpdatesSuchen();
    EXPECT_TRUE(TovaroApp::Aktualisierung::erstellt());
    EXPECT_TRUE(TovaroApp::Aktualisierung::steuerung().gestartet());
    ASSERT_TRUE(a.stand->meldung());
    EXPECT_EQ(*a.stand->meldung(), TovaroApp::Aktualisierung::steuerung().nachUpdatesSuchen());
}

TEST(Aktualisierung, derTitelFolgtDerErstenBevorzugtenSprache) {
    using TovaroApp::Aktualisierung::menueText;
    const QString deutsch = QStringLiteral("Nach Updates suchen …");
    EXPECT_EQ(menueText({"fr-CH", "de-CH"}), QStringLiteral("Rechercher des mises à jour…"));
    EXPECT_EQ(menueText({"de-CH", "fr-CH"}), deutsch);
    EXPECT_EQ(menueText({"pt-BR"}), deutsch);
    EXPECT_EQ(menueText({}), deutsch);
    EXPECT_EQ(menueText({"en-US"}), QStringLiteral("Check for Updates…"));
    EXPECT_EQ(menueText({"zh-Hans-CN"}), QStringLiteral("检查更新…"));
    EXPECT_EQ(menueText({"e"}), deutsch);
}

TEST(Befehlszeile, uebergebeneDokumenteSindAbsolutePfadeOhneOptionen) {
    const QStringList dokumente = TovaroApp::uebergebeneDokumente(
        {"Tovaro", "a.tovaro", "--nebenbei", "file:///tmp/b%20c.tovaro", "/tmp/d.tovaro"});
    EXPECT_EQ(dokumente, (QStringList{QDir::current().absoluteFilePath("a.tovaro"), "/tmp/b c.tovaro",
                                      "/tmp/d.tovaro"}));
}

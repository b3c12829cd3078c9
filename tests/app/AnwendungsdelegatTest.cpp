#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Aktualisierung.hpp"
#include "TovaroApp/Anwendungsdelegat.hpp"
#include "TovaroApp/TovaroApp.hpp"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using TovaroApp::Anwendungsdelegat;
using Antwort = TovaroApp::Oberflaeche::Antwort;

// The workspace as the delegate sees it: the two flags, the message, the save question (answering as told
// and counted) and the open operation (recording what it opened).
class FalscherStand : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool geaendert MEMBER geaendert)
    Q_PROPERTY(bool testAktiv MEMBER testAktiv)
    Q_PROPERTY(QString meldung MEMBER meldung)

  public:
    bool geaendert = false;
    bool testAktiv = false;
    QString meldung;
    bool antwort = false;
    int fragen = 0;
    QStringList geoeffnet;

    Q_INVOKABLE bool fragenUndSichern() {
        ++fragen;
        return antwort;
    }
    Q_INVOKABLE void oeffnen(const QString& datei) { geoeffnet.append(datei); }
};

TEST(Anwendungsdelegat, vorDemFensterEndetEsSofortUndUebergebeneDokumenteGehenVerloren) {
    Anwendungsdelegat schale;
    FalscherStand stand;
    stand.geaendert = true;
    QSignalSpy genehmigt(&schale, &Anwendungsdelegat::beendenGenehmigt);

    schale.dokumenteOeffnen({"/tmp/a.tovaro"});
    schale.beenden();
    EXPECT_EQ(genehmigt.count(), 1);
    EXPECT_EQ(stand.fragen, 0);
    EXPECT_TRUE(stand.geoeffnet.isEmpty());

    // The workspace arriving later changes nothing for what was already handed over.
    schale.inhaltGezeigt(&stand);
    EXPECT_TRUE(stand.geoeffnet.isEmpty());
}

TEST(Anwendungsdelegat, derBeendenwaechterFragtNurBeiAenderungenAusserhalbDesTestmodus) {
    struct Fall {
        const char* name;
        bool geaendert, testAktiv, antwort;
        bool beendet;
        int fragen;
    };
    const Fall faelle[] = {
        {"unveraendert", false, false, false, true, 0},
        {"geaendert im Testmodus", true, true, false, true, 0},
        {"Abbrechen", true, false, false, false, 1},
        {"Nicht sichern oder gesichert", true, false, true, true, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Anwendungsdelegat schale;
        FalscherStand stand;
        stand.geaendert = fall.geaendert;
        stand.testAktiv = fall.testAktiv;
        stand.antwort = fall.antwort;
        schale.inhaltGezeigt(&stand);
        QSignalSpy genehmigt(&schale, &Anwendungsdelegat::beendenGenehmigt);

        schale.beenden();
        EXPECT_EQ(genehmigt.count(), fall.beendet ? 1 : 0);
        EXPECT_EQ(stand.fragen, fall.fragen);
    }
}

TEST(Anwendungsdelegat, einGenehmigtesBeendenFragtNichtNochmalEinAbgebrochenesSchon) {
    Anwendungsdelegat schale;
    FalscherStand stand;
    stand.geaendert = true;
    schale.inhaltGezeigt(&stand);

    EXPECT_FALSE(schale.darfBeenden());
    EXPECT_FALSE(schale.darfBeenden());
    EXPECT_EQ(stand.fragen, 2);

    // "Nicht sichern" leaves the document changed; closing the window after the granted quit asks no more.
    stand.antwort = true;
    EXPECT_TRUE(schale.darfBeenden());
    stand.antwort = false;
    EXPECT_TRUE(schale.darfBeenden());
    EXPECT_EQ(stand.fragen, 3);
}

TEST(Anwendungsdelegat, einArbeitsstandOhneSicherfrageLaesstBeendenUndOeffnetNichts) {
    Anwendungsdelegat schale;
    QObject stand;
    stand.setProperty("geaendert", true);
    schale.inhaltGezeigt(&stand);
    schale.dokumenteOeffnen({"/tmp/a.tovaro"});
    EXPECT_TRUE(schale.darfBeenden());
}

TEST(Anwendungsdelegat, vonMehrerenUebergebenenDokumentenWirdNurDasErsteGeoeffnet) {
    Anwendungsdelegat schale;
    FalscherStand stand;
    stand.geaendert = true;
    schale.inhaltGezeigt(&stand);

    schale.dokumenteOeffnen({});
    EXPECT_EQ(stand.fragen, 0);

    stand.antwort = false; // "Abbrechen": nothing is opened
    schale.dokumenteOeffnen({"/tmp/a.tovaro", "/tmp/b.tovaro"});
    EXPECT_TRUE(stand.geoeffnet.isEmpty());

    stand.antwort = true;
    schale.dokumenteOeffnen({"/tmp/a.tovaro", "/tmp/b.tovaro"});
    EXPECT_EQ(stand.geoeffnet, QStringList{"/tmp/a.tovaro"});
    EXPECT_EQ(stand.fragen, 2);
}

TEST(Anwendungsdelegat, nimmtNurDenErstenArbeitsstandUndHaeltIhnSchwach) {
    Anwendungsdelegat schale;
    auto erster = std::make_unique<FalscherStand>();
    FalscherStand zweiter;
    erster->geaendert = zweiter.geaendert = true;
    schale.inhaltGezeigt(erster.get());
    schale.inhaltGezeigt(&zweiter);
    EXPECT_FALSE(schale.darfBeenden());
    EXPECT_EQ(erster->fragen, 1);
    EXPECT_EQ(zweiter.fragen, 0);

    erster.reset();
    EXPECT_FALSE(schale.kenntArbeitsstand());
    EXPECT_TRUE(schale.darfBeenden());
}

TEST(Anwendungsdelegat, mitDemEchtenArbeitsstand) {
    FalscheOberflaeche fenster;
    auto stand = testArbeitsstand();
    stand->setzeOberflaeche(&fenster);
    Anwendungsdelegat schale;
    schale.inhaltGezeigt(stand.get());

    // "Stopp" triggers the held cancel token.
    auto abbruch = std::make_shared<TovaroKern::Abbruch>();
    stand->setzeAbbruch(abbruch);
    schale.stoppen();
    EXPECT_TRUE(abbruch->ausgeloest());

    // Changed in test mode: the quit is granted without a question.
    stand->setzeGeaendert(true);
    EXPECT_TRUE(schale.darfBeenden());
    EXPECT_EQ(fenster.fragen, 0);

    // The update command answers in the message alert.
    schale.nachUpdatesSuchen();
    EXPECT_TRUE(TovaroApp::Aktualisierung::erstellt());
    ASSERT_TRUE(stand->meldung());
    EXPECT_EQ(*stand->meldung(), TovaroApp::Aktualisierung::steuerung().nachUpdatesSuchen());
}

TEST(Anwendungsdelegat, derEchteArbeitsstandFragtAusserhalbDesTestmodus) {
    if (TovaroApp::Arbeitsstand::staticMetaObject.indexOfMethod("fragenUndSichern()") < 0)
        GTEST_SKIP() << "The workspace has no save question yet.";
    kernanwendung();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const auto& [antwort, beendet] :
         {std::pair{Antwort::abbrechen, false}, {Antwort::nichtSichern, true}}) {
        FalscheOberflaeche fenster;
        fenster.antwort = antwort;
        TovaroApp::Arbeitsstand stand(umgebung(false),
                                      quellen(":/daten", ordner.filePath("einstellungen.json")));
        stand.setzeOberflaeche(&fenster);
        stand.setzeGeaendert(true);
        Anwendungsdelegat schale;
        schale.inhaltGezeigt(&stand);
        EXPECT_EQ(schale.darfBeenden(), beendet);
        EXPECT_EQ(fenster.fragen, 1);
    }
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

#include "AnwendungsdelegatTest.moc"

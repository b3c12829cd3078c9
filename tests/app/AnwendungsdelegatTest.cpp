#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Aktualisierung.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"
#include "TovaroApp/Schale/TovaroApp.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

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

// The application's events as the desktop session meets them: the delegate watches them, as the program
// has it do, and behind it this stands in for Qt's own handling of a quit event (which would end the test's
// process), counting the quit events that the delegate lets through.
class Anwendungsereignisse : public QObject {
  public:
    explicit Anwendungsereignisse(Anwendungsdelegat& schale) : schale_(schale) {
        kernanwendung().installEventFilter(this);
        kernanwendung().installEventFilter(&schale_); // the filter installed last sees an event first
    }
    ~Anwendungsereignisse() override {
        kernanwendung().removeEventFilter(&schale_);
        kernanwendung().removeEventFilter(this);
    }

    // The session manager's "die", as Qt's X11 session management passes it on.
    void sitzungEndet() {
        QEvent ende(QEvent::Quit);
        QCoreApplication::sendEvent(&kernanwendung(), &ende);
    }

    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Quit)
            return false;
        ++beiQt;
        return true;
    }

    int beiQt = 0;

  private:
    Anwendungsdelegat& schale_;
};

// Reads a CSV file of two rows and starts taking them over; on return they are still being converted.
void uebernahmeStarten(Arbeitsstand& stand, const QTemporaryDir& ordner) {
    stand.csvLesen(dateiSchreiben(ordner, "zwei.csv", "Name;Länge;Breite;Höhe\nA;120;80;60\nB;120;80;60\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stand.csvLaeuft(); }, 30000));
    stand.csvUebernehmen();
    ASSERT_TRUE(stand.csvUebernahmeLaeuft());
}

// The take-over has ended, and what the shell carries out after it (next in the event queue) has run.
bool uebernahmeVorbei(const Arbeitsstand& stand) {
    const bool vorbei = QTest::qWaitFor([&] { return !stand.csvLaeuft(); }, 30000);
    QCoreApplication::processEvents();
    return vorbei;
}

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

// The end of the desktop session asks for itself: its yes holds for the quit event that this session end then
// sends, which ends Tovaro without a second question, and never for a quit the user asks for after the logout
// was cancelled, which asks again. Without leave to ask nothing is asked, and the quit event is Qt's.
TEST(Anwendungsdelegat, einJaZumSitzungsendeGiltNurFuerDessenEnde) {
    struct Fall {
        const char* name;
        bool fragenErlaubt;
        Antwort antwort;
        // Then the session's quit event arrives; else the logout was cancelled and the user quits, answering
        // "Abbrechen" if asked.
        bool sitzungEndet;
        bool darfEnden;
        int fragen, genehmigt, beiQt;
    };
    const Fall faelle[] = {
        {"Nicht sichern, die Sitzung endet", true, Antwort::nichtSichern, true, true, 1, 1, 0},
        {"Nicht sichern, Abmeldung abgebrochen", true, Antwort::nichtSichern, false, true, 2, 0, 0},
        {"Abbrechen, die Sitzung endet doch", true, Antwort::abbrechen, true, false, 1, 0, 1},
        {"Abbrechen", true, Antwort::abbrechen, false, false, 2, 0, 0},
        {"ohne Rückfrage, die Sitzung endet", false, Antwort::nichtSichern, true, true, 0, 0, 1},
        {"ohne Rückfrage, Abmeldung abgebrochen", false, Antwort::nichtSichern, false, true, 1, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        Aufbau a(false, ordner, fall.antwort);
        a.schale.inhaltGezeigt(a.stand.get());
        Anwendungsereignisse anwendung(a.schale);
        QSignalSpy genehmigt(&a.schale, &Anwendungsdelegat::beendenGenehmigt);

        EXPECT_EQ(a.schale.darfSitzungEnden(fall.fragenErlaubt), fall.darfEnden);
        if (fall.sitzungEndet) {
            anwendung.sitzungEndet();
        } else {
            a.fenster.antwort = Antwort::abbrechen;
            a.schale.beenden();
        }
        EXPECT_EQ(a.fenster.fragen, fall.fragen);
        EXPECT_EQ(genehmigt.count(), fall.genehmigt);
        EXPECT_EQ(anwendung.beiQt, fall.beiQt);
    }
}

// A kept yes serves one quit event, gives way to the next session end's answer, and goes with a quit the
// user asks for.
TEST(Anwendungsdelegat, dasJaZumSitzungsendeVerfaellt) {
    QTemporaryDir ordner;
    Aufbau a(false, ordner, Antwort::nichtSichern);
    a.schale.inhaltGezeigt(a.stand.get());
    Anwendungsereignisse anwendung(a.schale);
    QSignalSpy genehmigt(&a.schale, &Anwendungsdelegat::beendenGenehmigt);

    ASSERT_TRUE(a.schale.darfSitzungEnden(true));
    anwendung.sitzungEndet();
    anwendung.sitzungEndet();
    EXPECT_EQ(genehmigt.count(), 1);
    EXPECT_EQ(anwendung.beiQt, 1);

    ASSERT_TRUE(a.schale.darfSitzungEnden(true));
    a.fenster.antwort = Antwort::abbrechen;
    EXPECT_FALSE(a.schale.darfSitzungEnden(true));
    anwendung.sitzungEndet();
    EXPECT_EQ(anwendung.beiQt, 2);

    a.fenster.antwort = Antwort::nichtSichern;
    ASSERT_TRUE(a.schale.darfSitzungEnden(true));
    EXPECT_TRUE(a.schale.darfSitzungEnden(false));
    anwendung.sitzungEndet();
    EXPECT_EQ(anwendung.beiQt, 3);

    ASSERT_TRUE(a.schale.darfSitzungEnden(true));
    a.fenster.antwort = Antwort::abbrechen;
    EXPECT_FALSE(a.schale.darfBeenden());
    anwendung.sitzungEndet();
    EXPECT_EQ(anwendung.beiQt, 4);
    EXPECT_EQ(genehmigt.count(), 1);
    EXPECT_EQ(a.fenster.fragen, 6);
}

// A session end while a CSV take-over runs is cancelled without a question, and nothing of it waits: the rows
// land and Tovaro goes on. After a logout that was granted and then cancelled, a take-over is waited for by
// the user's quit as ever, which then asks for the rows.
TEST(Anwendungsdelegat, einSitzungsendeWartetNichtAufDieUebernahme) {
    QTemporaryDir ordner;
    Aufbau a(false, ordner, Antwort::nichtSichern);
    a.schale.inhaltGezeigt(a.stand.get());
    Anwendungsereignisse anwendung(a.schale);
    std::vector<std::size_t> typenBeimBeenden;
    QObject::connect(&a.schale, &Anwendungsdelegat::beendenGenehmigt,
                     [&] { typenBeimBeenden.push_back(a.stand->projekt().typen.size()); });
    const std::size_t typen = a.stand->projekt().typen.size();

    uebernahmeStarten(*a.stand, ordner);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(a.schale.darfSitzungEnden(true));
    ASSERT_TRUE(uebernahmeVorbei(*a.stand));
    EXPECT_EQ(a.stand->projekt().typen.size(), typen + 2);
    EXPECT_EQ(a.fenster.fragen, 0);
    EXPECT_TRUE(typenBeimBeenden.empty());

    EXPECT_TRUE(a.schale.darfSitzungEnden(true)); // "Nicht sichern"; then the logout is cancelled
    uebernahmeStarten(*a.stand, ordner);
    ASSERT_FALSE(HasFatalFailure());
    a.schale.beenden();
    EXPECT_TRUE(typenBeimBeenden.empty());
    ASSERT_TRUE(uebernahmeVorbei(*a.stand));
    EXPECT_EQ(a.fenster.fragen, 2);
    EXPECT_EQ(typenBeimBeenden, std::vector{typen + 4});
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

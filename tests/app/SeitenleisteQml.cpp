// The sidebar in the real main window with the example project: its groups and identifiers, the move buttons
// hidden during a run and in the comparison, the scrolling to the selected piece and to the workspace's
// scroll target, a move that breaks a rule, the shift button in the comparison, and the legal-profile sheet.
// With TOVARO_BILDER set to a folder, the steps are saved there as screenshots.

#include "../kern/BeispielAchsen.hpp"
#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "BehaeltFokus.hpp"
#include "QmlErzeugen.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QValueAxis>

using namespace TovaroApp;

namespace {

// Handles events until `bedingung` holds; fails after a generous guard instead of hanging.
template <class F> bool warteBis(F bedingung, int ms = 60'000) {
    QDeadlineTimer grenze(ms);
    while (!bedingung()) {
        if (grenze.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class SeitenleisteQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand(umgebung(true, 0.5));
        stand_->beispielLaden();
        engine_ = std::make_unique<QQmlApplicationEngine>();
        ASSERT_TRUE(ladeHauptfenster(*engine_, stand_.get(), &schale_, QStringLiteral("hell")));
        fenster_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
        ASSERT_NE(fenster_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_, 10000));
        fenster_->installEventFilter(new BehaeltFokus(fenster_));
        leiste_ = fenster_->findChild<QQuickItem*>("seitenleiste");
        ASSERT_NE(leiste_, nullptr);
    }
    void TearDown() override {
        if (fenster_)
            fenster_->close();
        QTest::qWait(0);
        engine_.reset();
    }

    // Plans until the search has made moves, so that the search line shows: a slow build (the sanitizers' on
    // a busy machine) can spend a short budget on the start plans alone, and the run then has no line.
    void planen() {
        for (double budget = stand_->zeitbudget();; budget *= 2) {
            stand_->setzeZeitbudget(budget);
            stand_->optimieren();
            ASSERT_TRUE(warteBis([&] { return !stand_->laeuft(); }));
            ASSERT_TRUE(stand_->projekt().ergebnis);
            if (stand_->anzeige()->iterationen >= 1 || budget > 60)
                break;
        }
    }

    // The item of that name in the window's visual tree (delegates of a Repeater are not QObject children).
    QQuickItem* teil(const char* name) const {
        return suche(fenster_->contentItem(), QString::fromLatin1(name));
    }
    // The texts of the visible items below `wurzel` (in the visual tree) whose name is `name`, or of all
    // visible text items for an empty name, in the order of the tree.
    static QStringList texte(QQuickItem* wurzel, const QString& name = {}) {
        QStringList gefunden;
        for (auto* kind : wurzel->childItems()) {
            if (!kind->isVisible())
                continue;
            if ((name.isEmpty() || kind->objectName() == name) && kind->property("text").isValid())
                gefunden.append(kind->property("text").toString());
            gefunden += texte(kind, name);
        }
        return gefunden;
    }
    static QQuickItem* suche(QQuickItem* wurzel, const QString& name) {
        if (wurzel->objectName() == name)
            return wurzel;
        for (auto* kind : wurzel->childItems())
            if (auto* t = suche(kind, name))
                return t;
        return nullptr;
    }
    bool sichtbar(const char* name) const {
        auto* t = teil(name);
        return t != nullptr && t->isVisible();
    }
    void bild(const QString& name, QQuickWindow* fenster = nullptr) {
        const QByteArray ordner = qgetenv("TOVARO_BILDER");
        if (ordner.isEmpty())
            return;
        QTest::qWait(100);
        (fenster ? fenster : fenster_)
            ->grabWindow()
            .save(QDir(QString::fromLocal8Bit(ordner)).filePath(name + QStringLiteral(".png")));
    }
    // The part of the window that `teil` covers, enlarged three times, to look at details.
    void ausschnitt(const QString& name, const char* teilName) {
        const QByteArray ordner = qgetenv("TOVARO_BILDER");
        auto* t = teil(teilName);
        if (ordner.isEmpty() || !t)
            return;
        QTest::qWait(100);
        const QRect rahmen = t->mapRectToScene(t->boundingRect()).toAlignedRect();
        fenster_->grabWindow()
            .copy(rahmen)
            .scaled(rahmen.size() * 3)
            .save(QDir(QString::fromLocal8Bit(ordner)).filePath(name + QStringLiteral(".png")));
    }

    std::unique_ptr<Arbeitsstand> stand_;
    Anwendungsdelegat schale_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* fenster_ = nullptr;
    QQuickItem* leiste_ = nullptr;
};

} // namespace

// Without a plan the column shows the axle group of the empty vehicle and the fee calculator; after planning,
// the key figures; selecting a piece scrolls to it; the move buttons hide during a run and in the comparison.
TEST_F(SeitenleisteQml, gruppenAuswahlUndKnoepfe) {
    EXPECT_FALSE(sichtbar("kennzahlen"));
    EXPECT_TRUE(sichtbar("achslasten"));
    EXPECT_TRUE(sichtbar("lsva-anker"));
    EXPECT_FALSE(sichtbar("auswahl"));
    bild(QStringLiteral("1-ohne-plan"));

    planen();
    EXPECT_TRUE(sichtbar("kennzahlen"));
    EXPECT_TRUE(sichtbar("lastverteilung"));
    // The distance axis of the 7.2 m load space is labelled at 0, 2, 4 and 6 m.
    QQmlExpression frage(qmlContext(teil("lastverteilung")), teil("lastverteilung"), "axisX(series(0))");
    const QObject* wegachse = frage.evaluate().value<QObject*>();
    ASSERT_NE(wegachse, nullptr);
    EXPECT_EQ(wegachse->property("titleText").toString(), QString::fromUtf8("Schwerpunkt ab Stirnwand (m)"));
    EXPECT_EQ(wegachse->property("tickType").toInt(), QValueAxis::TicksDynamic);
    EXPECT_EQ(wegachse->property("tickAnchor").toDouble(), 0);
    EXPECT_EQ(wegachse->property("tickInterval").toDouble(), 2);
    bild(QStringLiteral("2-geplant"));
    ausschnitt(QStringLiteral("2-achslasten"), "achslasten");

    stand_->setzeGewaehlteKiste(3);
    ASSERT_TRUE(warteBis([&] { return sichtbar("auswahl"); }, 2000));
    EXPECT_TRUE(sichtbar("kiste-vor"));
    bild(QStringLiteral("3-auswahl"));

    stand_->setzeLaeuft(true);
    EXPECT_FALSE(sichtbar("kiste-vor"));
    stand_->setzeLaeuft(false);
    EXPECT_TRUE(sichtbar("kiste-vor"));
    stand_->setzeVergleichEinfach(true); // selects the first load and clears the selection
    stand_->setzeGewaehlteKiste(0);
    EXPECT_TRUE(sichtbar("auswahl"));
    EXPECT_FALSE(sichtbar("kiste-vor"));
}

// While a piece is selected its move buttons stay under the pointer: the first move takes the search line
// away, a load whose axle loads go out of order brings the shift button or hint, and neither moves the
// buttons, so a second click at the same place moves the piece again.
TEST_F(SeitenleisteQml, knoepfeBleibenUnterDemZeiger) {
    fenster_->resize(1360, 1800); // the whole column in sight: no scrolling takes up a shift
    planen();
    const auto mitSuche = [&] {
        return texte(teil("kennzahlen")).filter(QStringLiteral("Suche:")).size() == 1;
    };
    ASSERT_TRUE(mitSuche());
    stand_->setzeGewaehlteKiste(3);
    ASSERT_TRUE(warteBis([&] { return sichtbar("kiste-zurueck"); }, 2000));
    QTest::qWait(1400); // the scroll to the group, if any, has ended
    QQuickItem* knopf = teil("kiste-zurueck");
    const auto ort = [&] { return knopf->mapToScene(QPointF(knopf->width() / 2, knopf->height() / 2)); };
    const QPointF vorher = ort();
    const std::int64_t x = stand_->aktuelleLadung()->platzierungen[3].quader.x;

    QTest::mouseClick(fenster_, Qt::LeftButton, {}, vorher.toPoint());
    QTest::qWait(50);
    EXPECT_EQ(stand_->aktuelleLadung()->platzierungen[3].quader.x, x + 50);
    EXPECT_FALSE(mitSuche());
    EXPECT_EQ(ort(), vorher);
    QTest::mouseClick(fenster_, Qt::LeftButton, {}, vorher.toPoint());
    QTest::qWait(50);
    EXPECT_EQ(stand_->aktuelleLadung()->platzierungen[3].quader.x, x + 100);

    // Every piece pulled to the front wall: the front axle is overloaded, and the shift area speaks up.
    ASSERT_TRUE(stand_->property("achslastenInOrdnung").toBool());
    auto vorne = *stand_->aktuelleLadung();
    for (auto& p : vorne.platzierungen)
        p.quader.x = 0;
    ASSERT_TRUE(stand_->ladungErsetzen(vorne));
    QTest::qWait(50);
    ASSERT_FALSE(stand_->property("achslastenInOrdnung").toBool());
    ASSERT_TRUE(sichtbar("auswahl"));
    EXPECT_EQ(ort(), vorher);
    bild(QStringLiteral("4-knoepfe-bleiben"));
}

// "50 mm absenken" on a piece standing on the floor puts it 50 mm into the floor: the violation list gains a
// line for it; "50 mm anheben" brings it back and the list is gone. The selection stays on the piece.
TEST_F(SeitenleisteQml, absenkenBrichtEineRegel) {
    planen();
    const auto& platzierungen = stand_->aktuelleLadung()->platzierungen;
    // The floor piece nearest the door, so that its glow is in sight of the 3D view's camera.
    std::int64_t amBoden = -1;
    for (std::size_t i = 0; i < platzierungen.size(); ++i)
        if (platzierungen[i].quader.z == 0 &&
            (amBoden < 0 ||
             platzierungen[i].quader.x > platzierungen[static_cast<std::size_t>(amBoden)].quader.x))
            amBoden = static_cast<std::int64_t>(i);
    ASSERT_GE(amBoden, 0);
    ASSERT_TRUE(stand_->verstoesse().empty());
    stand_->setzeGewaehlteKiste(amBoden);
    ASSERT_TRUE(warteBis([&] { return sichtbar("kiste-runter"); }, 2000));
    EXPECT_FALSE(sichtbar("verstoesse"));

    // The column scrolls to the selected piece over a second, and the groups above it grow and shrink: click
    // once the button stands still inside the sidebar.
    const auto klicke = [&](const char* knopf) {
        QQuickItem* k = teil(knopf);
        QPointF vorher(-1e9, -1e9);
        const bool ruhig = warteBis(
            [&] {
                QTest::qWait(50);
                const QPointF jetzt = k->mapToScene(QPointF(8, 8));
                const bool still = jetzt == vorher;
                vorher = jetzt;
                return still && leiste_->mapRectToScene(leiste_->boundingRect()).contains(jetzt);
            },
            10'000);
        EXPECT_TRUE(ruhig) << knopf;
        QTest::mouseClick(fenster_, Qt::LeftButton, {}, vorher.toPoint());
    };
    klicke("kiste-runter");
    EXPECT_EQ(stand_->aktuelleLadung()->platzierungen[static_cast<std::size_t>(amBoden)].quader.z, -50);
    ASSERT_TRUE(sichtbar("verstoesse"));
    EXPECT_EQ(teil("verstoesse-titel")->property("text").toString(),
              QStringLiteral("Regelverstösse: %1").arg(stand_->verstoesse().size()));
    EXPECT_EQ(stand_->gewaehlteKiste(), amBoden);
    EXPECT_TRUE(stand_->kistenMitVerstoss().count(amBoden));
    bild(QStringLiteral("7-abgesenkt"));
    ausschnitt(QStringLiteral("7-verstoesse"), "verstoesse");

    klicke("kiste-hoch");
    EXPECT_EQ(stand_->aktuelleLadung()->platzierungen[static_cast<std::size_t>(amBoden)].quader.z, 0);
    EXPECT_FALSE(sichtbar("verstoesse"));

    // Lowered again and no longer selected: the violation stays listed, and the 3D view's glow turns from
    // the selection's grey to the violation's red.
    klicke("kiste-runter");
    stand_->setzeGewaehlteKiste(std::nullopt);
    EXPECT_TRUE(sichtbar("verstoesse"));
    EXPECT_FALSE(sichtbar("auswahl"));
    bild(QStringLiteral("7-rot"));
}

// Names of megabytes (a CSV cell with a quote left open, a document that holds one): no text of the window
// holds more than a line of them, through the plan, the loading order and a selected piece, and the project
// keeps them whole.
TEST_F(SeitenleisteQml, langeNamenHoechstensEineZeile) {
    using Zeilentext::zeichenJeZeile;
    const std::string lang(2'000'000, 'y');
    TovaroKern::Projekt p = stand_->projekt();
    for (auto& t : p.typen)
        t.name += " " + lang;
    p.fahrzeuge.front().name += " " + lang;
    stand_->setzeProjekt(p);
    planen();
    stand_->setzeGewaehlteKiste(0);
    QTest::qWait(50);
    const QStringList alle = texte(fenster_->contentItem());
    EXPECT_FALSE(alle.filter(QStringLiteral("yyy…")).isEmpty());
    for (const QString& t : alle)
        EXPECT_LE(t.size(), zeichenJeZeile + 40) << t.left(40).toStdString();
    EXPECT_EQ(stand_->projekt().typen.front().name, p.typen.front().name);
    EXPECT_EQ(stand_->projekt().fahrzeuge.front().name, p.fahrzeuge.front().name);
    bild(QStringLiteral("lange-namen"));
}

// The pieces left behind, one line per type and reason, ordered by the key "<type>-<reason>" as text: type 10
// before type 2, and for type 2 the door before the weight.
TEST_F(SeitenleisteQml, passtNichtNachSchluessel) {
    TovaroKern::Projekt p = stand_->projekt();
    p.typen.clear();
    for (int i = 0; i < 11; ++i)
        p.typen.push_back(kiste("T" + std::to_string(i), 5, 500));
    p.typen[2].name = "Kiste";
    p.typen[10].name = "Rolle";
    TovaroKern::Ergebnis e = ergebnisMit({0});
    using TovaroKern::Grund;
    e.nichtLadbar = {{{2, 0}, Grund::zuSchwer},
                     {{2, 1}, Grund::zuSchwer},
                     {{10, 0}, Grund::zuSchwer},
                     {{2, 2}, Grund::passtNichtDurchTuer},
                     {{2, 3}, Grund::zuSchwer}};
    p.ergebnis = e;
    stand_->setzeProjekt(p);
    ASSERT_TRUE(sichtbar("passt-nicht"));
    EXPECT_EQ(texte(teil("passt-nicht")).filter(QStringLiteral(" × ")),
              (QStringList{"1 × Rolle: schwerer als die Nutzlast", "1 × Kiste: passt nicht durch die Tür",
                           "3 × Kiste: schwerer als die Nutzlast"}));
    ausschnitt(QStringLiteral("8-passt-nicht"), "passt-nicht");
}

// The what-is-missing panel: after a finished plan above its bound it offers the button; during the analysis
// the busy indicator; then the relaxations found, or the note that none saves a vehicle.
TEST_F(SeitenleisteQml, wasFehlt) {
    TovaroKern::Projekt p = stand_->projekt();
    p.ergebnis = ergebnisMit({0, 0}, 500);
    stand_->setzeProjekt(p);
    Anzeige a;
    a.schranke.volumen = 1;
    stand_->setzeAnzeige(a);
    ASSERT_TRUE(sichtbar("letztes-fahrzeug"));
    EXPECT_EQ(teil("letztes-fahrzeug")->property("text").toString(),
              "Im letzten Fahrzeug: 1 × " + QString::fromStdString(p.typen[0].name));
    EXPECT_TRUE(sichtbar("was-fehlt"));
    stand_->setzeLockerungLaeuft(true);
    EXPECT_FALSE(sichtbar("was-fehlt"));
    stand_->setzeLockerungLaeuft(false);
    stand_->setzeLockerungen(
        std::vector<TovaroKern::Lockerung>{{1, TovaroKern::Lockerung::Art::stapelbar, 1},
                                           {std::nullopt, TovaroKern::Lockerung::Art::auflage, 1}});
    EXPECT_FALSE(sichtbar("was-fehlt"));
    EXPECT_EQ(texte(fenster_->contentItem(), QStringLiteral("lockerungen")),
              (QStringList{"„" + QString::fromStdString(p.typen[1].name) + "“ stapelbar → 1 Fahrzeuge",
                           "Mindestauflage 70 % → 1 Fahrzeuge"}));
    ausschnitt(QStringLiteral("9-was-fehlt"), "letztes-fahrzeug");
    stand_->setzeLockerungen(std::vector<TovaroKern::Lockerung>{});
    EXPECT_EQ(teil("lockerungen")->property("text").toString(),
              "Keine einfache Lockerung spart ein Fahrzeug.");
    stand_->setzeVergleichEinfach(true);
    EXPECT_FALSE(sichtbar("letztes-fahrzeug"));
}

// A piece that stands for a packed pallet offers its pallet with the number of cartons, also in the
// comparison; the button opens the pallet sheet.
TEST_F(SeitenleisteQml, paletteAnsehen) {
    TovaroKern::Projekt p = stand_->projekt();
    auto karton = kiste("Karton", 24, 300, 8);
    karton.palettieren = true;
    p.typen = {karton};
    p.ergebnis.reset();
    stand_->setzeProjekt(p);
    planen();
    stand_->setzeGewaehlteKiste(0);
    const auto* palette = stand_->ergebnis()->palette(stand_->aktuelleLadung()->platzierungen[0].stueck);
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(sichtbar("palette-ansehen"));
    EXPECT_EQ(teil("palette-ansehen")->property("text").toString(),
              QStringLiteral("Palette ansehen (%1 Kartons)").arg(palette->platzierungen.size()));
    ausschnitt(QStringLiteral("11-palette"), "auswahl");
    QTest::mouseClick(fenster_, Qt::LeftButton, {},
                      teil("palette-ansehen")->mapToScene(QPointF(8, 8)).toPoint());
    ASSERT_TRUE(stand_->gezeigtePalette());
    EXPECT_EQ(*stand_->gezeigtePalette(), *palette);
    stand_->setzeGezeigtePalette(std::nullopt);

    stand_->setzeVergleichEinfach(true);
    stand_->setzeGewaehlteKiste(0);
    EXPECT_TRUE(sichtbar("palette-ansehen"));
    EXPECT_FALSE(sichtbar("kiste-vor"));
}

// The fee group after the demonstration's scene "c" (250 km in category 3 on the planned example); the
// legal-profile sheet with its values and the Swiss cross, closed by its button. With a plan shown and the
// sheet open, every identifier of the groups and the sheet is in the window (hidden groups are built all the
// same), and an accessible name that is set is a word, never the identifier.
TEST_F(SeitenleisteQml, gebuehrUndRechtsprofil) {
    planen();
    TovaroKern::LSVA lsva;
    lsva.kilometer = 250;
    stand_->lsvaAendern(lsva);
    stand_->setzeScrollZiel(QStringLiteral("lsva-anker"));
    QTest::qWait(1300);
    ASSERT_TRUE(sichtbar("lsva-ergebnis"));
    EXPECT_TRUE(teil("lsva-ergebnis")->property("text").toString().startsWith("Abgabe dieser Ladung: CHF "));
    EXPECT_EQ(teil("lsva-km")->property("text").toString(), "250");
    bild(QStringLiteral("4-lsva"));
    ausschnitt(QStringLiteral("4-lsva-gruppe"), "lsva-anker");

    stand_->setzeRechtsprofilZeigen(true);
    ASSERT_TRUE(warteBis([&] { return sichtbar("rechtsprofil-zu"); }, 3000));
    bild(QStringLiteral("5-rechtsprofil"));
    for (const char* kennung :
         {"kennzahlen",      "kennzahl-volumen", "kennzahl-gewicht", "auswahl",          "auswahl-name",
          "kiste-vor",       "kiste-zurueck",    "kiste-links",      "kiste-rechts",     "kiste-hoch",
          "kiste-runter",    "kiste-drehen",     "palette-ansehen",  "verstoesse",       "verstoesse-titel",
          "passt-nicht",     "achslasten",       "achslast-titel",   "achslast-vorne",   "achslast-hinten",
          "achslast-gesamt", "lastverteilung",   "verschieben",      "letztes-fahrzeug", "was-fehlt",
          "lockerungen",     "lsva-km",          "lsva-kategorie",   "lsva-tarif",       "lsva-ergebnis",
          "lsva-ersparnis",  "rechtsprofil-zu"}) {
        auto* t = teil(kennung);
        ASSERT_NE(t, nullptr) << kennung;
        if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(t)) {
            EXPECT_NE(zugang->text(QAccessible::Name), kennung);
        }
    }
    // The scroll targets are the groups' identities, not accessibility names.
    EXPECT_NE(teil("auswahl-anker"), nullptr);
    EXPECT_NE(teil("lsva-anker"), nullptr);

    QTest::mouseClick(fenster_, Qt::LeftButton, {},
                      teil("rechtsprofil-zu")->mapToScene(QPointF(10, 10)).toPoint());
    EXPECT_TRUE(warteBis([&] { return !stand_->rechtsprofilZeigen(); }, 3000));

    // Return closes it as well: "Schliessen" is the sheet's default action.
    ASSERT_TRUE(aktiviere(fenster_));
    stand_->setzeRechtsprofilZeigen(true);
    ASSERT_TRUE(warteBis([&] { return sichtbar("rechtsprofil-zu"); }, 3000));
    QTest::keyClick(fenster_, Qt::Key_Return);
    EXPECT_TRUE(warteBis([&] { return !stand_->rechtsprofilZeigen(); }, 3000));

    // The sheet is built anew each time it opens: a list scrolled down before closing starts at the top.
    stand_->setzeRechtsprofilZeigen(true);
    ASSERT_TRUE(warteBis([&] { return sichtbar("rechtswerte"); }, 3000));
    const QPointer<QQuickItem> ersteListe = teil("rechtswerte");
    ersteListe->setProperty("contentY", 120);
    stand_->setzeRechtsprofilZeigen(false);
    // (qWaitFor also runs the deferred deletions of the closed sheet.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sichtbar("rechtswerte"); }, 3000));
    stand_->setzeRechtsprofilZeigen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sichtbar("rechtswerte"); }, 3000));
    EXPECT_TRUE(ersteListe.isNull());
    EXPECT_EQ(teil("rechtswerte")->property("contentY").toDouble(), 0);
    stand_->setzeRechtsprofilZeigen(false);
}

// A load that overloads the front axle: the shift button with its proposal moves it towards the door; in the
// comparison the button stays but is off, since the operation would shift the stored load by the naive plan's
// proposal.
TEST_F(SeitenleisteQml, verschiebenUndVergleich) {
    TovaroKern::Projekt p = stand_->projekt();
    p.typen = {kiste("A", 2, 1000, 2000)};
    p.fahrzeuge.resize(1);
    p.fahrzeuge[0].achsen = beispielAchsen();
    TovaroKern::Ergebnis e;
    e.ladungen = {TovaroKern::Ladung{
        0, {{{0, 0}, {0, 0, 0, 1000, 1000, 1000}}, {{0, 1}, {0, 1000, 0, 1000, 1000, 1000}}}, {}}};
    p.ergebnis = e;
    stand_->setzeProjekt(p);
    stand_->setzeEinfachErgebnis(e);
    ASSERT_EQ(stand_->verschiebung(), 90);

    auto* knopf = teil("verschieben");
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isVisible());
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_EQ(knopf->property("text").toString(), "Ladung 90 mm zur Tür schieben");
    EXPECT_EQ(teil("achslast-titel")->property("text").toString(), "Achslasten überschritten");
    bild(QStringLiteral("6-ueberschritten"));
    ausschnitt(QStringLiteral("6-achslasten"), "achslasten");

    stand_->setzeVergleichEinfach(true);
    EXPECT_TRUE(knopf->isVisible());
    EXPECT_FALSE(knopf->isEnabled());
    stand_->setzeVergleichEinfach(false);
    ASSERT_TRUE(knopf->isEnabled());
    QTest::mouseClick(fenster_, Qt::LeftButton, {}, knopf->mapToScene(QPointF(10, 10)).toPoint());
    EXPECT_EQ(stand_->projekt().ergebnis->ladungen[0].platzierungen[0].quader.x, 90);
    EXPECT_FALSE(knopf->isVisible());
    EXPECT_EQ(teil("achslast-titel")->property("text").toString(), "Achslasten in Ordnung");
}

namespace {

// The sidebar alone in a window too low for its groups, so that it has room to scroll.
constexpr char niedrigesFenster[] = R"(
import QtQuick
import Tovaro

Window {
    id: fenster
    required property Arbeitsstand stand
    width: 330; height: 380; visible: true
    Seitenleiste { objectName: "leiste"; anchors.fill: parent; stand: fenster.stand }
}
)";

class SeitenleisteRollen : public SeitenleisteQml {
  protected:
    void SetUp() override {
        SeitenleisteQml::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        planen();
        klein_.reset(qobject_cast<QQuickWindow*>(qmlErzeugen(*engine_, niedrigesFenster, stand_.get())));
        ASSERT_NE(klein_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(klein_.get(), 10000));
        flaeche_ = suche(klein_->contentItem(), QStringLiteral("leiste"))
                       ->property("contentItem")
                       .value<QQuickItem*>();
        ASSERT_NE(flaeche_, nullptr);
    }
    void TearDown() override {
        klein_.reset();
        SeitenleisteQml::TearDown();
    }

    double rollweite() const { return flaeche_->property("contentY").toDouble(); }
    // The top of a group in the column, as far as the column can be scrolled.
    double obenIn(const char* name) const {
        auto* t = suche(klein_->contentItem(), QString::fromLatin1(name));
        const double y =
            t->mapToItem(flaeche_->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        const double unten =
            std::max(0.0, flaeche_->property("contentHeight").toDouble() - flaeche_->height());
        return std::min(y, unten);
    }
    // Waits out a scroll (1.3 s at least, so that the next step starts at rest) and says whether it was
    // animated: on its way it passed a point between start and target. No upper bound on the time: a busy
    // machine draws its frames late.
    ::testing::AssertionResult rolltZu(const char* name) {
        QElapsedTimer uhr;
        uhr.start();
        const double start = rollweite();
        bool dazwischen = false;
        const bool da = warteBis([&] {
            const double jetzt = rollweite(), ziel = obenIn(name);
            dazwischen = dazwischen || (std::abs(jetzt - start) >= 0.5 && std::abs(jetzt - ziel) >= 0.5);
            return std::abs(jetzt - ziel) < 0.5 && uhr.elapsed() >= 1300;
        });
        if (!da)
            return ::testing::AssertionFailure() << "at " << rollweite() << ", not at " << obenIn(name);
        if (!dazwischen)
            return ::testing::AssertionFailure() << "no animation from " << start << " to " << rollweite();
        return ::testing::AssertionSuccess();
    }
    // Nothing scrolls: a scroll would have covered more than half its way after 0.7 s.
    bool bleibt() {
        const double start = rollweite();
        QTest::qWait(700);
        return std::abs(rollweite() - start) < 0.5;
    }

    std::unique_ptr<QQuickWindow> klein_;
    QQuickItem* flaeche_ = nullptr;
};

} // namespace

// Selecting a piece scrolls to its group, over 1.2 s; so does the workspace's scroll target. The same target
// again, a target naming no group, clearing the selection and selecting the same piece again do not scroll.
TEST_F(SeitenleisteRollen, zurAuswahlUndZumZiel) {
    ASSERT_LT(rollweite(), 0.5);
    stand_->setzeScrollZiel(QStringLiteral("lsva-anker"));
    EXPECT_TRUE(rolltZu("lsva-anker"));

    stand_->setzeGewaehlteKiste(3);
    EXPECT_TRUE(rolltZu("auswahl-anker"));
    bild(QStringLiteral("10-gerollt-zur-auswahl"), klein_.get());
    stand_->setzeGewaehlteKiste(3);
    EXPECT_TRUE(bleibt());

    stand_->setzeScrollZiel(QStringLiteral("achslast-anker"));
    EXPECT_TRUE(rolltZu("achslasten"));
    stand_->setzeScrollZiel(QStringLiteral("achslast-anker"));
    stand_->setzeGewaehlteKiste(std::nullopt);
    EXPECT_TRUE(bleibt());
    stand_->setzeScrollZiel(QStringLiteral("nirgends"));
    EXPECT_TRUE(bleibt());
}

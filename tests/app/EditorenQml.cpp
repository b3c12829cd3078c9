// The sidebar's editors in a window with a workspace, driven by clicks and typing: every identifier is
// there, a template from the menu, the wheel arches on and off, the axle editor's rows for each kind, the
// remove button, a stepper from outside its range, and the packed-pallet overview's rows.
// With TOVARO_BILDER set to a folder, the window is saved there as pictures, to be looked at.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "QmlErzeugen.hpp"

#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

using namespace TovaroApp;

namespace {

// The editors in a column as wide as the sidebar; with `mitAnsicht` the 3D view of the shown load beside
// them, as the main window has it.
constexpr char fensterQml[] = R"(
import QtQuick
import QtQuick.Controls
import Tovaro

ApplicationWindow {
    id: fenster
    required property Arbeitsstand stand
    property bool mitAnsicht: false
    width: mitAnsicht ? 1280 : 360; height: 1400; visible: true
    Loader {
        active: fenster.mitAnsicht
        anchors { left: parent.left; top: parent.top; right: flaeche.left }
        height: 700
        sourceComponent: Item {
            LadeBild { id: quelle; stand: fenster.stand }
            LadeAnsicht {
                anchors.fill: parent
                bild: quelle.bild
                blick: fenster.stand.blick
                blickZaehler: fenster.stand.blickZaehler
            }
        }
    }
    Flickable {
        id: flaeche
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 340
        contentWidth: width
        contentHeight: editoren.implicitHeight + 20
        SeitenleisteEditoren {
            id: editoren
            stand: fenster.stand
            x: 10; y: 10; width: 266
        }
    }
    // Scrolls an item into view, so a click reaches it.
    function zeige(item) {
        const y = item.mapToItem(flaeche.contentItem, 0, 0).y
        flaeche.contentY = Math.max(0, Math.min(y - 100, flaeche.contentHeight - flaeche.height))
    }
}
)";

class EditorenQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand();
        engine_ = qmlEngine();
        fenster_.reset(qobject_cast<QQuickWindow*>(qmlErzeugen(*engine_, fensterQml, stand_.get())));
        ASSERT_NE(fenster_, nullptr);
        fenster_->setProperty("mitAnsicht", mitAnsicht());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get(), 10000));
    }
    virtual bool mitAnsicht() const { return false; }

    QQuickItem* element(const char* name) {
        return qmlFinde(fenster_->contentItem(), QString::fromUtf8(name));
    }
    bool sichtbar(const char* name) {
        QQuickItem* e = element(name);
        return e && e->isVisible();
    }
    // Opens a combo box with a click and picks an entry as a click in its list does (the entry already
    // chosen is reported too).
    void waehle(const char* name, int index) {
        QQuickItem* e = element(name);
        klick(e);
        QObject* liste = e->property("popup").value<QObject*>();
        ASSERT_TRUE(liste && liste->property("visible").toBool()) << name;
        QMetaObject::invokeMethod(e, "activated", Q_ARG(int, index));
        QMetaObject::invokeMethod(liste, "close");
        QCoreApplication::processEvents();
    }
    QString text(const char* name) {
        QQuickItem* e = element(name);
        return e ? e->property("text").toString() : QStringLiteral("<fehlt>");
    }
    void klick(QQuickItem* e) {
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible()) << e->objectName().toStdString();
        QMetaObject::invokeMethod(fenster_.get(), "zeige", Q_ARG(QVariant, QVariant::fromValue(e)));
        QCoreApplication::processEvents();
        QTest::mouseClick(fenster_.get(), Qt::LeftButton, {},
                          e->mapToScene(QPointF(e->width() / 2, e->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    }
    void klick(const char* name) { klick(element(name)); }
    // Types into a number field and commits with Return.
    void tippe(const char* name, const char* eingabe) {
        tippeNur(name, eingabe);
        QTest::keyClick(fenster_.get(), Qt::Key_Return);
    }
    // Types into a number field and leaves the entry uncommitted, the field keeping the focus.
    void tippeNur(const char* name, const char* eingabe) {
        QQuickItem* e = element(name);
        ASSERT_NE(e, nullptr) << name;
        QMetaObject::invokeMethod(fenster_.get(), "zeige", Q_ARG(QVariant, QVariant::fromValue(e)));
        e->forceActiveFocus();
        QMetaObject::invokeMethod(e, "selectAll");
        for (const char* c = eingabe; *c; ++c)
            QTest::keyClick(fenster_.get(), *c);
        ASSERT_TRUE(e->hasActiveFocus()) << name;
    }
    const TovaroKern::Fahrzeug& fahrzeug(std::size_t i = 0) { return stand_->projekt().fahrzeuge.at(i); }
    void bild(const char* name) {
        if (const QByteArray ordner = qgetenv("TOVARO_BILDER"); !ordner.isEmpty()) {
            QCoreApplication::processEvents();
            fenster_->grabWindow().save(
                QDir(QString::fromLocal8Bit(ordner)).filePath(QString::fromUtf8(name)));
        }
    }

    std::unique_ptr<Arbeitsstand> stand_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> fenster_;
};

} // namespace

TEST_F(EditorenQml, jedeKennungIstDa) {
    // Palletizing shows the pallet editor; the axle editor sits behind its disclosure.
    auto t = kiste("Karton", 4, 400);
    t.palettieren = true;
    stand_->typHinzufuegen(t);
    stand_->setzeAchsenOffen(true);
    QCoreApplication::processEvents();
    for (const char* kennung : {"fahrzeug-wahl",
                                "fahrzeug-vorlage",
                                "fahrzeug-name",
                                "fahrzeug-laenge",
                                "fahrzeug-breite",
                                "fahrzeug-hoehe",
                                "fahrzeug-nutzlast",
                                "fahrzeug-anzahl",
                                "fahrzeug-massgebend",
                                "fahrzeug-zugang",
                                "tuer-breite",
                                "tuer-hoehe",
                                "radkaesten",
                                "rad-x",
                                "rad-laenge",
                                "rad-tiefe",
                                "rad-hoehe",
                                "achsen-aufklappen",
                                "fahrzeug-kosten",
                                "fahrzeug-quelle",
                                "fahrzeug-plus",
                                "fahrzeug-minus",
                                "achsen-art",
                                "achse-vorne-pos",
                                "achse-hinten-pos",
                                "achse-leer-vorne",
                                "achse-leer-hinten",
                                "achsen-hinten",
                                "achsabstand",
                                "luftfederung",
                                "achse-zapfen-pos",
                                "achse-aggregat-pos",
                                "achse-radstand",
                                "achse-sattelvormass",
                                "achse-leer-zapfen",
                                "achse-leer-aggregat",
                                "achsen-aggregat",
                                "grenze-vorne",
                                "grenze-hinten",
                                "grenze-aggregat",
                                "grenze-sattellast",
                                "kombiniert",
                                "grenze-gesamt",
                                "rechtsprofil",
                                "regel-abladestellen",
                                "regel-ladbar",
                                "regel-auflage",
                                "regel-zugabe",
                                "regel-verteilung",
                                "zeitbudget",
                                "palette-vorlage",
                                "palette-laenge",
                                "palette-breite",
                                "palette-maxhoehe",
                                "palette-maxgewicht",
                                "palette-ueberstand",
                                "palette-verbund",
                                "palette-stapelbar",
                                "paletten",
                                "paletten-zahl"}) {
        QQuickItem* e = element(kennung);
        ASSERT_NE(e, nullptr) << kennung;
        // A name that is set is a word, never the identifier (unset, the control's own text names it).
        if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(e)) {
            EXPECT_NE(zugang->text(QAccessible::Name), QString::fromUtf8(kennung));
        }
    }
    EXPECT_TRUE(sichtbar("palette-vorlage"));
    bild("editoren-start.png");
}

TEST_F(EditorenQml, vorlageAusDemMenue) {
    klick("fahrzeug-vorlage");
    auto* menue = fenster_->contentItem()->window()->findChild<QObject*>("fahrzeug-vorlagen");
    ASSERT_NE(menue, nullptr);
    ASSERT_TRUE(menue->property("visible").toBool());
    // The sections in their order, each title a disabled entry; a second-source template carries " *".
    QStringList titel;
    QQuickItem* dryVan = nullptr;
    const int anzahl = menue->property("count").toInt();
    for (int i = 0; i < anzahl; ++i) {
        QQuickItem* eintrag = nullptr;
        QMetaObject::invokeMethod(menue, "itemAt", Q_RETURN_ARG(QQuickItem*, eintrag), Q_ARG(int, i));
        ASSERT_NE(eintrag, nullptr);
        if (!eintrag->isEnabled())
            titel << eintrag->property("text").toString();
        if (eintrag->property("text").toString() == "Dry Van 53 ft *")
            dryVan = eintrag;
    }
    EXPECT_EQ(titel, (QStringList{"Schweiz", "EU", "USA und Kanada"}));
    ASSERT_NE(dryVan, nullptr);
    ASSERT_EQ(stand_->einheit(), Masseinheit::cm);
    bild("editoren-vorlagen.png");

    // A US–Canada template shapes the vehicle and switches the unit to inches.
    QTest::mouseClick(fenster_.get(), Qt::LeftButton, {},
                      dryVan->mapToScene(QPointF(dryVan->width() / 2, dryVan->height() / 2)).toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(fahrzeug().name, "Dry Van 53 ft");
    EXPECT_EQ(fahrzeug().laenge, 16000);
    EXPECT_EQ(stand_->einheit(), Masseinheit::in);
    EXPECT_EQ(text("fahrzeug-laenge"), "629.92");
    EXPECT_TRUE(sichtbar("fahrzeug-quelle"));
    EXPECT_TRUE(text("fahrzeug-quelle").startsWith("Masse laut: "));
}

TEST_F(EditorenQml, radkaestenAnUndAus) {
    EXPECT_FALSE(sichtbar("rad-x"));
    klick("radkaesten");
    ASSERT_EQ(fahrzeug().hindernisse.size(), 2u);
    EXPECT_EQ(fahrzeug().hindernisse[1], (TovaroKern::Quader{3100, 2200, 0, 1000, 250, 300}));
    ASSERT_TRUE(sichtbar("rad-x"));
    EXPECT_EQ(text("rad-x"), "310");
    EXPECT_EQ(text("rad-tiefe"), "25");

    // The depth up to the rules: 122,4 cm is accepted and mirrors the right arch; 122,5 is refused.
    tippe("rad-tiefe", "122,5");
    EXPECT_EQ(fahrzeug().hindernisse[0].dy, 250);
    EXPECT_EQ(text("rad-tiefe"), "25");
    tippe("rad-tiefe", "122,4");
    EXPECT_EQ(fahrzeug().hindernisse[1].y, 1226);

    klick("radkaesten");
    EXPECT_TRUE(fahrzeug().hindernisse.empty());
    EXPECT_FALSE(sichtbar("rad-x"));
    EXPECT_FALSE(element("radkaesten")->property("checked").toBool());
}

TEST_F(EditorenQml, achsenZeilenJeArt) {
    klick("achsen-aufklappen");
    ASSERT_TRUE(stand_->achsenOffen());
    EXPECT_EQ(text("achsen-aufklappen-text"), "Achsen: ohne Achslast");
    EXPECT_FALSE(sichtbar("achse-vorne-pos"));
    EXPECT_FALSE(sichtbar("grenze-gesamt"));

    const char* motorwagen[] = {"achse-vorne-pos",   "achse-hinten-pos", "achse-leer-vorne",
                                "achse-leer-hinten", "achsen-hinten",    "grenze-vorne",
                                "grenze-hinten",     "grenze-gesamt",    "rechtsprofil"};
    const char* sattelzug[] = {"achse-zapfen-pos",    "achse-aggregat-pos", "achse-radstand",
                               "achse-sattelvormass", "achse-leer-zapfen",  "achse-leer-aggregat",
                               "achsen-aggregat",     "grenze-aggregat",    "grenze-sattellast",
                               "kombiniert"};

    waehle("achsen-art", 1); // Motorwagen
    ASSERT_TRUE(fahrzeug().achsen);
    EXPECT_EQ(fahrzeug().achsen->hinterachse, 4800);
    for (const char* k : motorwagen)
        EXPECT_TRUE(sichtbar(k)) << k;
    for (const char* k : sattelzug)
        EXPECT_FALSE(sichtbar(k)) << k;
    EXPECT_FALSE(sichtbar("achsabstand"));
    EXPECT_FALSE(sichtbar("luftfederung"));
    EXPECT_EQ(text("achse-hinten-pos"), "4800");
    EXPECT_EQ(text("achse-vorne-pos"), "-1000");
    EXPECT_TRUE(text("achsen-gesetzlich").startsWith("Gesetzlich (CH): gesamt 18 t"));

    // Typed data stay when the chosen kind is picked again.
    tippe("achse-leer-vorne", "4800");
    ASSERT_EQ(fahrzeug().achsen->leerVorne, 4800);
    waehle("achsen-art", 1);
    EXPECT_EQ(fahrzeug().achsen->leerVorne, 4800);

    // Two rear axles show the spacing and the air suspension; three keep the spacing only.
    klick("achsen-hinten-plus");
    EXPECT_EQ(fahrzeug().achsen->achsenHinten, 2);
    EXPECT_TRUE(sichtbar("achsabstand"));
    EXPECT_EQ(text("achsabstand"), "1310");
    EXPECT_TRUE(sichtbar("luftfederung"));
    bild("editoren-zwei-hinterachsen.png");
    klick("achsen-hinten-plus");
    EXPECT_TRUE(sichtbar("achsabstand"));
    EXPECT_FALSE(sichtbar("luftfederung"));
    bild("editoren-motorwagen.png");

    waehle("achsen-art", 2); // Sattelzug
    EXPECT_EQ(fahrzeug().achsen->art, TovaroKern::Achsen::Art::sattelzug);
    // The field typed into shows the new kind's value, and nothing of the old kind passes over.
    EXPECT_EQ(fahrzeug().achsen->leerVorne, 0);
    EXPECT_EQ(text("achse-leer-vorne"), "0");
    for (const char* k : sattelzug)
        EXPECT_TRUE(sichtbar(k)) << k;
    for (const char* k : {"achse-vorne-pos", "achse-hinten-pos", "achsen-hinten", "luftfederung"})
        EXPECT_FALSE(sichtbar(k)) << k;
    EXPECT_TRUE(sichtbar("achse-leer-vorne"));
    EXPECT_TRUE(sichtbar("achsabstand")); // three trailer axles
    EXPECT_EQ(text("achsen-aufklappen-text"), "Achsen: Sattelzug");
    bild("editoren-sattelzug.png");

    waehle("achsen-art", 0); // ohne Achslast
    EXPECT_FALSE(fahrzeug().achsen);
    EXPECT_FALSE(sichtbar("achse-leer-vorne"));
    EXPECT_FALSE(sichtbar("rechtsprofil"));
}

TEST_F(EditorenQml, entfernenNurFuerEinGenanntesFahrzeug) {
    EXPECT_FALSE(sichtbar("fahrzeug-wahl"));
    EXPECT_FALSE(sichtbar("fahrzeug-minus"));
    klick("fahrzeug-plus");
    ASSERT_EQ(stand_->projekt().fahrzeuge.size(), 2u);
    EXPECT_TRUE(sichtbar("fahrzeug-wahl"));
    EXPECT_TRUE(sichtbar("fahrzeug-minus"));
    EXPECT_EQ(text("fahrzeug-name"), "Fahrzeug 2");
    bild("editoren-zwei-fahrzeuge.png");

    // A selection naming no vehicle shows the first vehicle, which the picker names, and offers no removal.
    stand_->setzeGewaehltesFahrzeug(TovaroKern::UUID::zufaellig());
    QCoreApplication::processEvents();
    EXPECT_FALSE(sichtbar("fahrzeug-minus"));
    EXPECT_EQ(text("fahrzeug-name"), QString::fromStdString(fahrzeug(0).name));
    EXPECT_EQ(element("fahrzeug-wahl")->property("currentIndex").toInt(), 0);

    stand_->setzeGewaehltesFahrzeug(fahrzeug(1).id);
    QCoreApplication::processEvents();
    klick("fahrzeug-minus");
    EXPECT_EQ(stand_->projekt().fahrzeuge.size(), 1u);
    EXPECT_FALSE(sichtbar("fahrzeug-minus"));
}

// The picker names the vehicle the fields edit: after a document with several vehicles is opened (its rows
// replace the old ones), after a vehicle is added and removed, and for a selection that names none.
TEST_F(EditorenQml, wahlNenntDasBearbeiteteFahrzeug) {
    const auto genannt = [&] { return element("fahrzeug-wahl")->property("displayText").toString(); };
    stand_->fahrzeugHinzufuegen();
    auto zweites = fahrzeug(1);
    zweites.name = "Anhänger";
    stand_->fahrzeugAendern(zweites);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("zwei.tovaro"));
    ASSERT_TRUE(stand_->sichern(datei));

    stand_->neu();
    QCoreApplication::processEvents();
    stand_->oeffnen(datei);
    QCoreApplication::processEvents();
    ASSERT_EQ(stand_->projekt().fahrzeuge.size(), 2u);
    ASSERT_TRUE(sichtbar("fahrzeug-wahl"));
    EXPECT_EQ(genannt(), QString::fromStdString(fahrzeug(0).name));
    EXPECT_EQ(text("fahrzeug-name"), QString::fromStdString(fahrzeug(0).name));
    bild("editoren-geoeffnet.png");

    // Opened once more over the same two vehicles: the rows keep their numbers.
    stand_->oeffnen(datei);
    QCoreApplication::processEvents();
    EXPECT_EQ(genannt(), QString::fromStdString(fahrzeug(0).name));

    klick("fahrzeug-plus");
    EXPECT_EQ(genannt(), QStringLiteral("Fahrzeug 3"));
    klick("fahrzeug-minus");
    EXPECT_EQ(genannt(), QString::fromStdString(fahrzeug(0).name));
    waehle("fahrzeug-wahl", 1);
    EXPECT_EQ(genannt(), QStringLiteral("Anhänger"));
    EXPECT_EQ(text("fahrzeug-name"), QStringLiteral("Anhänger"));
}

// A number half typed into a field of the vehicle is dropped, not stored, when the picker switches to another
// vehicle, a template is applied, or a vehicle is added or removed: each of these changes what the field
// edits. The stored result stays too. Return still commits.
TEST_F(EditorenQml, halbGetipptesFaelltBeimWechselWeg) {
    stand_->fahrzeugHinzufuegen();
    stand_->setzeGewaehltesFahrzeug(fahrzeug(0).id);
    QCoreApplication::processEvents();
    const TovaroKern::Fahrzeug erstes = fahrzeug(0), zweites = fahrzeug(1);
    ASSERT_EQ(erstes.laenge, 7200);

    // The picker.
    tippeNur("fahrzeug-laenge", "800");
    waehle("fahrzeug-wahl", 1);
    EXPECT_EQ(fahrzeug(0), erstes);
    EXPECT_EQ(stand_->gewaehltesFahrzeug(), zweites.id);
    EXPECT_EQ(text("fahrzeug-laenge"), "720");

    // Adding copies the vehicle as stored.
    tippeNur("fahrzeug-nutzlast", "12000");
    klick("fahrzeug-plus");
    ASSERT_EQ(stand_->projekt().fahrzeuge.size(), 3u);
    EXPECT_EQ(fahrzeug(1), zweites);
    EXPECT_DOUBLE_EQ(fahrzeug(2).nutzlast, zweites.nutzlast);
    EXPECT_EQ(text("fahrzeug-nutzlast"), "9000");

    // Removing.
    tippeNur("fahrzeug-breite", "200");
    klick("fahrzeug-minus");
    ASSERT_EQ(stand_->projekt().fahrzeuge.size(), 2u);
    EXPECT_EQ(fahrzeug(0), erstes);
    EXPECT_EQ(fahrzeug(1), zweites);

    // The template menu: the entry is gone as soon as the menu opens, and the template's figures stay.
    stand_->setzeGewaehltesFahrzeug(fahrzeug(1).id);
    QCoreApplication::processEvents();
    tippeNur("fahrzeug-laenge", "800");
    klick("fahrzeug-vorlage");
    auto* menue = fenster_->findChild<QObject*>("fahrzeug-vorlagen");
    ASSERT_TRUE(menue && menue->property("visible").toBool());
    EXPECT_EQ(fahrzeug(1), zweites);
    EXPECT_EQ(text("fahrzeug-laenge"), "720");
    QQuickItem* eintrag = nullptr;
    for (int i = 0; i < menue->property("count").toInt() && !eintrag; ++i) {
        QMetaObject::invokeMethod(menue, "itemAt", Q_RETURN_ARG(QQuickItem*, eintrag), Q_ARG(int, i));
        if (eintrag && !eintrag->isEnabled())
            eintrag = nullptr;
    }
    ASSERT_NE(eintrag, nullptr);
    const QString vorlage = eintrag->property("text").toString();
    QTest::mouseClick(fenster_.get(), Qt::LeftButton, {},
                      eintrag->mapToScene(QPointF(eintrag->width() / 2, eintrag->height() / 2)).toPoint());
    QCoreApplication::processEvents();
    EXPECT_TRUE(vorlage.startsWith(QString::fromStdString(fahrzeug(1).name))) << vorlage.toStdString();
    const auto nachVorlage = fahrzeug(1);
    klick("fahrzeug-breite"); // the length field, if it still held the focus, would commit now
    EXPECT_EQ(fahrzeug(1), nachVorlage);

    // Return commits, and so does leaving the field for another field.
    tippe("fahrzeug-laenge", "800");
    EXPECT_EQ(fahrzeug(1).laenge, 8000);
    tippeNur("fahrzeug-hoehe", "210");
    klick("fahrzeug-breite");
    EXPECT_EQ(fahrzeug(1).hoehe, 2100);
}

// The number available is a whole number of 64 bits: one above 2^53 is shown with every digit, and leaving
// its field unchanged stores nothing else.
TEST_F(EditorenQml, anzahlVerfuegbarMitJederZiffer) {
    auto f = fahrzeug();
    f.anzahlVerfuegbar = (std::int64_t{1} << 53) + 1;
    stand_->fahrzeugAendern(f);
    QCoreApplication::processEvents();
    EXPECT_EQ(text("fahrzeug-anzahl"), "9007199254740993");
    klick("fahrzeug-anzahl");
    klick("fahrzeug-kosten");
    EXPECT_EQ(fahrzeug().anzahlVerfuegbar, (std::int64_t{1} << 53) + 1);
    tippe("fahrzeug-anzahl", "9223372036854775807");
    EXPECT_EQ(fahrzeug().anzahlVerfuegbar, std::numeric_limits<std::int64_t>::max());
    klick("fahrzeug-kosten");
    EXPECT_EQ(text("fahrzeug-anzahl"), "9223372036854775807");
}

TEST_F(EditorenQml, stufenfeldVonAusserhalbUndGrenzenDesModells) {
    // A document's support share of 30 % shows as it is; one press up moves to the nearest value inside.
    TovaroKern::Projekt p = stand_->projekt();
    p.regeln.mindestAuflage = 0.3;
    stand_->setzeProjekt(p);
    QCoreApplication::processEvents();
    EXPECT_EQ(text("regel-auflage-text"), "30 %");
    klick("regel-auflage-plus");
    EXPECT_EQ(stand_->projekt().regeln.mindestAuflage, 0.5);
    klick("regel-auflage-plus");
    EXPECT_EQ(stand_->projekt().regeln.mindestAuflage, 0.55);

    // A length beyond the model's 100 m is refused like unreadable text.
    tippe("fahrzeug-laenge", "10000,1");
    EXPECT_EQ(fahrzeug().laenge, 7200);
    EXPECT_EQ(text("fahrzeug-laenge"), "720");
    tippe("fahrzeug-laenge", "1300");
    EXPECT_EQ(fahrzeug().laenge, 13000);
}

TEST_F(EditorenQml, palettenUebersichtMitLagenhinweisen) {
    auto palette = [](std::int64_t ladeTyp, std::size_t kartons, std::optional<std::int64_t> lage,
                      std::optional<std::int64_t> schranke, std::string name) {
        TovaroKern::GepacktePalette g;
        g.palette = TovaroKern::Palettenvorlagen::alle().front();
        g.platzierungen.resize(kartons);
        g.gewicht = 512.5;
        g.hoehe = 1605;
        g.ladeTyp = ladeTyp;
        g.lageAnzahl = lage;
        g.lageSchranke = schranke;
        g.bezeichnung = std::move(name);
        return g;
    };
    EXPECT_FALSE(sichtbar("paletten"));
    TovaroKern::Projekt p = stand_->projekt();
    TovaroKern::Ergebnis e;
    e.ladeTypen = std::vector<TovaroKern::Pakettyp>{};
    // Three full pallets of load type 2 and a rest pallet of type 0; a full pallet below its bound.
    e.paletten = std::vector<TovaroKern::GepacktePalette>{
        palette(2, 24, 12, 12, "Palette Kiste"), palette(0, 7, std::nullopt, std::nullopt, "Palette Rest"),
        palette(2, 20, 11, 12, "Palette Kiste"), palette(2, 24, 12, 12, "Palette Kiste"),
        palette(5, 9, 11, std::nullopt, "Palette Dose")};
    p.ergebnis = e;
    stand_->setzeProjekt(p);
    QCoreApplication::processEvents();

    ASSERT_TRUE(sichtbar("paletten"));
    EXPECT_EQ(text("paletten-zahl"), "Paletten: 5");
    // One row per kind by ascending load type, each with its button.
    QQuickItem* rest = element("palette-ansehen-0");
    QQuickItem* kiste = element("palette-ansehen-2");
    QQuickItem* dose = element("palette-ansehen-5");
    ASSERT_TRUE(rest && kiste && dose);
    const auto hoehe = [](QQuickItem* e) { return e->mapToScene({}).y(); };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return hoehe(rest) < hoehe(kiste) && hoehe(kiste) < hoehe(dose); }, 2000));
    auto zeilen = [&](QQuickItem* knopf) {
        QStringList texte;
        for (QQuickItem* k : knopf->parentItem()->childItems().front()->childItems())
            texte << k->property("text").toString();
        return texte;
    };
    EXPECT_EQ(zeilen(rest), (QStringList{"1 × Palette Rest", "7 Kartons · 512.5 kg · 160.5 cm"}));
    EXPECT_EQ(zeilen(kiste),
              (QStringList{"3 × Palette Kiste", "24 Kartons · 512.5 kg · 160.5 cm · Lage optimal bewiesen"}));
    EXPECT_EQ(zeilen(dose)[1], "9 Kartons · 512.5 kg · 160.5 cm · Lage 11, Schranke 11");
    bild("editoren-paletten.png");

    klick(kiste);
    ASSERT_TRUE(stand_->gezeigtePalette());
    EXPECT_EQ(stand_->gezeigtePalette()->platzierungen.size(), 24u);
}

namespace {

// The 3D view costs seconds under the sanitizers and checks nothing here: it is shown only for pictures.
class EditorenPlanQml : public EditorenQml {
  protected:
    bool mitAnsicht() const override { return !qgetenv("TOVARO_BILDER").isEmpty(); }
};

} // namespace

// The example with a Swiss template and wheel arches, planned: the vehicle takes the template's load space
// and keeps the example's axles (same kind), the arches stand against both walls, and the plan keeps clear
// of them.
TEST_F(EditorenPlanQml, beispielMitVorlageUndRadkaestenGeplant) {
    stand_->beispielLaden();
    QCoreApplication::processEvents();
    const TovaroKern::Achsen achsen = *fahrzeug().achsen;

    klick("fahrzeug-vorlage");
    auto* menue = fenster_->contentItem()->window()->findChild<QObject*>("fahrzeug-vorlagen");
    ASSERT_NE(menue, nullptr);
    QQuickItem* vorlage = nullptr;
    for (int i = 0; i < menue->property("count").toInt() && !vorlage; ++i) {
        QQuickItem* eintrag = nullptr;
        QMetaObject::invokeMethod(menue, "itemAt", Q_RETURN_ARG(QQuickItem*, eintrag), Q_ARG(int, i));
        if (eintrag && eintrag->property("text").toString() == "Motorwagen 18 t, 2 Achsen, Koffer *")
            vorlage = eintrag;
    }
    ASSERT_NE(vorlage, nullptr);
    QTest::mouseClick(fenster_.get(), Qt::LeftButton, {},
                      vorlage->mapToScene(QPointF(vorlage->width() / 2, vorlage->height() / 2)).toPoint());
    QCoreApplication::processEvents();
    ASSERT_EQ(fahrzeug().laenge, 7300);
    EXPECT_EQ(fahrzeug().achsen, achsen);

    klick("radkaesten");
    klick("achsen-aufklappen");
    ASSERT_EQ(fahrzeug().hindernisse, (std::vector<TovaroKern::Quader>{{3150, 0, 0, 1000, 250, 300},
                                                                       {3150, 2230, 0, 1000, 250, 300}}));
    EXPECT_EQ(text("rad-x"), "315");
    EXPECT_EQ(text("achse-hinten-pos"), "4300");

    stand_->setzeZeitbudget(1);
    stand_->optimieren();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stand_->laeuft(); }, 60000));
    ASSERT_TRUE(stand_->projekt().ergebnis);
    // The plan keeps clear of the arches.
    for (const auto& v : stand_->verstoesse())
        EXPECT_NE(v.art, TovaroKern::Verstoss::Art::ueberschneidetHindernis);
    QTest::qWait(300);
    bild("editoren-plan.png");
}

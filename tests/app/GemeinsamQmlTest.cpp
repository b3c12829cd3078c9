/*
 * Loads small QML scenes and the real main window, then judges them by their properties, by
 * simulated clicks and by the pixels of a grabbed picture. The fixture keeps one engine and one
 * window; its helpers find items by objectName and click their centre. In the control scenes the
 * window holds the stored value and a call counter, and the control's callback writes both, so a
 * click can be followed from the button to the stored value and back to the display. The
 * appearance is set through the theme singleton, which exists once per engine.
 */
#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The shared look and controls: the theme's variants, the symbols, the stepper and the segmented picker, each
// in a real window and clicked with the mouse.

namespace {

// The fixture owns the window and the theme holder. Pointers returned by its helpers are borrowed
// and last only until the next zeige, thema or neueEngine replaces what they belong to.
class GemeinsamQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // A skip in the base class only leaves the base SetUp, so without this check the engine
        // would still be built for a skipped test.
        if (IsSkipped())
            return;
        neueEngine();
    }

    // A fresh engine has a fresh theme singleton.
    void neueEngine() {
        // The window goes first, because its bindings and items still belong to the engine that
        // the next line destroys.
        fenster_.reset();
        engine_ = std::make_unique<QQmlEngine>();
        // QML modules built into the program lie under this resource path, so "import Tovaro" is
        // found without any files on disk.
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    // The caller owns the returned object. The URL names no existing file; it is what error
    // messages show and what relative paths would resolve against. If the QML does not compile,
    // the failure is recorded with Qt's error text and null is returned.
    QObject* erzeuge(const QByteArray& qml) {
        QQmlComponent komponente(engine_.get());
        komponente.setData(qml, QUrl(QStringLiteral("qrc:/test/GemeinsamTest.qml")));
        QObject* objekt = komponente.create();
        EXPECT_NE(objekt, nullptr) << komponente.errorString().toStdString();
        return objekt;
    }

    // Replaces the previous window. A root object that is no window gives null, so callers check
    // the result before they use element or klicke.
    QQuickWindow* zeige(const QByteArray& qml) {
        fenster_.reset(qobject_cast<QQuickWindow*>(erzeuge(qml)));
        if (fenster_ != nullptr) {
            // Clicks need a window that is really on screen. The wait ends as soon as it is
            // exposed, and ten seconds is only the limit.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster_.get(), 10000));
        }
        return fenster_.get();
    }

    // Searched in the item tree: items made by a Repeater are no QObject children of the window.
    static QQuickItem* suche(QQuickItem* wurzel, const QString& name) {
        // Depth first, with the item itself before its children, so the first match wins if a name
        // occurs twice.
        if (wurzel->objectName() == name)
            return wurzel;
        for (QQuickItem* kind : wurzel->childItems())
            if (QQuickItem* gefunden = suche(kind, name))
                return gefunden;
        return nullptr;
    }

    // Needs a window from zeige or one placed in fenster_ directly. A missing item is recorded as
    // a failure here, and the null returned lets the caller stop before using it.
    QQuickItem* element(const char* name) const {
        QQuickItem* gefunden = suche(fenster_->contentItem(), QString::fromUtf8(name));
        EXPECT_NE(gefunden, nullptr) << name;
        return gefunden;
    }

    void klicke(const char* name) {
        QQuickItem* knopf = element(name);
        if (knopf == nullptr)
            return;
        // The click goes to a point in the window and not to the item, so Qt decides what receives
        // it, just as with a real mouse. That is why clicking a disabled button is a meaningful
        // test.
        const QPointF mitte = knopf->mapToScene(QPointF(knopf->width() / 2, knopf->height() / 2));
        QTest::mouseClick(fenster_.get(), Qt::LeftButton, {}, mitte.toPoint());
    }

    // The theme singleton of the current engine, reached through a small object that holds it.
    QObject* thema() {
        // The singleton belongs to the engine, not to this holder, so replacing the holder on the
        // next call leaves the theme and its settings as they were.
        halter_.reset(
            erzeuge("import QtQuick\nimport Tovaro\nQtObject { readonly property QtObject t: Thema }"));
        return halter_ != nullptr ? halter_->property("t").value<QObject*>() : nullptr;
    }

    // Members are destroyed in reverse order: window and holder go before the engine that their
    // QML objects depend on. Keep the engine declared first.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> halter_;
    std::unique_ptr<QQuickWindow> fenster_;
};

QColor farbe(const QObject* objekt, const char* name) {
    return objekt->property(name).value<QColor>();
}

// The share of the brightest channel difference, 0 … 255.
int abstand(QColor a, QColor b) {
    // The channel that differs most decides: (10, 20, 30) against (12, 60, 25) gives 40.
    // Transparency is ignored.
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The control's properties are bound to the window's, so a test changes the window and the
// bindings stay intact. The item names derive from kennung: "stufe" itself, then "stufe-text",
// "stufe-minus" and "stufe-plus".
constexpr char stufenfeldQml[] = R"(
import QtQuick
import Tovaro

Window {
    id: w
    property real gespeichert: 15
    property real von: 1
    property real bis: 9
    property real schritt: 1
    property int aufrufe: 0
    width: 320; height: 60; visible: true
    Stufenfeld {
        kennung: "stufe"
        text: "Abladestelle " + w.gespeichert
        wert: w.gespeichert
        von: w.von; bis: w.bis; schritt: w.schritt
        aendern: function (neu) { w.gespeichert = neu; ++w.aufrufe }
    }
}
)";

} // namespace

TEST_F(GemeinsamQml, dasStufenfeldZeigtDenGespeichertenWertUndStuftInDenBereich) {
    QQuickWindow* fenster = zeige(stufenfeldQml);
    ASSERT_NE(fenster, nullptr);
    QQuickItem* beschriftung = element("stufe-text");
    ASSERT_NE(beschriftung, nullptr);

    // A stored 15 beyond the range 1 … 9 is shown as it is.
    EXPECT_EQ(beschriftung->property("text").toString(), "Abladestelle 15");
    // The control as a whole carries the same text as its label.
    EXPECT_EQ(element("stufe")->property("text").toString(), "Abladestelle 15");

    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        double von, bis, schritt, wert;
        const char* knopf;
        std::optional<double> neu; // none: the button is off and nothing is stored
    };
    // A step is taken first and then limited to the range: 15 - 1 = 14 becomes 9, and 30 + 5 = 35
    // becomes 50. Values are not pulled onto the step grid, so 63 goes to 68 and not to 65. A
    // button is off when its direction leads no closer to the range or out of it. Infinite values
    // land on the nearer end, and a NaN stepped up lands on the lower one.
    const Fall faelle[] = {
        {1, 9, 1, 15, "stufe-minus", 9},
        {1, 9, 1, 15, "stufe-plus", std::nullopt},
        {1, 9, 1, 0, "stufe-plus", 1},
        {1, 9, 1, 0, "stufe-minus", std::nullopt},
        {1, 9, 1, 9, "stufe-plus", std::nullopt},
        {1, 9, 1, 1, "stufe-minus", std::nullopt},
        {1, 9, 1, 3, "stufe-plus", 4},
        {1, 9, 1, 3, "stufe-minus", 2},
        {50, 100, 5, 80, "stufe-plus", 85},
        {50, 100, 5, 80, "stufe-minus", 75},
        {50, 100, 5, 30, "stufe-plus", 50},
        {50, 100, 5, 63, "stufe-plus", 68},
        {0, 100, 10, 90, "stufe-plus", 100},
        {0, 100, 10, 100, "stufe-plus", std::nullopt},
        {2, 120, 2, inf, "stufe-minus", 120},
        {2, 120, 2, -inf, "stufe-plus", 2},
        {2, 120, 2, 1e300, "stufe-minus", 120},
        {2, 120, 2, nan, "stufe-plus", 2},
    };
    for (const Fall& f : faelle) {
        fenster->setProperty("von", f.von);
        fenster->setProperty("bis", f.bis);
        fenster->setProperty("schritt", f.schritt);
        fenster->setProperty("gespeichert", f.wert);
        // Counting starts afresh in every row, so exactly one call below means that this row's
        // click made it, and made it once.
        fenster->setProperty("aufrufe", 0);
        const auto beschreibung = ::testing::Message() << f.knopf << " from " << f.wert << " in " << f.von
                                                       << " … " << f.bis << " step " << f.schritt;
        QQuickItem* knopf = element(f.knopf);
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->isEnabled(), f.neu.has_value()) << beschreibung;
        // Also clicked when the button is off, to show that the click then changes nothing.
        klicke(f.knopf);
        if (f.neu) {
            EXPECT_EQ(fenster->property("aufrufe").toInt(), 1) << beschreibung;
            EXPECT_EQ(fenster->property("gespeichert").toDouble(), *f.neu) << beschreibung;
            EXPECT_EQ(beschriftung->property("text").toString(), "Abladestelle " + QString::number(*f.neu))
                << beschreibung;
        } else {
            EXPECT_EQ(fenster->property("aufrufe").toInt(), 0) << beschreibung;
        }
    }
}

// The first two pickers write the choice back through waehlen, the third has no such function. An
// option is either a plain text that is its own value or an object with separate value and label.
TEST_F(GemeinsamQml, dieSegmentwahlMeldetNurEineAndereWahl) {
    QQuickWindow* fenster = zeige(R"(
import QtQuick
import Tovaro

Window {
    id: w
    property var einheit: "mm"
    property var kategorie: 5
    property int aufrufe: 0
    width: 400; height: 120; visible: true
    Column {
        Segmentwahl {
            kennung: "einheit"; titel: "Masse in"; width: 120
            optionen: ["cm", "mm", "in"]
            gewaehlt: w.einheit
            waehlen: function (wert) { w.einheit = wert; ++w.aufrufe }
        }
        Segmentwahl {
            kennung: "kategorie"
            optionen: [{ wert: 1, text: "1" }, { wert: 2, text: "2" }, { wert: 3, text: "3" }]
            gewaehlt: w.kategorie
            waehlen: function (wert) { w.kategorie = wert; ++w.aufrufe }
        }
        Segmentwahl {
            kennung: "blick"
            optionen: [{ wert: "schraeg", symbol: "cube", hilfe: "schräg von hinten oben", kennung: "blick-schraeg" },
                       { wert: "oben", symbol: "square.split.bottomrightquarter", hilfe: "von oben" }]
            gewaehlt: "oben"
        }
    }
}
)");
    ASSERT_NE(fenster, nullptr);
    // Looks the segment up anew each time, so it reads the state after the latest click.
    const auto gewaehlt = [&](const char* name) { return element(name)->property("checked").toBool(); };

    EXPECT_TRUE(gewaehlt("einheit-1"));
    EXPECT_EQ(element("einheit")->property("width").toDouble(), 120);
    // The three segments share the given width evenly: 120 / 3 = 40.
    EXPECT_EQ(element("einheit-0")->property("width").toDouble(), 40);

    // Re-picking the chosen unit calls nobody, however often.
    klicke("einheit-1");
    // Clicking a checkable button could switch it off. The segment must stay chosen although no
    // callback confirms it.
    klicke("einheit-1");
    EXPECT_EQ(fenster->property("aufrufe").toInt(), 0);
    EXPECT_TRUE(gewaehlt("einheit-1"));

    klicke("einheit-2");
    EXPECT_EQ(fenster->property("aufrufe").toInt(), 1);
    EXPECT_EQ(fenster->property("einheit").toString(), "in");
    EXPECT_TRUE(gewaehlt("einheit-2"));
    EXPECT_FALSE(gewaehlt("einheit-1"));
    // The new choice came back through the binding to the stored value, so a second click on it is
    // a repeat and the count stays at 1.
    klicke("einheit-2");
    EXPECT_EQ(fenster->property("aufrufe").toInt(), 1);

    // A value that no option has shows none chosen; any click then chooses.
    for (const char* segment : {"kategorie-0", "kategorie-1", "kategorie-2"})
        EXPECT_FALSE(gewaehlt(segment)) << segment;
    // Names count from 0 and values here from 1, so segment 1 stores the value 2.
    klicke("kategorie-1");
    EXPECT_EQ(fenster->property("kategorie").toInt(), 2);
    EXPECT_TRUE(gewaehlt("kategorie-1"));

    // Segments of symbols carry their own identifier where they have one.
    EXPECT_TRUE(gewaehlt("blick-1"));
    // Its own identifier takes the place of the numbered name "blick-0", while its neighbour
    // without one is still called "blick-1".
    EXPECT_FALSE(gewaehlt("blick-schraeg"));
}

TEST_F(GemeinsamQml, dasThemaFolgtDerErzwungenenErscheinung) {
    QObject* t = thema();
    ASSERT_NE(t, nullptr);

    // Under the virtual display the system palette is light.
    EXPECT_FALSE(t->property("dunkel").toBool());
    // As long as no appearance is forced there are no window colours to apply.
    EXPECT_TRUE(t->property("fensterfarben").toMap().isEmpty());

    struct Variante {
        QColor text, rot, orange, gruen, sekundaer;
    };
    // Switches the theme and copies its colours at once. The theme holds one variant at a time, so
    // the light values must be read before the dark ones are asked for.
    const auto lies = [&](const char* erscheinung) {
        t->setProperty("erscheinung", QString::fromUtf8(erscheinung));
        return Variante{farbe(t, "text"), farbe(t, "rot"), farbe(t, "orange"), farbe(t, "gruen"),
                        farbe(t, "sekundaer")};
    };
    const Variante hell = lies("hell");
    EXPECT_FALSE(t->property("dunkel").toBool());
    // Read while the light variant is still active; after the next call of lies the same property
    // describes the dark window.
    const QColor hellesFenster(t->property("fensterfarben").toMap().value("window").toString());
    const Variante dunkel = lies("dunkel");
    EXPECT_TRUE(t->property("dunkel").toBool());
    const QColor dunklesFenster(t->property("fensterfarben").toMap().value("window").toString());

    EXPECT_GT(hellesFenster.lightnessF(), 0.5);
    EXPECT_LT(dunklesFenster.lightnessF(), 0.5);
    // Every meaningful colour changes with the variant and stays readable on its window.
    for (auto [h, d] : {std::pair{hell.text, dunkel.text},
                        {hell.rot, dunkel.rot},
                        {hell.orange, dunkel.orange},
                        {hell.gruen, dunkel.gruen}}) {
        EXPECT_NE(h, d);
        // Lightness runs from 0 to 1. On a light window of 0.9 a colour has to stay below 0.65, on
        // a dark one of 0.1 it has to exceed 0.35.
        EXPECT_LT(h.lightnessF(), hellesFenster.lightnessF() - 0.25) << h.name().toStdString();
        EXPECT_GT(d.lightnessF(), dunklesFenster.lightnessF() + 0.25) << d.name().toStdString();
    }
    EXPECT_LT(hell.sekundaer.alphaF(), 1.0);
    // The secondary colour is the text colour made translucent. rgb() leaves the transparency out,
    // so only the colour itself is compared.
    EXPECT_EQ(hell.sekundaer.rgb(), hell.text.rgb());

    // Digits of equal width in the digit font.
    const QFontMetricsF masse(t->property("ziffern").value<QFont>());
    // Numbers that change in place or stand below each other would shift if a 1 were narrower than
    // an 8.
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer)
        EXPECT_EQ(masse.horizontalAdvance(QChar(ziffer)), masse.horizontalAdvance(QChar('0'))) << ziffer;
}

TEST_F(GemeinsamQml, dasHauptfensterGibtDieErscheinungAnDasThemaWeiter) {
    // The engine is declared last of the three so that it is destroyed first, while the data and
    // the delegate that its QML refers to still exist.
    auto stand = testArbeitsstand();
    TovaroApp::Anwendungsdelegat schale;
    QQmlApplicationEngine engine;
    ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine, stand.get(), &schale, QStringLiteral("dunkel")));
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(fenster, nullptr);
    // Created in the main window's own engine, since the fixture's engine has a different theme
    // singleton that was never switched.
    QQmlComponent komponente(&engine);
    komponente.setData("import QtQuick\nimport Tovaro\nQtObject { readonly property QtObject t: Thema }",
                       QUrl(QStringLiteral("qrc:/test/GemeinsamThema.qml")));
    std::unique_ptr<QObject> halter(komponente.create());
    ASSERT_NE(halter, nullptr) << komponente.errorString().toStdString();
    auto* t = halter->property("t").value<QObject*>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->property("dunkel").toBool());
    auto* palette = fenster->property("palette").value<QObject*>();
    ASSERT_NE(palette, nullptr);
    // The theme's setting alone does not colour the window; this checks that its palette has taken
    // over the dark colours.
    EXPECT_LT(palette->property("window").value<QColor>().lightnessF(), 0.5);
    fenster->close();
    // Lets events that closing has queued run before the objects go out of scope.
    QTest::qWait(0);
}

// An empty check box is plain to see in both variants: the frame of its box stands out from the window
// around it (in the dark variant the style's own frame all but vanished). Every check box of the main window.
TEST_F(GemeinsamQml, leereAnkreuzfelderSindInBeidenVariantenZuSehen) {
    for (const char* erscheinung : {"hell", "dunkel"}) {
        SCOPED_TRACE(erscheinung);
        neueEngine(); // a fresh theme singleton for each variant
        auto stand = testArbeitsstand();
        auto typ = kiste("Karton", 1);
        // A type that is not stackable leaves its check box empty, and only empty boxes are
        // examined below. Selecting the type then brings up its editor.
        typ.stapelbar = false;
        stand->typHinzufuegen(typ); // the type editor's check boxes
        stand->setzeGewaehlterTyp(typ.id);
        TovaroApp::Anwendungsdelegat schale;
        QQmlApplicationEngine engine;
        ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine, stand.get(), &schale, QString::fromLatin1(erscheinung)));
        auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, 10000));
        // Being exposed does not mean that the layout has settled, so the picture is taken a
        // little later.
        QTest::qWait(50);
        const QImage bild = fenster->grabWindow();
        const QColor grund = fenster->property("palette").value<QObject*>()->property("window").value<QColor>();

        int geprueft = 0;
        // Walks the whole item tree with a list of items still to visit. The order does not
        // matter, because each check box is judged by itself.
        std::vector<QQuickItem*> offen{fenster->contentItem()};
        while (!offen.empty()) {
            QQuickItem* item = offen.back();
            offen.pop_back();
            const auto kinder = item->childItems();
            offen.insert(offen.end(), kinder.begin(), kinder.end());
            // Asking for the class by name needs no private Qt header and also matches check boxes
            // derived from it in QML.
            if (!item->inherits("QQuickCheckBox") || !item->isVisible() || item->property("checked").toBool())
                continue;
            auto* kasten = item->property("indicator").value<QQuickItem*>();
            ASSERT_NE(kasten, nullptr);
            const QRect r = kasten->mapRectToScene(kasten->boundingRect()).toAlignedRect();
            // A box that is only partly inside the picture is left out too, since reading pixels
            // beyond the edge gives no usable colour.
            if (!bild.rect().contains(r))
                continue; // scrolled out of the picture
            // The strongest contrast to the window along the box's left and right edge.
            double staerkste = 0;
            // Two rows at the top and bottom are left out, as rounded corners would blur the
            // result: a box from 10 to 25 is read from 12 to 23. Two columns are read on each side
            // because the rectangle was widened to whole pixels and the frame may lie one pixel
            // further in.
            for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
                for (const int x : {r.left(), r.left() + 1, r.right() - 1, r.right()})
                    staerkste = std::max(staerkste,
                                         double(std::abs(QColor(bild.pixel(x, y)).lightnessF() - grund.lightnessF())));
            EXPECT_GE(staerkste, 0.25) << item->objectName().toStdString();
            ++geprueft;
        }
        // Without this the test would pass even if the walk found no check box at all.
        EXPECT_GE(geprueft, 5);
        fenster->close();
        QTest::qWait(0);
    }
}

namespace {

// Every symbol in the theme's text colour and in the colours of meaning, the font styles, a stepper and two
// pickers, in one variant.
constexpr char galerieQml[] = R"(
import QtQuick
import QtQuick.Controls
import Tovaro

ApplicationWindow {
    id: w
    property string erscheinung
    property var namen: []
    property real gespeichert: 15
    property var einheit: "cm"
    property var blick: "schraeg"
    width: 760; height: 560; visible: true
    Component.onCompleted: {
        Thema.erscheinung = erscheinung
        const farben = Thema.fensterfarben
        for (const rolle in farben)
            palette[rolle] = farben[rolle]
    }
    Column {
        x: 12; y: 12
        spacing: 12
        Grid {
            columns: 6
            columnSpacing: 8
            rowSpacing: 6
            Repeater {
                model: w.namen
                Column {
                    required property string modelData
                    width: 116
                    spacing: 2
                    Symbol { objectName: "symbol-" + modelData; symbol: modelData; groesse: 24 }
                    Label { text: modelData; font: Thema.caption2; color: Thema.sekundaer; width: 116; elide: Text.ElideRight }
                }
            }
        }
        Row {
            spacing: 10
            Symbol { objectName: "symbol-rot"; symbol: "xmark.octagon"; farbe: Thema.rot }
            Label { text: "Regelverstösse: 2"; color: Thema.rot }
            Symbol { symbol: "exclamationmark.triangle"; farbe: Thema.orange }
            Label { text: "Passt nicht"; color: Thema.orange }
            Symbol { symbol: "checkmark.circle"; farbe: Thema.gruen }
            Label { text: "Achslasten in Ordnung"; color: Thema.gruen }
            Symbol { symbol: "trash"; enabled: false }
            Label { text: "Hinweis"; color: Thema.sekundaer }
        }
        Row {
            spacing: 12
            Label { text: "Ladeliste"; font: Thema.headline }
            Label { text: "callout"; font: Thema.callout }
            Label { text: "caption"; font: Thema.caption }
            Label { text: "caption 2"; font: Thema.caption2 }
            Label { text: "Rechtswerte"; font: Thema.titel2 }
            Label { text: "1111 / 8888"; font: Thema.ziffern }
        }
        Row {
            spacing: 16
            Stufenfeld {
                kennung: "galerie-stufe"; text: "Abladestelle " + w.gespeichert
                wert: w.gespeichert; von: 1; bis: 9
                aendern: function (neu) { w.gespeichert = neu }
            }
            Segmentwahl {
                kennung: "galerie-einheit"; width: 120
                optionen: ["cm", "mm", "in"]
                gewaehlt: w.einheit
                waehlen: function (wert) { w.einheit = wert }
            }
            Segmentwahl {
                kennung: "galerie-blick"; width: 170
                optionen: [{ wert: "schraeg", symbol: "cube", hilfe: "schräg von hinten oben" },
                           { wert: "oben", symbol: "square.split.bottomrightquarter", hilfe: "von oben" },
                           { wert: "seite", symbol: "rectangle.portrait.rotate", hilfe: "von der Seite" },
                           { wert: "hinten", symbol: "door.garage.open", hilfe: "durch die Tür" }]
                gewaehlt: w.blick
                waehlen: function (wert) { w.blick = wert }
            }
            Button { text: "Löschen"; icon.source: Thema.symbol("trash"); icon.color: Thema.text }
        }
    }
}
)";

} // namespace

// Every symbol file loads and is drawn in the tint, in both variants. With TOVARO_GALERIE set to a folder the
// pictures are saved there as galerie-hell.png and galerie-dunkel.png, to be looked at.
TEST_F(GemeinsamQml, jedesSymbolWirdInDerFarbeDesThemasGezeichnet) {
    // The names come from the embedded files themselves, less the four characters of ".svg", so a
    // newly added symbol is tested without touching this list.
    QStringList namen;
    for (const QString& datei : QDir(QStringLiteral(":/symbole")).entryList({QStringLiteral("*.svg")}))
        namen.append(datei.chopped(4));
    // An empty or misplaced resource folder would otherwise leave the loops below with nothing to
    // check.
    ASSERT_GE(namen.size(), 26);

    for (const char* erscheinung : {"hell", "dunkel"}) {
        neueEngine();
        QQmlComponent komponente(engine_.get());
        komponente.setData(galerieQml, QUrl(QStringLiteral("qrc:/test/Galerie.qml")));
        // Initial properties are in place before Component.onCompleted runs, which is where the
        // scene passes the appearance on to the theme. Setting them afterwards would be too late
        // for the window colours.
        fenster_.reset(qobject_cast<QQuickWindow*>(komponente.createWithInitialProperties(
            {{QStringLiteral("erscheinung"), QString::fromUtf8(erscheinung)},
             {QStringLiteral("namen"), namen}})));
        ASSERT_NE(fenster_, nullptr) << komponente.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get(), 10000));
        const QImage bild = fenster_->grabWindow();
        ASSERT_FALSE(bild.isNull());
        // The picture counts device pixels, item positions do not. With a factor of 2 an item at
        // 12 begins at pixel 24.
        const qreal faktor = qreal(bild.width()) / fenster_->width();
        // The scene's content starts at 12, 12, so this corner shows nothing but the window
        // colour.
        const QColor hintergrund = bild.pixelColor(1, 1);
        // Pixels drawn at least half in the colour: an antialiased thin line covers no pixel whole.
        const auto getoent = [&](const QQuickItem* symbol, QColor tinte) {
            const QRectF flaeche = symbol->mapRectToScene(symbol->boundingRect());
            int anzahl = 0;
            for (int y = int(flaeche.top() * faktor); y < int(flaeche.bottom() * faktor); ++y)
                for (int x = int(flaeche.left() * faktor); x < int(flaeche.right() * faktor); ++x)
                    anzahl += 2 * abstand(bild.pixelColor(x, y), tinte) < abstand(hintergrund, tinte);
            return anzahl;
        };

        // Taken from the same engine as the window, so its colours are those of the variant just
        // drawn.
        QObject* t = thema();
        ASSERT_NE(t, nullptr);
        for (const QString& name : namen) {
            QQuickItem* symbol = element(("symbol-" + name).toUtf8().constData());
            ASSERT_NE(symbol, nullptr);
            // A file that fails to load leaves an empty item, so the status is checked as well and
            // tells that case from a wrong tint.
            EXPECT_EQ(symbol->property("status").toInt(), 1)
                << name.toStdString() << " did not load"; // Image.Ready
            EXPECT_GE(getoent(symbol, farbe(t, "text")), 8) << name.toStdString() << " in " << erscheinung;
        }
        QQuickItem* rot = element("symbol-rot");
        ASSERT_NE(rot, nullptr);
        EXPECT_GE(getoent(rot, farbe(t, "rot")), 8) << erscheinung;
        // The red symbol must contain no trace of the text colour, which shows that the given
        // colour replaces the default tint and is not laid over it.
        EXPECT_EQ(getoent(rot, farbe(t, "text")), 0) << erscheinung;
        // An unset variable and an empty one both mean that nothing is saved. The saved pictures
        // play no part in the result of the test.
        if (const QByteArray ordner = qgetenv("TOVARO_GALERIE"); !ordner.isEmpty())
            bild.save(QDir(QString::fromLocal8Bit(ordner))
                          .filePath(QStringLiteral("galerie-%1.png").arg(erscheinung)));
    }
}

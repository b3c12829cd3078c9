#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "Laderaum3DTestHilfe.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DAufnahme.hpp"
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The 3D view in a window under the test display: what it draws and what a click picks. Every picture is
// saved as laderaum3d-<name>.png in the temporary folder, for a person to look at.

using namespace Laderaum3DTest;
using TovaroApp::Laderaum3D;

namespace {

constexpr char fensterQml[] = R"(
import QtQuick
import Tovaro

Window {
    property var gewaehlt: []
    width: 900; height: 560; visible: true
    color: "#ececec"
    LadeAnsicht {
        objectName: "ansicht"
        anchors.fill: parent
        waehle: kiste => gewaehlt = gewaehlt.concat([kiste])
    }
}
)";

class Laderaum3DQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent komponente(engine_.get());
        komponente.setData(fensterQml, QUrl(QStringLiteral("qrc:/test/Laderaum3DTest.qml")));
        fenster_.reset(qobject_cast<QQuickWindow*>(komponente.create()));
        ASSERT_NE(fenster_, nullptr) << komponente.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get(), 10000));
        ansicht_ = fenster_->findChild<QQuickItem*>("ansicht");
        ASSERT_NE(ansicht_, nullptr);
        koordinator_ = ansicht_->property("koordinator").value<TovaroApp::Laderaum3DKoordinator*>();
        ASSERT_NE(koordinator_, nullptr);
    }

    void zeige(const Laderaum3D& bild) {
        ansicht_->setProperty("bild", QVariant::fromValue(bild));
        ansicht_->setProperty("blick", TovaroApp::text(bild.blick));
        ansicht_->setProperty("schwenken", bild.schwenken);
        warteAufBild();
    }

    void warteAufBild() {
        // Two frames: the first may still upload the new tables.
        for (int i = 0; i < 2; ++i) {
            fenster_->requestUpdate();
            QTest::qWait(60);
        }
    }

    QImage aufnahme(const QString& name) {
        QImage bild = fenster_->grabWindow();
        bild.save(QDir::temp().filePath(QStringLiteral("laderaum3d-%1.png").arg(name)));
        return bild;
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> fenster_;
    QQuickItem* ansicht_ = nullptr;
    TovaroApp::Laderaum3DKoordinator* koordinator_ = nullptr;
};

} // namespace

namespace {

// Whether every corner of load space and model appears inside the view.
bool ganzImBild(const TovaroApp::Laderaum3DKoordinator& k, const Laderaum3D& bild, QSizeF ansicht) {
    const auto& r = k.rahmen();
    const double L = bild.fahrzeug.laenge / 1000.0, B = bild.fahrzeug.breite / 1000.0;
    for (const double x : {r.xMin, L})
        for (const double y : {r.yMin, r.yMax})
            for (const double z : {0.0, B}) {
                const QPointF p = k.projiziere(QVector3D(float(x), float(y), float(z)));
                if (p.x() < 0 || p.y() < 0 || p.x() > ansicht.width() || p.y() > ansicht.height())
                    return false;
            }
    return true;
}

// The colour at a point of the view in logical pixels (the grabbed picture has the screen's pixels).
QColor farbeBei(const QImage& bild, QPointF p) {
    return bild.pixelColor((p * bild.devicePixelRatio()).toPoint());
}

} // namespace

TEST_F(Laderaum3DQml, leererLaderaum) {
    Laderaum3D leer;
    leer.fahrzeug = fahrzeug(7200, 2450, 2500);
    zeige(leer);
    const QImage bild = aufnahme(QStringLiteral("leer"));
    EXPECT_TRUE(ganzImBild(*koordinator_, leer, ansicht_->size()));
    // The floor is drawn; through the missing door wall it shows without the walls' tint.
    const QColor boden = farbeBei(bild, koordinator_->projiziere({6.9f, 0, 1.225f}));
    EXPECT_LT(boden.lightness(), 200);
    EXPECT_NEAR(boden.red(), boden.blue(), 6);
}

TEST_F(Laderaum3DQml, kleineLadungInJederFahrzeugartUndAufDerPalette) {
    struct Fall {
        const char* name;
        Laderaum3D bild;
        std::size_t blau; // a piece of type 0 with its top in view
    };
    std::vector<Fall> faelle;
    for (auto [name, f] : {std::pair{"lieferwagen", fahrzeug(4200, 1750, 1900)},
                           std::pair{"motorwagen", fahrzeug(7200, 2450, 2500)},
                           std::pair{"sattelzug", fahrzeug(13600, 2480, 2700, "sattelzug")}}) {
        auto b = kleineLadung(f);
        b.mitFahrzeug = true;
        b.schwerpunkt = TovaroKern::Schwerpunkt{1800, 700, 600};
        faelle.push_back({name, b, 1});
    }
    // Cartons on a euro pallet, one of them selected and one marked red.
    TovaroKern::GepacktePalette palette;
    palette.palette = TovaroKern::Palettenvorlagen::alle().front();
    for (std::int64_t i = 0; i < 8; ++i)
        palette.platzierungen.push_back(
            platz(i % 2, i, {(i % 2) * 600, ((i / 2) % 2) * 400, (i / 4) * 400, 600, 400, 400}));
    auto aufPalette = Laderaum3D::fuerPalette(palette, {typ(600, 400, 400), typ(600, 400, 400, 2)}, 3);
    aufPalette.rot = {6};
    faelle.push_back({"palette", aufPalette, 4});

    for (const auto& fall : faelle) {
        zeige(fall.bild);
        const QImage bild = aufnahme(QString::fromLatin1(fall.name));
        EXPECT_TRUE(ganzImBild(*koordinator_, fall.bild, ansicht_->size())) << fall.name;
        // A piece shows in its type's colour where the plan puts it (its top face is lit).
        const auto& kiste = koordinator_->kisten()[fall.blau];
        const QColor oben =
            farbeBei(bild, koordinator_->projiziere(kiste.mitte + QVector3D(0, kiste.groesse.y() / 2, 0)));
        EXPECT_GT(oben.blue(), oben.red() + 60) << fall.name;
    }
}

TEST_F(Laderaum3DQml, klickWaehltKisteLeererBodenLoestUndVerborgeneBleibtUnberuehrt) {
    auto bild = kleineLadung(fahrzeug(7200, 2450, 2500));
    zeige(bild);
    const auto klick = [&](QVector3D punkt) {
        QTest::mouseClick(fenster_.get(), Qt::LeftButton, {}, koordinator_->projiziere(punkt).toPoint());
        const QVariantList gewaehlt = fenster_->property("gewaehlt").toList();
        return gewaehlt.isEmpty() ? QVariant() : gewaehlt.back();
    };
    // The top of the crate at the right wall (placement 8), then free floor in front of the door.
    const auto& krate = koordinator_->kisten()[8];
    const QVector3D oben = krate.mitte + QVector3D(0, krate.groesse.y() / 2 - 0.01f, 0);
    const QColor vorher = farbeBei(fenster_->grabWindow(), koordinator_->projiziere(oben));
    EXPECT_EQ(klick(oben), 8);

    // The click's index goes back through the description: the box glows.
    bild.auswahl = 8;
    zeige(bild);
    const QColor gewaehlt = farbeBei(aufnahme(QStringLiteral("gewaehlt")), koordinator_->projiziere(oben));
    EXPECT_GT(gewaehlt.lightness(), vorher.lightness() + 30);

    EXPECT_EQ(klick({6.5f, 0, 1.2f}), -1);

    // Hidden by the loading order, the crate is not picked: the click falls on the floor under it.
    bild.sichtbar = 8;
    zeige(bild);
    EXPECT_EQ(klick(oben), -1);
    EXPECT_EQ(fenster_->property("gewaehlt").toList().size(), 3);
}

TEST_F(Laderaum3DQml, schwenkBewegtDasBild) {
    auto bild = kleineLadung(fahrzeug(7200, 2450, 2500));
    bild.mitFahrzeug = true;
    bild.schwenken = true;
    zeige(bild);
    const QImage erstes = aufnahme(QStringLiteral("schwenk-1"));
    QTest::qWait(3000);
    warteAufBild();
    const QImage zweites = aufnahme(QStringLiteral("schwenk-2"));
    EXPECT_NE(erstes, zweites);
    // Stopped, the picture stands still.
    ansicht_->setProperty("schwenken", false);
    warteAufBild();
    const QImage drittes = fenster_->grabWindow();
    QTest::qWait(300);
    warteAufBild();
    EXPECT_EQ(drittes, fenster_->grabWindow());
}

TEST_F(Laderaum3DQml, aufnahmeAbseitsDesBildschirms) {
    TovaroApp::Laderaum3DAufnahme aufnahme;
    ASSERT_TRUE(aufnahme.bereit());
    auto bild = kleineLadung(fahrzeug(13600, 2480, 2700, "sattelzug"));
    bild.mitFahrzeug = true;
    bild.schwerpunkt = TovaroKern::Schwerpunkt{1800, 700, 600};
    // Made once, used for several pictures of different sizes; the open window keeps drawing meanwhile.
    for (const QSize groesse : {QSize(1540, 860), QSize(600, 400)}) {
        const auto b = aufnahme.aufnehmen(bild, groesse);
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->size(), groesse);
        b->save(QDir::temp().filePath(QStringLiteral("laderaum3d-aufnahme-%1.png").arg(groesse.width())));
        // White around the picture, the pieces' colours inside it.
        EXPECT_EQ(b->pixelColor(2, 2), QColor(Qt::white));
        int blau = 0;
        for (int y = 0; y < b->height(); y += 4)
            for (int x = 0; x < b->width(); x += 4) {
                const QColor c = b->pixelColor(x, y);
                blau += c.blue() > c.red() + 80;
            }
        EXPECT_GT(blau, 20);
    }
    fenster_->requestUpdate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    EXPECT_FALSE(aufnahme.aufnehmen(bild, QSize(0, 100)).has_value());
}

TEST_F(Laderaum3DQml, ausDemArbeitsstandInQml) {
    auto stand = testArbeitsstand();
    TovaroKern::Projekt p = stand->projekt();
    p.typen = {kiste("A", 2)};
    p.ergebnis = ergebnisMit({0});
    stand->setzeProjekt(p);
    QQmlComponent komponente(engine_.get());
    komponente.setData(R"(
import QtQuick
import Tovaro

Item {
    id: wurzel
    property QtObject stand
    width: 400; height: 300
    LadeBild { id: quelle; stand: wurzel.stand }
    LadeAnsicht {
        objectName: "ansicht"
        anchors.fill: parent
        bild: quelle.bild
        blick: wurzel.stand.blick
        waehle: kiste => wurzel.stand.gewaehlteKiste = kiste
    }
}
)",
                       QUrl(QStringLiteral("qrc:/test/Laderaum3DStand.qml")));
    std::unique_ptr<QObject> wurzel(
        komponente.createWithInitialProperties({{"stand", QVariant::fromValue<QObject*>(stand.get())}}));
    ASSERT_NE(wurzel, nullptr) << komponente.errorString().toStdString();
    QCoreApplication::processEvents();
    auto* ansicht = wurzel->findChild<QQuickItem*>("ansicht");
    ASSERT_NE(ansicht, nullptr);
    auto* k = ansicht->property("koordinator").value<TovaroApp::Laderaum3DKoordinator*>();
    EXPECT_EQ(k->kistenzahl(), 1);
    stand->setzeBlick(TovaroApp::Blick::oben);
    EXPECT_EQ(k->blickText(), "oben");
    stand->setzeSichtbar(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(k->sichtbareKisten(), 0);
}

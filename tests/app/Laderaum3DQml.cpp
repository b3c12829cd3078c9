#include "AppTest.hpp"
#include "Laderaum3DTestHilfe.hpp"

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
            QTest::qWaitFor([&] { return false; }, 60);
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

TEST_F(Laderaum3DQml, bilderDerFahrzeugarten) {
    struct Fall {
        const char* name;
        TovaroKern::Fahrzeug fahrzeug;
    };
    const Fall faelle[] = {
        {"lieferwagen", fahrzeug(4200, 1750, 1900, "lieferwagen")},
        {"motorwagen", fahrzeug(7200, 2450, 2500)},
        {"sattelzug", fahrzeug(13600, 2480, 2700, "sattelzug")},
    };
    for (const auto& fall : faelle) {
        auto b = kleineLadung(fall.fahrzeug);
        b.mitFahrzeug = true;
        zeige(b);
        aufnahme(QString::fromLatin1(fall.name));
    }
    Laderaum3D leer;
    leer.fahrzeug = fahrzeug(7200, 2450, 2500);
    zeige(leer);
    aufnahme(QStringLiteral("leer"));
}

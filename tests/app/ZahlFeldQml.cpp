#include "AppTest.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// A window with a length field whose commit function accepts only "5" (storing "5.0", as a formatter would
// show it), and a second field to move the focus to.
constexpr char fensterQml[] = R"(
import QtQuick
import QtQuick.Controls
import Tovaro

Window {
    property string gespeichert: "120"
    width: 400; height: 120; visible: true
    Column {
        ZahlFeld {
            titel: "Länge"; kennung: "laenge-feld"; breite: 120
            text: gespeichert
            uebernehmen: function (t) { if (t !== "5") return false; gespeichert = "5.0"; return true }
        }
        TextField { objectName: "anderes" }
    }
}
)";

class ZahlFeldQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        // Created here, after the display check: a QML engine needs the application object.
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent komponente(engine_.get());
        komponente.setData(fensterQml, QUrl(QStringLiteral("qrc:/test/ZahlFeldTest.qml")));
        fenster_.reset(qobject_cast<QQuickWindow*>(komponente.create()));
        ASSERT_NE(fenster_, nullptr) << komponente.errorString().toStdString();
        ASSERT_TRUE(aktiviere(fenster_.get()));
        feld_ = fenster_->findChild<QQuickItem*>("laenge-feld");
        anderes_ = fenster_->findChild<QQuickItem*>("anderes");
        ASSERT_NE(feld_, nullptr);
        ASSERT_NE(anderes_, nullptr);
    }

    QString gezeigt() const { return feld_->property("text").toString(); }
    void tippe(const char* text) {
        feld_->forceActiveFocus();
        QMetaObject::invokeMethod(feld_, "selectAll");
        for (const char* c = text; *c; ++c)
            QTest::keyClick(fenster_.get(), *c);
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> fenster_;
    QQuickItem* feld_ = nullptr;
    QQuickItem* anderes_ = nullptr;
};

} // namespace

TEST_F(ZahlFeldQml, uebernimmtMitReturnUndFokusverlustUndStelltAbgelehntesZurueck) {
    EXPECT_EQ(gezeigt(), "120");

    tippe("abc");
    EXPECT_EQ(gezeigt(), "abc");
    QTest::keyClick(fenster_.get(), Qt::Key_Return);
    EXPECT_EQ(gezeigt(), "120");

    // Accepted: the stored value changes to "5.0", but the field has focus and keeps the typed text.
    tippe("5");
    QTest::keyClick(fenster_.get(), Qt::Key_Return);
    EXPECT_EQ(fenster_->property("gespeichert").toString(), "5.0");
    EXPECT_EQ(gezeigt(), "5");

    // Rejected on losing focus.
    tippe("x");
    anderes_->forceActiveFocus();
    EXPECT_FALSE(feld_->hasActiveFocus());
    EXPECT_EQ(gezeigt(), "5.0");

    // Without focus an outside change shows at once.
    fenster_->setProperty("gespeichert", "7");
    EXPECT_EQ(gezeigt(), "7");
}

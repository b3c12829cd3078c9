// The package list in the main window: the entry form driven by keys, the list's selection and the editor.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

class PaketlisteQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand();
        stand_->setzeEinheit(TovaroApp::Masseinheit::cm);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        ASSERT_TRUE(TovaroApp::ladeHauptfenster(*engine_, stand_.get()));
        fenster_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
        ASSERT_NE(fenster_, nullptr);
        fenster_->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_, 10000));
    }
    void TearDown() override {
        if (fenster_ != nullptr)
            fenster_->close();
        engine_.reset();
        QTest::qWait(0);
    }

    // The item of that name in the window's visual tree (list rows have no QObject parent to find them by).
    static QQuickItem* suche(QQuickItem* in, const QString& name) {
        if (in->objectName() == name)
            return in;
        for (QQuickItem* kind : in->childItems())
            if (QQuickItem* gefunden = suche(kind, name))
                return gefunden;
        return nullptr;
    }
    QQuickItem* item(const QString& name) const {
        QQuickItem* gefunden = suche(fenster_->contentItem(), name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // Focuses the field, selects what it holds and types `text` over it.
    void tippe(const QString& feld, const QString& text) {
        QQuickItem* f = item(feld);
        f->forceActiveFocus();
        QMetaObject::invokeMethod(f, "selectAll");
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, fenster_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // With TOVARO_BILDER set to a folder, the window's picture is saved there for a look.
    void bild(const char* name) {
        const char* ordner = std::getenv("TOVARO_BILDER");
        if (ordner == nullptr)
            return;
        QTest::qWait(50);
        fenster_->grabWindow().save(QString::fromLocal8Bit(ordner) + '/' + name + ".png");
    }

    std::unique_ptr<TovaroApp::Arbeitsstand> stand_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* fenster_ = nullptr;
};

} // namespace

TEST_F(PaketlisteQml, formularFuegtHinzuUndMeldetFehler) {
    bild("paketliste-leer");
    EXPECT_EQ(item("summe")->property("text").toString(), "0.0 m³ · 0 kg");

    tippe("eingabe-name", "Kiste");
    tippe("eingabe-laenge", "120");
    tippe("eingabe-breite", "80");
    tippe("eingabe-anzahl", "0");
    QTest::keyClick(fenster_, Qt::Key_Return);
    EXPECT_TRUE(item("eingabe-fehler")->isVisible());
    EXPECT_EQ(item("eingabe-fehler")->property("text").toString(),
              "Länge, Breite und Höhe als Zahl grösser 0 eingeben.");
    EXPECT_TRUE(stand_->projekt().typen.empty());
    bild("paketliste-fehler");

    tippe("eingabe-hoehe", "100");
    QTest::keyClick(fenster_, Qt::Key_Return);
    EXPECT_EQ(item("eingabe-fehler")->property("text").toString(), "Anzahl zwischen 1 und 10 000 eingeben.");
    tippe("eingabe-anzahl", "4");
    QTest::keyClick(fenster_, Qt::Key_Return);
    ASSERT_EQ(stand_->projekt().typen.size(), 1u);
    EXPECT_EQ(stand_->projekt().typen[0].anzahl, 4);
    EXPECT_FALSE(item("eingabe-fehler")->isVisible());
    EXPECT_TRUE(item("eingabe-name")->hasActiveFocus());
    EXPECT_EQ(stand_->gewaehlterTyp(), stand_->projekt().typen[0].id);
    bild("paketliste-editor");
}

TEST_F(PaketlisteQml, beispielMitFuenfTypen) {
    stand_->beispielLaden();
    stand_->setzeGewaehlterTyp(std::nullopt);
    QTest::qWait(50);
    EXPECT_NE(item("typ-4"), nullptr);
    bild("paketliste-beispiel");
}

#pragma once

// Fixture of the tests of a sheet in the main window: the window on a test workspace, taking the keyboard,
// and the lookups, clicks, keys and pictures those tests share.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "BehaeltFokus.hpp"

#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class BlattFenster : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand();
        vorbereiten(*stand_);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        ASSERT_TRUE(TovaroApp::ladeHauptfenster(*engine_, stand_.get(), &schale_));
        fenster_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
        ASSERT_NE(fenster_, nullptr);
        fenster_->installEventFilter(new BehaeltFokus(fenster_));
        ASSERT_TRUE(aktiviere(fenster_));
    }
    void TearDown() override {
        if (fenster_)
            fenster_->close();
        engine_.reset();
        QTest::qWait(0);
    }
    // The workspace before the window is made.
    virtual void vorbereiten(TovaroApp::Arbeitsstand&) {}

    // The sheet by its identifier; none while the window has not made it.
    QObject* blatt(const char* name) const {
        return fenster_->findChild<QObject*>(QString::fromLatin1(name));
    }
    // An item inside the sheet `blatt` by its identifier (a repeater's items are no children of any object,
    // and the centre pane behind the sheet may carry the same identifiers).
    static QQuickItem* imBlatt(QObject* blatt, const char* name) {
        auto* inhalt = blatt ? qvariant_cast<QQuickItem*>(blatt->property("contentItem")) : nullptr;
        return inhalt ? finde(inhalt, QString::fromLatin1(name)) : nullptr;
    }
    static QQuickItem* finde(QQuickItem* wurzel, const QString& name) {
        if (wurzel->objectName() == name)
            return wurzel;
        for (auto* kind : wurzel->childItems())
            if (auto* gefunden = finde(kind, name))
                return gefunden;
        return nullptr;
    }
    void klicke(QQuickItem* item) const {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(fenster_, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    // A key to the window, which asks for the keyboard first; the key reaches the window even when another
    // test's window keeps the X focus.
    void taste(Qt::Key taste) const {
        aktiviere(fenster_, 2000);
        QTest::keyClick(fenster_, taste);
    }
    // With TOVARO_BILDER set to a folder, the window is saved there as `name` for looking at.
    void bild(const char* name) const {
        if (const QString ordner = qEnvironmentVariable("TOVARO_BILDER"); !ordner.isEmpty())
            fenster_->grabWindow().save(ordner + u'/' + QString::fromLatin1(name));
    }

    TovaroApp::Anwendungsdelegat schale_;
    std::unique_ptr<TovaroApp::Arbeitsstand> stand_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* fenster_ = nullptr;
};

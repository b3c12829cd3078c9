#pragma once

// The end-to-end tests start Tovaro as the program does (the language, the workspace, the shell and the main
// window, through Anwendung) and drive it as a user would: keys, clicks on controls found by their
// accessibility identifiers, and menu commands found by theirs. Each step is checked against the workspace;
// when TOVARO_BILDORDNER names a folder, each step also leaves a picture of the window there.

#include "AppTest.hpp"
#include "Kernanwendung.hpp"

#include "TovaroApp/Schale/Anwendung.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GesamtE2E : public AppTest {
  protected:
    QTemporaryDir ordner;
    bool beendet = false;

    // Test options of a test-mode run with the test folder; the caller adds what the run needs.
    TovaroApp::Testumgebung testmodus() const {
        TovaroApp::Testumgebung t;
        t.aktiv = true;
        t.ordner = ordner.path();
        return t;
    }

    // Starts Tovaro with these options and waits until its window is shown and active.
    void starten(const TovaroApp::Testumgebung& test, const TovaroApp::Arbeitsstand::Quellen& quellen = {}) {
        kernanwendung();
        ASSERT_TRUE(ordner.isValid());
        sprache_.emplace(test.sprache.value_or(QString()));
        anwendung_ = std::make_unique<TovaroApp::Anwendung>(test, quellen);
        ASSERT_NE(anwendung_->fenster(), nullptr);
        QObject::connect(anwendung_.get(), &TovaroApp::Anwendung::beendet, [this] { beendet = true; });
        ASSERT_TRUE(aktiviere(fenster()));
        // The first frame has passed: the delegate knows the workspace.
        ASSERT_TRUE(QTest::qWaitFor([this] { return anwendung_->schale().kenntArbeitsstand(); }, 10000));
    }

    void TearDown() override {
        anwendung_.reset();
        sprache_.reset();
    }

    QQuickWindow* fenster() const { return anwendung_->fenster(); }
    TovaroApp::Arbeitsstand& stand() const { return anwendung_->stand(); }

    // A control of the window by its identifier, searched in the visual tree (delegates of repeaters and
    // views have no object parent) and then among the objects' children; the first visible one found wins.
    QQuickItem* element(const char* kennung) const {
        const QString name = QString::fromLatin1(kennung);
        QQuickItem* gefunden = nullptr;
        std::vector<QQuickItem*> offen{fenster()->contentItem()};
        while (!offen.empty()) {
            QQuickItem* item = offen.back();
            offen.pop_back();
            if (item->objectName() == name) {
                if (item->isVisible())
                    return item;
                if (!gefunden)
                    gefunden = item;
            }
            const auto kinder = item->childItems();
            offen.insert(offen.end(), kinder.rbegin(), kinder.rend());
        }
        return gefunden ? gefunden : fenster()->contentItem()->findChild<QQuickItem*>(name);
    }
    // The first visible control whose identifier begins with `anfang` (rows numbered by the view).
    QQuickItem* elementMitAnfang(const QString& anfang) const {
        std::vector<QQuickItem*> offen{fenster()->contentItem()};
        while (!offen.empty()) {
            QQuickItem* item = offen.back();
            offen.pop_back();
            if (item->objectName().startsWith(anfang) && item->isVisible())
                return item;
            const auto kinder = item->childItems();
            offen.insert(offen.end(), kinder.rbegin(), kinder.rend());
        }
        return nullptr;
    }
    // A menu command by its identifier.
    QObject* befehl(const char* kennung) const {
        return fenster()->findChild<QObject*>(QString::fromLatin1(kennung), Qt::FindChildrenRecursively);
    }

    void ausloesen(const char* kennung) {
        QObject* aktion = befehl(kennung);
        ASSERT_NE(aktion, nullptr) << kennung;
        ASSERT_TRUE(aktion->property("enabled").toBool()) << kennung;
        QMetaObject::invokeMethod(aktion, "trigger");
    }

    // A key press with the window active: its shortcuts answer only then, and a window of another test on
    // the same display may have taken the focus.
    void taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::ControlModifier) {
        ASSERT_TRUE(aktiviere(fenster()));
        QTest::keyClick(fenster(), taste, mit);
    }

    // A click in the middle of a visible, enabled control.
    void klicke(const char* kennung) {
        QQuickItem* ziel = element(kennung);
        ASSERT_NE(ziel, nullptr) << kennung;
        klicke(*ziel);
    }
    // The click lands where the control is drawn: a layout that has just changed (a row of tabs that has just
    // appeared) places its items only when it is polished, and until then they may lie on top of each other.
    void klicke(QQuickItem& ziel) {
        ASSERT_TRUE(ziel.isVisible() && ziel.isEnabled()) << ziel.objectName().toStdString();
        warte(
            [&] {
                for (const QQuickItem* p = &ziel; p; p = p->parentItem())
                    if (QQuickTest::qIsPolishScheduled(p))
                        return false;
                return true;
            },
            5000);
        klickeBei(ziel.mapToScene(QPointF(ziel.width() / 2, ziel.height() / 2)));
    }
    void klickeBei(QPointF punkt) {
        QTest::mouseClick(fenster(), Qt::LeftButton, Qt::NoModifier, punkt.toPoint());
    }

    // Scrolls the view that holds a control until the control is wholly in sight, as a user would with the
    // wheel; nothing when no scrolling view holds it.
    void zeige(const char* kennung) {
        QQuickItem* ziel = element(kennung);
        ASSERT_NE(ziel, nullptr) << kennung;
        for (QQuickItem* p = ziel->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            const QRectF sicht = rahmen(*p);
            const QRectF r = rahmen(*ziel);
            const qreal y = p->property("contentY").toReal();
            if (r.top() < sicht.top())
                p->setProperty("contentY", y - (sicht.top() - r.top()));
            else if (r.bottom() > sicht.bottom())
                p->setProperty("contentY", y + (r.bottom() - sicht.bottom()));
            QTest::qWait(50);
            return;
        }
    }

    // Types into a field as a user does: a click into it, all of its text selected, then the keys.
    void tippe(const char* kennung, const QString& text) {
        klicke(kennung);
        ASSERT_TRUE(element(kennung)->hasActiveFocus()) << kennung;
        taste(Qt::Key_A);
        for (const QChar zeichen : text)
            QTest::keyClick(fenster(), zeichen.toLatin1());
    }

    // A click on the first enabled entry of an open menu found by its identifier; its text, or an empty
    // text when the menu is not open or has no enabled entry.
    QString waehleImMenue(const char* kennung) {
        QObject* menue = befehl(kennung);
        if (!menue || !menue->property("opened").toBool())
            return {};
        const int anzahl = menue->property("count").toInt();
        for (int i = 0; i < anzahl; ++i) {
            QQuickItem* eintrag = nullptr;
            QMetaObject::invokeMethod(menue, "itemAt", Q_RETURN_ARG(QQuickItem*, eintrag), Q_ARG(int, i));
            if (eintrag && eintrag->isEnabled()) {
                const QString text = eintrag->property("text").toString();
                klickeBei(eintrag->mapToScene(QPointF(eintrag->width() / 2, eintrag->height() / 2)));
                return text;
            }
        }
        return {};
    }

    // The item of a container (the menu bar, a menu) whose `eigenschaft` (its menu, its action) is the
    // object of the identifier `kennung`.
    static QQuickItem* teilMit(QObject* behaelter, const char* eigenschaft, const char* kennung) {
        const int anzahl = behaelter ? behaelter->property("count").toInt() : 0;
        for (int i = 0; i < anzahl; ++i) {
            QQuickItem* teil = nullptr;
            QMetaObject::invokeMethod(behaelter, "itemAt", Q_RETURN_ARG(QQuickItem*, teil), Q_ARG(int, i));
            const auto* objekt = teil ? teil->property(eigenschaft).value<QObject*>() : nullptr;
            if (objekt && objekt->objectName() == QLatin1String(kennung))
                return teil;
        }
        return nullptr;
    }
    // The title of a menu in the menu bar, found by the menu's identifier.
    QQuickItem* menuetitel(const char* kennung) const {
        return teilMit(fenster()->property("menuBar").value<QObject*>(), "menu", kennung);
    }
    // A click as a pointer gives it: moved onto the control first, so it is hovered, then pressed there.
    void zeigeUndKlicke(QQuickItem& ziel) {
        const QPoint mitte = ziel.mapToScene(QPointF(ziel.width() / 2, ziel.height() / 2)).toPoint();
        QTest::mouseMove(fenster(), mitte);
        QTest::qWait(20);
        QTest::mouseClick(fenster(), Qt::LeftButton, Qt::NoModifier, mitte);
    }
    // Whether the popup (a menu, a sheet, the message alert) of the identifier is open.
    bool offen(const char* kennung) const {
        QObject* popup = befehl(kennung);
        return popup && popup->property("opened").toBool();
    }
    // Whether a menu of the menu bar is drawn.
    bool menueSichtbar() const {
        return befehl("menue-datei")->property("visible").toBool() ||
               befehl("menue-ladung")->property("visible").toBool();
    }

    // Picks the entry `index` of a combo box as a user does: a click opens its list, a click on the entry.
    void waehleInListe(const char* kennung, int index) {
        klicke(kennung);
        auto* popup = element(kennung)->property("popup").value<QObject*>();
        ASSERT_NE(popup, nullptr) << kennung;
        ASSERT_TRUE(warte([&] { return popup->property("opened").toBool(); }, 5000)) << kennung;
        auto* liste = popup->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(liste, nullptr) << kennung;
        QMetaObject::invokeMethod(liste, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        QQuickItem* eintrag = nullptr;
        QMetaObject::invokeMethod(liste, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, eintrag),
                                  Q_ARG(int, index));
        ASSERT_NE(eintrag, nullptr) << kennung << " " << index;
        klickeBei(eintrag->mapToScene(QPointF(eintrag->width() / 2, eintrag->height() / 2)));
        ASSERT_TRUE(warte([&] { return !popup->property("opened").toBool(); }, 5000)) << kennung;
    }

    static bool warte(const std::function<bool()>& bedingung, int ms = 120000) {
        return QTest::qWaitFor(bedingung, ms);
    }

    // The window as it is drawn now; in TOVARO_BILDORDNER as "<test>-<n>-<name>.png" when that is set.
    QImage bild(const char* name) {
        QTest::qWait(50); // lets the scene graph draw the last change
        const QImage aufnahme = fenster()->grabWindow();
        sichern(aufnahme, name);
        return aufnahme;
    }
    void sichern(const QImage& aufnahme, const char* name) {
        const QString ziel = qEnvironmentVariable("TOVARO_BILDORDNER");
        if (ziel.isEmpty())
            return;
        QDir().mkpath(ziel);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString datei = QStringLiteral("%1-%2-%3.png")
                                  .arg(QString::fromLatin1(info->name()))
                                  .arg(++bilder_, 2, 10, QLatin1Char('0'))
                                  .arg(QString::fromLatin1(name));
        aufnahme.save(QDir(ziel).filePath(datei));
    }

    // The mean lightness (0..1) of the window picture within a rectangle of the scene, sampled on a grid.
    double helligkeit(const QImage& aufnahme, const QRectF& r) const {
        const qreal dpr = fenster()->devicePixelRatio();
        double summe = 0;
        int n = 0;
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j) {
                const QPoint p((r.left() + r.width() * i / 8) * dpr, (r.top() + r.height() * j / 8) * dpr);
                if (aufnahme.rect().contains(p)) {
                    summe += QColor(aufnahme.pixel(p)).lightnessF();
                    ++n;
                }
            }
        return n > 0 ? summe / n : -1;
    }
    // A control's rectangle in the scene; `anteil` of its width and height from its top left corner.
    static QRectF rahmen(const QQuickItem& element, qreal anteil = 1) {
        return element.mapRectToScene(QRectF(0, 0, element.width() * anteil, element.height() * anteil));
    }

    // Opens the legal-profile sheet from the axle editor, hands the picture of the open sheet to `offen` (the
    // sheet's items exist only while it is open) and closes it.
    void rechtsprofilBlatt(const std::function<void(const QImage&)>& offen);

  private:
    std::optional<TovaroApp::Sprachwahl> sprache_;
    std::unique_ptr<TovaroApp::Anwendung> anwendung_;
    int bilder_ = 0;
};

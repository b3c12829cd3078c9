/*
 * Loads the main QML window, checks its fixed properties and, once it is exposed, where its three
 * panes lie.
 */
#include "AppTest.hpp"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using Hauptfenster = AppTest;

TEST_F(Hauptfenster, oeffnetMitDreiBereichen) {
    QQmlApplicationEngine engine;
    ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine));
    ASSERT_EQ(engine.rootObjects().size(), 1);

    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->objectName(), "haupt");
    EXPECT_EQ(fenster->title(), "Tovaro");
    EXPECT_EQ(fenster->width(), 1360);
    EXPECT_EQ(fenster->height(), 820);
    EXPECT_EQ(fenster->minimumSize(), QSize(1180, 700));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, 10000));

    // The three panes side by side, in this order, within the width of the window.
    int linkerRand = -1;
    for (const char* name : {"paketliste", "mitte", "seitenleiste"}) {
        SCOPED_TRACE(name);
        auto* bereich = fenster->findChild<QQuickItem*>(name);
        ASSERT_NE(bereich, nullptr);
        // An item's own position is relative to its parent, so scene coordinates are needed to
        // compare panes with each other and the window.
        const QRectF rahmen = bereich->mapRectToScene(bereich->boundingRect());
        // The start value -1 lets the first pane begin at x = 0.
        EXPECT_GT(rahmen.left(), linkerRand);
        EXPECT_GT(rahmen.width(), 0);
        EXPECT_LE(rahmen.right(), fenster->width());
        linkerRand = static_cast<int>(rahmen.left());
    }

    fenster->close();
    // Handles events still pending after the close while the engine, and with it the window,
    // exists.
    QTest::qWait(0);
}

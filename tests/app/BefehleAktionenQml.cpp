// A button that does what a menu command does uses the command's action: clicking it and pressing the
// command's key each trigger the action once, and the key is not claimed twice (two claims on one key in a
// window would make it ambiguous, and it would trigger nothing).

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using BefehleAktionenQml = AppTest;

TEST_F(BefehleAktionenQml, knopfTeiltDieAktionDesMenues) {
    auto stand = testArbeitsstand();
    TovaroApp::Anwendungsdelegat schale;
    QQmlApplicationEngine engine;
    ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine, stand.get(), &schale));
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(fenster, nullptr);
    QObject* befehle = fenster->property("menuBar").value<QObject*>();
    ASSERT_NE(befehle, nullptr);
    auto* optimieren = befehle->property("optimieren").value<QObject*>();
    ASSERT_NE(optimieren, nullptr);
    EXPECT_EQ(optimieren->objectName(), "optimieren");

    // A button as a view would place it, counting the action's triggers.
    QQmlComponent komponente(&engine);
    komponente.setData(R"(
import QtQuick
import QtQuick.Controls
Button {
    property Action aktion
    property int ausgeloest: 0
    action: aktion
    Connections { target: aktion; function onTriggered() { ausgeloest++ } }
}
)",
                       QUrl(QStringLiteral("qrc:/test/Knopf.qml")));
    auto* knopf = qobject_cast<QQuickItem*>(
        komponente.createWithInitialProperties({{"aktion", QVariant::fromValue(optimieren)}}));
    ASSERT_NE(knopf, nullptr) << komponente.errorString().toStdString();
    knopf->setParentItem(fenster->contentItem());
    knopf->setPosition(QPointF(600, 300));
    ASSERT_TRUE(aktiviere(fenster));

    EXPECT_EQ(knopf->property("text").toString(), "Optimieren");
    // A type without pieces: the command is enabled and reaches the workspace.
    stand->typHinzufuegen(kiste("leer", 0));
    QTest::keyClick(fenster, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(knopf->property("ausgeloest").toInt(), 1);
    // Without pieces the workspace says so: the command reached it.
    EXPECT_EQ(stand->meldung(), QStringLiteral("Zuerst Pakete hinzufügen."));
    stand->setzeMeldung(std::nullopt);

    QTest::mouseClick(fenster, Qt::LeftButton, {},
                      knopf->mapToScene(QPointF(knopf->width() / 2, knopf->height() / 2)).toPoint());
    EXPECT_EQ(knopf->property("ausgeloest").toInt(), 2);

    delete knopf;
    fenster->close();
    QTest::qWait(0);
}

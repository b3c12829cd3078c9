#pragma once

// A QML object made from source text for a window test, with the workspace as its property "stand"; the
// engine finds the module "Tovaro" in the application's resources. Call after the display check of AppTest:
// a QML engine needs the application object.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

inline std::unique_ptr<QQmlEngine> qmlEngine() {
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

// Null (with a test failure naming the QML errors) when the text does not compile.
inline QObject* qmlErzeugen(QQmlEngine& engine, const char* quelle, TovaroApp::Arbeitsstand* stand) {
    QQmlComponent komponente(&engine);
    komponente.setData(quelle, QUrl(QStringLiteral("qrc:/test/Test.qml")));
    QObject* objekt = komponente.createWithInitialProperties({{"stand", QVariant::fromValue(stand)}});
    EXPECT_NE(objekt, nullptr) << komponente.errorString().toStdString();
    return objekt;
}

// An item below `wurzel` by its object name, searched through the visual children (the delegates of a view
// have no object parent to search); null when there is none.
inline QQuickItem* qmlFinde(QQuickItem* wurzel, const QString& name) {
    if (wurzel->objectName() == name)
        return wurzel;
    for (QQuickItem* kind : wurzel->childItems())
        if (QQuickItem* gefunden = qmlFinde(kind, name))
            return gefunden;
    return nullptr;
}

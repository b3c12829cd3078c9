#include "TovaroApp/TovaroApp.hpp"

#include <QQmlApplicationEngine>
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>

namespace TovaroApp {

QUrl hauptfensterAdresse() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Tovaro/Main.qml"));
}

void setzeOberflaechenformat() {
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
}

bool ladeHauptfenster(QQmlApplicationEngine& engine) {
    // Lets other QML code say "import Tovaro"; Qt 6.4 does not search this prefix by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(hauptfensterAdresse());
    return !engine.rootObjects().isEmpty();
}

} // namespace TovaroApp

#pragma once

#include <QUrl>

class QQmlApplicationEngine;

// Start-up pieces shared by the application entry and the app tests, so both open the window the same way.
namespace TovaroApp {

// The main window inside the compiled QML module "Tovaro".
QUrl hauptfensterAdresse();

// Quick3D needs its own surface format (depth buffer, multisampling, core profile). It must be set after the
// application object exists and before the first window is created.
void setzeOberflaechenformat();

// Loads the main window into the engine; false when the QML could not be loaded.
bool ladeHauptfenster(QQmlApplicationEngine& engine);

} // namespace TovaroApp

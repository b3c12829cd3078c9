#pragma once

#include <QCoreApplication>

// The application object for headless tests that need an event loop or a
// JavaScript engine: the one the test main made (with a display), or else a
// QCoreApplication made once for the rest of the process.
inline QCoreApplication& kernanwendung() {
    if (auto* vorhanden = QCoreApplication::instance())
        return *vorhanden;
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication eigene(argc, argv);
    return eigene;
}

/*
 * Writes the window number to a file once, after a delay, and asks for the number only when the
 * timer fires.
 */
#include "TovaroApp/Schale/FensterMelder.hpp"

#include <QDir>
#include <QSaveFile>
#include <QTimer>

namespace TovaroApp::FensterMelder {

bool schreibe(const QString& ordner, std::uint64_t nummer) {
    QSaveFile datei(QDir(ordner).filePath(QStringLiteral("fenster.txt")));
    return datei.open(QIODevice::WriteOnly) && datei.write(QByteArray::number(nummer)) >= 0 && datei.commit();
}

void planen(QObject* kontext, std::optional<QString> ordner,
            std::function<std::optional<std::uint64_t>()> fensterNummer,
            std::chrono::milliseconds verzoegerung) {
    if (!ordner)
        return;
    // Bound to `kontext`: if that object is destroyed first, the report is dropped and the
    // callback never runs.
    QTimer::singleShot(verzoegerung, kontext, [ordner = *ordner, fensterNummer = std::move(fensterNummer)] {
        if (const auto nummer = fensterNummer())
            schreibe(ordner, *nummer);
    });
}

} // namespace TovaroApp::FensterMelder

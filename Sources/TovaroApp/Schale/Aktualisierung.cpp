/*
 * Supplies the title and the answer of the update command and creates the updater on demand. The
 * title is looked up in a small table inside the function, while the answer goes through the
 * installed translators. A flag beside the single instance records its creation, so asking whether
 * the updater exists does not create it.
 */
#include "TovaroApp/Schale/Aktualisierung.hpp"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <atomic>
#include <utility>

namespace TovaroApp::Aktualisierung {

namespace {

std::atomic<bool> vorhanden{false};

} // namespace

QString menueText(const QStringList& bevorzugteSprachen) {
    static const std::array<std::pair<QStringView, QStringView>, 6> titel{{
        {u"en", u"Check for Updates…"},
        {u"fr", u"Rechercher des mises à jour…"},
        {u"it", u"Cerca aggiornamenti…"},
        {u"es", u"Buscar actualizaciones…"},
        {u"ja", u"アップデートを確認…"},
        {u"zh", u"检查更新…"},
    }};
    if (!bevorzugteSprachen.isEmpty()) {
        // "fr-CH" is cut to "fr" and matches; "de-DE" gives "de", which has no entry, so the
        // German title is returned.
        const QStringView code = QStringView(bevorzugteSprachen.constFirst()).left(2);
        for (const auto& [sprache, text] : titel)
            if (code == sprache)
                return text.toString();
    }
    return QStringLiteral("Nach Updates suchen …");
}

QString menueText() {
    return menueText(QLocale().uiLanguages());
}

Steuerung::Steuerung() : gestartet_(true) {}

QString Steuerung::nachUpdatesSuchen() const {
    return QCoreApplication::translate(
        "Aktualisierung", "Diese Ausgabe von Tovaro hat keine Update-Quelle. Neue Versionen kommen "
                          "über die Paketverwaltung des Systems.");
}

Steuerung& steuerung() {
    static Steuerung einzige;
    vorhanden = true;
    return einzige;
}

bool erstellt() {
    return vorhanden;
}

} // namespace TovaroApp::Aktualisierung

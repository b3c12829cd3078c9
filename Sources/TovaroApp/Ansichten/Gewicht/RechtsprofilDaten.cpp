/*
 * Copies the workspace's legal profile into plain values and one map per entry, which QML can read
 * as a list. The texts are made once during the build, so the getters only return stored members.
 */
#include "TovaroApp/Ansichten/Gewicht/RechtsprofilDaten.hpp"

#include "TovaroApp/Ansichten/Gewicht/RechtsprofilTexte.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QVariantMap>

namespace TovaroApp {

void RechtsprofilDaten::aktualisieren() {
    // The profile never changes after start: the rows are built once per workspace.
    const Arbeitsstand* a = arbeitsstand();
    // Only the pointer is compared. It starts as null, so a first call without a workspace returns
    // without a signal.
    if (a == gebautFuer_)
        return;
    gebautFuer_ = a;
    const auto* profil = a && a->rechtsprofil() ? &*a->rechtsprofil() : nullptr;
    vorhanden_ = profil != nullptr;
    // Clearing first keeps rows of an earlier workspace from remaining when the new one has no
    // profile.
    hinweis_.clear();
    werte_.clear();
    if (profil) {
        hinweis_ = QString::fromStdString(profil->hinweis);
        for (const auto& w : profil->werte)
            werte_.append(QVariantMap{
                {QStringLiteral("schluessel"), QString::fromStdString(w.schluessel)},
                {QStringLiteral("titel"), QString::fromStdString(w.titel)},
                {QStringLiteral("wert"), RechtsprofilAnsicht::wertText(w)},
                {QStringLiteral("quelle"), RechtsprofilAnsicht::quelleText(w)},
                {QStringLiteral("unsicher"), RechtsprofilAnsicht::unsicher(w)},
            });
    }
    emit geaendert();
}

} // namespace TovaroApp

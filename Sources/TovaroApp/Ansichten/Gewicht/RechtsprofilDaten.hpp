#pragma once

// The rows of the legal-profile sheet, built from the profile the workspace loaded at start.

#include "TovaroApp/Ansichten/Seitenleiste/StandLeser.hpp"

#include <QString>
#include <QVariantList>

namespace TovaroApp {

class RechtsprofilDaten : public TovaroApp::StandLeser {
    Q_OBJECT
    QML_ELEMENT
    // Whether a profile was loaded; without one the sheet shows a red note instead of the list.
    Q_PROPERTY(bool vorhanden READ vorhanden NOTIFY geaendert)
    Q_PROPERTY(QString hinweis READ hinweis NOTIFY geaendert)
    // One map per value in the profile's order: schluessel, titel, wert, quelle, unsicher (orange source
    // line).
    Q_PROPERTY(QVariantList werte READ werte NOTIFY geaendert)

  public:
    using StandLeser::StandLeser;

    bool vorhanden() const { return vorhanden_; }
    QString hinweis() const { return hinweis_; }
    QVariantList werte() const { return werte_; }

  private:
    void aktualisieren() override;

    const Arbeitsstand* gebautFuer_ = nullptr;
    bool vorhanden_ = false;
    QString hinweis_;
    QVariantList werte_;
};

} // namespace TovaroApp

#pragma once

// The texts of the what-is-missing panel, rebuilt whenever the workspace changes.

#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"

#include <QString>
#include <QStringList>

namespace TovaroApp {

class WasFehltDaten : public TovaroApp::StandLeser {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sichtbar READ sichtbar NOTIFY geaendert)
    // "Im letzten Fahrzeug: …"; empty when the stored result has no load.
    Q_PROPERTY(QString letztesFahrzeug READ letztesFahrzeug NOTIFY geaendert)
    // The analysis area: "laeuft", "knopf", "keine" or "liste".
    Q_PROPERTY(QString bereich READ bereich NOTIFY geaendert)
    // One line per relaxation found, in the analysis' order.
    Q_PROPERTY(QStringList zeilen READ zeilen NOTIFY geaendert)

  public:
    using StandLeser::StandLeser;

    bool sichtbar() const { return sichtbar_; }
    QString letztesFahrzeug() const { return letztesFahrzeug_; }
    QString bereich() const { return bereich_; }
    QStringList zeilen() const { return zeilen_; }

  private:
    void aktualisieren() override;

    bool sichtbar_ = false;
    QString letztesFahrzeug_;
    QString bereich_;
    QStringList zeilen_;
};

} // namespace TovaroApp

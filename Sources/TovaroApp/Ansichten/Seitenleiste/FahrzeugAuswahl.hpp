#pragma once

// The vehicle editor's head as a QML object: which vehicle the editor edits (the selection's, else the first;
// unlike the workspace's current vehicle it ignores the shown load), whether the picker and the remove button
// appear, and the template menu. Its figures are derived from the workspace whenever the project or the
// selection change; it keeps nothing else.
//
//     FahrzeugAuswahl { id: auswahl; stand: editor.stand }
//     FahrzeugFelder { fahrzeug: auswahl.fahrzeug }   // undefined without vehicles

#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class FahrzeugAuswahl : public StandLeser {
    Q_OBJECT
    QML_ELEMENT
    // The row of `stand.fahrzeuge` the editor edits, which the picker names; -1 without vehicles.
    Q_PROPERTY(int zeile READ zeile NOTIFY geaendert)
    // The edited vehicle as a `fahrzeug`, or undefined.
    Q_PROPERTY(QVariant fahrzeug READ fahrzeug NOTIFY geaendert)
    Q_PROPERTY(bool wahlSichtbar READ wahlSichtbar NOTIFY geaendert)
    // Two or more vehicles and a selection that names one of them: removing a stale id would remove nothing
    // and still discard the stored plan.
    Q_PROPERTY(bool entfernenSichtbar READ entfernenSichtbar NOTIFY geaendert)
    // The template menu in its order: each section's title as {titel}, then its templates as {text, vorlage}
    // (a `fahrzeugvorlage` for stand.vorlageAnwenden).
    Q_PROPERTY(QVariantList vorlagenMenue READ vorlagenMenue NOTIFY standGeaendert)

  public:
    using StandLeser::StandLeser;

    int zeile() const;
    QVariant fahrzeug() const;
    bool wahlSichtbar() const;
    bool entfernenSichtbar() const;
    QVariantList vorlagenMenue() const;

  protected:
    // Nothing is kept: every change of the project or the selection is announced.
    void aktualisieren() override { emit geaendert(); }
    void verbinde(Arbeitsstand& stand) override;
};

} // namespace TovaroApp

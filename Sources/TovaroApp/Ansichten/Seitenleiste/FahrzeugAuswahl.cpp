/*
 * Computes every property from the workspace when it is read, leaving the choices to FahrzeugWahl.
 * The edited vehicle is looked up through zeile, so both name the same row. Without a workspace
 * the getters answer -1, undefined, false or an empty list.
 */
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugAuswahl.hpp"

#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugWahl.hpp"

#include <QVariantMap>

namespace TovaroApp {

// The row depends on the vehicle list and on the selection, so both signals must lead to
// geaendert; otherwise QML bindings would keep old values.
void FahrzeugAuswahl::verbinde(Arbeitsstand& stand) {
    connect(&stand, &Arbeitsstand::projektGeaendert, this, &FahrzeugAuswahl::geaendert);
    connect(&stand, &Arbeitsstand::gewaehltesFahrzeugGeaendert, this, &FahrzeugAuswahl::geaendert);
}

int FahrzeugAuswahl::zeile() const {
    if (!stand())
        return -1;
    const auto i = FahrzeugWahl::gezeigt(stand()->projekt().fahrzeuge, stand()->gewaehltesFahrzeug());
    return i ? static_cast<int>(*i) : -1;
}

QVariant FahrzeugAuswahl::fahrzeug() const {
    const int i = zeile();
    if (i < 0)
        return {};
    return QVariant::fromValue(FahrzeugWert::aus(stand()->projekt().fahrzeuge[static_cast<std::size_t>(i)]));
}

bool FahrzeugAuswahl::wahlSichtbar() const {
    return stand() && FahrzeugWahl::wahlSichtbar(stand()->projekt().fahrzeuge);
}

bool FahrzeugAuswahl::entfernenSichtbar() const {
    return stand() &&
           FahrzeugWahl::entfernenSichtbar(stand()->projekt().fahrzeuge, stand()->gewaehltesFahrzeug());
}

QVariantList FahrzeugAuswahl::vorlagenMenue() const {
    QVariantList menue;
    if (!stand())
        return menue;
    const auto& vorlagen = stand()->fahrzeugvorlagen();
    // Sections hold indices into `vorlagen`, so they must be resolved against this same list. A
    // section with two templates adds three entries.
    for (const auto& abschnitt : FahrzeugWahl::abschnitte(vorlagen)) {
        menue.append(QVariantMap{{"titel", abschnitt.titel}});
        for (const std::size_t i : abschnitt.vorlagen)
            menue.append(QVariantMap{{"text", FahrzeugWahl::eintrag(vorlagen[i])},
                                     {"vorlage", QVariant::fromValue(FahrzeugvorlageWert{vorlagen[i]})}});
    }
    return menue;
}

} // namespace TovaroApp

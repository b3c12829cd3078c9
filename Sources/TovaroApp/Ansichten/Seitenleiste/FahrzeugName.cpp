/*
 * Finds the vehicle with the set id in the project and keeps its name as field text. A new id
 * calls aktualisieren directly and a change of the project reaches it by signal, so the name is
 * written in one place.
 */
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugName.hpp"

#include <algorithm>

namespace TovaroApp {

void FahrzeugName::setzeFahrzeugId(const QString& id) {
    if (id == fahrzeugId_)
        return;
    fahrzeugId_ = id;
    emit fahrzeugIdGeaendert();
    aktualisieren();
}

void FahrzeugName::verbinde(Arbeitsstand& stand) {
    connect(&stand, &Arbeitsstand::projektGeaendert, this, &FahrzeugName::aktualisieren);
}

void FahrzeugName::aktualisieren() {
    Zeilentext::Feldtext name;
    // Without a parsed id or a matching vehicle the name stays default-constructed, so removing
    // the vehicle clears the field.
    const auto id = TovaroKern::UUID::aus(fahrzeugId_.toStdString());
    if (stand() && id) {
        const auto& fahrzeuge = stand()->projekt().fahrzeuge;
        const auto f =
            std::find_if(fahrzeuge.begin(), fahrzeuge.end(), [&](const auto& f) { return f.id == *id; });
        if (f != fahrzeuge.end())
            name = Zeilentext::imFeld(f->name);
    }
    if (name == name_)
        return;
    name_ = std::move(name);
    emit geaendert();
}

} // namespace TovaroApp

#pragma once

// What the vehicle editor's head shows: which vehicle it edits, whether the picker and the remove button
// appear, and the template menu with its three regional sections. Pure.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace TovaroApp::FahrzeugWahl {

// The vehicle the editor edits: the first whose id is the selection, else the first vehicle (no selection or
// a stale id); none without vehicles. Unlike the workspace's current vehicle it ignores the shown load.
std::optional<std::size_t> gezeigt(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge,
                                   const std::optional<TovaroKern::UUID>& auswahl);

// The picker appears with two or more vehicles.
bool wahlSichtbar(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge);

// The remove button appears with two or more vehicles when the selection names one of them: a stale id would
// remove nothing, yet pass the edit entry and discard the stored plan.
bool entfernenSichtbar(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge,
                       const std::optional<TovaroKern::UUID>& auswahl);

// One section of the template menu: its region code, its translated title and the positions of its templates
// in the template list, in file order.
struct Abschnitt {
    QString region;
    QString titel;
    std::vector<std::size_t> vorlagen;
};

// The sections "Schweiz" (CH), "EU" (EU) and "USA und Kanada" (US-CA), always all three and in this order; a
// template of any other region is in none.
std::vector<Abschnitt> abschnitte(const std::vector<TovaroKern::Fahrzeugvorlage>& vorlagen);

// A template's menu entry: its name as stored, with " *" when its figures come from a second source.
QString eintrag(const TovaroKern::Fahrzeugvorlage& vorlage);

} // namespace TovaroApp::FahrzeugWahl

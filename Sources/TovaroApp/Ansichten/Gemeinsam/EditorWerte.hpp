#pragma once

// The editors' QML singletons change a record in its core form: the `fahrzeug` value from QML is read back,
// changed by a core function, and handed back as a value, or as undefined when it does not read or the
// change refuses it (a typed text that is no valid value).

#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QVariant>

#include <optional>

namespace TovaroApp::EditorWerte {

// `aendern` takes the core vehicle and returns the changed one (or none: refused).
template <class Aenderung> QVariant fahrzeug(const FahrzeugWert& wert, Aenderung aendern) {
    const auto f = wert.kern();
    if (!f)
        return {};
    const std::optional<TovaroKern::Fahrzeug> neu = aendern(*f);
    return neu ? QVariant::fromValue(FahrzeugWert::aus(*neu, wert)) : QVariant();
}

} // namespace TovaroApp::EditorWerte

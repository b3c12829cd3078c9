/*
 * Each function works on its own copy of the pallet and returns it only after the text has passed
 * its checks, so a refusal leaves the caller's pallet as it was.
 */
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenEingaben.hpp"

#include "TovaroApp/Ansichten/Gemeinsam/EditorEingabe.hpp"

#include <QCoreApplication>

namespace TovaroApp::PalettenEingaben {

std::optional<Palette> seite(Palette p, Seite welche, QStringView text, Masseinheit einheit) {
    const auto mm = EditorEingabe::laenge(text, einheit);
    if (!mm)
        return std::nullopt;
    (welche == Seite::laenge ? p.laenge : p.breite) = *mm;
    p.name = QCoreApplication::translate("PalettenEditor", "eigene Palette").toStdString();
    return p;
}

std::optional<Palette> maxHoehe(Palette p, QStringView text, Masseinheit einheit) {
    const auto mm = EditorEingabe::laenge(text, einheit);
    // The empty pallet counts towards the height: with an own height of 144 mm, 144 is refused and
    // 145 passes.
    if (!mm || *mm <= p.eigenhoehe)
        return std::nullopt;
    p.maxHoehe = *mm;
    return p;
}

std::optional<Palette> maxGewicht(Palette p, QStringView text) {
    const auto kg = EditorEingabe::gewicht(text);
    if (!kg)
        return std::nullopt;
    p.maxGewicht = *kg;
    return p;
}

std::optional<Palette> ueberstand(Palette p, QStringView text, Masseinheit einheit) {
    // Zero is matched as text; a spelling such as "0.0" goes on to the length reader.
    if (EditorEingabe::getrimmt(text) == u"0") {
        p.ueberstand = 0;
        return p;
    }
    const auto mm = EditorEingabe::laenge(text, einheit);
    // Checked in mm after conversion: 19.9 cm is 199 and passes, 20 cm is refused.
    if (!mm || *mm > 199)
        return std::nullopt;
    p.ueberstand = *mm;
    return p;
}

} // namespace TovaroApp::PalettenEingaben

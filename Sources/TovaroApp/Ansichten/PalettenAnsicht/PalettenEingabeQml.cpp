/*
 * Picks the PalettenEingaben function that belongs to a field name and wraps the changed pallet
 * for QML.
 */
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenEingabeQml.hpp"

#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenEingaben.hpp"

namespace TovaroApp {

QVariant PalettenEingabeQml::feld(const PaletteWert& wert, const QString& feld, const QString& text,
                                  const QString& einheitText) {
    namespace P = PalettenEingaben;
    const auto p = wert.kern();
    const auto einheit = einheitAusText(einheitText);
    // An unknown unit is refused here rather than read as cm, because a number taken in the wrong
    // unit would change the pallet.
    if (!p || !einheit)
        return {};
    // Stays empty for an unknown field name, which therefore ends as undefined like a refused
    // text.
    std::optional<TovaroKern::Palette> neu;
    if (feld == u"laenge")
        neu = P::seite(*p, P::Seite::laenge, text, *einheit);
    else if (feld == u"breite")
        neu = P::seite(*p, P::Seite::breite, text, *einheit);
    else if (feld == u"maxHoehe")
        neu = P::maxHoehe(*p, text, *einheit);
    else if (feld == u"maxGewicht")
        neu = P::maxGewicht(*p, text);
    else if (feld == u"ueberstand")
        neu = P::ueberstand(*p, text, *einheit);
    return neu ? QVariant::fromValue(PaletteWert::aus(*neu, wert)) : QVariant();
}

} // namespace TovaroApp

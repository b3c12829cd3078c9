/*
 * Unwraps the pallet that QML passes and hands it to the PalettenBlatt functions, keeping no
 * state.
 */
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenBlattQml.hpp"

#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenBlattTexte.hpp"

#include <QVariantMap>

namespace TovaroApp {

QString PalettenBlattQml::info(const GepacktePaletteWert& palette, const QString& einheit) {
    return PalettenBlatt::infoZeile(palette.wert, einheitAusText(einheit).value_or(Masseinheit::cm));
}

// The struct's two fields travel as a map so that QML can read them by name; renaming a key breaks
// its readers.
QVariant PalettenBlattQml::lage(const GepacktePaletteWert& palette) {
    const auto zeile = PalettenBlatt::lagenZeile(palette.wert);
    if (!zeile)
        return {};
    return QVariantMap{{QStringLiteral("text"), zeile->text}, {QStringLiteral("bewiesen"), zeile->bewiesen}};
}

QString PalettenBlattQml::kennung(const GepacktePaletteWert& palette) {
    return PalettenBlatt::kennung(palette.wert);
}

} // namespace TovaroApp

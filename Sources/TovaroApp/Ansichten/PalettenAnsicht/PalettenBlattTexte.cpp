/*
 * Turns one packed pallet into the texts of its sheet, reading the pallet and keeping nothing.
 * Counts of cartons use the plural marker %n, which translate fills while choosing the plural form
 * and which needs an int, hence alsInt; other values go in through arg afterwards.
 */
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenBlattTexte.hpp"

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>

namespace TovaroApp::PalettenBlatt {

QString infoZeile(const TovaroKern::GepacktePalette& palette, Masseinheit einheit) {
    const QString hoehe = Format::laenge(palette.hoehe, einheit) + u' ' + text(einheit);
    // Worked out before the call: lupdate's reader does not come back from a cast inside it.
    const int kartons = alsInt(static_cast<std::int64_t>(palette.platzierungen.size()));
    return Zeilentext::alsZeile(palette.palette.name) + QStringLiteral(" · ") +
           QCoreApplication::translate("PalettenBlatt", "%n Kartons", nullptr, kartons) +
           QStringLiteral(" · ") + Format::kg(palette.gewicht) + QStringLiteral(" · ") +
           QCoreApplication::translate("PalettenBlatt", "%1 hoch").arg(hoehe);
}

std::optional<Lagenzeile> lagenZeile(const TovaroKern::GepacktePalette& palette) {
    if (!palette.lageAnzahl || !palette.lageSchranke)
        return std::nullopt;
    const qint64 anzahl = *palette.lageAnzahl, schranke = *palette.lageSchranke;
    // A layer cannot hold more than its area bound, so reaching the bound proves the optimum: 12
    // against 12 is proven, while 11 against 12 stays open.
    if (anzahl == schranke)
        return Lagenzeile{QCoreApplication::translate(
                              "PalettenBlatt", "%n Kartons je Lage: optimal bewiesen (Flächenschranke %1)",
                              nullptr, alsInt(anzahl))
                              .arg(schranke),
                          true};
    // Each arg call replaces the lowest marker left: %1 gets the bound, then %2 gets the gap, here
    // 12 - 11 = 1.
    return Lagenzeile{QCoreApplication::translate(
                          "PalettenBlatt",
                          "%n Kartons je Lage, Flächenschranke %1 (Lücke %2; besser ist nicht sicher)",
                          nullptr, alsInt(anzahl))
                          .arg(schranke)
                          .arg(schranke - anzahl),
                      false};
}

QString kennung(const TovaroKern::GepacktePalette& palette) {
    // The empty case is settled first because front() needs an element. Load type 3 with piece 7
    // placed first gives "3-7", so reordering the placements can change the identity.
    const std::int64_t nr = palette.platzierungen.empty() ? 0 : palette.platzierungen.front().stueck.nr;
    return QString::number(palette.ladeTyp) + u'-' + QString::number(nr);
}

} // namespace TovaroApp::PalettenBlatt

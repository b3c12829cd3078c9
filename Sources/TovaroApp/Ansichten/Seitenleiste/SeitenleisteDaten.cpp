/*
 * Caches what the sidebar shows about the current load and carries out the two actions on the
 * selected piece. Each update reads the workspace, has the functions of Seitenleiste build the
 * texts, and signals only when one of them differs. The actions read the workspace again instead
 * of working from the cached texts.
 */
#include "TovaroApp/Ansichten/Seitenleiste/SeitenleisteDaten.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Indizes.hpp"

#include <QVariantMap>

namespace TovaroApp {

namespace {

QString stilText(Seitenleiste::Kennzahlzeile::Stil stil) {
    using Stil = Seitenleiste::Kennzahlzeile::Stil;
    // The switch has no default, so a compiler can warn about a new style left out here; the
    // return below also serves any value outside the enumeration.
    switch (stil) {
    case Stil::ziffern:
        return QStringLiteral("ziffern");
    case Stil::klein:
        return QStringLiteral("klein");
    case Stil::suche:
        return QStringLiteral("suche");
    case Stil::normal:
        break;
    }
    return QStringLiteral("normal");
}

// The packed pallet the selected piece of the shown load stands for; null when there is none.
const TovaroKern::GepacktePalette* gewaehltePalette(const Arbeitsstand& a) {
    const auto* ladung = a.aktuelleLadung();
    const auto kiste = a.gewaehlteKiste();
    if (!ladung || !kiste || !a.ergebnis())
        return nullptr;
    // The selection is an index into the placements of the shown load, while the pallet is looked
    // up by the piece that placement carries.
    const auto* p = Indizes::an(ladung->platzierungen, *kiste);
    return p ? a.ergebnis()->palette(p->stueck) : nullptr;
}

} // namespace

// Everything is gathered in locals first, so the old values stay available for the comparison.
// Without a workspace the locals keep their empty defaults, which clears the groups.
void SeitenleisteDaten::aktualisieren() {
    QVariantList zeilen;
    std::optional<Seitenleiste::Auswahl> auswahl;
    QString palette;
    QStringList verstoesse;
    QString titel;
    bool knoepfe = false;
    if (const Arbeitsstand* stand = this->stand()) {
        const Arbeitsstand& a = *stand;
        const auto* ladung = a.aktuelleLadung();
        const auto& typen = a.ladeTypen();
        if (const auto& kz = a.aktuelleKennzahlen())
            for (const auto& z : Seitenleiste::kennzahlZeilen(
                     *kz, a.aktuellesFahrzeug().breite, a.anzeige() ? &*a.anzeige() : nullptr, a.laeuft()))
                zeilen.append(QVariantMap{{QStringLiteral("titel"), z.titel},
                                          {QStringLiteral("text"), z.text},
                                          {QStringLiteral("kennung"), z.kennung},
                                          {QStringLiteral("stil"), stilText(z.stil)}});
        auswahl = Seitenleiste::auswahl(ladung, a.gewaehlteKiste(), typen, a.einheit());
        // A pallet label needs a valid selection as well: a piece whose type is not in the list
        // has no selection texts and so gets no button either.
        if (const auto* g = auswahl ? gewaehltePalette(a) : nullptr)
            palette = Seitenleiste::paletteKnopf(static_cast<std::int64_t>(g->platzierungen.size()));
        knoepfe = !a.laeuft() && !a.vergleichEinfach();
        verstoesse = Seitenleiste::verstossZeilen(a.verstoesse());
        titel = Seitenleiste::verstoesseTitel(a.verstoesse().size());
    }
    // All properties share one signal, so a property added to this class must join both this
    // comparison and the assignments below; otherwise its change alone would not reach the QML.
    if (zeilen == kennzahlZeilen_ && auswahl == auswahl_ && palette == paletteKnopf_ &&
        knoepfe == knoepfeSichtbar_ && verstoesse == verstossZeilen_ && titel == verstoesseTitel_)
        return;
    kennzahlZeilen_ = std::move(zeilen);
    auswahl_ = std::move(auswahl);
    paletteKnopf_ = std::move(palette);
    knoepfeSichtbar_ = knoepfe;
    verstossZeilen_ = std::move(verstoesse);
    verstoesseTitel_ = titel;
    emit geaendert();
}

void SeitenleisteDaten::bewegen(int dx, int dy, int dz, bool drehen) {
    Arbeitsstand* a = stand();
    if (!a)
        return;
    // The conditions are tested again here and not left to the hidden buttons. An empty result
    // leaves the stored load as it is.
    if (auto neu = Seitenleiste::bewegteLadung(a->laeuft(), a->vergleichEinfach(), a->gewaehlteKiste(),
                                               a->aktuelleLadung(), {dx, dy, dz, drehen}))
        a->ladungErsetzen(*neu);
}

void SeitenleisteDaten::paletteZeigen() {
    Arbeitsstand* a = stand();
    if (!a || !auswahl_)
        return;
    if (const auto* g = gewaehltePalette(*a))
        a->setzeGezeigtePalette(*g);
}

} // namespace TovaroApp

/*
 * Groups the packed pallets by load type with gruppen, then writes each group's row with zeile1
 * and zeile2. A group points into the vector given to gruppen instead of copying a pallet, so that
 * vector must outlive the groups and stay unchanged while they are in use.
 */
#include "TovaroApp/Ansichten/PalettenAnsicht/PalettenUebersicht.hpp"

#include <QCoreApplication>

#include <map>

namespace TovaroApp::PalettenUebersicht {

std::vector<Gruppe> gruppen(const std::vector<TovaroKern::GepacktePalette>& paletten) {
    // The map keeps its keys sorted, which yields the ascending order without a sort.
    std::map<std::int64_t, Gruppe> nachTyp;
    for (const auto& p : paletten) {
        // A new key creates a group whose `erste` is null, and that marks it as unfilled. Load
        // types 2, 0, 2 give type 0 with one pallet, then type 2 with two.
        Gruppe& g = nachTyp[p.ladeTyp];
        if (!g.erste)
            g = {p.ladeTyp, 0, &p};
        ++g.anzahl;
    }
    std::vector<Gruppe> ergebnis;
    ergebnis.reserve(nachTyp.size());
    for (const auto& [typ, g] : nachTyp)
        ergebnis.push_back(g);
    return ergebnis;
}

QString titel(std::size_t anzahl) {
    return QCoreApplication::translate("PalettenUebersicht", "Paletten: %1").arg(qulonglong(anzahl));
}

// Needs a group with `erste` set, as gruppen delivers it.
QString zeile1(const Gruppe& g) {
    return QString::number(qulonglong(g.anzahl)) + QStringLiteral(" × ") +
           QString::fromStdString(g.erste->bezeichnung);
}

QString zeile2(const Gruppe& g, Masseinheit einheit) {
    const auto& p = *g.erste;
    return QString::number(qulonglong(p.platzierungen.size())) + QStringLiteral(" Kartons · ") +
           Format::kg(p.gewicht) + QStringLiteral(" · ") + Format::laenge(p.hoehe, einheit) + u' ' +
           text(einheit) + lagenHinweis(p);
}

QString lagenHinweis(const TovaroKern::GepacktePalette& p) {
    if (!p.lageAnzahl)
        return {};
    const QString trenner = QStringLiteral(" · ");
    // This compares two optionals, so a missing bound never equals the known count and claims no
    // proof.
    if (p.lageSchranke == p.lageAnzahl)
        return trenner + QCoreApplication::translate("PalettenUebersicht", "Lage optimal bewiesen");
    return trenner + QCoreApplication::translate("PalettenUebersicht", "Lage %1, Schranke %2")
                         .arg(qlonglong(*p.lageAnzahl))
                         .arg(qlonglong(p.lageSchranke.value_or(*p.lageAnzahl)));
}

} // namespace TovaroApp::PalettenUebersicht

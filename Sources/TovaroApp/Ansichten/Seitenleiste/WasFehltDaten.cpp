/*
 * Composes the panel's four values in locals from the workspace, compares them with the stored
 * ones and announces a change only when one differs. Without a workspace, or while the panel is
 * hidden, the locals stay empty, so texts from before are cleared.
 */
#include "TovaroApp/Ansichten/Seitenleiste/WasFehltDaten.hpp"

#include "TovaroApp/Ansichten/Seitenleiste/WasFehltTexte.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

namespace TovaroApp {

namespace {

QString bereichText(WasFehlt::Bereich bereich) {
    switch (bereich) {
    case WasFehlt::Bereich::laeuft:
        return QStringLiteral("laeuft");
    case WasFehlt::Bereich::keine:
        return QStringLiteral("keine");
    case WasFehlt::Bereich::liste:
        return QStringLiteral("liste");
    case WasFehlt::Bereich::knopf:
        break;
    }
    return QStringLiteral("knopf");
}

} // namespace

void WasFehltDaten::aktualisieren() {
    bool sichtbar = false;
    QString letztes, bereich;
    QStringList zeilen;
    if (const Arbeitsstand* a = stand()) {
        const auto& projekt = a->projekt();
        const auto* gespeichert = projekt.ergebnis ? &*projekt.ergebnis : nullptr;
        sichtbar = WasFehlt::sichtbar(a->anzeige() ? &*a->anzeige() : nullptr, a->laeuft(),
                                      a->vergleichEinfach(), gespeichert);
        if (sichtbar) {
            // `gespeichert` is not null here, since WasFehlt::sichtbar answers false without a
            // stored result.
            letztes = WasFehlt::letztesFahrzeug(*gespeichert, gespeichert->typen(projekt.typen));
            bereich = bereichText(WasFehlt::bereich(a->lockerungLaeuft(), a->lockerungen()));
            if (a->lockerungen())
                for (const auto& l : *a->lockerungen())
                    zeilen.append(WasFehlt::text(l, projekt.typen));
        }
    }
    // The workspace may report changes that leave these texts alone; returning here spares the
    // bindings a needless update.
    if (sichtbar == sichtbar_ && letztes == letztesFahrzeug_ && bereich == bereich_ && zeilen == zeilen_)
        return;
    // Stored before the signal, because its receivers read the getters.
    sichtbar_ = sichtbar;
    letztesFahrzeug_ = std::move(letztes);
    bereich_ = std::move(bereich);
    zeilen_ = std::move(zeilen);
    emit geaendert();
}

} // namespace TovaroApp

/*
 * Gathers what the centre pane shows into one value and announces it with a single signal when it
 * differs from the last one. The workspace's signals all end in neuBerechnen, either directly or
 * by way of kennwerteLesen, which first refreshes the cached bound and load size. The getters read
 * only the stored value, while the stepper's calls write to the workspace and leave that value
 * untouched.
 */
#include "TovaroApp/Ansichten/Mitte/MitteLogik.hpp"

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"

namespace TovaroApp {

void MitteLogik::verbinde(Arbeitsstand& stand) {
    connect(&stand, &Arbeitsstand::abgeleitetGeaendert, this, &MitteLogik::kennwerteLesen);
    for (auto signal : {&Arbeitsstand::projektGeaendert, &Arbeitsstand::anzeigeGeaendert,
                        &Arbeitsstand::zwischenGeaendert, &Arbeitsstand::laeuftGeaendert,
                        &Arbeitsstand::gestopptOhnePlanGeaendert, &Arbeitsstand::sichtbarGeaendert,
                        &Arbeitsstand::vergleichEinfachGeaendert, &Arbeitsstand::einfachErgebnisGeaendert})
        connect(&stand, signal, this, &MitteLogik::neuBerechnen);
}

void MitteLogik::kennwerteLesen() {
    // Without a workspace the cached figures keep their old values, but neuBerechnen does not use
    // them then and falls back to the defaults of Werte.
    if (stand()) {
        schranke_ = stand()->schranke();
        const auto* ladung = stand()->aktuelleLadung();
        ladungsGroesse_ = ladung ? static_cast<std::int64_t>(ladung->platzierungen.size()) : 0;
    }
    neuBerechnen();
}

void MitteLogik::neuBerechnen() {
    Werte w;
    if (const Arbeitsstand* a = stand()) {
        const auto* ergebnis = a->ergebnis();
        const auto gefunden =
            ergebnis ? std::optional(static_cast<std::int64_t>(ergebnis->ladungen.size())) : std::nullopt;
        w.optimierenAn = !a->projekt().typen.empty();
        w.status = Mitte::status(schranke_, gefunden, a->anzeige(), a->laeuft(), a->gestopptOhnePlan());
        w.tabTitel = Mitte::tabTitel(*a);
        const auto& einfach = a->einfachErgebnis();
        w.vergleichBanner =
            Mitte::vergleichBanner(einfach ? static_cast<std::int64_t>(einfach->ladungen.size()) : 0);
        w.hinweisZeigen = !ergebnis && !a->laeuft();
        w.hinweis = Mitte::leerHinweis(a->projekt().typen.empty());
        w.testAbzeichen = Mitte::testAbzeichen(a->test());
        // Asks for the result held in the project itself, whereas the hint above goes by what
        // ergebnis() returns.
        w.vergleichZeigen = a->projekt().ergebnis.has_value() && !a->laeuft();
        w.regler = Mitte::Regler::aus(ladungsGroesse_, a->sichtbar());
        w.neuAbHierAn = w.regler.neuAbHierAn(a->vergleichEinfach(), a->laeuft());
    }
    // Every property shares the one signal, so stopping here spares QML a full re-read when
    // nothing shown has changed.
    if (w == werte_)
        return;
    werte_ = std::move(w);
    emit geaendert();
}

int MitteLogik::anzahl() const {
    return alsInt(werte_.regler.anzahl);
}

int MitteLogik::gezeigt() const {
    return alsInt(werte_.regler.gezeigt);
}

int MitteLogik::ende() const {
    return alsInt(werte_.regler.ende());
}

void MitteLogik::zurueck() {
    if (stand())
        Mitte::zurueck(*stand());
}

void MitteLogik::vor() {
    if (stand())
        Mitte::vor(*stand());
}

void MitteLogik::schieben(double wert) {
    if (stand())
        Mitte::schieben(*stand(), wert);
}

} // namespace TovaroApp

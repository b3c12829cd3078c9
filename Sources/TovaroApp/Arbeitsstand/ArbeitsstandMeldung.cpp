// How a change of the workspace reaches the views: which derived figures and which lists each observed field
// feeds, and the end of a change, where the figures are brought up to date, the lists pass on the rows that
// differ and the figures are announced once.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <utility>

namespace TovaroApp {

namespace {

// The lists, as bits of `listenVeraltet_`.
enum Liste : unsigned {
    typenListe = 1,
    fahrzeugListe = 2,
    gezeigteListen = 4, // loads, placements, violations, unplaced pieces, axle loads, packed pallets
    lockerungListe = 8,
    csvListe = 16,
};

struct Folgen {
    unsigned kennwerte = 0;
    unsigned listen = 0;
};

// What a field feeds, by its signal. Fields not listed feed no figure and no list.
Folgen folgenVon(void (Arbeitsstand::*signal)()) {
    using A = Arbeitsstand;
    using K = Kennwerte;
    if (signal == &A::projektGeaendert)
        return {K::summen | K::schranken | K::gezeigt | K::lsva,
                typenListe | fahrzeugListe | gezeigteListen | lockerungListe};
    if (signal == &A::anzeigeGeaendert)
        return {K::schranken, 0};
    if (signal == &A::laeuftGeaendert || signal == &A::einfachErgebnisGeaendert)
        return {K::gezeigt | K::lsva, gezeigteListen};
    if (signal == &A::zwischenGeaendert || signal == &A::gewaehlteLadungGeaendert ||
        signal == &A::gewaehltesFahrzeugGeaendert || signal == &A::vergleichEinfachGeaendert)
        return {K::gezeigt, gezeigteListen};
    if (signal == &A::dateiGeaendert || signal == &A::geaendertGeaendert)
        return {K::titel, 0};
    if (signal == &A::farbmodusGeaendert) // the placements' colours
        return {0, gezeigteListen};
    if (signal == &A::lockerungenGeaendert)
        return {0, lockerungListe};
    if (signal == &A::csvTabelleGeaendert)
        return {0, csvListe};
    return {};
}

} // namespace

void Arbeitsstand::melde(Signal signal) {
    Buendel buendel(*this);
    // Marked before the signal goes out, so a reader it reaches sees the figures of the new state.
    const Folgen f = folgenVon(signal);
    veraltet_ |= f.kennwerte;
    listenVeraltet_ |= f.listen;
    emit(this->*signal)();
}

void Arbeitsstand::abschliessen() {
    // A reader that changes the workspace again from one of the signals below ends its own change inside this
    // one; this loop then takes that change too.
    if (schliesst_)
        return;
    schliesst_ = true;
    do {
        const unsigned listen = std::exchange(listenVeraltet_, 0u);
        const Kennwerte& k = kennwerte();
        if (listen & typenListe)
            typenModell_->aktualisieren(projekt_.typen);
        if (listen & fahrzeugListe)
            fahrzeugeModell_->aktualisieren(projekt_.fahrzeuge);
        if (listen & gezeigteListen) {
            const auto* e = ergebnis();
            ladungenModell_->aktualisieren(e, projekt_.fahrzeuge);
            platzierungenModell_->aktualisieren(aktuelleLadung(), ladeTypen(),
                                                Farbpalette::typfarben(projekt_.typen, e),
                                                projekt_.regeln.zugabe, farbmodus_, k.kistenMitVerstoss);
            verstoesseModell_->aktualisieren(k.verstoesse);
            nichtLadbarModell_->aktualisieren(e, ladeTypen());
            achslastenModell_->aktualisieren(k.achslasten);
            palettenModell_->aktualisieren(e);
        }
        if (listen & lockerungListe)
            lockerungenModell_->aktualisieren(lockerungen_, projekt_.typen);
        if (listen & csvListe) {
            csvZeilenModell_->aktualisieren(csvTabelle_);
            csvSpaltenModell_->aktualisieren(csvTabelle_);
        }
        if (!(k == angekuendigt_)) {
            angekuendigt_ = k;
            emit abgeleitetGeaendert();
        }
    } while (listenVeraltet_ != 0 || veraltet_ != 0);
    schliesst_ = false;
}

} // namespace TovaroApp

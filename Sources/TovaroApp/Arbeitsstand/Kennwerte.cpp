// The figures the views read from the workspace. `rechne` computes them from the observed fields; the
// workspace keeps the result and computes a part again only after a field it reads has changed (see
// `melde` and `abschliessen`), so every read between two changes returns the stored value for free.
//
// Every index into a list is checked before use: the stored result keeps its indices inside the project's
// lists, but the shown result can be a progress snapshot or a naive plan, a document may have been edited by
// hand, and the engine's functions trust the indices they are given.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Indizes.hpp"

#include <QFileInfo>

#include <algorithm>

namespace TovaroApp {

namespace {

// The ceiling weight of the fee when the legal profile gives none that may be used.
constexpr double standardHoechstgewicht = 40000;

// Exact in whole mm³ while the products and their sum fit (always within the model's bounds); a type whose
// lengths go beyond them is added in floating point instead of overflowing.
double volumenIn(const std::vector<TovaroKern::Pakettyp>& typen) {
    TovaroKern::Volumensumme genau = 0;
    double ungenau = 0;
    for (const auto& t : typen) {
        const std::int64_t n = std::max<std::int64_t>(t.anzahl, 0);
        std::int64_t flaeche = 0, volumen = 0;
        TovaroKern::Volumensumme neu = 0;
        if (!__builtin_mul_overflow(t.laenge, t.breite, &flaeche) &&
            !__builtin_mul_overflow(flaeche, t.hoehe, &volumen) &&
            !__builtin_add_overflow(genau, static_cast<TovaroKern::Volumensumme>(volumen) * n, &neu)) {
            genau = neu;
            continue;
        }
        ungenau += static_cast<double>(t.laenge) * static_cast<double>(t.breite) *
                   static_cast<double>(t.hoehe) * static_cast<double>(n);
    }
    return (static_cast<double>(genau) + ungenau) / 1e9;
}

// The placements named by the violations: both of an overlap and of a load on a non-stackable piece, none for
// payload and axle loads, else the one named piece.
std::set<std::int64_t> kistenVon(const std::vector<TovaroKern::Verstoss>& verstoesse) {
    using Art = TovaroKern::Verstoss::Art;
    std::set<std::int64_t> kisten;
    for (const auto& v : verstoesse) {
        switch (v.art) {
        case Art::ueberschneidung:
        case Art::aufNichtStapelbar:
            kisten.insert(v.i);
            kisten.insert(v.j);
            break;
        case Art::nutzlast:
        case Art::achslast:
            break;
        default:
            kisten.insert(v.i);
        }
    }
    return kisten;
}

} // namespace

std::int64_t Arbeitsstand::stueckeIn(const std::vector<TovaroKern::Pakettyp>& typen) {
    std::int64_t summe = 0;
    for (const auto& t : typen)
        if (__builtin_add_overflow(summe, std::max<std::int64_t>(t.anzahl, 0), &summe))
            return std::numeric_limits<std::int64_t>::max();
    return summe;
}

const TovaroKern::Ergebnis* Arbeitsstand::ergebnis() const {
    const TovaroKern::Ergebnis* gespeichert = projekt_.ergebnis ? &*projekt_.ergebnis : nullptr;
    if (laeuft_)
        return zwischen_ ? &zwischen_->ergebnis : gespeichert;
    if (vergleichEinfach_ && einfachErgebnis_)
        return &*einfachErgebnis_;
    return gespeichert;
}

const std::vector<TovaroKern::Pakettyp>& Arbeitsstand::ladeTypen() const {
    const auto* e = ergebnis();
    return e ? e->typen(projekt_.typen) : projekt_.typen;
}

const TovaroKern::Ladung* Arbeitsstand::aktuelleLadung() const {
    const auto& k = kennwerte();
    return k.ladungIndex ? &ergebnis()->ladungen[*k.ladungIndex] : nullptr;
}

const Kennwerte& Arbeitsstand::kennwerte() const {
    if (veraltet_ != 0) {
        rechne(kennwerte_, veraltet_);
        veraltet_ = 0;
    }
    return kennwerte_;
}

Kennwerte Arbeitsstand::kennwerteFrisch() const {
    Kennwerte k;
    rechne(k, Kennwerte::alleTeile);
    return k;
}

void Arbeitsstand::rechne(Kennwerte& k, unsigned teile) const {
    if (teile & Kennwerte::summen) {
        k.stueckzahl = stueckeIn(projekt_.typen);
        k.gesamtgewicht = 0;
        for (const auto& t : projekt_.typen)
            k.gesamtgewicht += static_cast<double>(std::max<std::int64_t>(t.anzahl, 0)) * t.gewicht;
        k.gesamtvolumen = volumenIn(projekt_.typen);
        k.palettiertWird = std::any_of(projekt_.typen.begin(), projekt_.typen.end(),
                                       [](const auto& t) { return t.palettieren && t.anzahl >= 1; });
    }
    if (teile & Kennwerte::schranken)
        k.schranke =
            anzeige_ ? anzeige_->schranke
                     : TovaroKern::Schranke::berechne(projekt_.typen, projekt_.fahrzeuge, projekt_.regeln);
    if (teile & Kennwerte::titel) {
        const QString name = datei_ ? QFileInfo(*datei_).completeBaseName() : tr("Ohne Titel");
        k.fenstertitel = geaendert_ ? name + QStringLiteral(" – ") + tr("geändert") : name;
    }
    if (teile & Kennwerte::gezeigt)
        rechneGezeigt(k);
    if (teile & Kennwerte::lsva)
        rechneLsva(k);
}

void Arbeitsstand::rechneGezeigt(Kennwerte& k) const {
    const auto* e = ergebnis();
    const auto& typen = ladeTypen();
    k.ergebnisGezeigt = e != nullptr;
    k.ladungAnzahl = e ? static_cast<int>(e->ladungen.size()) : 0;
    k.ladeTypen = typen;

    // The shown load, when it can be read.
    k.ladungIndex.reset();
    k.ladung.reset();
    if (e && gewaehlteLadung_ >= 0 && gewaehlteLadung_ < static_cast<std::int64_t>(e->ladungen.size())) {
        const auto i = static_cast<std::size_t>(gewaehlteLadung_);
        if (Indizes::typenPassen(e->ladungen[i].platzierungen, typen.size())) {
            k.ladungIndex = i;
            k.ladung = e->ladungen[i];
        }
    }
    const TovaroKern::Ladung* ladung = k.ladung ? &*k.ladung : nullptr;

    // The vehicle of the shown load, else the selected one, else the first, else the default vehicle.
    const TovaroKern::Fahrzeug* f = ladung ? Indizes::an(projekt_.fahrzeuge, ladung->fahrzeug) : nullptr;
    if (!f)
        for (const auto& kandidat : projekt_.fahrzeuge)
            if (gewaehltesFahrzeug_ == kandidat.id) {
                f = &kandidat;
                break;
            }
    if (!f && !projekt_.fahrzeuge.empty())
        f = &projekt_.fahrzeuge.front();
    k.aktuellesFahrzeug = f ? *f : standardFahrzeug();
    const TovaroKern::Fahrzeug& fahrzeug = k.aktuellesFahrzeug;

    // Key figures, axle loads at the load's centre of gravity (half the length without one, or without a
    // load for payload 0) and the payload curve.
    k.kennzahlen.reset();
    if (ladung)
        k.kennzahlen = TovaroKern::Kennzahlen::berechne(*ladung, typen, fahrzeug);
    k.achslasten.reset();
    k.kurve.clear();
    if (fahrzeug.achsen) {
        const double mitte = static_cast<double>(fahrzeug.laenge) / 2;
        k.achslasten = k.kennzahlen ? TovaroKern::Achslast::berechne(
                                          *fahrzeug.achsen, k.kennzahlen->gewicht,
                                          k.kennzahlen->schwerpunkt ? k.kennzahlen->schwerpunkt->x : mitte)
                                    : TovaroKern::Achslast::berechne(*fahrzeug.achsen, 0, mitte);
        k.kurve = TovaroKern::Achslast::kurve(*fahrzeug.achsen, fahrzeug.laenge, fahrzeug.nutzlast,
                                              Kennwerte::kurvenSchritte);
    }

    // The judgement of the shown load, none while a run is going or without a shown load: the shift towards
    // the door (whose search runs the rule checker) and the rule violations (not in comparison mode).
    k.verschiebung.reset();
    k.verstoesse.clear();
    if (!laeuft_ && ladung) {
        ++pruefungen_;
        k.verschiebung = TovaroKern::Achslast::verschiebung(*ladung, typen, fahrzeug, projekt_.regeln);
        if (!vergleichEinfach_)
            k.verstoesse =
                TovaroKern::Pruefer::pruefe(ladung->platzierungen, typen, fahrzeug, projekt_.regeln);
    }
    k.kistenMitVerstoss = kistenVon(k.verstoesse);
}

void Arbeitsstand::rechneLsva(Kennwerte& k) const {
    k.lsvaVergleich.reset();
    if (!projekt_.lsva || !(projekt_.lsva->kilometer > 0) || !projekt_.ergebnis || laeuft_)
        return;
    const TovaroKern::LSVA& lsva = *projekt_.lsva;
    const TovaroKern::Ergebnis& gespeichert = *projekt_.ergebnis;
    const double hoechstens =
        rechtsprofil_ ? rechtsprofil_->geprueft("lsva.massgebend_max").value_or(standardHoechstgewicht)
                      : standardHoechstgewicht;

    LsvaVergleich v;
    for (const auto& ladung : gespeichert.ladungen) {
        const auto* f = Indizes::an(projekt_.fahrzeuge, ladung.fahrzeug);
        if (!f || !f->massgebendesGewicht)
            return;
        v.gefunden += lsva.abgabe(*f->massgebendesGewicht, hoechstens);
    }
    if (projekt_.fahrzeuge.empty() || !projekt_.fahrzeuge.front().massgebendesGewicht)
        return;
    const double jeFahrt = lsva.abgabe(*projekt_.fahrzeuge.front().massgebendesGewicht, hoechstens);
    const auto n = einfachErgebnis_ ? static_cast<std::int64_t>(einfachErgebnis_->ladungen.size()) : 0;
    v.einfach = jeFahrt * static_cast<double>(n);
    v.gespart = n - static_cast<std::int64_t>(gespeichert.ladungen.size());
    k.lsvaVergleich = v;
}

} // namespace TovaroApp

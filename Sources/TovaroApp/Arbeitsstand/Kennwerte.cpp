// The figures the views read from the workspace, computed afresh on every read. Each reads through the
// observed fields, so a view is redrawn whenever one of them changes.
//
// Every index into a list is checked before use: the stored result keeps its indices inside the project's
// lists, but the shown result can be a progress snapshot or a naive plan, and the engine's functions trust
// the indices they are given.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QFileInfo>

#include <algorithm>

namespace TovaroApp {

namespace {

// Whether every placement of `ladung` names a type inside `typen`.
bool typenPassen(const TovaroKern::Ladung& ladung, const std::vector<TovaroKern::Pakettyp>& typen) {
    const auto n = static_cast<std::int64_t>(typen.size());
    return std::all_of(ladung.platzierungen.begin(), ladung.platzierungen.end(),
                       [n](const auto& p) { return p.stueck.typ >= 0 && p.stueck.typ < n; });
}

const TovaroKern::Fahrzeug* fahrzeugAn(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(fahrzeuge.size()) ? &fahrzeuge[static_cast<std::size_t>(i)]
                                                                     : nullptr;
}

// The ceiling weight of the fee when the legal profile gives none that may be used.
constexpr double standardHoechstgewicht = 40000;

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
    const auto* e = ergebnis();
    if (!e || gewaehlteLadung_ < 0 || gewaehlteLadung_ >= static_cast<std::int64_t>(e->ladungen.size()))
        return nullptr;
    const auto& ladung = e->ladungen[static_cast<std::size_t>(gewaehlteLadung_)];
    return typenPassen(ladung, ladeTypen()) ? &ladung : nullptr;
}

int Arbeitsstand::ladungAnzahl() const {
    const auto* e = ergebnis();
    return e ? static_cast<int>(e->ladungen.size()) : 0;
}

bool Arbeitsstand::palettiertWird() const {
    return std::any_of(projekt_.typen.begin(), projekt_.typen.end(),
                       [](const auto& t) { return t.palettieren && t.anzahl >= 1; });
}

TovaroKern::Fahrzeug Arbeitsstand::aktuellesFahrzeug() const {
    if (const auto* ladung = aktuelleLadung())
        if (const auto* f = fahrzeugAn(projekt_.fahrzeuge, ladung->fahrzeug))
            return *f;
    for (const auto& f : projekt_.fahrzeuge)
        if (gewaehltesFahrzeug_ == f.id)
            return f;
    if (!projekt_.fahrzeuge.empty())
        return projekt_.fahrzeuge.front();
    return standardFahrzeug();
}

std::int64_t Arbeitsstand::stueckzahl() const {
    return stueckeIn(projekt_.typen);
}

double Arbeitsstand::gesamtgewicht() const {
    double summe = 0;
    for (const auto& t : projekt_.typen)
        summe += static_cast<double>(std::max<std::int64_t>(t.anzahl, 0)) * t.gewicht;
    return summe;
}

// Exact in whole mm³ while the products and their sum fit (always within the model's bounds); a type whose
// lengths go beyond them is added in floating point instead of overflowing.
double Arbeitsstand::gesamtvolumen() const {
    TovaroKern::Volumensumme genau = 0;
    double ungenau = 0;
    for (const auto& t : projekt_.typen) {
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

TovaroKern::Schranke Arbeitsstand::schranke() const {
    if (anzeige_)
        return anzeige_->schranke;
    return TovaroKern::Schranke::berechne(projekt_.typen, projekt_.fahrzeuge, projekt_.regeln);
}

QString Arbeitsstand::fenstertitel() const {
    const QString name = datei_ ? QFileInfo(*datei_).completeBaseName() : tr("Ohne Titel");
    return geaendert_ ? name + QStringLiteral(" – ") + tr("geändert") : name;
}

std::optional<TovaroKern::Achslasten> Arbeitsstand::aktuelleAchslasten() const {
    const TovaroKern::Fahrzeug f = aktuellesFahrzeug();
    if (!f.achsen)
        return std::nullopt;
    const double mitte = static_cast<double>(f.laenge) / 2;
    const auto* ladung = aktuelleLadung();
    if (!ladung)
        return TovaroKern::Achslast::berechne(*f.achsen, 0, mitte);
    const auto k = TovaroKern::Kennzahlen::berechne(*ladung, ladeTypen(), f);
    return TovaroKern::Achslast::berechne(*f.achsen, k.gewicht, k.schwerpunkt ? k.schwerpunkt->x : mitte);
}

std::optional<std::int64_t> Arbeitsstand::verschiebung() const {
    if (laeuft_)
        return std::nullopt;
    const auto* ladung = aktuelleLadung();
    if (!ladung)
        return std::nullopt;
    return TovaroKern::Achslast::verschiebung(*ladung, ladeTypen(), aktuellesFahrzeug(), projekt_.regeln);
}

std::optional<LsvaVergleich> Arbeitsstand::lsvaVergleich() const {
    if (!projekt_.lsva || !(projekt_.lsva->kilometer > 0) || !projekt_.ergebnis || laeuft_)
        return std::nullopt;
    const TovaroKern::LSVA& lsva = *projekt_.lsva;
    const TovaroKern::Ergebnis& gespeichert = *projekt_.ergebnis;
    const double hoechstens =
        rechtsprofil_ ? rechtsprofil_->geprueft("lsva.massgebend_max").value_or(standardHoechstgewicht)
                      : standardHoechstgewicht;

    LsvaVergleich v;
    for (const auto& ladung : gespeichert.ladungen) {
        const auto* f = fahrzeugAn(projekt_.fahrzeuge, ladung.fahrzeug);
        if (!f || !f->massgebendesGewicht)
            return std::nullopt;
        v.gefunden += lsva.abgabe(*f->massgebendesGewicht, hoechstens);
    }
    if (projekt_.fahrzeuge.empty() || !projekt_.fahrzeuge.front().massgebendesGewicht)
        return std::nullopt;
    const double jeFahrt = lsva.abgabe(*projekt_.fahrzeuge.front().massgebendesGewicht, hoechstens);
    const auto n = einfachErgebnis_ ? static_cast<std::int64_t>(einfachErgebnis_->ladungen.size()) : 0;
    v.einfach = jeFahrt * static_cast<double>(n);
    v.gespart = n - static_cast<std::int64_t>(gespeichert.ladungen.size());
    return v;
}

std::vector<TovaroKern::Verstoss> Arbeitsstand::verstoesse() const {
    if (laeuft_ || vergleichEinfach_)
        return {};
    const auto* ladung = aktuelleLadung();
    if (!ladung)
        return {};
    return TovaroKern::Pruefer::pruefe(ladung->platzierungen, ladeTypen(), aktuellesFahrzeug(),
                                       projekt_.regeln);
}

std::set<std::int64_t> Arbeitsstand::kistenMitVerstoss() const {
    using Art = TovaroKern::Verstoss::Art;
    std::set<std::int64_t> kisten;
    for (const auto& v : verstoesse()) {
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

} // namespace TovaroApp

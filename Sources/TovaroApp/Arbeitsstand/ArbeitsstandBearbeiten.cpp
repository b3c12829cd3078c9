// The edit entry of the workspace and the edit operations built on it, and the new document.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QLocale>

#include <algorithm>

namespace TovaroApp {

namespace {

// The position of the first element with the id of `neu`; none when there is none or it equals `neu` field
// by field (an edit that changes nothing is dropped).
template <class T> std::optional<std::size_t> zuErsetzen(const std::vector<T>& liste, const T& neu) {
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const T& e) { return e.id == neu.id; });
    if (it == liste.end() || *it == neu)
        return std::nullopt;
    return static_cast<std::size_t>(it - liste.begin());
}

template <class T> void entferneId(std::vector<T>& liste, const TovaroKern::UUID& id) {
    std::erase_if(liste, [&](const T& e) { return e.id == id; });
}

} // namespace

void Arbeitsstand::laufBeenden() {
    if (!laeuft_)
        return;
    laufAbbrechen();
    ++lauf_;
    setzeLaeuft(false);
}

void Arbeitsstand::ergebnisBeilagenVerwerfen() {
    ++dokument_;
    setzeAnzeige(std::nullopt);
    setzeZwischen(std::nullopt);
    // The naive plan and the what-is-missing list were computed for the old lists: with the comparison on,
    // the views would otherwise show a plan whose indices no longer fit the project.
    setzeEinfachErgebnis(std::nullopt);
    setzeLockerungen(std::nullopt);
}

bool Arbeitsstand::geaendert(const Aenderung& aenderung) {
    Buendel buendel(*this);
    // The change is tried on a copy without the stored result (which it discards anyway), so that a refused
    // change leaves everything, a running search included, as it was.
    std::optional<TovaroKern::Ergebnis> alt = std::move(projekt_.ergebnis);
    projekt_.ergebnis.reset();
    TovaroKern::Projekt neu = projekt_;
    projekt_.ergebnis = std::move(alt);
    aenderung(neu);
    neu.ergebnis.reset();

    // The engine expands every piece into memory; more than the bound would exhaust it.
    const std::int64_t stuecke = stueckeIn(neu.typen);
    if (stuecke > TovaroKern::Grenzen::maxStuecke && stuecke > stueckeIn(projekt_.typen)) {
        setzeMeldung(
            tr("Zu viele Stück: höchstens %1 zusammen.")
                .arg(QLocale(QStringLiteral("de_CH")).toString(qint64(TovaroKern::Grenzen::maxStuecke))));
        return false;
    }

    laufBeenden();
    projekt_ = std::move(neu);
    melde(&Arbeitsstand::projektGeaendert);
    ergebnisBeilagenVerwerfen();
    setzeGewaehlteLadung(0);
    setzeGeaendert(true);
    return true;
}

void Arbeitsstand::typHinzufuegen(const TovaroKern::Pakettyp& typ) {
    geaendert([&](TovaroKern::Projekt& p) { p.typen.push_back(typ); });
}

void Arbeitsstand::typAendern(const TovaroKern::Pakettyp& typ) {
    if (const auto i = zuErsetzen(projekt_.typen, typ))
        geaendert([&](TovaroKern::Projekt& p) { p.typen[*i] = typ; });
}

void Arbeitsstand::typLoeschen(TovaroKern::UUID id) {
    Buendel buendel(*this);
    if (!geaendert([&](TovaroKern::Projekt& p) { entferneId(p.typen, id); }))
        return;
    if (gewaehlterTyp_ == id)
        setzeGewaehlterTyp(std::nullopt);
}

void Arbeitsstand::fahrzeugHinzufuegen() {
    Buendel buendel(*this);
    TovaroKern::Fahrzeug kopie = aktuellesFahrzeug();
    kopie.id = TovaroKern::UUID::zufaellig();
    kopie.name =
        (tr("Fahrzeug") + QLatin1Char(' ') + QString::number(projekt_.fahrzeuge.size() + 1)).toStdString();
    if (!geaendert([&](TovaroKern::Projekt& p) { p.fahrzeuge.push_back(kopie); }))
        return;
    setzeGewaehltesFahrzeug(kopie.id);
}

void Arbeitsstand::fahrzeugAendern(const TovaroKern::Fahrzeug& fahrzeug) {
    if (const auto i = zuErsetzen(projekt_.fahrzeuge, fahrzeug))
        geaendert([&](TovaroKern::Projekt& p) { p.fahrzeuge[*i] = fahrzeug; });
}

void Arbeitsstand::fahrzeugLoeschen(TovaroKern::UUID id) {
    Buendel buendel(*this);
    if (projekt_.fahrzeuge.size() < 2) {
        setzeMeldung(tr("Mindestens ein Fahrzeug bleibt."));
        return;
    }
    // Several vehicles with this one id could all go; the last one always stays.
    const bool alleWeg = std::all_of(projekt_.fahrzeuge.begin(), projekt_.fahrzeuge.end(),
                                     [&](const auto& f) { return f.id == id; });
    if (alleWeg) {
        setzeMeldung(tr("Mindestens ein Fahrzeug bleibt."));
        return;
    }
    if (!geaendert([&](TovaroKern::Projekt& p) { entferneId(p.fahrzeuge, id); }))
        return;
    setzeGewaehltesFahrzeug(projekt_.fahrzeuge.front().id);
}

void Arbeitsstand::regelnAendern(const TovaroKern::Regeln& regeln) {
    if (regeln == projekt_.regeln)
        return;
    geaendert([&](TovaroKern::Projekt& p) { p.regeln = regeln; });
}

void Arbeitsstand::palettenStapelbarAendern(bool stapelbar) {
    if (stapelbar == projekt_.palettenStapelbar.value_or(false))
        return;
    geaendert([&](TovaroKern::Projekt& p) { p.palettenStapelbar = stapelbar; });
}

void Arbeitsstand::paletteAendern(const TovaroKern::Palette& palette) {
    if (palette == projekt_.palette.value_or(TovaroKern::Palettenvorlagen::alle().front()))
        return;
    geaendert([&](TovaroKern::Projekt& p) { p.palette = palette; });
}

void Arbeitsstand::vorlageAnwenden(const TovaroKern::Fahrzeugvorlage& vorlage) {
    Buendel buendel(*this);
    if (projekt_.fahrzeuge.empty())
        return;
    auto ziel = std::find_if(projekt_.fahrzeuge.begin(), projekt_.fahrzeuge.end(),
                             [&](const auto& f) { return gewaehltesFahrzeug_ == f.id; });
    if (ziel == projekt_.fahrzeuge.end())
        ziel = projekt_.fahrzeuge.begin();
    fahrzeugAendern(vorlage.anwenden(*ziel));
    if (vorlage.region == "US-CA")
        setzeEinheit(Masseinheit::in);
}

void Arbeitsstand::lsvaAendern(const TovaroKern::LSVA& lsva) {
    if (lsva == projekt_.lsva.value_or(TovaroKern::LSVA{}))
        return;
    Buendel buendel(*this);
    projekt_.lsva = lsva;
    melde(&Arbeitsstand::projektGeaendert);
    setzeGeaendert(true);
}

void Arbeitsstand::neu() {
    // The rows of a take-over going belong to the open document.
    if (csvUebernahmeLaeuft())
        return;
    Buendel buendel(*this);
    // A new document moves the run counter on even without a run, so no late report can land in it.
    if (laeuft_)
        laufAbbrechen();
    ++lauf_;
    setzeLaeuft(false);
    setzeProjekt(standardProjekt());
    setzeGewaehltesFahrzeug(projekt_.fahrzeuge.front().id);
    setzeGewaehlterTyp(std::nullopt);
    ergebnisBeilagenVerwerfen();
    setzeDatei(std::nullopt);
    setzeGeaendert(false);
    setzeGewaehlteLadung(0);
}

} // namespace TovaroApp

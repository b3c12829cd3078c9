// Planning run control of the workspace: the background run with its progress and final report, the naive
// comparison plan, the run summary, and the edits of the stored result (shift towards the door, replacing a
// load). Every report reaches the main thread as a queued call and is taken only while its run is current.

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Hauptfaden.hpp"
#include "TovaroApp/Arbeitsstand/Indizes.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace TovaroApp {

namespace {

template <class T> std::int64_t anzahl(const std::vector<T>& ladungen) {
    return static_cast<std::int64_t>(ladungen.size());
}

// The naive comparison plan of a stored result on the project's lists: every load on the first vehicle, the
// stored result's type list and packed pallets; none without a vehicle or a type, and none when `abbruch`
// (may be null) stopped it.
std::optional<TovaroKern::Ergebnis> einfachPlan(const TovaroKern::Ergebnis& gespeichert,
                                                const std::vector<TovaroKern::Pakettyp>& typen,
                                                const std::vector<TovaroKern::Fahrzeug>& fahrzeuge,
                                                const TovaroKern::Regeln& regeln,
                                                const TovaroKern::Abbruch* abbruch = nullptr) {
    if (fahrzeuge.empty() || typen.empty())
        return std::nullopt;
    auto plan = TovaroKern::Planer::einfach(gespeichert.typen(typen), fahrzeuge.front(), regeln, abbruch);
    if (!plan)
        return std::nullopt;
    plan->ladeTypen = gespeichert.ladeTypen;
    plan->paletten = gespeichert.paletten;
    return plan;
}

} // namespace

Arbeitsstand::~Arbeitsstand() {
    beenden();
}

TovaroKern::Planungsauftrag Arbeitsstand::auftrag(double zeitbudget) const {
    TovaroKern::Planungsauftrag a;
    a.typen = projekt_.typen;
    a.fahrzeuge = projekt_.fahrzeuge;
    a.regeln = projekt_.regeln;
    a.zeitbudget = zeitbudget;
    a.laeufe = TovaroKern::Planer::standardLaeufe();
    a.seed = 1;
    a.maxFahrzeuge = 50;
    a.kuehlung = TovaroKern::Kuehlung::fest;
    if (palettiertWird()) {
        a.palette = projekt_.palette.value_or(TovaroKern::Palettenvorlagen::alle().front());
        a.palettenStapelbar = projekt_.palettenStapelbar.value_or(false);
    }
    return a;
}

void Arbeitsstand::imHintergrund(std::function<void()> arbeit) {
    // Threads that are done are joined here, so the list holds only those still working.
    std::erase_if(faeden_, [](Faden& f) {
        if (!f.fertig->load())
            return false;
        f.faden.join();
        return true;
    });
    auto fertig = std::make_shared<std::atomic<bool>>(false);
    std::thread faden([arbeit = std::move(arbeit), fertig] {
        arbeit();
        fertig->store(true);
    });
    faeden_.push_back(Faden{std::move(faden), std::move(fertig)});
}

void Arbeitsstand::laufAbbrechen() {
    if (abbruch_)
        abbruch_->ausloesen();
    if (einfachAbbruch_)
        einfachAbbruch_->ausloesen();
}

void Arbeitsstand::beenden() {
    laufAbbrechen();
    if (lockerungAbbruch_)
        lockerungAbbruch_->ausloesen();
    if (csvAbbruch_)
        csvAbbruch_->ausloesen();
    for (auto& f : faeden_)
        f.faden.join();
    faeden_.clear();
}

void Arbeitsstand::optimieren() {
    // Rows still being taken over would end the run when they land.
    if (laeuft_ || csvUebernahmeLaeuft())
        return;
    if (projekt_.typen.empty() || stueckzahl() <= 0) {
        setzeMeldung(tr("Zuerst Pakete hinzufügen."));
        return;
    }
    Buendel buendel(*this);
    auto a = auftrag(zeitbudget_);
    // What an earlier run's thread may still be working at would only be dropped.
    laufAbbrechen();
    abbruch_ = std::make_shared<TovaroKern::Abbruch>();
    einfachAbbruch_ = std::make_shared<TovaroKern::Abbruch>();
    const std::int64_t n = ++lauf_;
    setzeLaeuft(true);
    setzeGestopptOhnePlan(false);
    setzeFortschritt(0);
    setzeZwischen(std::nullopt);
    setzeGewaehlteLadung(0);
    setzeMeldung(std::nullopt);

    // The thread gets copies of everything it needs and never touches the workspace itself.
    const QPointer<Arbeitsstand> ziel(this);
    imHintergrund([ziel, a = std::move(a), token = abbruch_, einfachToken = einfachAbbruch_, n] {
        const TovaroKern::Fortschritt melden = [ziel, n](const TovaroKern::Zwischenstand& stand) {
            aufHauptfaden(ziel, [stand, n](Arbeitsstand& w) { w.zwischenstand(stand, n); });
        };
        auto bericht = TovaroKern::Planer::plane(a, token.get(), {}, melden);
        // The naive plan grows with the plan and would hold up the main thread; it is made here, from the
        // lists the run planned (while the run is current they are the project's). The stop button does not
        // reach it (a stopped run's result has its comparison too), but quitting and the end of the run do.
        auto einfach = bericht.ohnePlan ? std::nullopt
                                        : einfachPlan(bericht.ergebnis, a.typen, a.fahrzeuge, a.regeln,
                                                      einfachToken.get());
        aufHauptfaden(ziel,
                      [bericht = std::move(bericht), einfach = std::move(einfach),
                       n](Arbeitsstand& w) mutable { w.fertig(std::move(bericht), std::move(einfach), n); });
    });
}

void Arbeitsstand::stoppen() {
    if (abbruch_)
        abbruch_->ausloesen();
}

void Arbeitsstand::zwischenstand(const TovaroKern::Zwischenstand& stand, std::int64_t n) {
    // A snapshot that runs after its run's final report finds `laeuft` false and is dropped.
    if (n != lauf_ || !laeuft_)
        return;
    Buendel buendel(*this);
    setzeZwischen(stand);
    setzeFortschritt(stand.anteil);
    if (gewaehlteLadung_ >= anzahl(stand.ergebnis.ladungen))
        setzeGewaehlteLadung(0);
}

void Arbeitsstand::fertig(TovaroKern::Planungsbericht bericht, std::optional<TovaroKern::Ergebnis> einfach,
                          std::int64_t n) {
    // A stopped run is still current; an ended one is not.
    if (n != lauf_)
        return;
    Buendel buendel(*this);
    setzeLaeuft(false);
    abbruch_.reset();
    setzeZwischen(std::nullopt);
    setzeFortschritt(1);
    if (bericht.ohnePlan) {
        // Stopped before the search had one complete plan: there is nothing to store, and nothing that may
        // pass for a plan. The project, its stored result and the summary stay as they were; the status line
        // says that the run was stopped. The load plan of test mode is that of the stored result, as after
        // every finished run (without one, the export says what it says of a project without result).
        setzeGestopptOhnePlan(true);
        if (test_.pdf && oberflaeche_)
            oberflaeche_->ladeplanExportieren(*this, test_.pdf);
        return;
    }
    const auto ladungen = anzahl(bericht.ergebnis.ladungen);
    projekt_.ergebnis = std::move(bericht.ergebnis);
    melde(&Arbeitsstand::projektGeaendert);
    setzeAnzeige(Anzeige{std::move(bericht.schranke), std::move(bericht.kennzahlen), bericht.bewiesenOptimal,
                         bericht.fahrzeugkosten, bericht.iterationen, bericht.dauer, bericht.abgebrochen});
    if (gewaehlteLadung_ >= ladungen)
        setzeGewaehlteLadung(0);
    einfachSetzen(std::move(einfach));
    setzeGeaendert(true);
    if (test_.pdf && oberflaeche_)
        oberflaeche_->ladeplanExportieren(*this, test_.pdf);
}

void Arbeitsstand::einfachRechnen() {
    einfachSetzen(projekt_.ergebnis
                      ? einfachPlan(*projekt_.ergebnis, projekt_.typen, projekt_.fahrzeuge, projekt_.regeln)
                      : std::nullopt);
}

void Arbeitsstand::einfachSetzen(std::optional<TovaroKern::Ergebnis> plan) {
    Buendel buendel(*this);
    // The what-is-missing list belongs to the previous stored result.
    ++dokument_;
    setzeLockerungen(std::nullopt);
    setzeEinfachErgebnis(std::move(plan));
}

void Arbeitsstand::anzeigeAusErgebnis() {
    Buendel buendel(*this);
    if (!projekt_.ergebnis) {
        setzeAnzeige(std::nullopt);
        return;
    }
    einfachRechnen();
    const auto& e = *projekt_.ergebnis;
    const auto& typen = e.typen(projekt_.typen);
    Anzeige anz;
    anz.schranke = TovaroKern::Schranke::berechne(typen, projekt_.fahrzeuge, projekt_.regeln);
    anz.fahrzeugkosten = 0;
    for (const auto& ladung : e.ladungen) {
        // A load whose vehicle or types lie outside the lists (a hand-edited document) counts with zero
        // figures and no cost instead of being read out of bounds.
        const auto* fahrzeug = Indizes::an(projekt_.fahrzeuge, ladung.fahrzeug);
        if (!fahrzeug || !Indizes::typenPassen(ladung.platzierungen, typen.size())) {
            anz.kennzahlen.emplace_back();
            continue;
        }
        anz.kennzahlen.push_back(TovaroKern::Kennzahlen::berechne(ladung, typen, *fahrzeug));
        anz.fahrzeugkosten += fahrzeug->kosten();
    }
    // Pieces that fit no vehicle at all do not count against the proof.
    const bool alleErklaert = std::none_of(e.nichtLadbar.begin(), e.nichtLadbar.end(), [](const auto& u) {
        return u.grund == TovaroKern::Grund::keinFahrzeugMehr || u.grund == TovaroKern::Grund::regeln;
    });
    anz.bewiesen = alleErklaert && anzahl(e.ladungen) == anz.schranke.wert();
    setzeAnzeige(std::move(anz));
}

bool Arbeitsstand::ladungErsetzen(const TovaroKern::Ladung& ladung) {
    if (!projekt_.ergebnis || gewaehlteLadung_ < 0 || gewaehlteLadung_ >= anzahl(projekt_.ergebnis->ladungen))
        return false;
    // The stored result keeps every index inside its lists (the views and the engine use them unchecked, and
    // a document with one outside would no longer open), and its boxes within the model's bounds.
    if (!Indizes::an(projekt_.fahrzeuge, ladung.fahrzeug) ||
        !Indizes::typenPassen(ladung.platzierungen, projekt_.ergebnis->typen(projekt_.typen).size()))
        return false;
    TovaroKern::Projekt probe;
    probe.ergebnis.emplace().ladungen = {ladung};
    if (!Werte::speicherbar(probe))
        return false;
    Buendel buendel(*this);
    projekt_.ergebnis->ladungen[static_cast<std::size_t>(gewaehlteLadung_)] = ladung;
    melde(&Arbeitsstand::projektGeaendert);
    anzeigeAusErgebnis();
    setzeGeaendert(true);
    return true;
}

void Arbeitsstand::verschieben() {
    // With the comparison on, the shown load may be one of the naive plan, not of the stored result.
    if (vergleichEinfach_)
        return;
    const auto d = verschiebung();
    if (!d || *d <= 0)
        return;
    if (!projekt_.ergebnis || gewaehlteLadung_ < 0 || gewaehlteLadung_ >= anzahl(projekt_.ergebnis->ladungen))
        return;
    Buendel buendel(*this);
    const auto& ladung = projekt_.ergebnis->ladungen[static_cast<std::size_t>(gewaehlteLadung_)];
    if (!ladungErsetzen(TovaroKern::Achslast::verschoben(ladung, *d))) {
        setzeMeldung(tr("Die Ladung lässt sich nicht zur Tür verschieben."));
        return;
    }
    setzeMeldung(tr("Ladung um %1 mm zur Tür verschoben: Lücke an der Stirnwand füllen oder sichern.")
                     .arg(qint64(*d)));
}

void Arbeitsstand::setzeLockerungen(std::optional<std::vector<TovaroKern::Lockerung>> lockerungen) {
    setze(lockerungen_, std::move(lockerungen), &Arbeitsstand::lockerungenGeaendert);
}

void Arbeitsstand::neuAbHier() {
    if (laeuft_ || vergleichEinfach_)
        return;
    const auto* ladung = aktuelleLadung();
    if (!ladung)
        return;
    // The steps the stepper shows stay where they are.
    const std::int64_t n = std::min(anzahl(ladung->platzierungen), sichtbar_);
    const auto neu = TovaroKern::Nachbessern::neuAbHier(*ladung, n, ladeTypen(), aktuellesFahrzeug(),
                                                        projekt_.regeln, 300, 1);
    Buendel buendel(*this);
    // A load that passes the rule check as it stands holds its rest: when no other plan within the rules is
    // found, it stays, and the message must not claim that the rest does not fit.
    if (!neu && verstoesse().empty()) {
        setzeMeldung(
            tr("Kein anderer regelkonformer Plan ab Schritt %1; die Ladung bleibt, wie sie ist.").arg(n + 1));
        return;
    }
    // A load the stored result does not take (one beyond what a document holds) leaves it as it is, as a
    // rest that does not fit does.
    if (!neu || !ladungErsetzen(*neu)) {
        setzeMeldung(tr("Mit den ersten %n Stücken an ihrem Platz passt der Rest nicht regelkonform hinein.",
                        nullptr, alsInt(n)));
        return;
    }
    setzeMeldung(
        tr("Stücke ab Schritt %1 neu geplant, die ersten %n bleiben stehen.", nullptr, alsInt(n)).arg(n + 1));
}

void Arbeitsstand::wasFehltStarten() {
    if (laeuft_ || lockerungLaeuft_ || !projekt_.ergebnis)
        return;
    auto a = auftrag(2.0);
    const auto basis = anzahl(projekt_.ergebnis->ladungen);
    const auto nichtLadbar = static_cast<std::int64_t>(projekt_.ergebnis->nichtLadbar.size());
    Buendel buendel(*this);
    setzeLockerungLaeuft(true);
    setzeLockerungen(std::nullopt);
    // The analysis cannot be stopped by the user; only quitting triggers this token.
    if (!lockerungAbbruch_)
        lockerungAbbruch_ = std::make_shared<TovaroKern::Abbruch>();
    const QPointer<Arbeitsstand> ziel(this);
    imHintergrund(
        [ziel, a = std::move(a), basis, nichtLadbar, token = lockerungAbbruch_, dokument = dokument_] {
            auto liste = TovaroKern::Nachbessern::wasFehlt(a, basis, nichtLadbar, 300, token.get());
            aufHauptfaden(ziel, [liste = std::move(liste), dokument](Arbeitsstand& w) mutable {
                Buendel buendel(w);
                // Advice for a project or stored result that has been replaced since would name the wrong
                // types.
                if (dokument == w.dokument_)
                    w.setzeLockerungen(std::move(liste));
                w.setzeLockerungLaeuft(false);
            });
        });
}

} // namespace TovaroApp

// The CSV import flow of the workspace: read and split a file, let the mapping sheet adjust the guessed
// column mapping and unit, then append the accepted rows as package types through the edit entry.
//
// A file may hold tens of megabytes, so reading and splitting it with the guess of its columns (CSVLesen.hpp)
// and converting its rows run on a thread of their own, one job at a time, with its progress in
// `csvFortschritt` and a cancel token. The job reads only what it was handed (the path; the shared,
// unchanging table with a copy of the mapping and factor) and hands its outcome back to the main thread,
// where the workspace changes as it did when the work ran there, unless the job was stopped or replaced
// meanwhile. A take-over is never replaced by another job: its rows belong to the document it was started
// for (see csvUebernehmen).

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/CSVLesen.hpp"
#include "TovaroApp/Arbeitsstand/CSVTexte.hpp"
#include "TovaroApp/Arbeitsstand/Hauptfaden.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QDir>
#include <QPointer>
#include <QStringList>

#include <utility>

namespace TovaroApp {

namespace {

using TovaroKern::CSVImport::Fortgang;
using TovaroKern::CSVImport::Tabelle;

} // namespace

void Arbeitsstand::csvDialog() {
    if (test_.ordner) {
        csvLesen(QDir(*test_.ordner).filePath(QStringLiteral("import.csv")));
        return;
    }
    if (!oberflaeche_)
        return;
    const QStringList muster{QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt")};
    if (const auto pfad = oberflaeche_->oeffnenPanel(muster))
        csvLesen(*pfad);
}

void Arbeitsstand::csvStarten(std::function<void(std::int64_t, Fortgang)> arbeit, bool uebernahme) {
    if (csvUebernahmeLaeuft())
        return;
    Buendel buendel(*this);
    csvAbbrechen();
    if (uebernahme)
        csvZiel_ = dokumentWechsel_;
    const std::int64_t n = ++csvLauf_;
    csvAbbruch_ = std::make_shared<TovaroKern::Abbruch>();
    setzeCsvFortschritt(0);
    setzeCsvLaeuft(true);
    const QPointer<Arbeitsstand> ziel(this);
    const Fortgang fortgang = [ziel, n, token = csvAbbruch_](double anteil) {
        if (token->ausgeloest())
            return false;
        aufHauptfaden(ziel, [n, anteil](Arbeitsstand& w) { w.csvFortschrittNehmen(n, anteil); });
        return true;
    };
    imHintergrund([arbeit = std::move(arbeit), n, fortgang] { arbeit(n, fortgang); });
}

void Arbeitsstand::csvAbbrechen() {
    if (!csvLaeuft_)
        return;
    csvAbbruch_->ausloesen();
    ++csvLauf_; // its outcome, should it still arrive, is dropped
    const bool uebernahme = std::exchange(csvZiel_, std::nullopt).has_value();
    setzeCsvLaeuft(false);
    if (uebernahme)
        emit csvUebernahmeBeendet(Uebernahmeende::abgebrochen);
}

void Arbeitsstand::csvFortschrittNehmen(std::int64_t n, double anteil) {
    if (n == csvLauf_ && csvLaeuft_)
        setzeCsvFortschritt(anteil);
}

void Arbeitsstand::csvLesen(const QString& pfad) {
    const QPointer<Arbeitsstand> ziel(this);
    csvStarten([ziel, pfad](std::int64_t n, const Fortgang& fortgang) {
        if (auto gelesen = CSVLesen::lesen(pfad, fortgang))
            aufHauptfaden(ziel, [n, gelesen = std::move(*gelesen)](Arbeitsstand& w) mutable {
                w.csvGelesen(n, std::move(gelesen));
            });
    });
}

void Arbeitsstand::csvGelesen(std::int64_t n, CSVLesen::Gelesen gelesen) {
    if (n != csvLauf_ || !csvLaeuft_)
        return;
    Buendel buendel(*this);
    setzeCsvLaeuft(false);
    if (!gelesen.tabelle) {
        setzeMeldung(tr("Die CSV-Datei lässt sich nicht lesen."));
        return;
    }
    if (gelesen.tabelle->kopf.empty()) {
        setzeMeldung(tr("Die CSV-Datei ist leer."));
        return;
    }
    setzeCsvZuordnung(std::move(gelesen.zuordnung));
    setzeCsvFaktor(gelesen.faktor);
    setzeCsvTabelle(std::move(gelesen.tabelle));
}

void Arbeitsstand::csvUebernehmen() {
    if (!csvTabelle_ || csvLaeuft_)
        return;
    const QPointer<Arbeitsstand> ziel(this);
    csvStarten(
        [ziel, tabelle = csvTabelle_, zuordnung = csvZuordnung_,
         faktor = csvFaktor_](std::int64_t n, const Fortgang& fortgang) {
            auto ergebnis = TovaroKern::CSVImport::typen(*tabelle, zuordnung, faktor, fortgang);
            if (ergebnis)
                aufHauptfaden(ziel, [n, ergebnis = std::move(*ergebnis)](Arbeitsstand& w) {
                    w.csvUmgewandelt(n, ergebnis);
                });
        },
        true);
}

void Arbeitsstand::csvUmgewandelt(std::int64_t n, const TovaroKern::CSVImport::Ergebnis& ergebnis) {
    if (n != csvLauf_ || !csvLaeuft_)
        return;
    std::shared_ptr<const Tabelle> tabelle = csvTabelle_;
    // Every way of replacing the document waits for the take-over; should one not, the rows are not appended
    // to a document they were not taken over for, and the import stays pending for the one now open.
    const bool eigeneLadung = csvZiel_ == dokumentWechsel_;
    csvZiel_.reset();
    Uebernahmeende ende = Uebernahmeende::abgelehnt;
    {
        Buendel buendel(*this);
        setzeCsvLaeuft(false);
        if (eigeneLadung)
            ende = csvAnhaengen(ergebnis);
        else
            setzeMeldung(tr("Die Ladung wurde während der Übernahme ersetzt; keine Zeile übernommen."));
    }
    csvTabelleFreigeben(std::move(tabelle));
    emit csvUebernahmeBeendet(ende);
}

void Arbeitsstand::csvTabelleFreigeben(std::shared_ptr<const Tabelle> tabelle) {
    // Freeing the millions of cells of a large file takes a while: a thread of its own does it, once the
    // sheet's lists have let go of the table too. A table still pending stays.
    if (tabelle && tabelle != csvTabelle_)
        imHintergrund([tabelle = std::move(tabelle)]() mutable { tabelle.reset(); });
}

Arbeitsstand::Uebernahmeende Arbeitsstand::csvAnhaengen(const TovaroKern::CSVImport::Ergebnis& ergebnis) {
    if (ergebnis.typen.empty()) {
        setzeCsvTabelle(nullptr);
        setzeMeldung(tr("Keine Zeile liess sich übernehmen. Sind Länge, Breite und Höhe zugeordnet?"));
        return Uebernahmeende::abgelehnt;
    }
    // Refused with its own message (too many pieces): the sheet stays, to choose another mapping.
    if (!geaendert([&](TovaroKern::Projekt& p) {
            p.typen.insert(p.typen.end(), ergebnis.typen.begin(), ergebnis.typen.end());
        }))
        return Uebernahmeende::abgelehnt;
    setzeCsvTabelle(nullptr);
    setzeGewaehlterTyp(ergebnis.typen.front().id);
    QString text = tr("%n Pakettypen übernommen.", nullptr, alsInt(std::ssize(ergebnis.typen)));
    if (!ergebnis.fehler.empty()) {
        std::vector<std::int64_t> zeilen;
        zeilen.reserve(ergebnis.fehler.size());
        for (const auto& [zeile, grund] : ergebnis.fehler)
            zeilen.push_back(zeile);
        text += QLatin1Char(' ') + CSVTexte::uebersprungen(zeilen);
    }
    setzeMeldung(text);
    return Uebernahmeende::angehaengt;
}

void Arbeitsstand::csvVerwerfen() {
    std::shared_ptr<const Tabelle> tabelle = csvTabelle_;
    {
        Buendel buendel(*this);
        csvAbbrechen();
        setzeCsvTabelle(nullptr);
    }
    csvTabelleFreigeben(std::move(tabelle));
}

void Arbeitsstand::setzeCsvLaeuft(bool laeuft) {
    setze(csvLaeuft_, laeuft, &Arbeitsstand::csvLaeuftGeaendert);
}

void Arbeitsstand::setzeCsvFortschritt(double anteil) {
    setze(csvFortschritt_, anteil, &Arbeitsstand::csvFortschrittGeaendert);
}

} // namespace TovaroApp

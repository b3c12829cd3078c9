// The CSV import flow of the workspace: read and split a file, let the mapping sheet adjust the guessed
// column mapping and unit, then append the accepted rows as package types through the edit entry.
//
// A file may hold tens of megabytes, so reading and splitting it and converting its rows run on a thread of
// their own, one job at a time, with its progress in `csvFortschritt` and a cancel token. The job reads only
// what it was handed (the path; the shared, unchanging table with a copy of the mapping and factor) and hands
// its outcome back to the main thread, where the workspace changes as it did when the work ran there, unless
// the job was stopped or replaced meanwhile.

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/CSVTexte.hpp"
#include "TovaroApp/Arbeitsstand/Hauptfaden.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringList>

namespace TovaroApp {

namespace {

using TovaroKern::CSVImport::Fortgang;
using TovaroKern::CSVImport::Tabelle;

// The file's bytes, read in pieces so that a stopped job ends soon; none when it cannot be read or the job
// was stopped. Reading counts for the first tenth of the job's progress.
std::optional<QByteArray> dateiLesen(const QString& pfad, const Fortgang& fortgang) {
    constexpr qint64 stueck = qint64{1} << 20;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 groesse = f.size();
    QByteArray bytes;
    bytes.reserve(groesse);
    while (true) {
        const QByteArray teil = f.read(stueck);
        if (teil.isEmpty())
            break;
        bytes += teil;
        if (!fortgang(groesse > 0 ? 0.1 * std::min(1.0, double(bytes.size()) / double(groesse)) : 0))
            return std::nullopt;
    }
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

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

void Arbeitsstand::csvStarten(std::function<void(std::int64_t, Fortgang)> arbeit) {
    Buendel buendel(*this);
    csvAbbrechen();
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
    setzeCsvLaeuft(false);
}

void Arbeitsstand::csvFortschrittNehmen(std::int64_t n, double anteil) {
    if (n == csvLauf_ && csvLaeuft_)
        setzeCsvFortschritt(anteil);
}

void Arbeitsstand::csvLesen(const QString& pfad) {
    const QPointer<Arbeitsstand> ziel(this);
    csvStarten([ziel, pfad](std::int64_t n, const Fortgang& fortgang) {
        // The split reads valid UTF-8 as such and anything else as ISO Latin-1, which decodes every byte.
        std::shared_ptr<const Tabelle> tabelle;
        bool gestoppt = false;
        if (const auto bytes = dateiLesen(pfad, fortgang)) {
            const auto t = TovaroKern::CSVImport::zerlege(
                std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
                [&](double anteil) { return fortgang(0.1 + 0.9 * anteil); });
            gestoppt = !t;
            if (t)
                tabelle = std::make_shared<const Tabelle>(std::move(*t));
        } else
            gestoppt = !fortgang(0);
        if (!gestoppt)
            aufHauptfaden(ziel, [n, tabelle = std::move(tabelle)](Arbeitsstand& w) mutable {
                w.csvGelesen(n, std::move(tabelle));
            });
    });
}

void Arbeitsstand::csvGelesen(std::int64_t n, std::shared_ptr<const Tabelle> tabelle) {
    if (n != csvLauf_ || !csvLaeuft_)
        return;
    Buendel buendel(*this);
    setzeCsvLaeuft(false);
    if (!tabelle) {
        setzeMeldung(tr("Die CSV-Datei lässt sich nicht lesen."));
        return;
    }
    if (tabelle->kopf.empty()) {
        setzeMeldung(tr("Die CSV-Datei ist leer."));
        return;
    }
    setzeCsvZuordnung(TovaroKern::CSVImport::zuordnung(tabelle->kopf));
    setzeCsvFaktor(TovaroKern::CSVImport::faktor(tabelle->kopf, csvZuordnung_));
    setzeCsvTabelle(std::move(tabelle));
}

void Arbeitsstand::csvUebernehmen() {
    if (!csvTabelle_ || csvLaeuft_)
        return;
    const QPointer<Arbeitsstand> ziel(this);
    csvStarten([ziel, tabelle = csvTabelle_, zuordnung = csvZuordnung_,
                faktor = csvFaktor_](std::int64_t n, const Fortgang& fortgang) {
        auto ergebnis = TovaroKern::CSVImport::typen(*tabelle, zuordnung, faktor, fortgang);
        if (ergebnis)
            aufHauptfaden(ziel, [n, ergebnis = std::move(*ergebnis)](Arbeitsstand& w) {
                w.csvUmgewandelt(n, ergebnis);
            });
    });
}

void Arbeitsstand::csvUmgewandelt(std::int64_t n, const TovaroKern::CSVImport::Ergebnis& ergebnis) {
    if (n != csvLauf_ || !csvLaeuft_)
        return;
    std::shared_ptr<const Tabelle> tabelle = csvTabelle_;
    {
        Buendel buendel(*this);
        setzeCsvLaeuft(false);
        setzeCsvTabelle(nullptr);
        csvAnhaengen(ergebnis);
    }
    // Freeing the millions of cells of a large file takes a while: a thread of its own does it, once the
    // sheet's list has let go of the table too.
    imHintergrund([tabelle = std::move(tabelle)]() mutable { tabelle.reset(); });
}

void Arbeitsstand::csvAnhaengen(const TovaroKern::CSVImport::Ergebnis& ergebnis) {
    if (ergebnis.typen.empty()) {
        setzeMeldung(tr("Keine Zeile liess sich übernehmen. Sind Länge, Breite und Höhe zugeordnet?"));
        return;
    }
    if (!geaendert([&](TovaroKern::Projekt& p) {
            p.typen.insert(p.typen.end(), ergebnis.typen.begin(), ergebnis.typen.end());
        }))
        return; // refused with its own message (too many pieces)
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
}

void Arbeitsstand::csvVerwerfen() {
    Buendel buendel(*this);
    csvAbbrechen();
    setzeCsvTabelle(nullptr);
}

void Arbeitsstand::setzeCsvLaeuft(bool laeuft) {
    setze(csvLaeuft_, laeuft, &Arbeitsstand::csvLaeuftGeaendert);
}

void Arbeitsstand::setzeCsvFortschritt(double anteil) {
    setze(csvFortschritt_, anteil, &Arbeitsstand::csvFortschrittGeaendert);
}

} // namespace TovaroApp

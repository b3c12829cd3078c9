// The CSV import flow of the workspace: read and split a file, let the mapping sheet adjust the guessed
// column mapping and unit, then append the accepted rows as package types through the edit entry.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace TovaroApp {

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

void Arbeitsstand::csvLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        setzeMeldung(tr("Die CSV-Datei lässt sich nicht lesen."));
        return;
    }
    const QByteArray bytes = datei.readAll();
    // The split reads valid UTF-8 as such and anything else as ISO Latin-1, which decodes every byte.
    auto tabelle = TovaroKern::CSVImport::zerlege(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (tabelle.kopf.empty()) {
        setzeMeldung(tr("Die CSV-Datei ist leer."));
        return;
    }
    Buendel buendel(*this);
    setzeCsvZuordnung(TovaroKern::CSVImport::zuordnung(tabelle.kopf));
    setzeCsvFaktor(TovaroKern::CSVImport::faktor(tabelle.kopf, csvZuordnung_));
    setzeCsvTabelle(std::move(tabelle));
}

void Arbeitsstand::csvUebernehmen() {
    if (!csvTabelle_)
        return;
    Buendel buendel(*this);
    const auto ergebnis = TovaroKern::CSVImport::typen(*csvTabelle_, csvZuordnung_, csvFaktor_);
    setzeCsvTabelle(std::nullopt);
    if (ergebnis.typen.empty()) {
        setzeMeldung(tr("Keine Zeile liess sich übernehmen. Sind Länge, Breite und Höhe zugeordnet?"));
        return;
    }
    if (!geaendert([&](TovaroKern::Projekt& p) {
            p.typen.insert(p.typen.end(), ergebnis.typen.begin(), ergebnis.typen.end());
        }))
        return; // refused with its own message (too many pieces)
    setzeGewaehlterTyp(ergebnis.typen.front().id);
    QString text = tr("%1 Pakettypen übernommen.").arg(qint64(ergebnis.typen.size()));
    if (!ergebnis.fehler.empty()) {
        QStringList zeilen;
        for (const auto& [zeile, grund] : ergebnis.fehler)
            zeilen << QString::number(zeile);
        text += QLatin1Char(' ') + tr("Übersprungen: Zeile %1.").arg(zeilen.join(QStringLiteral(", ")));
    }
    setzeMeldung(text);
}

} // namespace TovaroApp

// The document side of the workspace: open, save, the save question and the example project. Files are read
// whole and written atomically; a file that fails a check leaves the open document untouched. While the rows
// of a CSV import are taken over, the open document stays as it is until they have landed: nothing here
// replaces or writes it, and the save question answers "not now".

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Beispiele.hpp"
#include "TovaroApp/Arbeitsstand/Indizes.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"
#include "TovaroKern/TovaroKern.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace TovaroApp {

namespace {

// The fixed file that replaces the panels when the test options name a folder.
constexpr auto testdatei = "klicktest.tovaro";

const QStringList projektMuster{QStringLiteral("*.tovaro"), QStringLiteral("*.json")};

// The checks of a read document: sizes the engine can place, a vehicle, and every index of the stored result
// inside the list it refers to (the views and the engine index with them unchecked).
bool unbeschaedigt(const TovaroKern::Projekt& p) {
    if (!std::all_of(p.typen.begin(), p.typen.end(),
                     [](const auto& t) { return t.laenge >= 1 && t.breite >= 1 && t.hoehe >= 1; }))
        return false;
    if (p.fahrzeuge.empty())
        return false;
    if (!p.ergebnis)
        return true;
    const auto& e = *p.ergebnis;
    const auto typen = e.typen(p.typen).size();
    for (const auto& l : e.ladungen)
        if (l.fahrzeug < 0 || static_cast<std::uint64_t>(l.fahrzeug) >= p.fahrzeuge.size() ||
            !Indizes::typenPassen(l.platzierungen, typen))
            return false;
    if (e.paletten)
        for (const auto& palette : *e.paletten)
            if (!Indizes::typenPassen(palette.platzierungen, p.typen.size()))
                return false;
    return true;
}

} // namespace

void Arbeitsstand::oeffnen(const QString& pfad) {
    if (csvUebernahmeLaeuft())
        return;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        setzeMeldung(tr("Die Datei lässt sich nicht öffnen."));
        return;
    }
    const QByteArray bytes = datei.readAll();
    TovaroKern::Projekt p;
    try {
        p = TovaroKern::Projekt::lesen(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const TovaroKern::DateiFehler&) {
        setzeMeldung(tr("Die Datei stammt aus einer neueren Tovaro-Version."));
        return;
    } catch (const TovaroKern::GrenzFehler&) {
        // Sizes or counts the model cannot hold: refused like a document with broken references.
        setzeMeldung(tr("Die Datei ist beschädigt."));
        return;
    } catch (const std::exception&) {
        setzeMeldung(tr("Die Datei lässt sich nicht öffnen."));
        return;
    }
    if (!unbeschaedigt(p)) {
        setzeMeldung(tr("Die Datei ist beschädigt."));
        return;
    }
    Buendel buendel(*this);
    neu();
    const auto fahrzeug = p.fahrzeuge.front().id;
    const auto typ = p.typen.empty() ? std::nullopt : std::optional(p.typen.front().id);
    setzeProjekt(std::move(p));
    setzeDatei(pfad);
    setzeGewaehltesFahrzeug(fahrzeug);
    setzeGewaehlterTyp(typ);
    anzeigeAusErgebnis();
    setzeGeaendert(false);
}

bool Arbeitsstand::sichern(const QString& nach) {
    const auto fehlgeschlagen = [this] {
        setzeMeldung(tr("Sichern ist fehlgeschlagen."));
        return false;
    };
    std::string daten;
    try {
        daten = projekt_.daten();
    } catch (const std::exception&) {
        return fehlgeschlagen();
    }
    // A complete new file replaces the old one, or nothing changes.
    QSaveFile datei(nach);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(daten.data(), static_cast<qint64>(daten.size())) != static_cast<qint64>(daten.size()) ||
        !datei.commit())
        return fehlgeschlagen();
    setzeDatei(nach);
    setzeGeaendert(false);
    return true;
}

void Arbeitsstand::oeffnenDialog() {
    if (csvUebernahmeLaeuft())
        return;
    if (test_.ordner) {
        oeffnen(QDir(*test_.ordner).filePath(QString::fromLatin1(testdatei)));
        return;
    }
    if (!oberflaeche_)
        return;
    if (const auto pfad = oberflaeche_->oeffnenPanel(projektMuster))
        oeffnen(*pfad);
}

bool Arbeitsstand::sichernDialog(bool unter) {
    if (csvUebernahmeLaeuft())
        return false;
    if (test_.ordner)
        return sichern(QDir(*test_.ordner).filePath(QString::fromLatin1(testdatei)));
    if (!unter && datei_)
        return sichern(*datei_);
    if (!oberflaeche_)
        return false;
    const QString vorschlag =
        datei_ ? QFileInfo(*datei_).fileName() : tr("Ladung") + QStringLiteral(".tovaro");
    const auto pfad = oberflaeche_->sichernPanel(vorschlag, {QStringLiteral("*.tovaro")});
    return pfad && sichern(*pfad);
}

bool Arbeitsstand::fragenUndSichern() {
    if (csvUebernahmeLaeuft())
        return false;
    if (!geaendert_ || test_.aktiv)
        return true;
    if (!oberflaeche_)
        return false;
    switch (oberflaeche_->sichernFrage()) {
    case Oberflaeche::Antwort::sichern:
        return sichernDialog(false);
    case Oberflaeche::Antwort::nichtSichern:
        return true;
    case Oberflaeche::Antwort::abbrechen:
        break;
    }
    return false;
}

void Arbeitsstand::beispielLaden() {
    if (csvUebernahmeLaeuft())
        return;
    Buendel buendel(*this);
    neu();
    TovaroKern::Projekt p = Beispiele::projekt();
    if (rechtsprofil_)
        for (auto& f : p.fahrzeuge)
            if (f.achsen)
                f.achsen = rechtsprofil_->uebernehmen(*f.achsen, false);
    setzeProjekt(std::move(p));
    setzeGewaehltesFahrzeug(projekt_.fahrzeuge.front().id);
    setzeGewaehlterTyp(projekt_.typen.front().id);
    setzeGeaendert(false);
}

} // namespace TovaroApp

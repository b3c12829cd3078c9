#include "TovaroApp/Ansichten/Ladeplan/Ladeplan.hpp"

#include "TovaroApp/Ansichten/Ladeplan/LadeplanDruck.hpp"
#include "TovaroApp/Ansichten/Ladeplan/LadeplanTexte.hpp"
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace TovaroApp::Ladeplan {

namespace {

// The date and time of the whole document.
QString jetzt() {
    return datum(QDateTime::currentDateTime());
}

std::vector<Seite> seitenVon(const Arbeitsstand& stand) {
    return seiten(stand.projekt(), stand.einheit(), jetzt(), stand.datei());
}

// Draws the pages into a buffer, the pictures from one source made for this document.
std::variant<QByteArray, Fehler> pdfVon(const Arbeitsstand& stand, const std::vector<Seite>& seiten,
                                        const Bildquellen& bilder) {
    std::unique_ptr<Bildquelle> quelle = bilder ? bilder() : nullptr;
    Bilder bildVon;
    if (quelle)
        bildVon = [&](const Uebersicht& seite) {
            return quelle->bild(stand, seite.ladung, seite.fahrzeug, bildPixel);
        };
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!drucken(puffer, seiten, bildVon))
        return Fehler::nichtGebaut;
    return daten;
}

// The target chosen without `nach`: the fixed file of the test folder, else the save panel proposing the
// document's name (or "Ladeplan") with ".pdf"; none when the panel is cancelled or there is no window.
std::optional<QString> zielWaehlen(Arbeitsstand& stand) {
    if (stand.test().ordner)
        return QDir(*stand.test().ordner).filePath(QString::fromLatin1(testDatei));
    Oberflaeche* fenster = stand.oberflaeche();
    if (!fenster)
        return std::nullopt;
    const QString stamm = stand.datei() ? QFileInfo(*stand.datei()).completeBaseName()
                                        : QCoreApplication::translate("Ladeplan", "Ladeplan");
    return fenster->sichernPanel(stamm + QStringLiteral(".pdf"), {QStringLiteral("*.pdf")});
}

// Replaces `ziel` by `daten` in one step; on failure an existing file stays as it was.
bool schreiben(const QString& ziel, const QByteArray& daten) {
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(daten) != daten.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace

std::variant<QByteArray, Fehler> daten(const Arbeitsstand& stand, const Bildquellen& bilder) {
    const auto seiten = seitenVon(stand);
    if (seiten.empty())
        return Fehler::nichtsZuDrucken;
    return pdfVon(stand, seiten, bilder);
}

void exportieren(Arbeitsstand& stand, const std::optional<QString>& nach, const Schreibtisch& schreibtisch) {
    // The pages first, which costs little: with nothing to print no panel opens. The pictures are rendered
    // only once the target is known, so the panel comes up at once and a cancelled one costs nothing.
    const auto seiten = seitenVon(stand);
    if (seiten.empty()) {
        stand.setzeMeldung(QCoreApplication::translate("Ladeplan", "Zuerst optimieren."));
        return;
    }
    const std::optional<QString> ziel = nach ? nach : zielWaehlen(stand);
    if (!ziel)
        return;
    const auto pdf = pdfVon(stand, seiten, schreibtisch.bilder);
    const auto* daten = std::get_if<QByteArray>(&pdf);
    if (!daten || !schreiben(*ziel, *daten)) {
        stand.setzeMeldung(QCoreApplication::translate("Ladeplan", "Der Ladeplan lässt sich nicht sichern."));
        return;
    }
    if (stand.test().ordner)
        stand.setzeMeldung(QCoreApplication::translate("Ladeplan", "Ladeplan gesichert."));
    else if (!stand.test().aktiv && schreibtisch.oeffnen)
        schreibtisch.oeffnen(*ziel);
}

} // namespace TovaroApp::Ladeplan

/*
 * Builds the centre pane's texts from separately translated pieces and keeps no state between
 * calls. The overloads that take the workspace only pick out its values and hand them to the ones
 * that take plain values, so the wording and its conditions live in one place. Pieces are appended
 * in the order in which they appear on screen.
 */
#include "TovaroApp/Ansichten/Mitte/MitteTexte.hpp"

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>

namespace TovaroApp::Mitte {

namespace {

const QString trenner = QStringLiteral(" · ");

} // namespace

Status status(const TovaroKern::Schranke& schranke, std::optional<std::int64_t> gefunden,
              const std::optional<Anzeige>& anzeige, bool laeuft, bool gestopptOhnePlan) {
    // For example, a bound of 3, three loads found, a proven summary and no run give "mindestens 3
    // Fahrzeuge (…) · gefunden 3 · bewiesen optimal"; while a run is going, the last piece is left
    // out.
    Status s;
    // The count passed to translate fills %n and picks the plural form; %1 is left for arg.
    s.text =
        QCoreApplication::translate("Mitte", "mindestens %n Fahrzeuge (%1)", nullptr, alsInt(schranke.wert()))
            .arg(Format::schranke(schranke));
    if (gefunden) {
        s.text += trenner + QCoreApplication::translate("Mitte", "gefunden %1").arg(*gefunden);
        if (anzeige && !laeuft) {
            if (anzeige->bewiesen)
                s.text += trenner + QCoreApplication::translate("Mitte", "bewiesen optimal");
            if (anzeige->abgebrochen && !gestopptOhnePlan)
                s.text += trenner + QCoreApplication::translate("Mitte", "gestoppt");
        }
    }
    if (gestopptOhnePlan && !laeuft)
        s.text += trenner + QCoreApplication::translate("Mitte", "gestoppt ohne Plan");
    s.gruen = anzeige && anzeige->bewiesen;
    return s;
}

Status status(const Arbeitsstand& stand) {
    std::optional<std::int64_t> gefunden;
    // A null result leaves the optional empty and drops the "gefunden" piece, while a result
    // without loads would show "gefunden 0".
    if (const auto* e = stand.ergebnis())
        gefunden = static_cast<std::int64_t>(e->ladungen.size());
    return status(stand.schranke(), gefunden, stand.anzeige(), stand.laeuft(), stand.gestopptOhnePlan());
}

QString tabTitel(std::int64_t k, std::int64_t fahrzeug, const std::vector<TovaroKern::Fahrzeug>& fahrzeuge) {
    // Both ends are checked before the cast, since a negative index would turn into a huge
    // unsigned one. With three vehicles, 0 to 2 find a name, and -1 or 3 give the dash.
    const bool bekannt = fahrzeug >= 0 && fahrzeug < static_cast<std::int64_t>(fahrzeuge.size());
    const QString name = bekannt ? Zeilentext::alsZeile(fahrzeuge[static_cast<std::size_t>(fahrzeug)].name)
                                 : QStringLiteral("–");
    return QString::number(k + 1) + trenner + name;
}

QStringList tabTitel(const Arbeitsstand& stand) {
    QStringList titel;
    if (const auto* e = stand.ergebnis())
        for (std::size_t k = 0; k < e->ladungen.size(); ++k)
            titel.append(
                tabTitel(static_cast<std::int64_t>(k), e->ladungen[k].fahrzeug, stand.projekt().fahrzeuge));
    return titel;
}

QString vergleichBanner(std::int64_t fahrzeuge) {
    return QCoreApplication::translate(
        "Mitte", "Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – %n Fahrzeuge", nullptr,
        alsInt(fahrzeuge));
}

QString leerHinweis(bool ohneTypen) {
    return ohneTypen ? QCoreApplication::translate("Mitte", "Pakete links eingeben, dann „Optimieren“.")
                     : QCoreApplication::translate("Mitte", "Noch nicht optimiert.");
}

bool testAbzeichen(const Testumgebung& test) {
    return test.aktiv && !test.vorfuehrung;
}

} // namespace TovaroApp::Mitte

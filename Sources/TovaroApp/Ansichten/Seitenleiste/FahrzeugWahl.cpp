/*
 * Works out what the vehicle editor's head shows from the vehicle list, the selected id and the
 * templates. Nothing is stored here: each result is built anew from the arguments, and vehicles
 * and templates are handed on as positions in their lists, which hold only as long as those lists
 * stay unchanged.
 */
#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugWahl.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace TovaroApp::FahrzeugWahl {

std::optional<std::size_t> gezeigt(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge,
                                   const std::optional<TovaroKern::UUID>& auswahl) {
    if (fahrzeuge.empty())
        return std::nullopt;
    // An empty selection equals no id, so the search then runs to the end and yields position 0,
    // just as a stale id does.
    const auto it =
        std::find_if(fahrzeuge.begin(), fahrzeuge.end(), [&](const auto& f) { return auswahl == f.id; });
    return it == fahrzeuge.end() ? 0 : static_cast<std::size_t>(it - fahrzeuge.begin());
}

bool wahlSichtbar(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge) {
    return fahrzeuge.size() >= 2;
}

bool entfernenSichtbar(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge,
                       const std::optional<TovaroKern::UUID>& auswahl) {
    return wahlSichtbar(fahrzeuge) && auswahl &&
           std::any_of(fahrzeuge.begin(), fahrzeuge.end(), [&](const auto& f) { return f.id == *auswahl; });
}

std::vector<Abschnitt> abschnitte(const std::vector<TovaroKern::Fahrzeugvorlage>& vorlagen) {
    const std::pair<const char*, QString> regionen[] = {
        {"CH", QCoreApplication::translate("FahrzeugEditor", "Schweiz")},
        {"EU", QCoreApplication::translate("FahrzeugEditor", "EU")},
        {"US-CA", QCoreApplication::translate("FahrzeugEditor", "USA und Kanada")},
    };
    std::vector<Abschnitt> ergebnis;
    // The outer loop fixes the order of the sections, the inner one keeps the list order within
    // each. Templates with the regions EU, CH, EU give CH {1}, EU {0, 2} and an empty US-CA.
    for (const auto& [region, titel] : regionen) {
        Abschnitt a{QString::fromLatin1(region), titel, {}};
        for (std::size_t i = 0; i < vorlagen.size(); ++i)
            if (vorlagen[i].region == region)
                a.vorlagen.push_back(i);
        ergebnis.push_back(std::move(a));
    }
    return ergebnis;
}

QString eintrag(const TovaroKern::Fahrzeugvorlage& vorlage) {
    QString name = QString::fromStdString(vorlage.name);
    if (vorlage.status == "zweitquelle")
        name += QStringLiteral(" *");
    return name;
}

} // namespace TovaroApp::FahrzeugWahl

#pragma once

// The texts of the centre pane, assembled in C++ so they can be checked without a window: the status line of
// the header, the titles of the vehicle tabs, the comparison banner and the empty hint. Composite lines are
// built from separately translated pieces (context "Mitte") and the fixed separator " · ". Counts of vehicles
// take the plural form of the language ("mindestens 1 Fahrzeug", "mindestens 2 Fahrzeuge"), German's from its
// plural table (Sprachwahl).

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace TovaroApp::Mitte {

// The status line and whether it is drawn green (a proven run).
struct Status {
    QString text;
    bool gruen = false;
    bool operator==(const Status&) const = default;
};

// The bound with its binding name; " · gefunden N" when a result is shown (`gefunden` its number of loads);
// after that, only when a run summary is there and no run is going, " · bewiesen optimal" and " · gestoppt"
// as the summary says. When the last run was stopped before it had a plan (no run going), its own suffix
// " · gestoppt ohne Plan" takes the place of the summary's " · gestoppt", with or without a shown
// result: the shown one is the older stored result. Green follows the summary alone, so a new run after a
// proven one stays green.
Status status(const TovaroKern::Schranke& schranke, std::optional<std::int64_t> gefunden,
              const std::optional<Anzeige>& anzeige, bool laeuft, bool gestopptOhnePlan = false);
// The same for what the workspace shows now.
Status status(const Arbeitsstand& stand);

// The title of the tab of load `k` (from 0) carried by vehicle index `fahrzeug`: "2 · Sattelzug". A load
// whose vehicle index lies outside the list (a hand-edited document, a snapshot of a list changed since)
// shows "2 · –" instead of reading past it.
QString tabTitel(std::int64_t k, std::int64_t fahrzeug, const std::vector<TovaroKern::Fahrzeug>& fahrzeuge);
// One title per load of the shown result; empty without one.
QStringList tabTitel(const Arbeitsstand& stand);

// "Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – N Fahrzeuge" with the naive plan's count.
QString vergleichBanner(std::int64_t fahrzeuge);

// The hint over an empty 3D area: how to start without types, else that nothing is planned yet.
QString leerHinweis(bool ohneTypen);

// Whether the 3D area wears the test badge: in test mode, but not during a demonstration.
bool testAbzeichen(const Testumgebung& test);

} // namespace TovaroApp::Mitte

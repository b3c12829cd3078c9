#pragma once

// The judgements of the shown load as models: its rule violations (`stand.verstoesse`), its axle loads
// (`stand.achslasten`, one row per axle group) and the what-is-missing relaxations (`stand.lockerungen`).
// They follow the workspace's cached figures, which are computed once per change.

#include "TovaroApp/Arbeitsstand/Modelle/Listenmodell.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace TovaroApp {

// Roles: art (case name), i, j (placement indices from 0; j is -1 or an obstacle where the kind says so),
// gewicht (kg), gruppe (the axle group's case name), text (the user text, Format.verstoss).
class VerstoesseModell : public Zeilenmodell<TovaroKern::Verstoss> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Regelverstösse der gezeigten Ladung.")

  public:
    explicit VerstoesseModell(QObject* eltern = nullptr);
    void aktualisieren(const std::vector<TovaroKern::Verstoss>& verstoesse) { setzen(verstoesse); }
};

// Roles: groesse (case name), last (kg), grenze (kg or undefined), minimum (kg or undefined), achsen,
// ueberschritten, unterschritten.
class AchslastenModell : public Zeilenmodell<TovaroKern::Achslasten::Posten> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Achslasten der gezeigten Ladung.")

  public:
    explicit AchslastenModell(QObject* eltern = nullptr);
    void aktualisieren(const std::optional<TovaroKern::Achslasten>& achslasten);
};

struct LockerungZeile {
    TovaroKern::Lockerung lockerung;
    QString typName; // "" without a type or for an index outside the project's types
    bool operator==(const LockerungZeile&) const = default;
};

// Roles: typ (index into the project's types, undefined for the support share), typName, art (case name),
// fahrzeuge.
class LockerungenModell : public Zeilenmodell<LockerungZeile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die gefundenen Lockerungen.")

  public:
    explicit LockerungenModell(QObject* eltern = nullptr);
    void aktualisieren(const std::optional<std::vector<TovaroKern::Lockerung>>& lockerungen,
                       const std::vector<TovaroKern::Pakettyp>& typen);
};

} // namespace TovaroApp

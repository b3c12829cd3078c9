#pragma once

// The shown result as models (the result the views show: a run's latest snapshot, the naive plan in
// comparison mode, else the stored result): its loads (`stand.ladungen`, the vehicle tabs), the placements
// of the shown load (`stand.platzierungen`), its unplaced pieces grouped by type and reason
// (`stand.nichtLadbar`) and its packed pallets grouped by pallet kind (`stand.paletten`). Rows follow the
// result position by position. Every index is checked: a type or vehicle index outside its list gives an
// empty name (and a grey piece); an unplaced group of such a type is left out.

#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/Listenmodell.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <vector>

namespace TovaroApp {

struct LadungZeile {
    TovaroKern::Ladung ladung;
    QString fahrzeugName; // "" when the index lies outside the vehicles
    bool operator==(const LadungZeile&) const = default;
};

// One row per load of the shown result. Roles: fahrzeug (index), fahrzeugName, stueckzahl (placements),
// ladung (the load as a `ladung`).
class LadungenModell : public Zeilenmodell<LadungZeile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Ladungen des gezeigten Ergebnisses.")

  public:
    explicit LadungenModell(QObject* eltern = nullptr);
    void aktualisieren(const TovaroKern::Ergebnis* ergebnis,
                       const std::vector<TovaroKern::Fahrzeug>& fahrzeuge);
};

struct PlatzierungZeile {
    TovaroKern::Platzierung platzierung;
    TovaroKern::Masse echt; // the piece's own size inside its box (the allowance taken off)
    QString typName;
    double gewicht = 0;
    std::int64_t abladestelle = 1;
    QColor farbe;
    bool mitVerstoss = false;
    bool operator==(const PlatzierungZeile&) const = default;
};

// One row per placement of the shown load, in loading order. Roles: typ, nr, x, y, z, dx, dy, dz (the box
// with the allowance), echtDx, echtDy, echtDz (the piece's own size), typName, gewicht, abladestelle, farbe
// (by the workspace's colour mode, with the type colours `farben` of Farbpalette::typfarben), mitVerstoss
// (named by a rule violation).
class PlatzierungenModell : public Zeilenmodell<PlatzierungZeile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die Platzierungen der gezeigten Ladung.")

  public:
    explicit PlatzierungenModell(QObject* eltern = nullptr);
    // `ladung` null: no load shown.
    void aktualisieren(const TovaroKern::Ladung* ladung, const std::vector<TovaroKern::Pakettyp>& typen,
                       const std::vector<QColor>& farben, std::int64_t zugabe, Farbmodus modus,
                       const std::set<std::int64_t>& mitVerstoss);
};

struct NichtLadbarZeile {
    std::string schluessel; // type index, "-", reason
    std::int64_t anzahl = 0;
    std::int64_t typ = 0;
    TovaroKern::Grund grund = TovaroKern::Grund::regeln;
    QString typName;
    bool operator==(const NichtLadbarZeile&) const = default;
};

// The unplaced pieces of the shown result grouped by type and reason, ordered by the text key
// "<type>-<reason>" (so type 10 comes before type 2). Roles: schluessel, anzahl, typ, typName, grund (case
// name), grundText.
class NichtLadbarModell : public Zeilenmodell<NichtLadbarZeile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die nicht geladenen Stücke.")

  public:
    explicit NichtLadbarModell(QObject* eltern = nullptr);
    void aktualisieren(const TovaroKern::Ergebnis* ergebnis, const std::vector<TovaroKern::Pakettyp>& typen);
};

struct PalettenZeile {
    std::int64_t anzahl = 0; // pallets of this kind
    TovaroKern::GepacktePalette erste;
    bool operator==(const PalettenZeile&) const = default;
};

// The packed pallets of the shown result, one row per pallet kind (`ladeTyp`, ascending) with the figures of
// its first pallet. Roles: ladeTyp, anzahl (pallets of the kind), bezeichnung, kartons, gewicht, hoehe,
// lageAnzahl, lageSchranke, palette (the first pallet as a `gepacktePalette`, for `stand.gezeigtePalette`).
// `gesamt`: all packed pallets.
class PalettenModell : public Zeilenmodell<PalettenZeile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Der Arbeitsstand führt die gepackten Paletten.")
    Q_PROPERTY(int gesamt READ gesamt NOTIFY anzahlGeaendert)

  public:
    explicit PalettenModell(QObject* eltern = nullptr);
    void aktualisieren(const TovaroKern::Ergebnis* ergebnis);
    int gesamt() const { return gesamt_; }

  private:
    int gesamt_ = 0;
};

} // namespace TovaroApp

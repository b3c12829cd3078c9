#pragma once

// Read-only QML value types of what the workspace computes and the shipped data: a placement
// (`platzierung`), a load (`ladung`), a packed pallet (`gepacktePalette`), key figures (`kennzahlen`,
// centre of gravity `schwerpunkt`), the lower bounds (`schranke`), the run summary (`anzeige`), the fee
// comparison (`lsvaVergleich`), a vehicle template (`fahrzeugvorlage`) and the test options
// (`testumgebung`). Each wraps the core value it shows (`wert`), so C++ code that receives one from QML has
// the exact record. Absent values read as `undefined`.
//
// The move buttons build a moved copy of the shown load and hand it back:
//
//     stand.ladungErsetzen(stand.aktuelleLadung.bewegt(stand.gewaehlteKiste, 50, 0, 0, false))

#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

struct Testumgebung;

// One placed piece: its type index (into the list the load refers to), its number and its box, whole mm.
class PlatzierungWert {
    Q_GADGET
    QML_VALUE_TYPE(platzierung)
    Q_PROPERTY(qint64 typ READ typ)
    Q_PROPERTY(qint64 nr READ nr)
    Q_PROPERTY(TovaroApp::QuaderWert quader READ quader)

  public:
    TovaroKern::Platzierung wert;

    qint64 typ() const { return wert.stueck.typ; }
    qint64 nr() const { return wert.stueck.nr; }
    QuaderWert quader() const { return QuaderWert::aus(wert.quader); }
    bool operator==(const PlatzierungWert&) const = default;
};

class LadungWert {
    Q_GADGET
    QML_VALUE_TYPE(ladung)
    Q_PROPERTY(qint64 fahrzeug READ fahrzeug) // index into the project's vehicles
    Q_PROPERTY(int anzahl READ anzahl)        // number of placements
    Q_PROPERTY(QVariant setzregel READ setzregel)

  public:
    TovaroKern::Ladung wert;

    qint64 fahrzeug() const { return wert.fahrzeug; }
    int anzahl() const { return static_cast<int>(wert.platzierungen.size()); }
    QVariant setzregel() const { return Werte::optional(wert.setzregel); }
    // The placement at `index` in loading order; undefined outside the placements.
    Q_INVOKABLE QVariant platzierung(int index) const;
    // The pieces per type index, ascending: a list of objects {typ, anzahl}.
    Q_INVOKABLE QVariantList stueckJeTyp() const;
    // A copy with the placement at `index` moved by dx, dy, dz mm and, with `drehen`, turned about the
    // vertical axis in place; an index outside the placements changes nothing. Tests no rule.
    Q_INVOKABLE TovaroApp::LadungWert bewegt(qint64 index, qint64 dx, qint64 dy, qint64 dz,
                                             bool drehen) const;
    bool operator==(const LadungWert&) const = default;
};

class GepacktePaletteWert {
    Q_GADGET
    QML_VALUE_TYPE(gepacktePalette)
    Q_PROPERTY(TovaroApp::PaletteWert palette READ palette)
    Q_PROPERTY(int anzahl READ anzahl) // cartons on the pallet
    // The cartons as a load in pallet coordinates (vehicle index 0); their types index the project's types.
    Q_PROPERTY(TovaroApp::LadungWert ladung READ ladung)
    Q_PROPERTY(double gewicht READ gewicht)
    Q_PROPERTY(qint64 hoehe READ hoehe)
    Q_PROPERTY(qint64 ladeTyp READ ladeTyp)
    Q_PROPERTY(QVariant lageAnzahl READ lageAnzahl)
    Q_PROPERTY(QVariant lageSchranke READ lageSchranke)
    Q_PROPERTY(QString bezeichnung READ bezeichnung)
    // The pallet area as a load space (Palette.alsLaderaum).
    Q_PROPERTY(TovaroApp::FahrzeugWert laderaum READ laderaum)

  public:
    TovaroKern::GepacktePalette wert;

    PaletteWert palette() const { return PaletteWert::aus(wert.palette); }
    int anzahl() const { return static_cast<int>(wert.platzierungen.size()); }
    LadungWert ladung() const { return {TovaroKern::Ladung{0, wert.platzierungen, std::nullopt}}; }
    double gewicht() const { return wert.gewicht; }
    qint64 hoehe() const { return wert.hoehe; }
    qint64 ladeTyp() const { return wert.ladeTyp; }
    QVariant lageAnzahl() const { return Werte::optional(wert.lageAnzahl); }
    QVariant lageSchranke() const { return Werte::optional(wert.lageSchranke); }
    QString bezeichnung() const; // as one line shows it
    FahrzeugWert laderaum() const { return FahrzeugWert::aus(wert.palette.alsLaderaum()); }
    bool operator==(const GepacktePaletteWert&) const = default;
};

class SchwerpunktWert {
    Q_GADGET
    QML_VALUE_TYPE(schwerpunkt)
    Q_PROPERTY(double x READ x)
    Q_PROPERTY(double y READ y)
    Q_PROPERTY(double z READ z)

  public:
    TovaroKern::Schwerpunkt wert;

    double x() const { return wert.x; }
    double y() const { return wert.y; }
    double z() const { return wert.z; }
    bool operator==(const SchwerpunktWert&) const = default;
};

class KennzahlenWert {
    Q_GADGET
    QML_VALUE_TYPE(kennzahlen)
    Q_PROPERTY(qint64 stueckzahl READ stueckzahl)
    Q_PROPERTY(double volumenAnteil READ volumenAnteil)
    Q_PROPERTY(double gewicht READ gewicht)
    Q_PROPERTY(double gewichtAnteil READ gewichtAnteil)
    Q_PROPERTY(
        QVariant schwerpunkt READ schwerpunkt) // a `schwerpunkt`; undefined when the load weighs nothing
    Q_PROPERTY(qint64 belegteLaenge READ belegteLaenge)

  public:
    TovaroKern::Kennzahlen wert;

    qint64 stueckzahl() const { return wert.stueckzahl; }
    double volumenAnteil() const { return wert.volumenAnteil; }
    double gewicht() const { return wert.gewicht; }
    double gewichtAnteil() const { return wert.gewichtAnteil; }
    QVariant schwerpunkt() const;
    qint64 belegteLaenge() const { return wert.belegteLaenge; }
    bool operator==(const KennzahlenWert&) const = default;
};

class SchrankeWert {
    Q_GADGET
    QML_VALUE_TYPE(schranke)
    Q_PROPERTY(qint64 volumen READ volumen)
    Q_PROPERTY(qint64 gewicht READ gewicht)
    Q_PROPERTY(qint64 bodenflaeche READ bodenflaeche)
    Q_PROPERTY(qint64 grosseStuecke READ grosseStuecke)
    Q_PROPERTY(qint64 wert READ gesamt) // the largest of the four
    Q_PROPERTY(QString name READ name)  // the binding bound's name, translated (Format.schranke)

  public:
    TovaroKern::Schranke wert;

    qint64 volumen() const { return wert.volumen; }
    qint64 gewicht() const { return wert.gewicht; }
    qint64 bodenflaeche() const { return wert.bodenflaeche; }
    qint64 grosseStuecke() const { return wert.grosseStuecke; }
    qint64 gesamt() const { return wert.wert(); }
    QString name() const;
    bool operator==(const SchrankeWert&) const = default;
};

// The run summary; `kennzahlen` holds one `kennzahlen` value per load of the stored result.
class AnzeigeWert {
    Q_GADGET
    QML_VALUE_TYPE(anzeige)
    Q_PROPERTY(TovaroApp::SchrankeWert schranke READ schranke)
    Q_PROPERTY(QVariantList kennzahlen READ kennzahlen)
    Q_PROPERTY(bool bewiesen MEMBER bewiesen)
    Q_PROPERTY(double fahrzeugkosten MEMBER fahrzeugkosten)
    Q_PROPERTY(qint64 iterationen MEMBER iterationen)
    Q_PROPERTY(double dauer MEMBER dauer)
    Q_PROPERTY(bool abgebrochen MEMBER abgebrochen)

  public:
    TovaroKern::Schranke schrankeWert;
    std::vector<TovaroKern::Kennzahlen> kennzahlenWerte;
    bool bewiesen = false;
    double fahrzeugkosten = 0;
    qint64 iterationen = 0;
    double dauer = 0;
    bool abgebrochen = false;

    SchrankeWert schranke() const { return {schrankeWert}; }
    QVariantList kennzahlen() const;
    bool operator==(const AnzeigeWert&) const = default;
};

class LsvaVergleichWert {
    Q_GADGET
    QML_VALUE_TYPE(lsvaVergleich)
    Q_PROPERTY(double gefunden MEMBER gefunden) // CHF, the stored plan
    Q_PROPERTY(double einfach MEMBER einfach)   // CHF, the naive plan on the first vehicle
    Q_PROPERTY(qint64 gespart MEMBER gespart)   // loads saved; may be negative

  public:
    double gefunden = 0, einfach = 0;
    qint64 gespart = 0;
    bool operator==(const LsvaVergleichWert&) const = default;
};

class FahrzeugvorlageWert {
    Q_GADGET
    QML_VALUE_TYPE(fahrzeugvorlage)
    Q_PROPERTY(QString id READ id) // region "|" name
    Q_PROPERTY(QString region READ region)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString art READ art)
    Q_PROPERTY(QString status READ status)
    Q_PROPERTY(QString quelle READ quelle)

  public:
    TovaroKern::Fahrzeugvorlage wert;

    QString id() const { return QString::fromStdString(wert.id()); }
    QString region() const { return QString::fromStdString(wert.region); }
    QString name() const { return QString::fromStdString(wert.name); }
    QString art() const { return QString::fromStdString(wert.art); }
    QString status() const { return QString::fromStdString(wert.status); }
    QString quelle() const { return QString::fromStdString(wert.quelle); }
    bool operator==(const FahrzeugvorlageWert&) const = default;
};

// The test and automation options the views read; absent options read as an empty text.
class TestumgebungWert {
    Q_GADGET
    QML_VALUE_TYPE(testumgebung)
    Q_PROPERTY(bool aktiv MEMBER aktiv)
    Q_PROPERTY(QString vorfuehrung MEMBER vorfuehrung)
    Q_PROPERTY(QString ordner MEMBER ordner)
    Q_PROPERTY(QString pdf MEMBER pdf)

  public:
    bool aktiv = false;
    QString vorfuehrung, ordner, pdf;

    static TestumgebungWert aus(const Testumgebung& test);
    bool operator==(const TestumgebungWert&) const = default;
};

} // namespace TovaroApp

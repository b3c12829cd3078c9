#pragma once

// The project's records as QML value types, for the editors: package type (`pakettyp`), vehicle
// (`fahrzeug`) with its obstacles (`quader`) and axle data (`achsen`, limits `achsgrenze`), rules (`regeln`),
// pallet definition (`palettendefinition`) and fee settings (`lsva`). Every field is a property of the core
// record's name; the conventions for absent values, ids and enumerations are those of Umwandlung.hpp. Names
// and sources come as one line shows them and stand for the stored texts until they are assigned
// (Nutzertext.hpp): a record handed back keeps a long name whole, and an assigned name is stored as assigned.
//
// The editors' pattern: take a fresh copy of the stored record, change fields, hand the whole copy back:
//
//     const t = stand.typen.typMitId(stand.gewaehlterTyp)   // a copy of the stored type
//     t.gewicht = 12.5
//     return stand.typAendern(t)                            // false: refused (a field holds no valid value)
//
// Nested records and lists are copies too: take them, change them, assign them back
// (`const a = f.achsen; a.vorderachse = -1000; f.achsen = a`). `kern()` reads a record back for the
// workspace; it gives none when a field holds no valid value (a text in a number field, NaN, an unknown case
// name).

#include "TovaroApp/Arbeitsstand/Werte/Nutzertext.hpp"
#include "TovaroApp/Arbeitsstand/Werte/Umwandlung.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace TovaroApp {

// A box: an obstacle in load-space coordinates or a placement's box, whole mm.
class QuaderWert {
    Q_GADGET
    QML_VALUE_TYPE(quader)
    Q_PROPERTY(qint64 x MEMBER x)
    Q_PROPERTY(qint64 y MEMBER y)
    Q_PROPERTY(qint64 z MEMBER z)
    Q_PROPERTY(qint64 dx MEMBER dx)
    Q_PROPERTY(qint64 dy MEMBER dy)
    Q_PROPERTY(qint64 dz MEMBER dz)

  public:
    qint64 x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;

    static QuaderWert aus(const TovaroKern::Quader& q);
    TovaroKern::Quader kern() const { return {x, y, z, dx, dy, dz}; }
    // A box from QML: a `quader` value or an object with the six fields as numbers.
    static std::optional<TovaroKern::Quader> lies(const QVariant& wert);
    bool operator==(const QuaderWert&) const = default;
};

class PakettypWert {
    Q_GADGET
    QML_VALUE_TYPE(pakettyp)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name READ name WRITE setzeName)
    Q_PROPERTY(qint64 laenge MEMBER laenge)
    Q_PROPERTY(qint64 breite MEMBER breite)
    Q_PROPERTY(qint64 hoehe MEMBER hoehe)
    Q_PROPERTY(double gewicht MEMBER gewicht)
    Q_PROPERTY(qint64 anzahl MEMBER anzahl)
    Q_PROPERTY(QString drehung MEMBER drehung) // "keine", "hochachse", "alle"
    Q_PROPERTY(bool stapelbar MEMBER stapelbar)
    Q_PROPERTY(QVariant maxAuflast MEMBER maxAuflast) // kg; absent: no limit
    Q_PROPERTY(bool nurBoden MEMBER nurBoden)
    Q_PROPERTY(qint64 abladestelle MEMBER abladestelle)
    Q_PROPERTY(bool palettieren MEMBER palettieren)
    Q_PROPERTY(QVariant farbe MEMBER farbe) // six hexadecimal digits; absent: the palette colour

  public:
    QString id;
    qint64 laenge = 0, breite = 0, hoehe = 0;
    double gewicht = 0;
    qint64 anzahl = 0;
    QString drehung;
    bool stapelbar = false;
    QVariant maxAuflast;
    bool nurBoden = false;
    qint64 abladestelle = 1;
    bool palettieren = false;
    QVariant farbe;

    QString name() const { return name_.text(); }
    void setzeName(const QString& name) { name_ = Werte::Nutzertext::zugewiesen(name); }

    // The value of a stored type.
    static PakettypWert aus(const TovaroKern::Pakettyp& t);
    std::optional<TovaroKern::Pakettyp> kern() const;
    // Puts the stored type's name into `t`, read back from this value, where the value stands for it.
    void texteEinsetzen(TovaroKern::Pakettyp& t, const TovaroKern::Pakettyp& gespeichert) const;
    bool operator==(const PakettypWert&) const = default;

  private:
    Werte::Nutzertext name_;
};

// One axle-group limit: the technical part from the vehicle papers, the legal part from the legal profile.
class AchsgrenzeWert {
    Q_GADGET
    QML_VALUE_TYPE(achsgrenze)
    Q_PROPERTY(QVariant technisch MEMBER technisch) // kg; absent: none
    Q_PROPERTY(QVariant gesetzlich MEMBER gesetzlich)
    Q_PROPERTY(QVariant wirksam READ wirksam) // the smaller present part

  public:
    QVariant technisch, gesetzlich;

    static AchsgrenzeWert aus(const TovaroKern::Achsen::Grenze& g);
    TovaroKern::Achsen::Grenze kern(Werte::Umwandlung& u) const;
    QVariant wirksam() const;
    bool operator==(const AchsgrenzeWert&) const = default;
};

class AchsenWert {
    Q_GADGET
    QML_VALUE_TYPE(achsen)
    Q_PROPERTY(QString art MEMBER art) // "motorwagen", "sattelzug"
    Q_PROPERTY(qint64 vorderachse MEMBER vorderachse)
    Q_PROPERTY(qint64 hinterachse MEMBER hinterachse)
    Q_PROPERTY(qint64 koenigszapfen MEMBER koenigszapfen)
    Q_PROPERTY(qint64 aggregat MEMBER aggregat)
    Q_PROPERTY(qint64 radstand MEMBER radstand)
    Q_PROPERTY(qint64 sattelvormass MEMBER sattelvormass)
    Q_PROPERTY(double leerVorne MEMBER leerVorne)
    Q_PROPERTY(double leerHinten MEMBER leerHinten)
    Q_PROPERTY(double leerZapfen MEMBER leerZapfen)
    Q_PROPERTY(double leerAggregat MEMBER leerAggregat)
    Q_PROPERTY(qint64 achsenHinten MEMBER achsenHinten)
    Q_PROPERTY(qint64 achsenAggregat MEMBER achsenAggregat)
    Q_PROPERTY(TovaroApp::AchsgrenzeWert grenzeVorne MEMBER grenzeVorne)
    Q_PROPERTY(TovaroApp::AchsgrenzeWert grenzeHinten MEMBER grenzeHinten)
    Q_PROPERTY(TovaroApp::AchsgrenzeWert grenzeAggregat MEMBER grenzeAggregat)
    Q_PROPERTY(TovaroApp::AchsgrenzeWert grenzeSattellast MEMBER grenzeSattellast)
    Q_PROPERTY(TovaroApp::AchsgrenzeWert grenzeGesamt MEMBER grenzeGesamt)
    Q_PROPERTY(QVariant mindestAnteilAntrieb MEMBER mindestAnteilAntrieb)
    Q_PROPERTY(QVariant mindestAnteilLenkachse MEMBER mindestAnteilLenkachse)
    Q_PROPERTY(QVariant kombinierterVerkehr MEMBER kombinierterVerkehr)
    Q_PROPERTY(QVariant luftfederung MEMBER luftfederung)
    Q_PROPERTY(QVariant achsabstand MEMBER achsabstand)
    Q_PROPERTY(QVariant toleranzAchslast MEMBER toleranzAchslast)

  public:
    QString art;
    qint64 vorderachse = 0, hinterachse = 0, koenigszapfen = 0, aggregat = 0, radstand = 0, sattelvormass = 0;
    double leerVorne = 0, leerHinten = 0, leerZapfen = 0, leerAggregat = 0;
    qint64 achsenHinten = 1, achsenAggregat = 3;
    AchsgrenzeWert grenzeVorne, grenzeHinten, grenzeAggregat, grenzeSattellast, grenzeGesamt;
    QVariant mindestAnteilAntrieb, mindestAnteilLenkachse, kombinierterVerkehr, luftfederung, achsabstand,
        toleranzAchslast;

    static AchsenWert aus(const TovaroKern::Achsen& a);
    std::optional<TovaroKern::Achsen> kern() const;
    bool operator==(const AchsenWert&) const = default;
};

class FahrzeugWert {
    Q_GADGET
    QML_VALUE_TYPE(fahrzeug)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name READ name WRITE setzeName)
    Q_PROPERTY(qint64 laenge MEMBER laenge)
    Q_PROPERTY(qint64 breite MEMBER breite)
    Q_PROPERTY(qint64 hoehe MEMBER hoehe)
    Q_PROPERTY(double nutzlast MEMBER nutzlast)
    Q_PROPERTY(QVariant tuerBreite MEMBER tuerBreite) // mm; absent: the whole side
    Q_PROPERTY(QVariant tuerHoehe MEMBER tuerHoehe)
    Q_PROPERTY(QString zugang MEMBER zugang) // "hinten", "seite", "beide"
    // A list of `quader` values (objects with x, y, z, dx, dy, dz are taken too).
    Q_PROPERTY(QVariantList hindernisse MEMBER hindernisse)
    Q_PROPERTY(QVariant achsen MEMBER achsen) // an `achsen` value; absent: no axle data
    Q_PROPERTY(QVariant anzahlVerfuegbar MEMBER anzahlVerfuegbar)
    Q_PROPERTY(QVariant kostenJeFahrt MEMBER kostenJeFahrt)
    Q_PROPERTY(QVariant massgebendesGewicht MEMBER massgebendesGewicht)
    Q_PROPERTY(QVariant aufbau MEMBER aufbau)
    Q_PROPERTY(QVariant quelle READ quelle WRITE setzeQuelle)

  public:
    QString id;
    qint64 laenge = 0, breite = 0, hoehe = 0;
    double nutzlast = 0;
    QVariant tuerBreite, tuerHoehe;
    QString zugang;
    QVariantList hindernisse;
    QVariant achsen, anzahlVerfuegbar, kostenJeFahrt, massgebendesGewicht, aufbau;

    QString name() const { return texte_.name.text(); }
    void setzeName(const QString& name) { texte_.name = Werte::Nutzertext::zugewiesen(name); }
    QVariant quelle() const { return texte_.quelle.wert(); }
    void setzeQuelle(const QVariant& quelle) { texte_.quelle = Werte::Nutzertext::zugewiesen(quelle); }

    // The value of a stored vehicle.
    static FahrzeugWert aus(const TovaroKern::Fahrzeug& f);
    // The value of `neu`, which a core function made of `vorher.kern()`: a text it left as it was still
    // stands for the stored one.
    static FahrzeugWert aus(const TovaroKern::Fahrzeug& neu, const FahrzeugWert& vorher);
    std::optional<TovaroKern::Fahrzeug> kern() const;
    // Puts the stored vehicle's name and source into `f`, read back from this value, where the value stands
    // for them.
    void texteEinsetzen(TovaroKern::Fahrzeug& f, const TovaroKern::Fahrzeug& gespeichert) const;
    bool operator==(const FahrzeugWert&) const = default;

  private:
    Werte::NameUndQuelle texte_;
};

class RegelnWert {
    Q_GADGET
    QML_VALUE_TYPE(regeln)
    Q_PROPERTY(double mindestAuflage MEMBER mindestAuflage)
    Q_PROPERTY(bool abladestellenBeachten MEMBER abladestellenBeachten)
    Q_PROPERTY(bool ladbareReihenfolge MEMBER ladbareReihenfolge)
    Q_PROPERTY(qint64 zugabe MEMBER zugabe)
    Q_PROPERTY(QString verteilung MEMBER verteilung) // "ersteVoll", "gleichmaessig"

  public:
    double mindestAuflage = 0;
    bool abladestellenBeachten = false, ladbareReihenfolge = false;
    qint64 zugabe = 0;
    QString verteilung;

    static RegelnWert aus(const TovaroKern::Regeln& r);
    std::optional<TovaroKern::Regeln> kern() const;
    bool operator==(const RegelnWert&) const = default;
};

// A pallet definition (the core's Palette). Named so that it does not hide Qt Quick's `palette` type.
class PaletteWert {
    Q_GADGET
    QML_VALUE_TYPE(palettendefinition)
    Q_PROPERTY(QString name READ name WRITE setzeName)
    Q_PROPERTY(qint64 laenge MEMBER laenge)
    Q_PROPERTY(qint64 breite MEMBER breite)
    Q_PROPERTY(qint64 eigenhoehe MEMBER eigenhoehe)
    Q_PROPERTY(double eigengewicht MEMBER eigengewicht)
    Q_PROPERTY(qint64 maxHoehe MEMBER maxHoehe)
    Q_PROPERTY(double maxGewicht MEMBER maxGewicht)
    Q_PROPERTY(qint64 ueberstand MEMBER ueberstand)
    Q_PROPERTY(bool verbund MEMBER verbund)
    Q_PROPERTY(QVariant quelle READ quelle WRITE setzeQuelle)

  public:
    qint64 laenge = 0, breite = 0, eigenhoehe = 0;
    double eigengewicht = 0;
    qint64 maxHoehe = 0;
    double maxGewicht = 0;
    qint64 ueberstand = 0;
    bool verbund = false;

    QString name() const { return texte_.name.text(); }
    void setzeName(const QString& name) { texte_.name = Werte::Nutzertext::zugewiesen(name); }
    QVariant quelle() const { return texte_.quelle.wert(); }
    void setzeQuelle(const QVariant& quelle) { texte_.quelle = Werte::Nutzertext::zugewiesen(quelle); }

    // The value of a stored pallet (or of a template).
    static PaletteWert aus(const TovaroKern::Palette& p);
    // The value of `neu`, which a core function made of `vorher.kern()`: a text it left as it was still
    // stands for the stored one.
    static PaletteWert aus(const TovaroKern::Palette& neu, const PaletteWert& vorher);
    std::optional<TovaroKern::Palette> kern() const;
    // Puts the stored pallet's name and source into `p`, read back from this value, where the value stands
    // for them.
    void texteEinsetzen(TovaroKern::Palette& p, const TovaroKern::Palette& gespeichert) const;
    bool operator==(const PaletteWert&) const = default;

  private:
    Werte::NameUndQuelle texte_;
};

// Heavy-vehicle fee settings; `tarif` is the tariff of the chosen category (0 outside the list).
class LsvaWert {
    Q_GADGET
    QML_VALUE_TYPE(lsva)
    Q_PROPERTY(double kilometer MEMBER kilometer)
    Q_PROPERTY(qint64 kategorie MEMBER kategorie)
    Q_PROPERTY(QList<double> tarife MEMBER tarife)
    Q_PROPERTY(double tarif READ tarif)

  public:
    double kilometer = 0;
    qint64 kategorie = 3;
    QList<double> tarife;

    static LsvaWert aus(const TovaroKern::LSVA& l);
    std::optional<TovaroKern::LSVA> kern() const;
    double tarif() const;
    bool operator==(const LsvaWert&) const = default;
};

} // namespace TovaroApp

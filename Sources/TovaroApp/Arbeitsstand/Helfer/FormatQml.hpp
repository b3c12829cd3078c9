#pragma once

// The QML singletons `Format` and `Farbpalette`: the conversions of Format.hpp between values and the texts a
// user reads and types, and the colour tables and colour rule of the pieces. Units are their texts ("cm",
// "mm", "in"; use `stand.einheit`), colour modes theirs ("typ", "abladestelle"; `stand.farbmodus`). A text
// that reads as no number gives undefined.
//
//     text: Format.laenge(model.laenge, stand.einheit) + " × " + ... + " " + stand.einheit
//     uebernehmen: t => { const mm = Format.lies(t, stand.einheit); if (mm === undefined) return false; ... }
//     color: Farbpalette.typ(index, model.farbe)

#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class FormatQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

  public:
    explicit FormatQml(QObject* eltern = nullptr) : QObject(eltern) {}

    // A number for display and editing: "12", "2.5"; see Format::zahlText for the edge values.
    Q_INVOKABLE static QString zahlText(double wert);
    // "%.nf" with a point, and with `vorzeichen` "%+.nf".
    Q_INVOKABLE static QString fest(double wert, int nachkommastellen, bool vorzeichen = false);
    // Whole mm in the unit, without the unit: "120.5"; "" for an unknown unit.
    Q_INVOKABLE static QString laenge(qint64 mm, const QString& einheit);
    // "120 × 80 × 100 cm"; "" for an unknown unit.
    Q_INVOKABLE static QString masse(const TovaroApp::QuaderWert& quader, const QString& einheit);
    // The same from the three extents (the placement model's roles dx, dy, dz).
    Q_INVOKABLE static QString masse(qint64 dx, qint64 dy, qint64 dz, const QString& einheit);
    // "1’234.5 kg".
    Q_INVOKABLE static QString kg(double gewicht);
    // A typed length in the unit as whole mm (a number), or undefined.
    Q_INVOKABLE static QVariant lies(const QString& text, const QString& einheit);
    // A typed number, finite and not negative, or undefined.
    Q_INVOKABLE static QVariant zahl(const QString& text);
    // The user text of an unplaced piece's reason by its case name ("zuSchwer"); "" for another text.
    Q_INVOKABLE static QString grund(const QString& grund);
    // The name of the binding lower bound.
    Q_INVOKABLE static QString schranke(const TovaroApp::SchrankeWert& schranke);
};

class FarbpaletteQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Farbpalette)
    QML_SINGLETON
    Q_PROPERTY(QVariantList typen READ typen CONSTANT)     // 12 colours for package types
    Q_PROPERTY(QVariantList stellen READ stellen CONSTANT) // 6 colours for unloading stops

  public:
    explicit FarbpaletteQml(QObject* eltern = nullptr) : QObject(eltern) {}

    static QVariantList typen();
    static QVariantList stellen();
    // The colour of an unloading stop.
    Q_INVOKABLE static QColor stelle(qint64 abladestelle);
    // A colour from a text of six hexadecimal digits (Color(hex:)), or undefined.
    Q_INVOKABLE static QVariant farbe(const QString& hex);
    // The colour of a package type by its position and its own colour text (undefined for none): the
    // text's colour when it reads as one, else the table's colour of the position.
    Q_INVOKABLE static QColor typ(qint64 index, const QVariant& farbe);
    // The colour of a piece of type index `typ` in `typen` (a list of `pakettyp`, such as stand.ladeTypen) in
    // a colour mode ("typ" or "abladestelle"); grey, or the first stop colour, for an index outside the list.
    Q_INVOKABLE static QColor stueck(const QString& modus, qint64 typ, const QVariantList& typen);
};

} // namespace TovaroApp

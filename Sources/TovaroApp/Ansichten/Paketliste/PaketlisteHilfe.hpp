#pragma once

// The package list's texts and readers for QML, as one singleton: the views pass plain values (mm, kg, unit
// text) and get the texts of Typtexte or the values Paketeingabe reads. A refused text reads as undefined.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class PaketlisteHilfe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit PaketlisteHilfe(QObject* eltern = nullptr);

    // ---- texts ----
    Q_INVOKABLE QColor farbe(const QString& farbe, int index) const;
    Q_INVOKABLE QString masseUndGewicht(qint64 laenge, qint64 breite, qint64 hoehe, double gewicht,
                                        const QString& einheit) const;
    Q_INVOKABLE QString anzahlText(qint64 anzahl) const;
    Q_INVOKABLE QString kopf(int typen, qint64 stueck) const;
    Q_INVOKABLE QString kopfVorgelesen(int typen, qint64 stueck) const;
    Q_INVOKABLE QString summe(double kubikmeter, double kilogramm) const;
    Q_INVOKABLE QString abladestelle(qint64 stelle) const;
    // A length in the unit for an editor field (Format::laenge).
    Q_INVOKABLE QString laengeText(qint64 mm, const QString& einheit) const;

    // ---- readers: the value, or undefined when refused ----
    Q_INVOKABLE QVariant laenge(const QString& text, const QString& einheit) const;
    Q_INVOKABLE QVariant gewicht(const QString& text) const;
    Q_INVOKABLE QVariant anzahl(const QString& text) const;
    // The maximum load: refused: undefined; a blank text: null (no limit); else the kg.
    Q_INVOKABLE QVariant auflast(const QString& text) const;
};

} // namespace TovaroApp

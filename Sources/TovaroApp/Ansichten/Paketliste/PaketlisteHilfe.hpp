#pragma once

// The package list's own texts and readers for QML, as one singleton: the views pass plain values (mm, kg,
// unit text) and get the texts of Typtexte or the values Paketeingabe reads, within the model's bounds. A
// refused text reads as undefined. (Lengths and weights alone are written by the singleton Format.)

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
    Q_INVOKABLE static QString masseUndGewicht(qint64 laenge, qint64 breite, qint64 hoehe, double gewicht,
                                               const QString& einheit);
    Q_INVOKABLE static QString anzahlText(qint64 anzahl);
    Q_INVOKABLE static QString kopf(int typen, qint64 stueck);
    Q_INVOKABLE static QString kopfVorgelesen(int typen, qint64 stueck);
    Q_INVOKABLE static QString summe(double kubikmeter, double kilogramm);
    Q_INVOKABLE static QString abladestelle(qint64 stelle);

    // ---- readers of the editor's fields: the value, or undefined when refused ----
    Q_INVOKABLE static QVariant laenge(const QString& text, const QString& einheit);
    Q_INVOKABLE static QVariant gewicht(const QString& text);
    Q_INVOKABLE static QVariant anzahl(const QString& text);
    // The maximum load: undefined when refused, null for a blank text (no limit), else the kg.
    Q_INVOKABLE static QVariant auflast(const QString& text);
};

} // namespace TovaroApp

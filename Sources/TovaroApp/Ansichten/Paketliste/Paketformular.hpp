#pragma once

// The entry form of the package list: its texts, the message of the last refused entry, and the addition.
// The pane keeps one for as long as it lives, so a refused entry keeps what the user typed; the view binds
// its fields to the texts and gives the name field the focus when `hinzugefuegt` is emitted.

#include "TovaroApp/Ansichten/Paketliste/Paketeingabe.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class Arbeitsstand;

class Paketformular : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The workspace the form adds to.
    Q_PROPERTY(TovaroApp::Arbeitsstand* stand READ stand WRITE setzeStand NOTIFY standGeaendert)
    Q_PROPERTY(QString name READ name WRITE setzeName NOTIFY nameGeaendert)
    Q_PROPERTY(QString laenge READ laenge WRITE setzeLaenge NOTIFY laengeGeaendert)
    Q_PROPERTY(QString breite READ breite WRITE setzeBreite NOTIFY breiteGeaendert)
    Q_PROPERTY(QString hoehe READ hoehe WRITE setzeHoehe NOTIFY hoeheGeaendert)
    Q_PROPERTY(QString gewicht READ gewicht WRITE setzeGewicht NOTIFY gewichtGeaendert)
    Q_PROPERTY(QString anzahl READ anzahl WRITE setzeAnzahl NOTIFY anzahlGeaendert)
    // The message of the last refused entry; "" for none.
    Q_PROPERTY(QString fehler READ fehler NOTIFY fehlerGeaendert)

  public:
    explicit Paketformular(QObject* eltern = nullptr);

    Arbeitsstand* stand() const { return stand_.data(); }
    void setzeStand(Arbeitsstand* stand);
    QString name() const { return texte_.name; }
    void setzeName(const QString& text) { setze(texte_.name, text, &Paketformular::nameGeaendert); }
    QString laenge() const { return texte_.laenge; }
    void setzeLaenge(const QString& text) { setze(texte_.laenge, text, &Paketformular::laengeGeaendert); }
    QString breite() const { return texte_.breite; }
    void setzeBreite(const QString& text) { setze(texte_.breite, text, &Paketformular::breiteGeaendert); }
    QString hoehe() const { return texte_.hoehe; }
    void setzeHoehe(const QString& text) { setze(texte_.hoehe, text, &Paketformular::hoeheGeaendert); }
    QString gewicht() const { return texte_.gewicht; }
    void setzeGewicht(const QString& text) { setze(texte_.gewicht, text, &Paketformular::gewichtGeaendert); }
    QString anzahl() const { return texte_.anzahl; }
    void setzeAnzahl(const QString& text) { setze(texte_.anzahl, text, &Paketformular::anzahlGeaendert); }
    QString fehler() const { return fehler_; }

    // Checks the form in the workspace's unit and adds the type it describes at the end of the list, selects
    // it and clears the form; a refused entry sets the message and changes nothing else. When the workspace
    // refuses the addition (too many pieces in the project, with its own message), the texts stay as typed.
    Q_INVOKABLE void hinzufuegen();

  signals:
    void standGeaendert();
    void nameGeaendert();
    void laengeGeaendert();
    void breiteGeaendert();
    void hoeheGeaendert();
    void gewichtGeaendert();
    void anzahlGeaendert();
    void fehlerGeaendert();
    // A type was added: the name field takes the focus, ready for the next one.
    void hinzugefuegt();

  private:
    using Signal = void (Paketformular::*)();
    void setze(QString& feld, const QString& text, Signal signal);
    void setzeFehler(const QString& text);

    QPointer<Arbeitsstand> stand_;
    Paketeingabe::Formular texte_;
    QString fehler_;
};

} // namespace TovaroApp

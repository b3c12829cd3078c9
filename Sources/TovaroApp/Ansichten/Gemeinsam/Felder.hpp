#pragma once

// The behaviour of the number input field (qml/ZahlFeld.qml), kept out of QML
// so it can be tested without a window: the field edits its own copy of the
// stored value's text and hands it to a commit function on Return and when it
// loses focus; a rejected text makes the stored value reappear, without a
// message.

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace TovaroApp {

class ZahlFeldLogik : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The stored value as text, formatted by the caller (for instance with
    // Format::laenge).
    Q_PROPERTY(QString text READ text WRITE setzeText NOTIFY textGeaendert)
    // The text being edited; the view binds its text field to it.
    Q_PROPERTY(QString eingabe READ eingabe WRITE setzeEingabe NOTIFY eingabeGeaendert)
    // Whether the field has keyboard focus; losing it commits.
    Q_PROPERTY(bool fokus READ fokus WRITE setzeFokus NOTIFY fokusGeaendert)
    // The commit function from QML: takes the typed text, applies it and answers
    // true, or answers false.
    Q_PROPERTY(QJSValue uebernehmen READ uebernehmen WRITE setzeUebernehmen NOTIFY uebernehmenGeaendert)

  public:
    using Uebernehmen = std::function<bool(const QString&)>;

    explicit ZahlFeldLogik(QObject* eltern = nullptr);

    QString text() const { return text_; }
    QString eingabe() const { return eingabe_; }
    bool fokus() const { return fokus_; }
    QJSValue uebernehmen() const { return uebernehmenJs_; }

    // A change of the stored value shows only while the field has no focus, so
    // typing is never overwritten.
    void setzeText(const QString& text);
    void setzeEingabe(const QString& eingabe);
    void setzeFokus(bool fokus);
    void setzeUebernehmen(const QJSValue& funktion);
    // The commit function for C++ callers; takes precedence over the QML one.
    void setzeUebernehmen(Uebernehmen funktion);

    // Return: commit the typed text.
    Q_INVOKABLE void eingabetaste();

    // An action elsewhere is about to change what the field edits, and the field gives up its focus, which
    // then commits nothing of its own: `verwerfen` drops the typed text (the stored value shows again),
    // `abschliessen` commits it first, read as it was typed. Nothing without focus.
    Q_INVOKABLE void verwerfen();
    Q_INVOKABLE void abschliessen();

  signals:
    void textGeaendert();
    void eingabeGeaendert();
    void fokusGeaendert();
    void uebernehmenGeaendert();
    // The view takes the focus from its text field.
    void fokusAbgeben();

  private:
    void festschreiben();
    void loslassen();

    QString text_, eingabe_;
    bool fokus_ = false;
    // Set only while the field gives up its focus after `verwerfen` or `abschliessen`.
    bool ohneFestschreiben_ = false;
    QJSValue uebernehmenJs_;
    Uebernehmen uebernehmenCpp_;
};

} // namespace TovaroApp

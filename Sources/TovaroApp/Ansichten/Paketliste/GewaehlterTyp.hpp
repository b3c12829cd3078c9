#pragma once

// The selected package type as the package list shows it: follows the workspace's selection (an id) and the
// types model, and hands the editor the stored type. It announces only what changed, so an edit of the
// selected type changes `typ` but neither `vorhanden` nor the editor built on it, and a field being typed
// into keeps its focus, its cursor and its text while the edit echoes back. The name comes whole for the
// editor's name field, as long as a field can lay it out, read after every change of the project: its row
// shows a line of it, which an edit beyond that line leaves as it was.

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class TypenModell;

class GewaehlterTyp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TovaroApp::TypenModell* typen READ typen WRITE setzeTypen NOTIFY typenGeaendert)
    // The selected id; "" for none.
    Q_PROPERTY(QString typId READ typId WRITE setzeTypId NOTIFY typIdGeaendert)
    // Whether a type with that id is in the list.
    Q_PROPERTY(bool vorhanden READ vorhanden NOTIFY vorhandenGeaendert)
    // Its row (the first with that id), -1 when none.
    Q_PROPERTY(int zeile READ zeile NOTIFY zeileGeaendert)
    // The stored type as a `pakettyp`; undefined when none.
    Q_PROPERTY(QVariant typ READ typ NOTIFY typGeaendert)
    // Its stored name as the name field edits it: whole when a field can lay it out, else as a line shows it
    // and `nameGanz` false (Zeilentext::imFeld); "" when none.
    Q_PROPERTY(QString name READ name NOTIFY nameGeaendert)
    Q_PROPERTY(bool nameGanz READ nameGanz NOTIFY nameGeaendert)

  public:
    explicit GewaehlterTyp(QObject* eltern = nullptr);

    TypenModell* typen() const;
    void setzeTypen(TypenModell* typen);
    QString typId() const { return typId_; }
    void setzeTypId(const QString& id);
    bool vorhanden() const { return zeile_ >= 0; }
    int zeile() const { return zeile_; }
    QVariant typ() const { return typ_; }
    QString name() const { return name_.text; }
    bool nameGanz() const { return name_.ganz; }

  signals:
    void typenGeaendert();
    void typIdGeaendert();
    void vorhandenGeaendert();
    void zeileGeaendert();
    void typGeaendert();
    void nameGeaendert();

  private:
    // Reads the row and the type afresh and announces what differs: first whether there is one (views built
    // on a type go before they could read a missing one), then the row, the type and its name.
    void aktualisieren();

    QPointer<TypenModell> typen_;
    QString typId_;
    int zeile_ = -1;
    QVariant typ_;
    Zeilentext::Feldtext name_;
};

} // namespace TovaroApp

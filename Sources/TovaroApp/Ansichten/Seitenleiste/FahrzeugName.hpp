#pragma once

// The stored name of one vehicle as the vehicle editor's name field edits it: whole when a field can lay it
// out, else as a line shows it (Zeilentext::imFeld). Read once per change of the project, and announced only
// when it reads differently, so the field being typed into keeps its cursor while the edit echoes back.
//
//     FahrzeugName { id: gespeichert; stand: felder.stand; fahrzeugId: felder.fahrzeug.id }
//     Namensfeld { quelle: gespeichert; aendern: text => …; ... }

#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class FahrzeugName : public TovaroApp::StandLeser {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fahrzeugId READ fahrzeugId WRITE setzeFahrzeugId NOTIFY fahrzeugIdGeaendert)
    // "" when no vehicle has that id.
    Q_PROPERTY(QString name READ name NOTIFY geaendert)
    Q_PROPERTY(bool nameGanz READ nameGanz NOTIFY geaendert)

  public:
    using StandLeser::StandLeser;

    QString fahrzeugId() const { return fahrzeugId_; }
    void setzeFahrzeugId(const QString& id);
    QString name() const { return name_.text; }
    bool nameGanz() const { return name_.ganz; }

  signals:
    void fahrzeugIdGeaendert();

  protected:
    void aktualisieren() override;
    void verbinde(Arbeitsstand& stand) override;

  private:
    QString fahrzeugId_;
    Zeilentext::Feldtext name_;
};

} // namespace TovaroApp

#pragma once

// The base of the views' reading objects: it holds the workspace the QML hands it, connects to the
// workspace's signals the object reads and rebuilds its figures whenever one of them comes (by default a
// derived figure, or one of the fields the sidebar's texts read directly), so the QML reads finished figures
// instead of composing them in its bindings. A new workspace disconnects the old one and rebuilds at once.

// Complete here: the meta-object of the `stand` property needs the type.
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class StandLeser : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TovaroApp::Arbeitsstand* stand READ stand WRITE setzeStand NOTIFY standGeaendert)

  public:
    using QObject::QObject;

    Arbeitsstand* stand() const { return stand_; }
    void setzeStand(Arbeitsstand* stand);

  signals:
    void standGeaendert();
    // The figures changed; announced only when one of them reads differently.
    void geaendert();

  protected:
    // Rebuilds the figures from `stand()` (null: none) and emits `geaendert` when they differ.
    virtual void aktualisieren() = 0;
    // Connects the workspace's signals the object reads; by default every one the sidebar's texts read, to
    // `aktualisieren`.
    virtual void verbinde(Arbeitsstand& stand);

  private:
    QPointer<Arbeitsstand> stand_;
};

} // namespace TovaroApp

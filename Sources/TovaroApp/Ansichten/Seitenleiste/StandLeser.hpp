#pragma once

// The base of the sidebar's text objects: it holds the workspace the QML hands it and rebuilds its texts
// whenever the workspace changes something they read (a derived figure, or one of the fields they read
// directly), so the QML reads finished texts instead of composing them in its bindings.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class Arbeitsstand;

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
    // The texts changed; announced only when one of them reads differently.
    void geaendert();

  protected:
    // Rebuilds the texts from `stand()` (null: none) and emits `geaendert` when they differ.
    virtual void aktualisieren() = 0;

  private:
    QPointer<Arbeitsstand> stand_;
};

} // namespace TovaroApp

#pragma once

// The base of the sidebar's text objects: it holds the workspace the QML hands it and rebuilds its texts
// whenever the workspace announces a change, so the QML reads finished texts instead of computing them in
// its bindings.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class Arbeitsstand;

class StandLeser : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* stand READ stand WRITE setzeStand NOTIFY standGeaendert)

  public:
    using QObject::QObject;

    QObject* stand() const;
    void setzeStand(QObject* stand);

  signals:
    void standGeaendert();
    // The texts changed; announced only when one of them reads differently.
    void geaendert();

  protected:
    // Rebuilds the texts from `arbeitsstand()` (null: none) and emits `geaendert` when they differ.
    virtual void aktualisieren() = 0;
    Arbeitsstand* arbeitsstand() const { return stand_; }

  private:
    QPointer<Arbeitsstand> stand_;
};

} // namespace TovaroApp

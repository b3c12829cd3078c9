#pragma once

// The QML singleton `Kern`: the core's pure functions the views and editors call on records, without any
// workspace state. Records are the QML value types of Werte/.
//
//     const t = Kern.neuerPakettyp()            // a new type with a fresh id, to fill and hand to
//     typHinzufuegen const a = Kern.neueAchsen("sattelzug")    // axle data of a kind (Achsen.init(art:))
//     const moved = Kern.bewegt(stand.aktuelleLadung, i, 0, 0, -50, false)

#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class KernQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Kern)
    QML_SINGLETON
    // The built-in pallets (Palettenvorlagen.alle), as `palettendefinition` values; the first stands in for a
    // project without a pallet.
    Q_PROPERTY(QVariantList palettenvorlagen READ palettenvorlagen CONSTANT)

  public:
    explicit KernQml(QObject* eltern = nullptr) : QObject(eltern) {}

    static QVariantList palettenvorlagen();
    // A fresh random id as canonical text.
    Q_INVOKABLE static QString neueId();
    // A package type with a fresh id and the core's defaults (no size, count 0, no turning, stop 1).
    Q_INVOKABLE static TovaroApp::PakettypWert neuerPakettyp();
    // Axle data of the kind "motorwagen" or "sattelzug" with every position, length and empty load 0, one
    // rear and three trailer axles and no limit; undefined for another text.
    Q_INVOKABLE static QVariant neueAchsen(const QString& art);
    // Nachbessern.bewegt: see LadungWert::bewegt.
    Q_INVOKABLE static TovaroApp::LadungWert bewegt(const TovaroApp::LadungWert& ladung, qint64 index,
                                                    qint64 dx, qint64 dy, qint64 dz, bool drehen);
    // The pallet area as a load space (Palette.alsLaderaum); undefined when the pallet does not read.
    Q_INVOKABLE static QVariant alsLaderaum(const TovaroApp::PaletteWert& palette);
    // The piece's own size inside a placement box (Pakettyp.echteMasse): a `quader` at the box's corner;
    // undefined when the type or the allowance does not read or lies beyond the model's bounds.
    Q_INVOKABLE static QVariant echteMasse(const TovaroApp::PakettypWert& typ,
                                           const TovaroApp::QuaderWert& box, qint64 zugabe);
};

} // namespace TovaroApp

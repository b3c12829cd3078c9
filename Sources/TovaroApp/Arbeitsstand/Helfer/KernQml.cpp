/*
 * Carries calls from QML to the core and hands the answers back as value records. Input whose
 * conversion can fail ends in an invalid QVariant, which QML reads as undefined. No state is kept
 * here, so calls need no order.
 */
#include "TovaroApp/Arbeitsstand/Helfer/KernQml.hpp"

namespace TovaroApp {

QVariantList KernQml::palettenvorlagen() {
    QVariantList liste;
    for (const auto& p : TovaroKern::Palettenvorlagen::alle())
        liste.append(QVariant::fromValue(PaletteWert::aus(p)));
    return liste;
}

QString KernQml::neueId() {
    return QString::fromStdString(TovaroKern::UUID::zufaellig().text());
}

PakettypWert KernQml::neuerPakettyp() {
    TovaroKern::Pakettyp t;
    t.id = TovaroKern::UUID::zufaellig();
    return PakettypWert::aus(t);
}

QVariant KernQml::neueAchsen(const QString& art) {
    const auto a = TovaroKern::ausName<TovaroKern::Achsen::Art>(art.toStdString());
    return a ? QVariant::fromValue(AchsenWert::aus(TovaroKern::Achsen(*a))) : QVariant();
}

LadungWert KernQml::bewegt(const LadungWert& ladung, qint64 index, qint64 dx, qint64 dy, qint64 dz,
                           bool drehen) {
    return ladung.bewegt(index, dx, dy, dz, drehen);
}

QVariant KernQml::alsLaderaum(const PaletteWert& palette) {
    const auto p = palette.kern();
    return p ? QVariant::fromValue(FahrzeugWert::aus(p->alsLaderaum())) : QVariant();
}

QVariant KernQml::echteMasse(const PakettypWert& typ, const QuaderWert& box, qint64 zugabe) {
    // Within the model's bounds the sums of lengths and allowance cannot overflow.
    const auto t = typ.kern();
    // The probe project holds just this type and allowance, so the bounds check below judges these
    // two and nothing from the workspace. It has to pass before the core adds the allowance to
    // lengths.
    TovaroKern::Projekt probe;
    if (t)
        probe.typen = {*t};
    probe.regeln.zugabe = zugabe;
    if (!t || !Werte::speicherbar(probe))
        return {};
    const auto m = t->echteMasse(box.kern(), zugabe);
    // Only the size comes from the core; the corner stays that of the box.
    return QVariant::fromValue(QuaderWert{box.x, box.y, box.z, m.dx, m.dy, m.dz});
}

} // namespace TovaroApp

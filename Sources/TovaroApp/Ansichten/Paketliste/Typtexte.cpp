/*
 * Joins figures from Format or QString::number with fixed separators; only the pieces that contain
 * words go through translate.
 */
#include "TovaroApp/Ansichten/Paketliste/Typtexte.hpp"

#include <QCoreApplication>

namespace TovaroApp::Typtexte {

QString masseUndGewicht(const TovaroKern::Pakettyp& typ, Masseinheit einheit) {
    // Format::masse takes a box, so the type's size is placed at the origin and the three zeros
    // are its position.
    return Format::masse(TovaroKern::Quader{0, 0, 0, typ.laenge, typ.breite, typ.hoehe}, einheit) +
           QStringLiteral(" · ") + Format::kg(typ.gewicht);
}

QString anzahl(std::int64_t anzahl) {
    return QStringLiteral("× ") + QString::number(anzahl);
}

QString kopf(std::size_t typen, std::int64_t stueck) {
    return QString::number(typen) + QStringLiteral(" · ") + QString::number(stueck);
}

QString kopfVorgelesen(std::size_t typen, std::int64_t stueck) {
    // The counts are filled in after the lookup, because translate needs the constant source text
    // as its key.
    return QCoreApplication::translate("Paketliste", "%1 Typen").arg(typen) + QStringLiteral(", ") +
           QCoreApplication::translate("Paketliste", "%1 Stück").arg(stueck);
}

QString summe(double kubikmeter, double kilogramm) {
    // QString::number ignores the locale: always a point.
    return QString::number(kubikmeter, 'f', 1) + QStringLiteral(" m³ · ") + Format::kg(kilogramm);
}

QString abladestelle(std::int64_t stelle) {
    return QCoreApplication::translate("Paketliste", "Abladestelle %1").arg(stelle);
}

} // namespace TovaroApp::Typtexte

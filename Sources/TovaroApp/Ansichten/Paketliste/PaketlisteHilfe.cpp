/*
 * A stateless bridge from QML to Typtexte and Paketeingabe: each call converts plain QML values to
 * the types those take and wraps the answer again. Optional results pass through the alsVariant
 * overloads, where an empty one becomes an invalid QVariant. Nothing is kept between calls, so
 * they may come in any order.
 */
#include "TovaroApp/Ansichten/Paketliste/PaketlisteHilfe.hpp"

#include "TovaroApp/Ansichten/Paketliste/Paketeingabe.hpp"
#include "TovaroApp/Ansichten/Paketliste/Typtexte.hpp"

#include <algorithm>

namespace TovaroApp {

namespace {

// The workspace's unit texts are always valid; anything else reads as cm, as the settings do.
Masseinheit einheitAus(const QString& text) {
    return einheitAusText(text).value_or(Masseinheit::cm);
}

// The cast matters because std::int64_t can be `long` while qint64 is `long long`, and QVariant's
// constructors are ambiguous for a plain `long`.
QVariant alsVariant(const std::optional<std::int64_t>& wert) {
    return wert ? QVariant(qint64(*wert)) : QVariant();
}
QVariant alsVariant(const std::optional<double>& wert) {
    return wert ? QVariant(*wert) : QVariant();
}

} // namespace

PaketlisteHilfe::PaketlisteHilfe(QObject* eltern) : QObject(eltern) {}

QString PaketlisteHilfe::masseUndGewicht(qint64 laenge, qint64 breite, qint64 hoehe, double gewicht,
                                         const QString& einheit) {
    // Only the four fields that the text needs are set.
    TovaroKern::Pakettyp typ;
    typ.laenge = laenge;
    typ.breite = breite;
    typ.hoehe = hoehe;
    typ.gewicht = gewicht;
    return Typtexte::masseUndGewicht(typ, einheitAus(einheit));
}

QString PaketlisteHilfe::anzahlText(qint64 anzahl) {
    return Typtexte::anzahl(anzahl);
}

QString PaketlisteHilfe::kopf(int typen, qint64 stueck) {
    // Raised to 0 before the cast, since -1 as a std::size_t would show as a huge count.
    return Typtexte::kopf(static_cast<std::size_t>(std::max(typen, 0)), stueck);
}

QString PaketlisteHilfe::kopfVorgelesen(int typen, qint64 stueck) {
    return Typtexte::kopfVorgelesen(static_cast<std::size_t>(std::max(typen, 0)), stueck);
}

QString PaketlisteHilfe::summe(double kubikmeter, double kilogramm) {
    return Typtexte::summe(kubikmeter, kilogramm);
}

QString PaketlisteHilfe::abladestelle(qint64 stelle) {
    return Typtexte::abladestelle(stelle);
}

QVariant PaketlisteHilfe::laenge(const QString& text, const QString& einheit) {
    return alsVariant(Paketeingabe::laenge(text, einheitAus(einheit)));
}

QVariant PaketlisteHilfe::gewicht(const QString& text) {
    return alsVariant(Paketeingabe::gewicht(text));
}

QVariant PaketlisteHilfe::anzahl(const QString& text) {
    return alsVariant(Paketeingabe::anzahl(text));
}

QVariant PaketlisteHilfe::auflast(const QString& text) {
    const auto wert = Paketeingabe::auflast(text);
    // The optional is nested: an empty outer one means refused, an empty inner one means no limit.
    if (!wert)
        return {};
    return *wert ? QVariant(**wert) : QVariant::fromValue(nullptr);
}

} // namespace TovaroApp

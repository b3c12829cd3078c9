/*
 * Builds the values QML reads from the core's results. Records are wrapped by copy, lists become
 * QVariantLists, and something absent becomes an invalid QVariant. Moving a placement returns a
 * new load and leaves the original as it was.
 */
#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QVariantMap>

#include <map>

namespace TovaroApp {

QVariant LadungWert::platzierung(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= wert.platzierungen.size())
        return {};
    return QVariant::fromValue(PlatzierungWert{wert.platzierungen[static_cast<std::size_t>(index)]});
}

QVariantList LadungWert::stueckJeTyp() const {
    // The ordered map gives the ascending type order: pieces of types 2, 0, 2 yield one of type 0,
    // then two of type 2.
    std::map<std::int64_t, qint64> anzahl;
    for (const auto& p : wert.platzierungen)
        ++anzahl[p.stueck.typ];
    QVariantList liste;
    for (const auto& [typ, n] : anzahl)
        liste.append(QVariantMap{{QStringLiteral("typ"), qint64(typ)}, {QStringLiteral("anzahl"), n}});
    return liste;
}

LadungWert LadungWert::bewegt(qint64 index, qint64 dx, qint64 dy, qint64 dz, bool drehen) const {
    // Positions stay within the model's bounds, so a step within them cannot overflow; a larger one moves
    // nothing.
    constexpr auto grenze = TovaroKern::Grenzen::maxLaenge;
    // One step beyond the bound on any axis returns the load unchanged, and the turn is dropped
    // with it.
    for (const qint64 d : {dx, dy, dz})
        if (d < -grenze || d > grenze)
            return *this;
    return {TovaroKern::Nachbessern::bewegt(wert, index, dx, dy, dz, drehen)};
}

QString GepacktePaletteWert::bezeichnung() const {
    return Zeilentext::alsZeile(wert.bezeichnung);
}

QVariant KennzahlenWert::schwerpunkt() const {
    return wert.schwerpunkt ? QVariant::fromValue(SchwerpunktWert{*wert.schwerpunkt}) : QVariant();
}

QString SchrankeWert::name() const {
    return Format::schranke(wert);
}

QVariantList AnzeigeWert::kennzahlen() const {
    QVariantList liste;
    for (const auto& k : kennzahlenWerte)
        liste.append(QVariant::fromValue(KennzahlenWert{k}));
    return liste;
}

TestumgebungWert TestumgebungWert::aus(const Testumgebung& test) {
    // The order must follow the member declarations: three of the four are strings, so swapping
    // them would still compile.
    return {test.aktiv, test.vorfuehrung.value_or(QString()), test.ordner.value_or(QString()),
            test.pdf.value_or(QString())};
}

} // namespace TovaroApp

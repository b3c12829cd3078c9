/*
 * Turns the state of a finished run into what the panel shows: its visibility, the state of its
 * analysis area and its lines. The functions keep no state and work on their arguments alone.
 */
#include "TovaroApp/Ansichten/Seitenleiste/WasFehltTexte.hpp"

#include "TovaroApp/Arbeitsstand/Indizes.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>

#include <map>

namespace TovaroApp::WasFehlt {

bool sichtbar(const Anzeige* anzeige, bool laeuft, bool vergleich, const TovaroKern::Ergebnis* gespeichert) {
    // The null checks must stand before the dereferences. With a bound of 3 and 4 stored loads the
    // last test holds; with 4 and 4 it does not.
    return anzeige && !anzeige->bewiesen && !laeuft && !vergleich && gespeichert &&
           anzeige->schranke.wert() < static_cast<std::int64_t>(gespeichert->ladungen.size());
}

Bereich bereich(bool lockerungLaeuft, const std::optional<std::vector<TovaroKern::Lockerung>>& lockerungen) {
    // A running analysis wins over a list that is already there.
    if (lockerungLaeuft)
        return Bereich::laeuft;
    if (!lockerungen)
        return Bereich::knopf;
    return lockerungen->empty() ? Bereich::keine : Bereich::liste;
}

QString letztesFahrzeug(const TovaroKern::Ergebnis& gespeichert,
                        const std::vector<TovaroKern::Pakettyp>& typen) {
    if (gespeichert.ladungen.empty())
        return {};
    // The map sorts by type index: pieces of types 2, 0, 2 give 0 → 1 and 2 → 2, so type 0 is
    // named first.
    std::map<std::int64_t, std::int64_t> anzahl;
    for (const auto& p : gespeichert.ladungen.back().platzierungen)
        ++anzahl[p.stueck.typ];
    QStringList teile;
    for (const auto& [typ, n] : anzahl)
        if (const auto* t = Indizes::an(typen, typ))
            teile.append(QString::number(n) + QStringLiteral(" × ") + Zeilentext::alsZeile(t->name));
    return QCoreApplication::translate("WasFehlt", "Im letzten Fahrzeug: ") +
           teile.join(QStringLiteral(", "));
}

QString text(const TovaroKern::Lockerung& l, const std::vector<TovaroKern::Pakettyp>& projektTypen) {
    using Art = TovaroKern::Lockerung::Art;
    const auto* t = l.typ ? Indizes::an(projektTypen, *l.typ) : nullptr;
    const QString name = t ? Zeilentext::alsZeile(t->name) : QString();
    const QString fahrzeuge = QString::number(l.fahrzeuge);
    switch (l.art) {
    case Art::stapelbar:
        // Both values go into one `arg` call, so a type name that itself contains "%2" is not
        // taken for a placeholder.
        return QCoreApplication::translate("WasFehlt", "„%1“ stapelbar → %2 Fahrzeuge").arg(name, fahrzeuge);
    case Art::drehen:
        return QCoreApplication::translate("WasFehlt", "„%1“ beliebig drehen → %2 Fahrzeuge")
            .arg(name, fahrzeuge);
    case Art::auflage:
        return QCoreApplication::translate("WasFehlt", "Mindestauflage 70 % → %1 Fahrzeuge").arg(fahrzeuge);
    }
    return {};
}

} // namespace TovaroApp::WasFehlt

#include "TovaroApp/Ansichten/Mitte/MitteLogik.hpp"

#include <algorithm>
#include <limits>

namespace TovaroApp {

namespace {

// Counts reach QML as int; a load never holds that many pieces, but a number is never wrapped.
int alsInt(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max()));
}

} // namespace

MitteLogik::MitteLogik(QObject* eltern) : QObject(eltern) {}

Arbeitsstand* MitteLogik::arbeitsstand() const {
    return qobject_cast<Arbeitsstand*>(stand_.data());
}

void MitteLogik::setzeStand(QObject* stand) {
    if (stand_ == stand)
        return;
    disconnect(verbindung_);
    stand_ = stand;
    if (auto* a = arbeitsstand())
        verbindung_ = connect(a, &Arbeitsstand::abgeleitetGeaendert, this, &MitteLogik::neuBerechnen);
    emit standGeaendert();
    neuBerechnen();
}

void MitteLogik::neuBerechnen() {
    Werte w;
    if (const auto* a = arbeitsstand()) {
        const auto* ergebnis = a->ergebnis();
        w.status = Mitte::status(*a);
        w.tabTitel = Mitte::tabTitel(*a);
        const auto& einfach = a->einfachErgebnis();
        w.vergleichBanner =
            Mitte::vergleichBanner(einfach ? static_cast<std::int64_t>(einfach->ladungen.size()) : 0);
        w.hinweisZeigen = !ergebnis && !a->laeuft();
        w.hinweis = Mitte::leerHinweis(a->projekt().typen.empty());
        w.testAbzeichen = Mitte::testAbzeichen(a->test());
        w.vergleichZeigen = a->projekt().ergebnis.has_value() && !a->laeuft();
        w.regler = Mitte::Regler::aus(*a);
        w.neuAbHierAn = w.regler.neuAbHierAn(a->vergleichEinfach(), a->laeuft());
    }
    if (w == werte_)
        return;
    werte_ = std::move(w);
    emit geaendert();
}

int MitteLogik::anzahl() const {
    return alsInt(werte_.regler.anzahl);
}

int MitteLogik::gezeigt() const {
    return alsInt(werte_.regler.gezeigt);
}

int MitteLogik::ende() const {
    return alsInt(werte_.regler.ende());
}

void MitteLogik::zurueck() {
    if (auto* a = arbeitsstand())
        Mitte::zurueck(*a);
}

void MitteLogik::vor() {
    if (auto* a = arbeitsstand())
        Mitte::vor(*a);
}

void MitteLogik::schieben(double wert) {
    if (auto* a = arbeitsstand())
        Mitte::schieben(*a, wert);
}

} // namespace TovaroApp

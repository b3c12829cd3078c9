#include "TovaroApp/Ansichten/Paketliste/Paketformular.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

namespace TovaroApp {

Paketformular::Paketformular(QObject* eltern) : QObject(eltern) {}

void Paketformular::setzeStand(Arbeitsstand* stand) {
    if (stand == stand_)
        return;
    stand_ = stand;
    emit standGeaendert();
}

void Paketformular::setze(QString& feld, const QString& text, Signal signal) {
    if (feld == text)
        return;
    feld = text;
    emit(this->*signal)();
}

void Paketformular::setzeFehler(const QString& text) {
    if (fehler_ == text)
        return;
    fehler_ = text;
    emit fehlerGeaendert();
}

void Paketformular::hinzufuegen() {
    if (!stand_)
        return;
    auto typ = Paketeingabe::neuerTyp(texte_, stand_->einheit(), stand_->projekt().typen.size());
    if (auto* meldung = std::get_if<QString>(&typ)) {
        setzeFehler(*meldung);
        return;
    }
    const auto& neu = std::get<TovaroKern::Pakettyp>(typ);
    stand_->typHinzufuegen(neu);
    // The workspace refuses a type that would put too many pieces into the project and says so itself; the
    // form then keeps what was typed, so nothing is lost.
    const auto& typen = stand_->projekt().typen;
    if (typen.empty() || typen.back().id != neu.id)
        return;
    stand_->setzeGewaehlterTyp(neu.id);
    setzeFehler({});
    setzeName({});
    setzeLaenge({});
    setzeBreite({});
    setzeHoehe({});
    setzeGewicht({});
    setzeAnzahl(QStringLiteral("1"));
    emit hinzugefuegt();
}

} // namespace TovaroApp

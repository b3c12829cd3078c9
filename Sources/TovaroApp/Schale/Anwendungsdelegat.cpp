#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Oberflaeche.hpp"
#include "TovaroApp/Schale/Aktualisierung.hpp"

namespace TovaroApp {

Anwendungsdelegat::Anwendungsdelegat(QObject* eltern) : QObject(eltern) {}

void Anwendungsdelegat::inhaltGezeigt(Arbeitsstand* stand) {
    if (!stand_)
        stand_ = stand;
}

bool Anwendungsdelegat::darfBeenden() {
    if (beendenGewaehrt_ || !stand_ || !stand_->geaendert() || stand_->test().aktiv)
        return beendenGewaehrt_ = true;
    return beendenGewaehrt_ = stand_->fragenUndSichern();
}

void Anwendungsdelegat::beenden() {
    if (darfBeenden())
        emit beendenGenehmigt();
}

void Anwendungsdelegat::dokumenteOeffnen(const QStringList& dateien) {
    if (dateien.isEmpty() || !stand_)
        return;
    if (stand_->fragenUndSichern())
        stand_->oeffnen(dateien.constFirst());
}

void Anwendungsdelegat::ladeplanExportieren() {
    if (stand_ && stand_->oberflaeche())
        stand_->oberflaeche()->ladeplanExportieren(*stand_, std::nullopt);
}

QString Anwendungsdelegat::aktualisierungsTitel() const {
    return Aktualisierung::menueText();
}

void Anwendungsdelegat::nachUpdatesSuchen() {
    const QString antwort = Aktualisierung::steuerung().nachUpdatesSuchen();
    if (stand_)
        stand_->setzeMeldung(antwort);
}

} // namespace TovaroApp

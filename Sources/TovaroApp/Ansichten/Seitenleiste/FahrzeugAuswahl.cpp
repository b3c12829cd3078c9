#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugAuswahl.hpp"

#include "TovaroApp/Ansichten/Seitenleiste/FahrzeugWahl.hpp"

#include <QVariantMap>

#include <algorithm>

namespace TovaroApp {

FahrzeugAuswahl::FahrzeugAuswahl(QObject* eltern) : QObject(eltern) {}

void FahrzeugAuswahl::setzeStand(Arbeitsstand* stand) {
    if (stand == stand_)
        return;
    if (stand_)
        disconnect(stand_, nullptr, this, nullptr);
    stand_ = stand;
    if (stand_) {
        connect(stand_, &Arbeitsstand::projektGeaendert, this, &FahrzeugAuswahl::geaendert);
        connect(stand_, &Arbeitsstand::gewaehltesFahrzeugGeaendert, this, &FahrzeugAuswahl::geaendert);
    }
    emit standGeaendert();
    emit geaendert();
}

int FahrzeugAuswahl::zeile() const {
    if (!stand_)
        return -1;
    const auto i = FahrzeugWahl::gezeigt(stand_->projekt().fahrzeuge, stand_->gewaehltesFahrzeug());
    return i ? static_cast<int>(*i) : -1;
}

int FahrzeugAuswahl::gewaehlteZeile() const {
    if (!stand_ || !stand_->gewaehltesFahrzeug())
        return -1;
    const auto& fahrzeuge = stand_->projekt().fahrzeuge;
    const auto it = std::find_if(fahrzeuge.begin(), fahrzeuge.end(),
                                 [&](const auto& f) { return f.id == *stand_->gewaehltesFahrzeug(); });
    return it == fahrzeuge.end() ? -1 : static_cast<int>(it - fahrzeuge.begin());
}

QVariant FahrzeugAuswahl::fahrzeug() const {
    const int i = zeile();
    if (i < 0)
        return {};
    return QVariant::fromValue(FahrzeugWert::aus(stand_->projekt().fahrzeuge[static_cast<std::size_t>(i)]));
}

bool FahrzeugAuswahl::wahlSichtbar() const {
    return stand_ && FahrzeugWahl::wahlSichtbar(stand_->projekt().fahrzeuge);
}

bool FahrzeugAuswahl::entfernenSichtbar() const {
    return stand_ &&
           FahrzeugWahl::entfernenSichtbar(stand_->projekt().fahrzeuge, stand_->gewaehltesFahrzeug());
}

QVariantList FahrzeugAuswahl::vorlagenMenue() const {
    QVariantList menue;
    if (!stand_)
        return menue;
    const auto& vorlagen = stand_->fahrzeugvorlagen();
    for (const auto& abschnitt : FahrzeugWahl::abschnitte(vorlagen)) {
        menue.append(QVariantMap{{"titel", abschnitt.titel}});
        for (const std::size_t i : abschnitt.vorlagen)
            menue.append(QVariantMap{{"text", FahrzeugWahl::eintrag(vorlagen[i])},
                                     {"vorlage", QVariant::fromValue(FahrzeugvorlageWert{vorlagen[i]})}});
    }
    return menue;
}

} // namespace TovaroApp

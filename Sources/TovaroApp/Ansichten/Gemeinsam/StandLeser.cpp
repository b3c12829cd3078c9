#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

namespace TovaroApp {

void StandLeser::setzeStand(Arbeitsstand* stand) {
    if (stand == stand_)
        return;
    if (stand_)
        disconnect(stand_, nullptr, this, nullptr);
    stand_ = stand;
    if (stand_)
        verbinde(*stand_);
    emit standGeaendert();
    aktualisieren();
}

void StandLeser::verbinde(Arbeitsstand& stand) {
    // The derived figures are announced only when they change; the texts also read fields that feed no
    // figure, or feed them without changing them (the comparison switch without a naive plan).
    using A = Arbeitsstand;
    for (const auto signal :
         {&A::abgeleitetGeaendert, &A::projektGeaendert, &A::anzeigeGeaendert, &A::zwischenGeaendert,
          &A::laeuftGeaendert, &A::gewaehlteKisteGeaendert, &A::einheitGeaendert,
          &A::vergleichEinfachGeaendert, &A::einfachErgebnisGeaendert, &A::lockerungenGeaendert,
          &A::lockerungLaeuftGeaendert})
        connect(&stand, signal, this, &StandLeser::aktualisieren);
}

} // namespace TovaroApp

#include "TovaroKern/Suche/Auftragsbau.hpp"

#include <utility>

namespace TovaroKern {

namespace {
// Two runs: enough for a nested request to escape a poor start, few enough to stay a small part of the call
// that makes it.
constexpr std::int64_t verschachtelteLaeufe = 2;
} // namespace

Auftragsbau::Auftragsbau(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge, Regeln regeln) {
    auftrag_.typen = std::move(typen);
    auftrag_.fahrzeuge = std::move(fahrzeuge);
    auftrag_.regeln = regeln;
}

Auftragsbau::Auftragsbau(Planungsauftrag auftrag) : auftrag_(std::move(auftrag)) {}

Auftragsbau& Auftragsbau::typen(std::vector<Pakettyp> typen) {
    auftrag_.typen = std::move(typen);
    return *this;
}

Auftragsbau& Auftragsbau::iterationen(std::optional<std::int64_t> iterationen) {
    auftrag_.iterationen = iterationen;
    return *this;
}

Auftragsbau& Auftragsbau::laeufe(std::int64_t laeufe) {
    auftrag_.laeufe = laeufe;
    return *this;
}

Auftragsbau& Auftragsbau::seed(std::uint64_t seed) {
    auftrag_.seed = seed;
    return *this;
}

Auftragsbau& Auftragsbau::maxFahrzeuge(std::int64_t maxFahrzeuge) {
    auftrag_.maxFahrzeuge = maxFahrzeuge;
    return *this;
}

Auftragsbau& Auftragsbau::ohnePalette() {
    auftrag_.palette.reset();
    return *this;
}

Auftragsbau& Auftragsbau::verschachtelt(std::int64_t iterationen, std::uint64_t seed) {
    return this->iterationen(iterationen).laeufe(verschachtelteLaeufe).seed(seed);
}

} // namespace TovaroKern

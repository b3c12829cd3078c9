/*
 * Loads a table of legal weight values, derives a vehicle's axle and total limits from it, and
 * computes the heavy-vehicle fee. uebernehmen picks keys from the vehicle's kind, axle count and
 * spacing and fetches them through geprueft, for axle groups by way of achsgruppe. An unusable
 * value travels through this chain as none and never turns into a number. The fee functions work
 * from the LSVA settings alone.
 */
#include "TovaroKern/Daten/Rechtsprofil.hpp"

#include "TovaroKern/Daten/Json.hpp"

namespace TovaroKern {

namespace {

// The spacing assumed where axle data carry none: a tandem then counts in the 1.3-to-1.8 m class, a triple in
// the 1.3-to-1.4 m class.
constexpr std::int64_t standardAbstand = 1310;

// wert may be missing, so an entry can be listed before its number is known.
Rechtsprofil::Wert leseWert(const Json::Leser& l) {
    Rechtsprofil::Wert w;
    w.schluessel = l.pflicht("schluessel", Json::text);
    w.titel = l.pflicht("titel", Json::text);
    w.wert = l.optional("wert", Json::Zahl{});
    w.einheit = l.pflicht("einheit", Json::text);
    w.quelle = l.pflicht("quelle", Json::text);
    w.url = l.optional("url", Json::text);
    w.gelesen = l.optional("gelesen", Json::text);
    w.status = l.pflicht("status", Json::fall<Rechtsprofil::Status>);
    return w;
}

} // namespace

Rechtsprofil Rechtsprofil::lesen(std::string_view daten) {
    const Json::Wert wurzel = Json::lies(daten);
    const Json::Leser l(wurzel);
    Rechtsprofil p;
    p.version = l.pflicht("version", Json::Ganzzahl{});
    p.land = l.pflicht("land", Json::text);
    p.stand = l.pflicht("stand", Json::text);
    p.hinweis = l.pflicht("hinweis", Json::text);
    p.werte = l.pflicht("werte", Json::listeVon(leseWert));
    return p;
}

// The pointer leads into werte and becomes invalid once that list is changed or the profile is
// gone.
const Rechtsprofil::Wert* Rechtsprofil::wert(std::string_view schluessel) const {
    for (const auto& w : werte)
        if (w.schluessel == schluessel)
            return &w;
    return nullptr;
}

std::optional<double> Rechtsprofil::geprueft(std::string_view schluessel) const {
    const Wert* w = wert(schluessel);
    return w ? w->geprueft() : std::nullopt;
}

std::optional<double> Rechtsprofil::achsgruppe(std::int64_t achsen, std::int64_t abstand, bool anhaenger,
                                               bool angetrieben, bool luftfederung) const {
    // Tandem classes end below 1.3 m and 1.8 m; triple classes end at 1.3 m and 1.4 m inclusive.
    if (achsen <= 1)
        return geprueft(angetrieben ? "achse.einzel_angetrieben" : "achse.einzel");
    // With the assumed 1310 mm, the first two tests fail and 1310 < 1800 holds. The higher-class
    // air suspension key needs a driven group as well; air suspension alone keeps the ordinary
    // key.
    if (achsen == 2) {
        if (abstand < 1000)
            return geprueft(anhaenger ? "achse.doppel_unter_1m_anhaenger" : "achse.doppel_unter_1m_motor");
        if (abstand < 1300)
            return geprueft("achse.doppel_1_bis_1_3");
        if (abstand < 1800)
            return geprueft(angetrieben && luftfederung ? "achse.doppel_1_3_bis_1_8_luft"
                                                        : "achse.doppel_1_3_bis_1_8");
        if (anhaenger)
            return geprueft("achse.doppel_anhaenger_ab_1_8");
        // A motor vehicle's tandem 1.8 m or more apart has no key here, so the caller gets no
        // limit.
        return std::nullopt;
    }
    // Reached with three axles or more; larger groups are looked up as triples.
    if (abstand <= 1300)
        return geprueft("achse.dreifach_bis_1_3");
    if (abstand <= 1400)
        return geprueft("achse.dreifach_1_3_bis_1_4");
    return geprueft("achse.dreifach_ueber_1_4");
}

// Works on a copy and replaces only the legal side of each limit; the technical ones stay as they
// were.
Achsen Rechtsprofil::uebernehmen(const Achsen& achsen, bool kombinierterVerkehr) const {
    Achsen a = achsen;
    const std::int64_t abstand = achsen.achsabstand.value_or(standardAbstand);
    const bool luft = achsen.luftfederung.value_or(false);
    a.grenzeVorne.gesetzlich = geprueft("achse.einzel");
    if (achsen.art == Achsen::Art::motorwagen) {
        // Anything below two rear axles counts as one. Adding the front axle gives the total
        // class: r = 1 takes the two-axle key, r = 2 a three-axle key, anything higher the
        // four-axle key.
        const std::int64_t r = achsen.achsenHinten >= 2 ? achsen.achsenHinten : 1;
        a.grenzeHinten.gesetzlich = achsgruppe(r, abstand, false, true, luft);
        a.grenzeGesamt.gesetzlich =
            geprueft(r == 1   ? "gesamt.zwei_achsen"
                     : r == 2 ? (luft ? "gesamt.drei_achsen_luft" : "gesamt.drei_achsen")
                              : "gesamt.vier_achsen");
    } else {
        a.grenzeHinten.gesetzlich = geprueft("achse.einzel_angetrieben");
        a.grenzeAggregat.gesetzlich = achsgruppe(achsen.achsenAggregat, abstand, true, false, false);
        a.grenzeGesamt.gesetzlich =
            geprueft(kombinierterVerkehr ? "gesamt.kombinierter_verkehr"
                                         : "gesamt.mehr_als_4_achsen_sattel_anhaengerzug");
    }
    a.mindestAnteilLenkachse = geprueft("anteil.lenkachse");
    a.mindestAnteilAntrieb = geprueft("anteil.antrieb");
    a.toleranzAchslast = geprueft("toleranz.achslast");
    return a;
}

// The range is tested before the cast to an unsigned index, where a category of 0 would wrap
// around. Category 3 with the default list reads entry 2, which is 2.39.
double LSVA::tarif() const {
    if (kategorie < 1 || kategorie > static_cast<std::int64_t>(tarife.size()))
        return 0;
    return tarife[static_cast<std::size_t>(kategorie - 1)];
}

// Example: 100 km at 20000 kg capped to 18000 kg is 1800 tonne-kilometres; at 2.39 Rappen that
// makes 4302 Rappen, or 43.02 francs.
double LSVA::abgabe(double massgebendesGewicht, double hoechstens) const {
    // On a tie the vehicle's own weight counts; the order of operations is fixed so results match to the bit.
    const double m = hoechstens < massgebendesGewicht ? hoechstens : massgebendesGewicht;
    return kilometer * m / 1000 * tarif() / 100;
}

} // namespace TovaroKern

/*
 * Turns the template data file into plain records in one pass, then shapes copies of vehicles from
 * single records; these own their texts, so the parsed JSON can go once reading ends.
 */
#include "TovaroKern/Daten/Fahrzeugvorlage.hpp"

#include "TovaroKern/Daten/Json.hpp"

namespace TovaroKern {

namespace {

// A required member that is missing or null throws with its place, e.g. "vorlagen[2].laenge:
// fehlt", so one bad entry rejects the whole file.
Fahrzeugvorlage leseVorlage(const Json::Leser& l) {
    Fahrzeugvorlage v;
    v.region = l.pflicht("region", Json::text);
    v.name = l.pflicht("name", Json::text);
    v.art = l.pflicht("art", Json::text);
    v.laenge = l.pflicht("laenge", Json::groesse);
    v.breite = l.pflicht("breite", Json::groesse);
    v.hoehe = l.pflicht("hoehe", Json::groesse);
    v.nutzlast = l.optional("nutzlast", Json::gewicht);
    v.tuerBreite = l.optional("tuerBreite", Json::groesse);
    v.tuerHoehe = l.optional("tuerHoehe", Json::groesse);
    v.achsenHinten = l.optional("achsenHinten", Json::Ganzzahl{});
    v.quelle = l.pflicht("quelle", Json::text);
    v.gelesen = l.optional("gelesen", Json::text);
    v.hinweis = l.optional("hinweis", Json::text);
    v.status = l.pflicht("status", Json::text);
    return v;
}

} // namespace

Fahrzeug Fahrzeugvorlage::anwenden(const Fahrzeug& f) const {
    Fahrzeug n = f;
    n.name = name;
    n.laenge = laenge;
    n.breite = breite;
    n.hoehe = hoehe;
    if (nutzlast)
        n.nutzlast = *nutzlast;
    // Unlike the payload, the door is copied even when empty; otherwise a 2400 mm door of the old
    // body would stay on the new one.
    n.tuerBreite = tuerBreite;
    n.tuerHoehe = tuerHoehe;
    n.zugang = Zugang::hinten;
    n.aufbau = art;
    n.quelle = quelle;
    n.hindernisse.clear();
    // Axle data fit the template when both are articulated or both are not; the body kind is compared
    // exactly.
    if (n.achsen && (n.achsen->art == Achsen::Art::sattelzug) != (art == "sattelzug"))
        n.achsen.reset();
    n.massgebendesGewicht.reset();
    return n;
}

Fahrzeugvorlagen Fahrzeugvorlagen::lesen(std::string_view daten) {
    const Json::Wert wurzel = Json::lies(daten);
    // The reader keeps a pointer to the parsed value, so that must be a named local that outlives
    // it.
    const Json::Leser l(wurzel);
    Fahrzeugvorlagen v;
    v.stand = l.pflicht("stand", Json::text);
    v.hinweis = l.pflicht("hinweis", Json::text);
    // An empty list is accepted, and entries with equal region and name are all kept.
    v.vorlagen = l.pflicht("vorlagen", Json::listeVon(leseVorlage));
    return v;
}

} // namespace TovaroKern

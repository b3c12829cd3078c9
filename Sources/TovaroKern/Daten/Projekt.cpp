/*
 * Converts a project between its structs and JSON bytes. Reader functions decode one JSON object
 * each and are passed to one another as decoders for nested objects and lists; writer functions
 * build the tree back up under the same keys. Projekt::lesen parses the bytes, runs leseProjekt
 * and then looks at the version, while Projekt::daten builds the tree, runs the same leseProjekt
 * over it as a check and serialises it last. A field added or renamed on one side therefore has to
 * change on the other, or saving fails or loses the value.
 */
#include "TovaroKern/Daten/Projekt.hpp"

#include "TovaroKern/Daten/Json.hpp"

namespace TovaroKern {

using Json::Leser;
using Json::Wert;

namespace {

// ---- reading ----

Quader leseQuader(const Leser& l) {
    // Coordinates and extents go through different decoders, so a size is held to the rules for
    // sizes while a coordinate is held to those for positions. Keep the two apart when adding
    // fields.
    Quader q;
    q.x = l.pflicht("x", Json::position);
    q.y = l.pflicht("y", Json::position);
    q.z = l.pflicht("z", Json::position);
    q.dx = l.pflicht("dx", Json::groesse);
    q.dy = l.pflicht("dy", Json::groesse);
    q.dz = l.pflicht("dz", Json::groesse);
    return q;
}

// The two numbers fill the struct by position, so the calls must stay in the order in which Stueck
// declares typ and nr. Both are integers, and a swap would compile and exchange them silently.
Stueck leseStueck(const Leser& l) {
    // Indices are checked against their lists by the application after reading.
    return {l.pflicht("typ", Json::Ganzzahl{}), l.pflicht("nr", Json::Ganzzahl{})};
}

// Joins a piece reference with the box it occupies. Each part is a nested object of its own, and
// the values again go in by position.
Platzierung lesePlatzierung(const Leser& l) {
    return {l.pflicht("stueck", leseStueck), l.pflicht("quader", leseQuader)};
}

// A type is refused unless it names everything but maxAuflast and farbe. Those two stay none when
// their key is missing, and typDaten later hands a missing maxAuflast on as none rather than as 0.
Pakettyp lesePakettyp(const Leser& l) {
    Pakettyp t;
    t.id = l.pflicht("id", Json::uuid);
    t.name = l.pflicht("name", Json::text);
    t.laenge = l.pflicht("laenge", Json::groesse);
    t.breite = l.pflicht("breite", Json::groesse);
    t.hoehe = l.pflicht("hoehe", Json::groesse);
    t.gewicht = l.pflicht("gewicht", Json::gewicht);
    // leseTypen adds these counts up and relies on this decoder to cap each one; a plain integer
    // decoder here would let that sum overflow.
    t.anzahl = l.pflicht("anzahl", Json::anzahl);
    t.drehung = l.pflicht("drehung", Json::fall<Drehung>);
    t.stapelbar = l.pflicht("stapelbar", Json::wahrheit);
    t.maxAuflast = l.optional("maxAuflast", Json::gewicht);
    t.nurBoden = l.pflicht("nurBoden", Json::wahrheit);
    t.abladestelle = l.pflicht("abladestelle", Json::Ganzzahl{});
    t.palettieren = l.pflicht("palettieren", Json::wahrheit);
    t.farbe = l.optional("farbe", Json::text);
    return t;
}

// A type list whose pieces the engine can expand into memory: at most Grenzen::maxStuecke pieces in all.
std::vector<Pakettyp> leseTypen(const Leser& l) {
    // The list is decoded whole before the pieces are counted, so a faulty field is reported ahead
    // of an excessive total. The project's typen and the result's ladeTypen both come through
    // here, each with a sum of its own.
    auto typen = l.liste(lesePakettyp);
    std::int64_t stuecke = 0;
    for (const auto& t : typen) {
        // A negative count adds nothing, so it cannot make room for a large one: 600 and -500
        // count as 600 pieces, not 100.
        stuecke += std::max<std::int64_t>(t.anzahl, 0); // each at most maxAnzahl: no overflow before the test
        if (stuecke > Grenzen::maxStuecke)
            l.grenzfehler("zusammen mehr als " + std::to_string(Grenzen::maxStuecke) + " Stück");
    }
    return typen;
}

// Either limit may be missing without the other, and an empty object is valid. The surrounding
// object is mandatory in leseAchsen, so "no limit" is expressed by {} and not by leaving the key
// out.
Achsen::Grenze leseGrenze(const Leser& l) {
    Achsen::Grenze g;
    g.technisch = l.optional("technisch", Json::gewicht);
    g.gesetzlich = l.optional("gesetzlich", Json::gewicht);
    return g;
}

// Positions and empty loads are mandatory whichever kind is read, because schreibeAchsen writes
// them for both. Making one depend on the kind would have to be done on both sides.
Achsen leseAchsen(const Leser& l) {
    // Achsen is constructed from its kind, so art is decoded before the other fields; the
    // assignments below then replace whatever the constructor set.
    Achsen a(l.pflicht("art", Json::fall<Achsen::Art>));
    a.vorderachse = l.pflicht("vorderachse", Json::position);
    a.hinterachse = l.pflicht("hinterachse", Json::position);
    a.koenigszapfen = l.pflicht("koenigszapfen", Json::position);
    a.aggregat = l.pflicht("aggregat", Json::position);
    a.radstand = l.pflicht("radstand", Json::position);
    a.sattelvormass = l.pflicht("sattelvormass", Json::position);
    a.leerVorne = l.pflicht("leerVorne", Json::gewicht);
    a.leerHinten = l.pflicht("leerHinten", Json::gewicht);
    a.leerZapfen = l.pflicht("leerZapfen", Json::gewicht);
    a.leerAggregat = l.pflicht("leerAggregat", Json::gewicht);
    // Axle counts are plain integers here. Rechtsprofil::uebernehmen copes with odd ones on its
    // own, treating fewer than two rear axles as one.
    a.achsenHinten = l.pflicht("achsenHinten", Json::Ganzzahl{});
    a.achsenAggregat = l.pflicht("achsenAggregat", Json::Ganzzahl{});
    a.grenzeVorne = l.pflicht("grenzeVorne", leseGrenze);
    a.grenzeHinten = l.pflicht("grenzeHinten", leseGrenze);
    a.grenzeAggregat = l.pflicht("grenzeAggregat", leseGrenze);
    a.grenzeSattellast = l.pflicht("grenzeSattellast", leseGrenze);
    a.grenzeGesamt = l.pflicht("grenzeGesamt", leseGrenze);
    // Rechtsprofil::uebernehmen clears these shares when the profile has no usable value, so a
    // saved project can lack them and must still open.
    a.mindestAnteilAntrieb = l.optional("mindestAnteilAntrieb", Json::Zahl{});
    a.mindestAnteilLenkachse = l.optional("mindestAnteilLenkachse", Json::Zahl{});
    // None is kept distinct from false, so a setting nobody stated is still unstated after saving
    // and loading.
    a.kombinierterVerkehr = l.optional("kombinierterVerkehr", Json::wahrheit);
    a.luftfederung = l.optional("luftfederung", Json::wahrheit);
    a.achsabstand = l.optional("achsabstand", Json::groesse);
    a.toleranzAchslast = l.optional("toleranzAchslast", Json::Zahl{});
    return a;
}

// The optional fields cover door size, axle data, availability, cost, fee weight and two texts.
// Whatever the load space needs to set itself up, apart from the door size, is mandatory.
Fahrzeug leseFahrzeug(const Leser& l) {
    Fahrzeug f;
    f.id = l.pflicht("id", Json::uuid);
    f.name = l.pflicht("name", Json::text);
    f.laenge = l.pflicht("laenge", Json::groesse);
    f.breite = l.pflicht("breite", Json::groesse);
    f.hoehe = l.pflicht("hoehe", Json::groesse);
    f.nutzlast = l.pflicht("nutzlast", Json::gewicht);
    f.tuerBreite = l.optional("tuerBreite", Json::groesse);
    f.tuerHoehe = l.optional("tuerHoehe", Json::groesse);
    f.zugang = l.pflicht("zugang", Json::fall<Zugang>);
    // The key must be present even for a vehicle without obstacles, which is written as an empty
    // list.
    f.hindernisse = l.pflicht("hindernisse", Json::listeVon(leseQuader));
    f.achsen = l.optional("achsen", leseAchsen);
    f.anzahlVerfuegbar = l.optional("anzahlVerfuegbar", Json::Ganzzahl{});
    f.kostenJeFahrt = l.optional("kostenJeFahrt", Json::Zahl{});
    f.massgebendesGewicht = l.optional("massgebendesGewicht", Json::gewicht);
    f.aufbau = l.optional("aufbau", Json::text);
    f.quelle = l.optional("quelle", Json::text);
    return f;
}

// All five rules are mandatory: a document lacking one is refused instead of being planned under a
// silently assumed default.
Regeln leseRegeln(const Leser& l) {
    Regeln r;
    r.mindestAuflage = l.pflicht("mindestAuflage", Json::Zahl{});
    r.abladestellenBeachten = l.pflicht("abladestellenBeachten", Json::wahrheit);
    r.ladbareReihenfolge = l.pflicht("ladbareReihenfolge", Json::wahrheit);
    r.zugabe = l.pflicht("zugabe", Json::groesse);
    r.verteilung = l.pflicht("verteilung", Json::fall<Verteilung>);
    return r;
}

// fahrzeug is decoded as a bare integer; nothing in this reader compares it with the number of
// vehicles.
Ladung leseLadung(const Leser& l) {
    Ladung d;
    d.fahrzeug = l.pflicht("fahrzeug", Json::Ganzzahl{});
    d.platzierungen = l.pflicht("platzierungen", Json::listeVon(lesePlatzierung));
    d.setzregel = l.optional("setzregel", Json::Ganzzahl{});
    return d;
}

// The reason is stored as a case name, and an unknown name makes the whole document fail rather
// than falling back to some other reason.
NichtLadbar leseNichtLadbar(const Leser& l) {
    return {l.pflicht("stueck", leseStueck), l.pflicht("grund", Json::fall<Grund>)};
}

// Serves both the project's own pallet and the one inside each packed pallet, so a change to these
// checks affects both places.
Palette lesePalette(const Leser& l) {
    Palette p;
    p.name = l.pflicht("name", Json::text);
    p.laenge = l.pflicht("laenge", Json::groesse);
    p.breite = l.pflicht("breite", Json::groesse);
    p.eigenhoehe = l.pflicht("eigenhoehe", Json::groesse);
    p.eigengewicht = l.pflicht("eigengewicht", Json::gewicht);
    p.maxHoehe = l.pflicht("maxHoehe", Json::groesse);
    p.maxGewicht = l.pflicht("maxGewicht", Json::gewicht);
    p.ueberstand = l.pflicht("ueberstand", Json::groesse);
    p.verbund = l.pflicht("verbund", Json::wahrheit);
    p.quelle = l.optional("quelle", Json::text);
    return p;
}

// The pallet is embedded with all its dimensions instead of referring to Projekt::palette. A
// stored result thus keeps the pallet it was packed on when the project's pallet is changed later.
GepacktePalette leseGepacktePalette(const Leser& l) {
    GepacktePalette g;
    g.palette = l.pflicht("palette", lesePalette);
    g.platzierungen = l.pflicht("platzierungen", Json::listeVon(lesePlatzierung));
    g.gewicht = l.pflicht("gewicht", Json::gewicht);
    g.hoehe = l.pflicht("hoehe", Json::groesse);
    g.ladeTyp = l.pflicht("ladeTyp", Json::Ganzzahl{});
    g.lageAnzahl = l.optional("lageAnzahl", Json::Ganzzahl{});
    g.lageSchranke = l.optional("lageSchranke", Json::Ganzzahl{});
    g.bezeichnung = l.pflicht("bezeichnung", Json::text);
    return g;
}

// ladeTypen and paletten are optional independently of each other; no check here demands that they
// occur together.
Ergebnis leseErgebnis(const Leser& l) {
    Ergebnis e;
    e.ladungen = l.pflicht("ladungen", Json::listeVon(leseLadung));
    e.nichtLadbar = l.pflicht("nichtLadbar", Json::listeVon(leseNichtLadbar));
    e.ladeTypen = l.optional("ladeTypen", leseTypen);
    e.paletten = l.optional("paletten", Json::listeVon(leseGepacktePalette));
    return e;
}

// The decoded list replaces the three default tariffs entirely and may have any length. kategorie
// is not matched against it here, since LSVA::tarif yields 0 for a category outside the list.
LSVA leseLSVA(const Leser& l) {
    LSVA s;
    s.kilometer = l.pflicht("kilometer", Json::Zahl{});
    s.kategorie = l.pflicht("kategorie", Json::Ganzzahl{});
    s.tarife = l.pflicht("tarife", Json::listeVon(Json::Zahl{}));
    return s;
}

// ---- writing ----

Wert schreibeQuader(const Quader& q) {
    return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"dx", q.dx}, {"dy", q.dy}, {"dz", q.dz}};
}

// The keys have to equal those in leseStueck, which demands both.
Wert schreibeStueck(const Stueck& s) {
    return {{"typ", s.typ}, {"nr", s.nr}};
}

Wert schreibePlatzierung(const Platzierung& p) {
    return {{"stueck", schreibeStueck(p.stueck)}, {"quader", schreibeQuader(p.quader)}};
}

// Mandatory fields stand in the literal, optional ones are added afterwards. A field that moves
// from one group to the other must also switch between pflicht and optional in lesePakettyp.
Wert schreibePakettyp(const Pakettyp& t) {
    Wert o = {{"id", Json::wert(t.id)},
              {"name", t.name},
              {"laenge", t.laenge},
              {"breite", t.breite},
              {"hoehe", t.hoehe},
              {"gewicht", t.gewicht},
              {"anzahl", t.anzahl},
              {"drehung", Json::wert(t.drehung)},
              {"stapelbar", t.stapelbar},
              {"nurBoden", t.nurBoden},
              {"abladestelle", t.abladestelle},
              {"palettieren", t.palettieren}};
    // setze leaves the key out for none, which is how lesePakettyp recognises a missing value.
    Json::setze(o, "maxAuflast", t.maxAuflast);
    Json::setze(o, "farbe", t.farbe);
    return o;
}

// Always returns an object, since leseAchsen refuses axle data in which one of the limits is
// absent.
Wert schreibeGrenze(const Achsen::Grenze& g) {
    Wert o = Wert::object(); // an empty object when neither limit is set
    Json::setze(o, "technisch", g.technisch);
    Json::setze(o, "gesetzlich", g.gesetzlich);
    return o;
}

Wert schreibeAchsen(const Achsen& a) {
    // All positions and empty loads are written for both kinds, also those the kind does not use.
    Wert o = {{"art", Json::wert(a.art)},
              {"vorderachse", a.vorderachse},
              {"hinterachse", a.hinterachse},
              {"koenigszapfen", a.koenigszapfen},
              {"aggregat", a.aggregat},
              {"radstand", a.radstand},
              {"sattelvormass", a.sattelvormass},
              {"leerVorne", a.leerVorne},
              {"leerHinten", a.leerHinten},
              {"leerZapfen", a.leerZapfen},
              {"leerAggregat", a.leerAggregat},
              {"achsenHinten", a.achsenHinten},
              {"achsenAggregat", a.achsenAggregat},
              {"grenzeVorne", schreibeGrenze(a.grenzeVorne)},
              {"grenzeHinten", schreibeGrenze(a.grenzeHinten)},
              {"grenzeAggregat", schreibeGrenze(a.grenzeAggregat)},
              {"grenzeSattellast", schreibeGrenze(a.grenzeSattellast)},
              {"grenzeGesamt", schreibeGrenze(a.grenzeGesamt)}};
    // Values that are none stay out, so shares cleared by a legal profile read back as none and
    // not as 0.
    Json::setze(o, "mindestAnteilAntrieb", a.mindestAnteilAntrieb);
    Json::setze(o, "mindestAnteilLenkachse", a.mindestAnteilLenkachse);
    Json::setze(o, "kombinierterVerkehr", a.kombinierterVerkehr);
    Json::setze(o, "luftfederung", a.luftfederung);
    Json::setze(o, "achsabstand", a.achsabstand);
    Json::setze(o, "toleranzAchslast", a.toleranzAchslast);
    return o;
}

Wert schreibeFahrzeug(const Fahrzeug& f) {
    Wert o = {{"id", Json::wert(f.id)},
              {"name", f.name},
              {"laenge", f.laenge},
              {"breite", f.breite},
              {"hoehe", f.hoehe},
              {"nutzlast", f.nutzlast},
              {"zugang", Json::wert(f.zugang)},
              {"hindernisse", Json::liste(f.hindernisse, schreibeQuader)}};
    Json::setze(o, "tuerBreite", f.tuerBreite);
    Json::setze(o, "tuerHoehe", f.tuerHoehe);
    // Nested optional data needs its writer passed along; without axle data the key is left out
    // entirely.
    Json::setze(o, "achsen", f.achsen, schreibeAchsen);
    Json::setze(o, "anzahlVerfuegbar", f.anzahlVerfuegbar);
    Json::setze(o, "kostenJeFahrt", f.kostenJeFahrt);
    Json::setze(o, "massgebendesGewicht", f.massgebendesGewicht);
    Json::setze(o, "aufbau", f.aufbau);
    Json::setze(o, "quelle", f.quelle);
    return o;
}

Wert schreibeRegeln(const Regeln& r) {
    return {{"mindestAuflage", r.mindestAuflage},
            {"abladestellenBeachten", r.abladestellenBeachten},
            {"ladbareReihenfolge", r.ladbareReihenfolge},
            {"zugabe", r.zugabe},
            {"verteilung", Json::wert(r.verteilung)}};
}

Wert schreibeLadung(const Ladung& d) {
    Wert o = {{"fahrzeug", d.fahrzeug}, {"platzierungen", Json::liste(d.platzierungen, schreibePlatzierung)}};
    Json::setze(o, "setzregel", d.setzregel);
    return o;
}

Wert schreibeNichtLadbar(const NichtLadbar& n) {
    return {{"stueck", schreibeStueck(n.stueck)}, {"grund", Json::wert(n.grund)}};
}

Wert schreibePalette(const Palette& p) {
    Wert o = {{"name", p.name},
              {"laenge", p.laenge},
              {"breite", p.breite},
              {"eigenhoehe", p.eigenhoehe},
              {"eigengewicht", p.eigengewicht},
              {"maxHoehe", p.maxHoehe},
              {"maxGewicht", p.maxGewicht},
              {"ueberstand", p.ueberstand},
              {"verbund", p.verbund}};
    Json::setze(o, "quelle", p.quelle);
    return o;
}

// The two lageAnzahl and lageSchranke fields are added separately because either may be none,
// while the remaining fields are demanded by leseGepacktePalette.
Wert schreibeGepacktePalette(const GepacktePalette& g) {
    Wert o = {{"palette", schreibePalette(g.palette)},
              {"platzierungen", Json::liste(g.platzierungen, schreibePlatzierung)},
              {"gewicht", g.gewicht},
              {"hoehe", g.hoehe},
              {"ladeTyp", g.ladeTyp},
              {"bezeichnung", g.bezeichnung}};
    Json::setze(o, "lageAnzahl", g.lageAnzahl);
    Json::setze(o, "lageSchranke", g.lageSchranke);
    return o;
}

// The counterpart of leseTypen, a named function so that it can serve as the writer for the
// optional ladeTypen as well as for the project's own list.
Wert schreibeTypen(const std::vector<Pakettyp>& typen) {
    return Json::liste(typen, schreibePakettyp);
}

Wert schreibeErgebnis(const Ergebnis& e) {
    Wert o = {{"ladungen", Json::liste(e.ladungen, schreibeLadung)},
              {"nichtLadbar", Json::liste(e.nichtLadbar, schreibeNichtLadbar)}};
    Json::setze(o, "ladeTypen", e.ladeTypen, schreibeTypen);
    // The optional holds the whole list, so the writer given to setze receives a vector and
    // applies schreibeGepacktePalette to its elements. An empty list is written as such and stays
    // different from none.
    Json::setze(o, "paletten", e.paletten,
                [](const auto& p) { return Json::liste(p, schreibeGepacktePalette); });
    return o;
}

// The order of tarife carries meaning, as LSVA::tarif finds a rate by its place in the list.
Wert schreibeLSVA(const LSVA& s) {
    return {{"kilometer", s.kilometer}, {"kategorie", s.kategorie}, {"tarife", Json::liste(s.tarife)}};
}

// Both directions depend on this function: lesen uses its result, daten only the fact that it did
// not throw. A check added here therefore also decides what can be saved.
Projekt leseProjekt(const Leser& l) {
    Projekt p;
    // Only decoded at this point; the comparison with aktuelleVersion is left to Projekt::lesen.
    p.version = l.pflicht("version", Json::Ganzzahl{});
    p.typen = l.pflicht("typen", leseTypen);
    p.fahrzeuge = l.pflicht("fahrzeuge", Json::listeVon(leseFahrzeug));
    p.regeln = l.pflicht("regeln", leseRegeln);
    // From here on a missing key gives none and no default is filled in, so the writer can leave
    // it out again.
    p.ergebnis = l.optional("ergebnis", leseErgebnis);
    p.lsva = l.optional("lsva", leseLSVA);
    p.palette = l.optional("palette", lesePalette);
    p.palettenStapelbar = l.optional("palettenStapelbar", Json::wahrheit);
    return p;
}

} // namespace

// The message is built once and stored, so that what(), which is noexcept, merely returns a
// pointer into it. That pointer is valid only as long as the exception object.
DateiFehler::DateiFehler(std::int64_t version)
    : version_(version),
      text_("Die Datei stammt aus einer neueren Tovaro-Version (Version " + std::to_string(version) + ").") {}

// Writes the version the project holds, not aktuelleVersion, so a project loaded with another
// number keeps it unless the caller changes it.
std::string Projekt::daten() const {
    Wert o = {{"version", version},
              {"typen", schreibeTypen(typen)},
              {"fahrzeuge", Json::liste(fahrzeuge, schreibeFahrzeug)},
              {"regeln", schreibeRegeln(regeln)}};
    Json::setze(o, "ergebnis", ergebnis, schreibeErgebnis);
    Json::setze(o, "lsva", lsva, schreibeLSVA);
    Json::setze(o, "palette", palette, schreibePalette);
    Json::setze(o, "palettenStapelbar", palettenStapelbar);
    // A save must never produce a file that cannot be opened again: the written tree passes the reader's
    // checks first (non-finite numbers, the model's bounds), and a failure names the field.
    leseProjekt(Leser(o));
    return Json::schreibe(o);
}

Projekt Projekt::lesen(std::string_view daten) {
    const Wert wurzel = Json::lies(daten);
    // Decoding comes first, so a newer document with a missing field ends in JsonFehler. With
    // aktuelleVersion at 1, a document of version 2 that decodes completely ends in DateiFehler.
    Projekt p = leseProjekt(Leser(wurzel));
    // Only a document that decoded whole is judged by its version.
    if (p.version > aktuelleVersion)
        throw DateiFehler::neuereVersion(p.version);
    return p;
}

} // namespace TovaroKern

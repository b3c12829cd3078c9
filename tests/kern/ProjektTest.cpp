/*
 * Checks that a project survives being written as JSON text and read back, and that broken
 * documents and unwritable values are refused with an error naming the field. leeresProjekt and
 * vollesProjekt give the two extremes, with the optional fields unset and filled. For faults in
 * text, geaendert writes a project and swaps one value, and fehlerVon reads the result and hands
 * back the error message. Faults in memory are set directly on a fresh full project just before it
 * is written. Starting from a readable project keeps other errors from hiding the expected one.
 */
#include "Testdaten.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TovaroKern;

namespace {

// The text must be a valid UUID, because the parsed optional is dereferenced directly.
UUID id(const char* text) {
    return *UUID::aus(text);
}

// The document's carton: every required field set, two pieces.
Test::Typ karton(const char* uuid) {
    Test::Typ t(1200, 800, 1000);
    t.id(id(uuid))
        .name("Karton")
        .gewicht(250.5)
        .anzahl(2)
        .drehung(Drehung::hochachse)
        .stapelbar()
        .abladestelle(2);
    return t;
}

// A project without any optional field.
Projekt leeresProjekt() {
    Projekt p;
    p.typen = {karton("00000000-0000-4000-8000-000000000001")};
    p.fahrzeuge = {Test::Wagen(7200, 2450, 2500)
                       .id(id("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"))
                       .name("Laderaum")
                       .nutzlast(9000)};
    p.regeln = Test::regeln(0.8, false, true);
    return p;
}

// A project in which every optional field at every level holds a value.
Projekt vollesProjekt() {
    // Starts from the empty project so the required fields are already valid; the lines below then
    // fill the optional ones level by level.
    Projekt p = leeresProjekt();
    p.typen[0].maxAuflast = 0.1 + 0.2; // not exactly representable in decimal: must still read back bit-equal
    p.typen[0].farbe = "#FF8800";
    // Mixes umlauts, a four-byte UTF-8 character, quotes and a newline, so the round trip covers
    // both multi-byte text and characters that JSON must escape.
    p.typen[0].name = "Müller Kühlbox 😀 \"x\"\n";
    // A type with count 0 yields no pieces but must still be saved and read back. It also gives
    // later tests a second type whose count they can change.
    p.typen.push_back(karton("ABCDEF01-2345-4678-89AB-CDEF01234567").anzahl(0));

    Fahrzeug& f = p.fahrzeuge[0];
    f.tuerBreite = 2400, f.tuerHoehe = 2300;
    f.zugang = Zugang::beide;
    // The second obstacle starts at x = -5: a position may be negative, while a negative size such
    // as dx = -1 is refused on writing.
    f.hindernisse = {{0, 0, 0, 1000, 300, 250}, {-5, 2150, 0, 1000, 300, 250}};
    Achsen a(Achsen::Art::sattelzug);
    a.vorderachse = -1300, a.hinterachse = 4000, a.koenigszapfen = 1200, a.aggregat = 11000;
    a.radstand = 3600, a.sattelvormass = 500;
    a.leerVorne = 5000, a.leerHinten = 3000, a.leerZapfen = 2000, a.leerAggregat = 4500;
    a.achsenHinten = 1, a.achsenAggregat = 3;
    // Each limit is a pair of technical value first, legal value second. The pairs here cover both
    // set, only the first set and only the second set, so a mix-up of the two halves would break
    // the equality check.
    a.grenzeVorne = {7500, 10000};
    a.grenzeHinten = {11500, std::nullopt};
    a.grenzeAggregat = {std::nullopt, 24000};
    a.grenzeSattellast = {12000, std::nullopt};
    a.grenzeGesamt = {40000, 40000};
    a.mindestAnteilAntrieb = 0.25, a.mindestAnteilLenkachse = 0.2;
    a.kombinierterVerkehr = true, a.luftfederung = false;
    a.achsabstand = 1310;
    a.toleranzAchslast = 0.02;
    f.achsen = a;
    f.anzahlVerfuegbar = 3;
    f.kostenJeFahrt = 1.5;
    f.massgebendesGewicht = 40000;
    f.aufbau = "sattelzug";
    f.quelle = "Vorlage";

    Palette pal = Palettenvorlagen::alle().front();
    pal.quelle = "EN 13698-1";
    GepacktePalette g{pal, {{{0, 0}, {0, 0, 0, 1200, 800, 1000}}}, 275.5, 1144, 1, 1, 2, "Palette 1"};
    Ergebnis e;
    e.ladungen = {{0, {{{1, 0}, {0, 0, 0, 1200, 800, 1144}}, {{0, 1}, {1200, 0, 0, 800, 1200, 1000}}}, 2}};
    e.nichtLadbar = {{{0, 1}, Grund::passtNichtDurchTuer}, {{1, 0}, Grund::nurBodenZuGross}};
    // The result holds its own copy of the types. A test that changes p.typen afterwards must copy
    // them again if both lists are to agree, as the piece limit applies to each list separately.
    e.ladeTypen = p.typen;
    e.paletten = std::vector<GepacktePalette>{g};
    p.ergebnis = e;
    p.lsva = LSVA{250, 2, {3.26, 2.82, 2.39}};
    p.palette = pal;
    // Set to false and not true, so that a writer which confuses an unset optional with a false
    // one would be caught.
    p.palettenStapelbar = false;
    return p;
}

// Returns the reader's message, or "kein Fehler" when reading succeeds, so a search for the
// expected text fails readably. Only JsonFehler and types derived from it are caught; another
// exception leaves the function and fails the calling test.
std::string fehlerVon(std::string_view daten) {
    try {
        Projekt::lesen(daten);
    } catch (const JsonFehler& e) {
        return e.what();
    }
    return "kein Fehler";
}

// The document of `p` with the value at `zeiger` replaced by raw JSON text (or removed when `roh` is empty).
std::string geaendert(const Projekt& p, const char* zeiger, const std::string& roh) {
    // Works on the parsed text and not on the Projekt, because a Projekt cannot hold a value of
    // the wrong JSON type or lack a required field.
    Json::Wert w = Json::Wert::parse(p.daten());
    const Json::Wert::json_pointer z(zeiger);
    if (roh.empty()) {
        // Erasing goes through the parent object with the last part of the pointer as key. For
        // "/typen/0/palettieren" the parent is typen[0] and the erased key is "palettieren".
        w[z.parent_pointer()].erase(z.back());
        return w.dump();
    }
    // A unique placeholder is stored first and then replaced in the finished text. Setting the
    // value through the JSON object would need it parsed, and input such as 1e999 must reach the
    // reader exactly as spelled.
    w[z] = "@@ERSATZ@@";
    std::string text = w.dump();
    // The 12 characters replaced are the 10 of the placeholder and its two quotes, so the raw text
    // lands unquoted. A string value must therefore bring its own quotes, as in "\"1200\"".
    text.replace(text.find("\"@@ERSATZ@@\""), 12, roh);
    return text;
}

} // namespace

TEST(Projekt, RundreiseMitAllenUndOhneOptionaleFelder) {
    // Both extremes are needed: the full project shows that no field is lost, the empty one that
    // an unset field does not come back with a value.
    for (const Projekt& p : {vollesProjekt(), leeresProjekt()}) {
        const std::string bytes = p.daten();
        const Projekt gelesen = Projekt::lesen(bytes);
        EXPECT_EQ(gelesen, p);
        // Equal bytes after reading mean that opening and saving an unchanged project leaves the
        // text as it was.
        EXPECT_EQ(gelesen.daten(), bytes);
        // Writing a second time must give the same text, so daten neither changes the project nor
        // depends on earlier calls.
        EXPECT_EQ(p.daten(), bytes);
    }
}

TEST(Projekt, OptionaleFelderOhneWertFehlenImText) {
    const Json::Wert w = Json::Wert::parse(leeresProjekt().daten());
    for (const char* schluessel : {"ergebnis", "lsva", "palette", "palettenStapelbar"})
        EXPECT_FALSE(w.contains(schluessel)) << schluessel;
    for (const char* schluessel : {"maxAuflast", "farbe"})
        EXPECT_FALSE(w["typen"][0].contains(schluessel));
    for (const char* schluessel : {"tuerBreite", "tuerHoehe", "achsen", "anzahlVerfuegbar", "kostenJeFahrt",
                                   "massgebendesGewicht", "aufbau", "quelle"})
        EXPECT_FALSE(w["fahrzeuge"][0].contains(schluessel)) << schluessel;
    // hindernisse is required and not optional: without obstacles it is written as an empty list,
    // and a document lacking the key is refused.
    EXPECT_EQ(w["fahrzeuge"][0]["hindernisse"], Json::Wert::array());

    const Json::Wert voll = Json::Wert::parse(vollesProjekt().daten());
    EXPECT_EQ(voll["palettenStapelbar"], false);
    EXPECT_EQ(voll["typen"][0]["id"], "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(voll["typen"][1]["id"], "ABCDEF01-2345-4678-89AB-CDEF01234567");
}

TEST(Projekt, SchluesselSortiertUndEingerueckt) {
    const std::string text = leeresProjekt().daten();
    // The searches below start at "typen" because vehicles come earlier in the text and also have
    // a "breite", which would otherwise be found first.
    const auto typen = text.find("\"typen\"");
    const auto a = text.find("\"abladestelle\"", typen), b = text.find("\"anzahl\"", typen),
               c = text.find("\"breite\"", typen);
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(text.find("\"fahrzeuge\""), text.find("\"regeln\""));
    EXPECT_LT(text.find("\"typen\""), text.find("\"version\""));
    // The leading newline and two spaces pin the indentation of the top level, not just the
    // presence of the key.
    EXPECT_NE(text.find("\n  \"fahrzeuge\": ["), std::string::npos);
}

TEST(Projekt, NullUnbekannteSchluesselUndKleinschreibungBeimLesen) {
    Json::Wert w = Json::Wert::parse(leeresProjekt().daten());
    // For an optional field null means the same as a missing key. A required field set to null is
    // reported as missing instead, as the name case in KaputteDokumente shows.
    w["typen"][0]["maxAuflast"] = nullptr;
    // UUIDs are read in either case but written in capitals, so this id comes back changed in
    // spelling while still equal in value.
    w["typen"][0]["id"] = "abcdef01-2345-4678-89ab-cdef01234567";
    // Unknown keys are skipped on reading and not kept: saving the project again drops them, both
    // inside a type and at the top level.
    w["typen"][0]["unbekannt"] = {{"x", 1}};
    w["zukunft"] = "ignoriert";
    w["lsva"] = nullptr;
    const Projekt p = Projekt::lesen(w.dump());
    EXPECT_FALSE(p.typen[0].maxAuflast);
    EXPECT_FALSE(p.lsva);
    EXPECT_EQ(p.typen[0].id, id("ABCDEF01-2345-4678-89AB-CDEF01234567"));
    const std::string neu = p.daten();
    EXPECT_EQ(neu.find("unbekannt"), std::string::npos);
    EXPECT_EQ(neu.find("zukunft"), std::string::npos);
    EXPECT_NE(neu.find("ABCDEF01-2345-4678-89AB-CDEF01234567"), std::string::npos);
}

TEST(Projekt, VersionNeuerGibtDateiFehlerNurNachVollstaendigemLesen) {
    const Projekt p = leeresProjekt();
    try {
        // Only the version is raised here and the rest still decodes, so the newer-version error
        // is what remains to be reported.
        Projekt::lesen(geaendert(p, "/version", "2"));
        FAIL() << "kein Fehler";
    } catch (const DateiFehler& f) {
        EXPECT_EQ(f, DateiFehler::neuereVersion(2));
        EXPECT_EQ(f.version(), 2);
        EXPECT_NE(f, DateiFehler::neuereVersion(3));
    }
    // A newer document that does not decode fails with the reader's error, not as a newer version.
    Projekt neuer = p;
    // daten writes the version it finds without judging it, so a project can produce a document
    // that lesen then refuses as too new.
    neuer.version = 5;
    const std::string ohneRegeln = geaendert(neuer, "/regeln", "");
    EXPECT_NE(fehlerVon(ohneRegeln).find("regeln: fehlt"), std::string::npos);

    // Only higher versions are refused. Lower ones, even negative, are accepted and keep their
    // number instead of being raised to the current one.
    EXPECT_EQ(Projekt::lesen(geaendert(p, "/version", "0")).version, 0);
    EXPECT_EQ(Projekt::lesen(geaendert(p, "/version", "-3")).version, -3);
}

// Every broken document gives a JsonFehler naming the place and the fault; none yields a project.
TEST(Projekt, KaputteDokumente) {
    const Projekt p = vollesProjekt();
    struct Fall {
        const char* zeiger;
        std::string roh; // empty: remove the key
        // Part of the expected message, matched by search, so cases may leave out the path or the
        // tail where other cases already pin them.
        const char* meldung;
    };
    // The 64-bit cases sit just past the edges: 9223372036854775808 is 2^63, one above the largest
    // signed value, and 18446744073709551616 is 2^64, one above the largest unsigned one. 5.0 is
    // refused although its value is whole, because the spelling marks it as a floating-point
    // number. 1e999 fails earlier than the bounds check, as the parser cannot hold it in a double.
    // The first broken id is one digit short, the second has a plus where a hyphen belongs.
    const Fall faelle[] = {
        {"/version", "", "version: fehlt"},
        {"/regeln", "", "regeln: fehlt"},
        {"/typen/0/palettieren", "", "typen[0].palettieren: fehlt"},
        {"/fahrzeuge/0/hindernisse", "", "fahrzeuge[0].hindernisse: fehlt"},
        {"/fahrzeuge/0/achsen/grenzeSattellast", "", "fahrzeuge[0].achsen.grenzeSattellast: fehlt"},
        {"/typen/0/name", "null", "typen[0].name: fehlt"},
        // wrong JSON type, one per kind of field
        {"/typen/0/laenge", "\"1200\"", "typen[0].laenge: ganze Zahl erwartet"},
        {"/typen/0/gewicht", "\"250\"", "typen[0].gewicht: Zahl erwartet"},
        {"/typen/0/stapelbar", "1", "typen[0].stapelbar: true oder false erwartet"},
        {"/typen/0/name", "5", "typen[0].name: Text erwartet"},
        {"/typen/0/id", "7", "typen[0].id: Text erwartet"},
        {"/typen/0/drehung", "true", "typen[0].drehung: Text erwartet"},
        {"/fahrzeuge", "{}", "fahrzeuge: Liste erwartet"},
        {"/regeln", "[]", "regeln: Objekt erwartet"},
        {"/ergebnis/ladungen/0/platzierungen/0", "3",
         "ergebnis.ladungen[0].platzierungen[0]: Objekt erwartet"},
        // integers: fraction, exponent, beyond 64 bits
        {"/typen/0/anzahl", "2.5", "typen[0].anzahl: ganze Zahl erwartet, gefunden 2.5"},
        {"/typen/0/anzahl", "5.0", "typen[0].anzahl: ganze Zahl erwartet"},
        {"/fahrzeuge/0/anzahlVerfuegbar", "9223372036854775808", "ausserhalb des Bereichs ganzer Zahlen"},
        {"/fahrzeuge/0/anzahlVerfuegbar", "-9223372036854775809", "ausserhalb des Bereichs ganzer Zahlen"},
        {"/fahrzeuge/0/anzahlVerfuegbar", "18446744073709551616", "ausserhalb des Bereichs ganzer Zahlen"},
        {"/ergebnis/ladungen/0/fahrzeug", "1e30", "ausserhalb des Bereichs ganzer Zahlen"},
        // values beyond the model's bounds
        {"/typen/0/laenge", "100001", "typen[0].laenge: 100001 liegt ausserhalb von 0 bis 100000"},
        {"/typen/0/breite", "-1", "typen[0].breite: -1 liegt ausserhalb"},
        {"/fahrzeuge/0/hindernisse/1/x", "-100001",
         "fahrzeuge[0].hindernisse[1].x: -100001 liegt ausserhalb"},
        {"/ergebnis/ladungen/0/platzierungen/1/quader/dz", "1000000", "quader.dz: 1000000 liegt ausserhalb"},
        {"/regeln/zugabe", "-5", "regeln.zugabe: -5 liegt ausserhalb"},
        {"/typen/0/anzahl", "100001", "typen[0].anzahl: 100001 liegt ausserhalb"},
        {"/typen/0/gewicht", "-0.5", "typen[0].gewicht: -0.5 liegt ausserhalb"},
        {"/fahrzeuge/0/nutzlast", "1e10", "fahrzeuge[0].nutzlast: 10000000000.0 liegt ausserhalb"},
        {"/typen/0/gewicht", "1e999", "Kein gültiges JSON"},
        // texts that name nothing
        {"/typen/0/id", "\"E621E1F8-C36C-495A-93FC-0C247A3E6E5\"", "typen[0].id: keine gültige UUID"},
        {"/typen/1/id", "\"E621E1F8+C36C-495A-93FC-0C247A3E6E5F\"", "typen[1].id: keine gültige UUID"},
        {"/typen/0/drehung", "\"Keine\"", "typen[0].drehung: unbekannter Wert \"Keine\""},
        {"/ergebnis/nichtLadbar/0/grund", "\"weg\"", "ergebnis.nichtLadbar[0].grund: unbekannter Wert"},
        {"/fahrzeuge/0/achsen/art", "\"lastwagen\"", "fahrzeuge[0].achsen.art: unbekannter Wert"},
    };
    for (const auto& f : faelle) {
        // Each case changes its own copy of the document, so faults do not add up from one case to
        // the next.
        const std::string meldung = fehlerVon(geaendert(p, f.zeiger, f.roh));
        EXPECT_NE(meldung.find(f.meldung), std::string::npos)
            << f.zeiger << " = " << f.roh << " → " << meldung;
    }

    const std::string gut = p.daten();
    // The shortened texts lose half the document or just the closing brace, and one text has a
    // brace too many, so trailing data is refused as well. The last text has an empty regeln
    // object and must report the first missing rule.
    const std::pair<std::string, const char*> texte[] = {
        {"", "Kein gültiges JSON"},
        {"Hallo", "Kein gültiges JSON"},
        {gut.substr(0, gut.size() / 2), "Kein gültiges JSON"},
        {gut.substr(0, gut.size() - 1), "Kein gültiges JSON"},
        {gut + "}", "Kein gültiges JSON"},
        {"[]", "Dokument: Objekt erwartet"},
        {"null", "Dokument: Objekt erwartet"},
        {"\"text\"", "Dokument: Objekt erwartet"},
        {"{\"version\": 1, \"typen\": [], \"fahrzeuge\": [], \"regeln\": {}}",
         "regeln.mindestAuflage: fehlt"},
    };
    for (const auto& [text, erwartet] : texte)
        EXPECT_NE(fehlerVon(text).find(erwartet), std::string::npos) << text.substr(0, 40);
}

TEST(Projekt, ZuVieleStueckeWerdenAbgewiesen) {
    Projekt p = vollesProjekt();
    p.typen[0].anzahl = Grenzen::maxAnzahl;
    // A negative count adds nothing to the sum. If it were added as it stands, 100000 - 7 would
    // leave room for seven more pieces.
    p.typen[1].anzahl = -7; // yields no pieces
    // The result's own list must reach the bound too; otherwise raising its second count to 1
    // would give only 3 pieces and no error.
    p.ergebnis->ladeTypen = p.typen;
    EXPECT_EQ(Projekt::lesen(p.daten()), p); // exactly at the bound
    // Replacing -7 by 1 gives 100000 + 1 = 100001 pieces. Each count alone is within its range, so
    // only the check on the sum can refuse this.
    EXPECT_NE(fehlerVon(geaendert(p, "/typen/1/anzahl", "1")).find("typen: zusammen mehr als 100000 Stück"),
              std::string::npos);
    EXPECT_NE(fehlerVon(geaendert(p, "/ergebnis/ladeTypen/1/anzahl", "1"))
                  .find("ergebnis.ladeTypen: zusammen mehr als 100000 Stück"),
              std::string::npos);
}

TEST(Projekt, NichtEndlicheZahlenWerdenNichtGeschrieben) {
    // JSON has no number for NaN or infinity, so writing must stop with an error. NaN also
    // compares false with every bound, which means that a plain range comparison need not catch
    // it.
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Fall {
        void (*setze)(Projekt&, double);
        const char* ort;
    };
    // The cases reach into optionals and lists without checking them, which is valid only because
    // vollesProjekt fills them all.
    const Fall faelle[] = {
        {[](Projekt& p, double x) { p.typen[0].gewicht = x; }, "typen[0].gewicht"},
        {[](Projekt& p, double x) { p.typen[1].maxAuflast = x; }, "typen[1].maxAuflast"},
        {[](Projekt& p, double x) { p.fahrzeuge[0].kostenJeFahrt = x; }, "fahrzeuge[0].kostenJeFahrt"},
        {[](Projekt& p, double x) { p.fahrzeuge[0].achsen->grenzeGesamt.technisch = x; },
         "fahrzeuge[0].achsen.grenzeGesamt.technisch"},
        {[](Projekt& p, double x) { p.regeln.mindestAuflage = x; }, "regeln.mindestAuflage"},
        {[](Projekt& p, double x) { p.lsva->tarife[2] = x; }, "lsva.tarife[2]"},
        {[](Projekt& p, double x) { p.ergebnis->paletten->at(0).palette.eigengewicht = x; },
         "ergebnis.paletten[0].palette.eigengewicht"},
    };
    for (const auto& f : faelle)
        for (const double x : {nan, inf, -inf}) {
            // A fresh project for each value keeps the previous bad number from being the one
            // reported.
            Projekt p = vollesProjekt();
            f.setze(p, x);
            try {
                const std::string text = p.daten();
                // ADD_FAILURE records the failure and lets the loop go on, so one run shows all
                // fields that were written by mistake.
                ADD_FAILURE() << f.ort << " geschrieben: " << text.size() << " Bytes";
            } catch (const JsonFehler& e) {
                EXPECT_NE(std::string(e.what()).find(std::string(f.ort) + ": keine endliche Zahl"),
                          std::string::npos)
                    << e.what();
            }
        }
}

// Whatever is written opens again: a project beyond the model's bounds is refused on writing, naming the
// field.
TEST(Projekt, WerteAusserhalbDerGrenzenWerdenNichtGeschrieben) {
    struct Fall {
        void (*setze)(Projekt&);
        const char* meldung;
    };
    // A weight of -1 appears as -1.0 in the message because the field is a double, while lengths
    // print as integers. The last case keeps each count within range and exceeds only the sum,
    // 100000 + 1; the result's own type list is left alone, so the message names typen.
    const Fall faelle[] = {
        {[](Projekt& p) { p.typen[0].laenge = Grenzen::maxLaenge + 1; },
         "typen[0].laenge: 100001 liegt ausserhalb"},
        {[](Projekt& p) { p.typen[0].gewicht = -1; }, "typen[0].gewicht: -1.0 liegt ausserhalb"},
        {[](Projekt& p) { p.fahrzeuge[0].hindernisse[0].dx = -1; },
         "fahrzeuge[0].hindernisse[0].dx: -1 liegt"},
        {[](Projekt& p) { p.regeln.zugabe = -2; }, "regeln.zugabe: -2 liegt ausserhalb"},
        {[](Projekt& p) { p.typen[0].anzahl = Grenzen::maxAnzahl, p.typen[1].anzahl = 1; },
         "typen: zusammen mehr als"},
    };
    for (const auto& f : faelle) {
        Projekt p = vollesProjekt();
        f.setze(p);
        try {
            p.daten();
            ADD_FAILURE() << f.meldung;
        } catch (const JsonFehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
        }
    }
}

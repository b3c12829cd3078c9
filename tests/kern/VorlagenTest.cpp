/*
 * Checks what applying a vehicle template changes on a vehicle and what it leaves, how a
 * template's id is formed, and how template lists are read, once from a JSON literal and once from
 * the bundled resource. The helper vorlage() supplies a template whose optional values are unset,
 * and the constant alt a vehicle to apply it to. Tests that use them change their own copies, so
 * they do not depend on running in a certain order.
 */
#include "Testdaten.hpp"

#include "Ressourcen.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace TovaroKern;

namespace {

// Payload, door sizes and hint stay unset, so a test that needs them sets them itself. Region and
// name also fix the id "CH|Koffer" that a later test expects.
Fahrzeugvorlage vorlage(const char* art) {
    Fahrzeugvorlage v;
    v.region = "CH";
    v.name = "Koffer";
    v.art = art;
    v.laenge = 7300, v.breite = 2480, v.hoehe = 2500;
    v.quelle = "Datenblatt";
    v.status = "zweitquelle";
    return v;
}

// A vehicle that differs from the template in every field the template sets.
const Fahrzeug alt = Test::Wagen(1, 2, 3)
                         .name("Alt")
                         .nutzlast(9000)
                         .tuer(2400, 2500)
                         .zugang(Zugang::seite)
                         .hindernisse({{0, 0, 0, 1000, 300, 250}})
                         .anzahl(2)
                         .kosten(3.5)
                         .massgebendesGewicht(18000)
                         .aufbau("alt")
                         .quelle("alt")
                         .mitId();

} // namespace

TEST(Fahrzeugvorlage, AnwendenSetztDieVorlageUndBehaeltDieIdentitaet) {
    const Fahrzeug f = alt;
    Fahrzeugvorlage v = vorlage("motorwagen");
    // Begins as a copy, so whatever is not overwritten below must come through unchanged, for
    // instance the count of 2 and the cost of 3.5.
    Fahrzeug erwartet = f;
    erwartet.name = "Koffer";
    erwartet.laenge = 7300, erwartet.breite = 2480, erwartet.hoehe = 2500;
    erwartet.tuerBreite.reset(), erwartet.tuerHoehe.reset(); // a template without door sizes removes them
    erwartet.zugang = Zugang::hinten;
    erwartet.hindernisse.clear();
    // The old 18000 must go although the template was given no such weight to put in its place.
    erwartet.massgebendesGewicht.reset();
    erwartet.aufbau = "motorwagen";
    erwartet.quelle = "Datenblatt";
    EXPECT_EQ(v.anwenden(f), erwartet); // payload 9000 kept: the template has none

    v.nutzlast = 12000, v.tuerBreite = 2400, v.tuerHoehe = 2450;
    v.achsenHinten = 2, v.hinweis = "h", v.gelesen = "g", v.region = "EU"; // no effect on the vehicle
    erwartet.nutzlast = 12000, erwartet.tuerBreite = 2400, erwartet.tuerHoehe = 2450;
    EXPECT_EQ(v.anwenden(f), erwartet);

    // Applying to a vehicle that already has every value still clears its fee weight.
    Fahrzeug gleich = erwartet;
    gleich.massgebendesGewicht = 26000;
    EXPECT_NE(v.anwenden(gleich), gleich);
    EXPECT_EQ(v.anwenden(gleich), erwartet);
}

TEST(Fahrzeugvorlage, AchsdatenBleibenNurBeiPassenderArt) {
    struct Fall {
        Achsen::Art art;
        const char* vorlagenArt;
        bool bleibt;
    };
    // Data of kind sattelzug survive only the exact text "sattelzug"; motorwagen data survive the
    // other texts listed. Case counts: "Sattelzug" drops sattelzug data and keeps motorwagen data.
    const Fall faelle[] = {
        {Achsen::Art::motorwagen, "motorwagen", true}, {Achsen::Art::motorwagen, "lieferwagen", true},
        {Achsen::Art::motorwagen, "sattelzug", false}, {Achsen::Art::sattelzug, "sattelzug", true},
        {Achsen::Art::sattelzug, "motorwagen", false}, {Achsen::Art::sattelzug, "Sattelzug", false},
        {Achsen::Art::motorwagen, "Sattelzug", true},
    };
    for (const auto& fall : faelle) {
        Fahrzeug f = alt;
        Achsen a(fall.art);
        // Distinct values, so that the comparison below notices axle data that were rebuilt empty
        // instead of kept.
        a.hinterachse = 4100, a.grenzeHinten = {11500, 11500};
        f.achsen = a;
        const Fahrzeug n = vorlage(fall.vorlagenArt).anwenden(f);
        if (fall.bleibt) {
            EXPECT_EQ(n.achsen, a) << fall.vorlagenArt;
        } else {
            EXPECT_FALSE(n.achsen) << fall.vorlagenArt;
        }
    }
}

TEST(Fahrzeugvorlage, IdAusRegionUndName) {
    Fahrzeugvorlage ch = vorlage("motorwagen"), eu = ch;
    eu.region = "EU";
    EXPECT_EQ(ch.id(), "CH|Koffer");
    EXPECT_NE(ch.id(), eu.id());
}

TEST(Fahrzeugvorlage, LesenUndFehler) {
    // Covers the tolerated cases too: a payload with a fraction, a door height of null that reads
    // as absent, and the additional key "neu".
    const std::string gut = R"({"stand": "s", "hinweis": "h", "vorlagen": [
        {"region": "CH", "name": "N", "art": "sattelzug", "laenge": 13600, "breite": 2480, "hoehe": 2700,
         "nutzlast": 24000.5, "tuerBreite": 2480, "tuerHoehe": null, "achsenHinten": 1, "quelle": "Q",
         "status": "zweitquelle", "neu": true}]})";
    const Fahrzeugvorlagen d = Fahrzeugvorlagen::lesen(gut);
    ASSERT_EQ(d.vorlagen.size(), 1u);
    EXPECT_EQ(d.vorlagen[0].nutzlast, 24000.5);
    EXPECT_EQ(d.vorlagen[0].tuerBreite, 2480);
    EXPECT_FALSE(d.vorlagen[0].tuerHoehe);
    // The hint "h" belongs to the list as a whole and must not leak into its templates.
    EXPECT_FALSE(d.vorlagen[0].hinweis);

    // Each pair spoils one passage of the good text, so a failure points to one rule: length too
    // large, length with a fraction, negative width, text as payload, missing status, missing
    // stand.
    const std::pair<std::string, std::string> kaputt[] = {
        {"\"laenge\": 13600", "\"laenge\": 136000"}, {"\"laenge\": 13600", "\"laenge\": 13600.5"},
        {"\"breite\": 2480", "\"breite\": -2480"},   {"\"nutzlast\": 24000.5", "\"nutzlast\": \"viel\""},
        {"\"status\": \"zweitquelle\",", ""},        {"\"stand\": \"s\",", ""},
    };
    for (const auto& [alt, neu] : kaputt) {
        std::string text = gut;
        // Here alt is the passage to replace and hides the vehicle of that name. A passage not
        // found makes replace throw std::out_of_range, so a pair that no longer matches the text
        // cannot pass unnoticed.
        text.replace(text.find(alt), alt.size(), neu);
        EXPECT_THROW(Fahrzeugvorlagen::lesen(text), JsonFehler) << neu;
    }
}

TEST(Fahrzeugvorlage, MitgelieferteVorlagen) {
    const Fahrzeugvorlagen d = Fahrzeugvorlagen::lesen(ressource("Fahrzeugvorlagen.json"));
    std::set<std::string> ids, regionen, arten;
    for (const auto& v : d.vorlagen) {
        EXPECT_TRUE(ids.insert(v.id()).second) << "doppelt: " << v.id();
        regionen.insert(v.region);
        arten.insert(v.art);
        EXPECT_GT(v.laenge, 0) << v.id();
        EXPECT_GT(v.breite, 0) << v.id();
        EXPECT_GT(v.hoehe, 0) << v.id();
        EXPECT_FALSE(v.quelle.empty()) << v.id();
        EXPECT_FALSE(v.status.empty()) << v.id();
        // An absent door size counts as 0 and passes; a given one may equal the inner size but not
        // exceed it.
        EXPECT_LE(v.tuerBreite.value_or(0), v.breite) << v.id();
        EXPECT_LE(v.tuerHoehe.value_or(0), v.hoehe) << v.id();
        const Fahrzeug f = v.anwenden(Fahrzeug{});
        EXPECT_EQ(f.aufbau, v.art);
        EXPECT_EQ(f.laenge, v.laenge);
    }
    // Compared as whole sets, so a region or kind that is new in the resource fails here until it
    // is added.
    EXPECT_EQ(regionen, (std::set<std::string>{"CH", "EU", "US-CA"}));
    EXPECT_EQ(arten, (std::set<std::string>{"lieferwagen", "motorwagen", "sattelzug"}));
}

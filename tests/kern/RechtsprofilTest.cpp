/*
 * Checks how a legal profile is read, how a limit is looked up by axle arrangement, how limits are
 * carried into a vehicle's axle data, and how the road charge is computed. Most tests use
 * kennprofil, an artificial profile in which each key has its own number, so a returned limit
 * reveals which key was chosen; von gives the number expected for a key. uebernehmen returns a new
 * set of axle data, so the tests compare it with a copy in which only the expected fields were
 * changed. The last test loads the shipped profile and checks real values.
 */
#include "TovaroKern/TovaroKern.hpp"

#include "Ressourcen.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace TovaroKern;

namespace {

// Every key the program looks up, in one list.
const char* const nachschlageSchluessel[] = {
    "achse.einzel",
    "achse.einzel_angetrieben",
    "achse.doppel_unter_1m_motor",
    "achse.doppel_unter_1m_anhaenger",
    "achse.doppel_1_bis_1_3",
    "achse.doppel_1_3_bis_1_8",
    "achse.doppel_1_3_bis_1_8_luft",
    "achse.doppel_anhaenger_ab_1_8",
    "achse.dreifach_bis_1_3",
    "achse.dreifach_1_3_bis_1_4",
    "achse.dreifach_ueber_1_4",
    "gesamt.zwei_achsen",
    "gesamt.drei_achsen",
    "gesamt.drei_achsen_luft",
    "gesamt.vier_achsen",
    "gesamt.mehr_als_4_achsen_sattel_anhaengerzug",
    "gesamt.kombinierter_verkehr",
    "anteil.lenkachse",
    "anteil.antrieb",
    "toleranz.achslast",
    "lsva.massgebend_max",
};

// A profile in which key number i holds the value 1000 + i, so every result names the key it came from.
Rechtsprofil kennprofil(Rechtsprofil::Status status = Rechtsprofil::Status::wortlaut) {
    Rechtsprofil p;
    double n = 1000;
    // The values follow the order of the list: "achse.einzel" gets 1000 and "gesamt.zwei_achsen",
    // at index 11, gets 1011. The numbers need only be distinct, so new keys may go anywhere in
    // the list.
    for (const char* s : nachschlageSchluessel)
        p.werte.push_back({s, s, n++, "kg", "Quelle", {}, {}, status});
    return p;
}

// The key must be in the list above, because the looked-up entry and its value are dereferenced
// without a check. It uses the default status, whose values count as limits.
double von(const char* schluessel) {
    return *kennprofil().wert(schluessel)->wert;
}

} // namespace

TEST(Rechtsprofil, AchsgruppeAnDenKlassengrenzen) {
    const Rechtsprofil p = kennprofil();
    struct Fall {
        std::int64_t achsen, abstand;
        bool anhaenger, angetrieben, luft;
        const char* schluessel; // nullptr: no limit
    };
    // For double groups the lower edge belongs to the class: 1299 is still below 1.3 m, 1300 is
    // not. For triple groups the upper edge does: 1300 and 1400 stay in the lower class, 1301 and
    // 1401 move up. Zero axles count as one and five as three. The air suspension key needs a
    // driven group, and a double group of a motor vehicle from 1800 mm has no limit.
    const Fall faelle[] = {
        {1, 0, false, false, false, "achse.einzel"},
        {0, 5000, true, false, false, "achse.einzel"},
        {1, 0, false, true, true, "achse.einzel_angetrieben"},
        {2, 999, false, true, false, "achse.doppel_unter_1m_motor"},
        {2, 999, true, false, false, "achse.doppel_unter_1m_anhaenger"},
        {2, 1000, false, true, false, "achse.doppel_1_bis_1_3"},
        {2, 1299, true, false, false, "achse.doppel_1_bis_1_3"},
        {2, 1300, false, false, false, "achse.doppel_1_3_bis_1_8"},
        {2, 1300, false, true, true, "achse.doppel_1_3_bis_1_8_luft"},
        {2, 1799, false, true, true, "achse.doppel_1_3_bis_1_8_luft"},
        {2, 1500, false, false, true, "achse.doppel_1_3_bis_1_8"}, // air suspension but not driven
        {2, 1500, false, true, false, "achse.doppel_1_3_bis_1_8"},
        {2, 1800, true, false, false, "achse.doppel_anhaenger_ab_1_8"},
        {2, 1800, false, true, true, nullptr},
        {3, 1300, true, false, false, "achse.dreifach_bis_1_3"},
        {3, 1301, true, false, false, "achse.dreifach_1_3_bis_1_4"},
        {3, 1400, false, true, false, "achse.dreifach_1_3_bis_1_4"},
        {3, 1401, true, false, false, "achse.dreifach_ueber_1_4"},
        {5, 100, false, false, false, "achse.dreifach_bis_1_3"},
    };
    for (const auto& f : faelle) {
        // The result is an optional: an arrangement without a matching key gives no value, not a
        // zero that could be taken for a limit.
        const auto g = p.achsgruppe(f.achsen, f.abstand, f.anhaenger, f.angetrieben, f.luft);
        if (f.schluessel) {
            EXPECT_EQ(g, von(f.schluessel)) << f.achsen << " Achsen, " << f.abstand << " mm";
        } else {
            EXPECT_FALSE(g) << f.achsen << " Achsen, " << f.abstand << " mm";
        }
    }
}

TEST(Rechtsprofil, NurWortlautWerteZaehlenUndDerErsteEintragGilt) {
    // The key exists and holds a number, but with a status other than wortlaut it gives no limit.
    EXPECT_FALSE(kennprofil(Rechtsprofil::Status::zweitquelle).achsgruppe(1, 0, false, false, false));
    EXPECT_FALSE(kennprofil(Rechtsprofil::Status::offen).geprueft("achse.einzel"));

    Rechtsprofil p = kennprofil();
    // The duplicate differs in title and value, so the checks below show that lookup stops at the
    // first match and does not let a later entry replace it.
    p.werte.push_back({"achse.einzel", "zweiter", 1.0, "kg", "", {}, {}, Rechtsprofil::Status::wortlaut});
    EXPECT_EQ(p.wert("achse.einzel")->wert, 1000);
    EXPECT_EQ(p.wert("achse.einzel")->id(), "achse.einzel");
    // Keys are compared with exact case, and an unknown key gives a null pointer.
    EXPECT_EQ(p.wert("Achse.einzel"), nullptr);
    p.werte[0].wert.reset();
    EXPECT_FALSE(p.geprueft("achse.einzel")); // the first entry counts, even without a number

    // A legal value that is no longer usable clears what the axle data held before; technical limits stay.
    Achsen a(Achsen::Art::motorwagen);
    // 7100 is the technical limit and 9999 an outdated legal one; after the takeover only the
    // technical one may be left.
    a.grenzeVorne = {7100, 9999};
    a.toleranzAchslast = 0.5;
    // Clearing matters because a limit kept from an earlier profile would look as if the current
    // one had confirmed it.
    const Achsen b = kennprofil(Rechtsprofil::Status::zweitquelle).uebernehmen(a, false);
    EXPECT_EQ(b.grenzeVorne, (Achsen::Grenze{7100, std::nullopt}));
    EXPECT_FALSE(b.toleranzAchslast);
    EXPECT_FALSE(b.grenzeGesamt.gesetzlich);
}

TEST(Rechtsprofil, UebernehmenMotorwagen) {
    const Rechtsprofil p = kennprofil();
    struct Fall {
        std::int64_t achsenHinten;
        std::optional<bool> luft;
        std::optional<std::int64_t> abstand;
        const char *hinten, *gesamt;
    };
    // The key for the total weight counts the front axle as well: two rear axles lead to
    // gesamt.drei_achsen. Zero rear axles count as one, and an unset air suspension as none. A
    // single rear axle ignores air suspension. The assumed 1310 mm also puts three rear axles
    // without a stated spacing into the class from 1.3 to 1.4 m.
    const Fall faelle[] = {
        {0, {}, {}, "achse.einzel_angetrieben", "gesamt.zwei_achsen"},
        {1, true, {}, "achse.einzel_angetrieben", "gesamt.zwei_achsen"},
        {2, {}, {}, "achse.doppel_1_3_bis_1_8", "gesamt.drei_achsen"}, // 1310 mm assumed
        {2, true, {}, "achse.doppel_1_3_bis_1_8_luft", "gesamt.drei_achsen_luft"},
        {2, false, 1200, "achse.doppel_1_bis_1_3", "gesamt.drei_achsen"},
        {3, {}, {}, "achse.dreifach_1_3_bis_1_4", "gesamt.vier_achsen"},
        {3, {}, 1450, "achse.dreifach_ueber_1_4", "gesamt.vier_achsen"},
    };
    for (const auto& f : faelle) {
        Achsen a(Achsen::Art::motorwagen);
        a.achsenHinten = f.achsenHinten;
        a.luftfederung = f.luft;
        a.achsabstand = f.abstand;
        a.grenzeHinten.technisch = 11000;
        // A motor vehicle has no use for these two limits. They are filled so that the comparison
        // shows they are left alone and not cleared.
        a.grenzeAggregat = {1, 2};
        a.grenzeSattellast = {3, 4};
        // Copied from the input, so fields not set below must come back unchanged, including the
        // technical rear limit of 11000.
        Achsen erwartet = a;
        erwartet.grenzeVorne.gesetzlich = von("achse.einzel");
        erwartet.grenzeHinten.gesetzlich = von(f.hinten);
        erwartet.grenzeGesamt.gesetzlich = von(f.gesamt);
        erwartet.mindestAnteilLenkachse = von("anteil.lenkachse");
        erwartet.mindestAnteilAntrieb = von("anteil.antrieb");
        erwartet.toleranzAchslast = von("toleranz.achslast");
        // Combined transport is switched on here, yet the expected total limits are the ordinary
        // ones, since it has no effect on a motor vehicle.
        EXPECT_EQ(p.uebernehmen(a, true), erwartet) << f.achsenHinten << " Hinterachsen";
    }
}

TEST(Rechtsprofil, UebernehmenSattelzug) {
    const Rechtsprofil p = kennprofil();
    Achsen a(Achsen::Art::sattelzug);
    a.kombinierterVerkehr = true; // chooses nothing: only the argument does
    // The fifth wheel limit has no key in the profile, so both halves, even the legal one, must
    // come back as they were.
    a.grenzeSattellast = {12000, 11000};
    Achsen erwartet = a;
    erwartet.grenzeVorne.gesetzlich = von("achse.einzel");
    erwartet.grenzeHinten.gesetzlich = von("achse.einzel_angetrieben");
    // No spacing is set, so the trailer group is judged with an assumed one. Its number of axles
    // is left at the default of the type.
    erwartet.grenzeAggregat.gesetzlich = von("achse.dreifach_1_3_bis_1_4");
    erwartet.grenzeGesamt.gesetzlich = von("gesamt.mehr_als_4_achsen_sattel_anhaengerzug");
    erwartet.mindestAnteilLenkachse = von("anteil.lenkachse");
    erwartet.mindestAnteilAntrieb = von("anteil.antrieb");
    erwartet.toleranzAchslast = von("toleranz.achslast");
    EXPECT_EQ(p.uebernehmen(a, false), erwartet);
    // The assumed spacing serves only the lookup and is not written into the result, where it
    // would pass for a measured value.
    EXPECT_FALSE(p.uebernehmen(a, false).achsabstand);

    erwartet.grenzeGesamt.gesetzlich = von("gesamt.kombinierter_verkehr");
    EXPECT_EQ(p.uebernehmen(a, true), erwartet);

    // With two axles at 1800 mm the trailer key applies. The same spacing on a motor vehicle has
    // no limit, so this shows that the group is looked up as part of a trailer.
    a.achsenAggregat = 2;
    a.achsabstand = 1800;
    EXPECT_EQ(p.uebernehmen(a, true).grenzeAggregat.gesetzlich, von("achse.doppel_anhaenger_ab_1_8"));
}

TEST(Rechtsprofil, LesenUndFehler) {
    // A valid document with the permitted gaps: an unknown key "extra", a null value, and a second
    // entry without url and gelesen.
    const std::string gut = R"({"version": 3, "land": "CH", "stand": "2025-01-01", "hinweis": "h", "extra": 1,
        "werte": [{"schluessel": "achse.einzel", "titel": "T", "wert": 10000, "einheit": "kg", "quelle": "Q",
                   "url": "https://example.org", "gelesen": "heute", "status": "wortlaut"},
                  {"schluessel": "x", "titel": "X", "wert": null, "einheit": "", "quelle": "", "status": "offen"}]})";
    const Rechtsprofil p = Rechtsprofil::lesen(gut);
    EXPECT_EQ(p.version, 3);
    ASSERT_EQ(p.werte.size(), 2u);
    EXPECT_EQ(p.werte[0], (Rechtsprofil::Wert{"achse.einzel", "T", 10000.0, "kg", "Q", "https://example.org",
                                              "heute", Rechtsprofil::Status::wortlaut}));
    EXPECT_FALSE(p.werte[1].wert);

    // Each pair is a passage of the valid text and its replacement: a status in the wrong case, a
    // status and a value of the wrong type, a fractional version and a missing required key.
    const std::pair<std::string, std::string> kaputt[] = {
        {"\"status\": \"offen\"", "\"status\": \"Offen\""},
        {"\"status\": \"offen\"", "\"status\": 1"},
        {"\"wert\": 10000", "\"wert\": \"10000\""},
        {"\"version\": 3", "\"version\": 3.5"},
        {"\"land\": \"CH\",", ""},
    };
    for (const auto& [alt, neu] : kaputt) {
        std::string text = gut;
        // The passage must occur in the text exactly as spelled, spaces included; otherwise find
        // returns npos and replace throws.
        text.replace(text.find(alt), alt.size(), neu);
        EXPECT_THROW(Rechtsprofil::lesen(text), JsonFehler) << neu;
    }
    EXPECT_THROW(Rechtsprofil::lesen("{"), JsonFehler);
}

TEST(LSVA, TarifUndAbgabe) {
    const LSVA standard;
    EXPECT_EQ(standard, (LSVA{0, 3, {3.26, 2.82, 2.39}}));

    // The fields are distance, class and rates. Class 3 selects the third rate, 2.39.
    const LSVA s{250, 3, {3.26, 2.82, 2.39}};
    // 18 t * 250 km * 2.39 = 10755 hundredths, which is 107.55. The second argument is the upper
    // limit for the weight charged.
    EXPECT_DOUBLE_EQ(s.abgabe(18000, 40000), 107.55);
    EXPECT_EQ(s.abgabe(44000, 40000), s.abgabe(40000, 40000)); // capped
    EXPECT_DOUBLE_EQ(s.abgabe(40000, 40000), 239.0);
    // Classes outside 1 to 3 cost nothing. The smallest 64-bit value is included because computing
    // class minus 1 before checking the range would overflow.
    for (const std::int64_t k :
         {std::int64_t{0}, std::int64_t{4}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min()}) {
        const LSVA t{250, k, {3.26, 2.82, 2.39}};
        EXPECT_EQ(t.tarif(), 0) << k;
        EXPECT_EQ(t.abgabe(18000, 40000), 0) << k;
    }
    EXPECT_EQ((LSVA{1, 1, {3.26, 2.82, 2.39}}).tarif(), 3.26);
    // A valid class with no rates given must yield 0 and not read past the rates.
    EXPECT_EQ((LSVA{1, 1, {}}).tarif(), 0);
}

// The shipped profile reads, carries every key the program looks up once, and only values quoted from the law
// are marked `wortlaut`, each with its ordinance and article.
TEST(Rechtsprofil, MitgeliefertesProfil) {
    const Rechtsprofil p = Rechtsprofil::lesen(ressource("Rechtsprofil-CH.json"));
    EXPECT_EQ(p.land, "CH");
    std::set<std::string> schluessel;
    for (const auto& w : p.werte) {
        // insert reports false for a key already present. Since lookup takes the first entry, a
        // duplicate would otherwise go unnoticed and its value would have no effect.
        EXPECT_TRUE(schluessel.insert(w.schluessel).second) << "doppelt: " << w.schluessel;
        EXPECT_FALSE(w.titel.empty());
        EXPECT_FALSE(w.quelle.empty());
        if (w.status == Rechtsprofil::Status::wortlaut) {
            EXPECT_TRUE(w.wert) << w.schluessel;
            EXPECT_NE(w.quelle.find("SR 741."), std::string::npos) << w.schluessel;
            EXPECT_NE(w.quelle.find("Art. "), std::string::npos) << w.schluessel;
        }
    }
    for (const char* s : nachschlageSchluessel) {
        // ASSERT and not EXPECT, because the next check dereferences the entry.
        ASSERT_NE(p.wert(s), nullptr) << s;
        // Shares and tolerances are fractions, such as 0.02 for the axle load, and the other
        // values are weights. A wrong unit in the profile would shift a limit by orders of
        // magnitude.
        EXPECT_EQ(p.wert(s)->einheit,
                  std::string(s).starts_with("anteil.") || std::string(s).starts_with("toleranz.") ? "Anteil"
                                                                                                   : "kg")
            << s;
    }

    // A two-axle truck and an articulated vehicle get the Swiss limits quoted from the law.
    const Achsen lkw = p.uebernehmen(Achsen(Achsen::Art::motorwagen), false);
    EXPECT_EQ(lkw.grenzeVorne.gesetzlich, 10000);
    EXPECT_EQ(lkw.grenzeGesamt.gesetzlich, 18000);
    EXPECT_EQ(lkw.toleranzAchslast, 0.02);
    // The true asks for combined transport, which selects the total of 44000.
    const Achsen sattel = p.uebernehmen(Achsen(Achsen::Art::sattelzug), true);
    EXPECT_EQ(sattel.grenzeAggregat.gesetzlich, 24000);
    EXPECT_EQ(sattel.grenzeGesamt.gesetzlich, 44000);
    // The spacings lie on or beyond the edges of the classes: a trailer's double group from 1800
    // mm, and a triple group above 1400 mm.
    EXPECT_EQ(p.achsgruppe(2, 1800, true, false, false), 20000);
    EXPECT_EQ(p.achsgruppe(3, 1450, true, false, false), 27000);
}

// The fleet filling keeps one load space for all its loads and, in a search run, for all its fillings: each
// load begins in the storage of the one before (`beginne`), with whatever the search kept there. Every load
// must still come out as a load space built afresh for it would place it, and as the plain placement search
// places it.

#include "LaderaumHilfe.hpp"
#include "LaderaumOrakel.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace TovaroKern;
using namespace TovaroKern::Test;

namespace {

using Ausrichtungen = std::optional<std::vector<std::optional<std::int64_t>>>;

// Boxes as text, so that a failure shows where they stand.
std::string text(const std::vector<Quader>& boxen) {
    std::string s;
    for (const Quader& q : boxen)
        s += "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + " | " +
             std::to_string(q.dx) + " x " + std::to_string(q.dy) + " x " + std::to_string(q.dz) + ") ";
    return s;
}
std::string text(const std::vector<Platzierung>& platzierungen) {
    std::string s;
    for (const Platzierung& p : platzierungen)
        s += std::to_string(p.stueck.typ) + "/" + std::to_string(p.stueck.nr) + " " + text({p.quader});
    return s;
}

// One candidate of a search: the order of the pieces, their orientations, the rule and the vehicle kinds.
struct Fuellung {
    std::vector<Stueck> reihe;
    Ausrichtungen ausr;
    std::int64_t regel = 0;
    std::vector<std::int64_t> folge;
    std::int64_t maxFahrzeuge = 50;
};

// The fleet filling step by step, each load in a load space of its own and in the plain one, against the
// loads `e` made in one reused load space: the same pieces in the same boxes, load by load, and the same
// pieces left over.
void vergleicheLadungen(const Aufbau::Vorbereitung& v, const Fuellung& f, const Ergebnis& e,
                        const std::string& wo) {
    std::vector<std::size_t> offen(f.reihe.size());
    for (std::size_t i = 0; i < offen.size(); ++i)
        offen[i] = i;
    std::vector<std::int64_t> verbraucht(v.fahrzeuge().size(), 0);
    std::size_t gemacht = 0;
    for (const std::int64_t art : f.folge) {
        const Fahrzeug& fz = v.fahrzeuge()[static_cast<std::size_t>(art)];
        while (!offen.empty() && static_cast<std::int64_t>(gemacht) < f.maxFahrzeuge &&
               verbraucht[static_cast<std::size_t>(art)] <
                   fz.anzahlVerfuegbar.value_or(std::numeric_limits<std::int64_t>::max())) {
            const std::string ladung = wo + " load " + std::to_string(gemacht);
            Laderaum frisch(fz, v.regeln(), f.regel, v.typDaten());
            Orakel::Laderaum schlicht(fz, v.regeln(), f.regel, v.typDaten());
            std::vector<std::size_t> rest;
            for (const std::size_t i : offen) {
                const auto a = f.ausr ? (*f.ausr)[i] : std::nullopt;
                const bool gesetzt = frisch.setze(f.reihe[i], a);
                ASSERT_EQ(gesetzt, schlicht.setze(f.reihe[i], a)) << ladung << " position " << i;
                if (!gesetzt)
                    rest.push_back(i);
            }
            ASSERT_EQ(text(frisch.boxen()), text(schlicht.k)) << ladung;
            if (frisch.platzierungen().empty())
                break;
            ASSERT_LT(gemacht, e.ladungen.size()) << ladung;
            const Ladung& l = e.ladungen[gemacht++];
            EXPECT_EQ(l.fahrzeug, art) << ladung;
            ASSERT_EQ(text(l.platzierungen), text(frisch.platzierungen())) << ladung;
            ++verbraucht[static_cast<std::size_t>(art)];
            offen = rest;
        }
    }
    ASSERT_EQ(e.ladungen.size(), gemacht) << wo;
    ASSERT_EQ(e.nichtLadbar.size(), offen.size()) << wo;
    for (std::size_t n = 0; n < offen.size(); ++n)
        EXPECT_EQ(e.nichtLadbar[n].stueck, f.reihe[offen[n]]) << wo;
}

// Every filling through the two fleet fillings that keep their load space: the one of a single call, and the
// one a search run calls for candidate after candidate with one workbench; each against fresh load spaces.
void vergleicheFuellungen(const Aufbau::Vorbereitung& v, const std::vector<Fuellung>& fuellungen,
                          const std::string& wo) {
    Aufbau::Werkbank werkbank;
    Ergebnis e;
    for (std::size_t n = 0; n < fuellungen.size(); ++n) {
        const Fuellung& f = fuellungen[n];
        const std::string fuellung = wo + " filling " + std::to_string(n);
        ASSERT_TRUE(
            Aufbau::planeFuhrpark(v, f.folge, f.reihe, f.ausr, f.regel, f.maxFahrzeuge, {}, werkbank, e));
        vergleicheLadungen(v, f, e, fuellung);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(Aufbau::planeFuhrpark(v.typen(), v.fahrzeuge(), f.folge, v.regeln(), f.reihe, f.ausr,
                                        f.regel, f.maxFahrzeuge, {}, std::nullopt),
                  e)
            << fuellung;
    }
}

// Loads limited by their payload to a few boxes each, so that many loads follow one another in one load
// space, of vehicle kinds with and without obstacles, some of them to be had only once or twice; pieces that
// may turn, stack and overhang.
std::pair<Aufbau::Vorbereitung, std::vector<Fuellung>> zufaellig(SplitMix64& g) {
    std::vector<Pakettyp> typen;
    for (std::int64_t n = g.ganz(1, 4); n-- > 0;)
        typen.push_back(Typ(100 * g.ganz(3, 12), 100 * g.ganz(3, 10), 100 * g.ganz(2, 10))
                            .anzahl(g.ganz(2, 10))
                            .gewicht(static_cast<double>(g.ganz(20, 80)))
                            .drehung(static_cast<Drehung>(g.ganz(3)))
                            .stapelbar(g.ganz(5) != 0));
    std::vector<Fahrzeug> fahrzeuge;
    for (std::int64_t n = g.ganz(1, 3); n-- > 0;) {
        Fahrzeug f = Wagen(100 * g.ganz(30, 70), 100 * g.ganz(15, 25), 100 * g.ganz(10, 25))
                         .nutzlast(static_cast<double>(g.ganz(100, 400)));
        for (std::int64_t h = g.ganz(0, 2); h-- > 0;)
            f.hindernisse.push_back(
                {100 * g.ganz(0, 40), 100 * g.ganz(0, 10), 0, 100 * g.ganz(3, 9), 100 * g.ganz(2, 5), 200});
        f.zugang = static_cast<Zugang>(g.ganz(3));
        if (g.ganz(2) == 0)
            f.anzahlVerfuegbar = g.ganz(1, 3); // the next kind follows in the same load space
        fahrzeuge.push_back(f);
    }
    const double auflagen[] = {0, 0.5, 0.8};
    Regeln r = regeln(auflagen[g.ganz(3)], false, g.ganz(4) == 0);
    Aufbau::Vorbereitung v(typen, fahrzeuge, r);
    std::vector<Fuellung> fuellungen;
    for (int n = 0; n < 4; ++n) {
        Fuellung f;
        f.reihe = alleStuecke(typen);
        g.mische(f.reihe);
        if (g.ganz(3) != 0) {
            f.ausr.emplace();
            for (std::size_t i = 0; i < f.reihe.size(); ++i)
                f.ausr->push_back(g.ganz(4) == 0 ? std::nullopt : std::optional<std::int64_t>(g.ganz(6)));
        }
        f.regel = g.ganz(3);
        for (std::int64_t k = 0; k < static_cast<std::int64_t>(fahrzeuge.size()); ++k)
            f.folge.push_back(k);
        g.mische(f.folge);
        fuellungen.push_back(f);
    }
    return {std::move(v), std::move(fuellungen)};
}

} // namespace

// Two loads of four boxes (the payload takes four): the second cuts its compaction bands at the same heights,
// fronts and box counts as the first did, around an obstacle, and must not take the first load's bands for
// its own. Its fourth box goes to x = 1,600, beside the obstacle at 2,100.
TEST(FuhrparkVergleich, JedeLadungWieInEinemFrischenLaderaum) {
    const Pakettyp stehend =
        Typ(1000, 600, 900).anzahl(8).gewicht(64.8).drehung(Drehung::hochachse).stapelbar();
    const Fahrzeug mitRadkasten =
        Wagen(6000, 1800, 1200).nutzlast(300).hindernisse({{2100, 0, 0, 900, 300, 200}});
    const Aufbau::Vorbereitung zweiLadungen({stehend}, {mitRadkasten}, regeln(0));
    Fuellung vierUndVier{
        alleStuecke({stehend}), std::vector<std::optional<std::int64_t>>{1, 1, 1, 1, 1, 1, 0, 2}, 2, {0}};
    vergleicheFuellungen(zweiLadungen, {vierUndVier}, "two loads");
    if (HasFatalFailure())
        return;
    const Ergebnis e = Aufbau::planeFuhrpark(zweiLadungen, {0}, vierUndVier.reihe, vierUndVier.ausr, 2, 50,
                                             {}, std::nullopt);
    ASSERT_EQ(e.ladungen.size(), 2u);
    EXPECT_EQ(e.ladungen[1].platzierungen[3].quader.x, 1600);
}

// Random fleets of several loads each, filled four times in turn through one workbench, as a search run
// decodes its candidates.
TEST(FuhrparkVergleich, ZufaelligeFuhrparksLadungFuerLadung) {
    SplitMix64 g{20260301};
    std::size_t ladungen = 0, andereArt = 0;
    for (int n = 0; n < 60; ++n) {
        const auto [v, fuellungen] = zufaellig(g);
        vergleicheFuellungen(v, fuellungen, "fleet " + std::to_string(n));
        if (HasFatalFailure())
            return;
        for (const Fuellung& f : fuellungen) {
            const Ergebnis e =
                Aufbau::planeFuhrpark(v, f.folge, f.reihe, f.ausr, f.regel, f.maxFahrzeuge, {}, std::nullopt);
            ladungen += e.ladungen.size();
            for (std::size_t i = 1; i < e.ladungen.size(); ++i)
                andereArt += e.ladungen[i].fahrzeug != e.ladungen[i - 1].fahrzeug;
        }
    }
    // Many loads begun in the storage of another, also of another vehicle.
    EXPECT_GT(ladungen, 600u);
    EXPECT_GT(andereArt, 40u);
}

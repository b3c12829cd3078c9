#include "PlanerHilfe.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>

using namespace TovaroKern;
using Palettierung::palettiere;
using namespace TovaroKern::Test;
namespace Hilfe = TovaroKern::Test;

namespace {

// A request with the paths of palletizing: a type loaded as it is, a palletized type without pieces, one too
// large for the pallet, two whose few cartons share a mixed pallet, one too heavy for the pallet (no pattern
// either), and a type with two full pallets and a rest.
std::vector<Pakettyp> gemischt() {
    return {palettenKarton(500, 500, 500).name("Lose").anzahl(2).gewicht(20).palettieren(false).mitId(),
            palettenKarton(400, 300, 250).name("Leer").anzahl(0).gewicht(10).mitId(),
            palettenKarton(1300, 900, 500).name("Riese").anzahl(3).gewicht(30).mitId(),
            palettenKarton(400, 300, 250).name("Klein").anzahl(5).gewicht(10).abladestelle(3).mitId(),
            palettenKarton(600, 400, 300).name("Flach").anzahl(3).gewicht(12).abladestelle(2).mitId(),
            palettenKarton(100, 100, 100).name("Blei").gewicht(1600).mitId(),
            palettenKarton(400, 300, 250).name("Karton").anzahl(100).gewicht(10).mitId()};
}

// Every carton of a palletized type is on exactly one pallet or listed once as not palletized; the other
// types are loaded as they are.
void erwarteJederKartonEinmal(const Palettenergebnis& e, const std::vector<Pakettyp>& typen) {
    std::map<Stueck, int> gesehen;
    for (const auto& p : e.paletten)
        for (const auto& pl : p.platzierungen)
            ++gesehen[pl.stueck];
    for (const auto& n : e.nichtPalettiert)
        ++gesehen[n.stueck];
    for (std::size_t i = 0; i < typen.size(); ++i) {
        const auto ti = static_cast<std::int64_t>(i);
        if (!typen[i].palettieren) {
            ASSERT_TRUE(e.herkunft.contains(ti));
            EXPECT_EQ(e.ladeTypen[static_cast<std::size_t>(e.herkunft.at(ti))], typen[i]);
            continue;
        }
        for (std::int64_t nr = 0; nr < typen[i].anzahl; ++nr)
            EXPECT_EQ(gesehen[(Stueck{ti, nr})], 1) << typen[i].name << " " << nr;
    }
    std::size_t kartons = 0;
    for (const auto& t : typen)
        kartons += t.palettieren ? static_cast<std::size_t>(std::max<std::int64_t>(t.anzahl, 0)) : 0;
    EXPECT_EQ(gesehen.size(), kartons);
}

// Every packed pallet passes the rule checker in the pallet seen as a load space, under the request's support
// share and allowance (stops and a loadable order concern whole pallets in the vehicle).
void erwarteRegelgerecht(const Palettenergebnis& e, const std::vector<Pakettyp>& typen,
                         const Regeln& regeln) {
    const Regeln aufPalette{regeln.mindestAuflage, false, false, regeln.zugabe, Verteilung::ersteVoll};
    for (const auto& g : e.paletten) {
        const auto v = Pruefer::pruefe(g.platzierungen, typen, g.palette.alsLaderaum(), aufPalette);
        EXPECT_TRUE(v.empty()) << g.bezeichnung << ": " << v.size() << " violations, the first "
                               << (v.empty() ? "" : v.front().description());
    }
}

} // namespace

TEST(Palettierung, VollePalettenUndRestDesBeispiels) {
    const std::vector<Pakettyp> typen{
        palettenKarton(400, 300, 250).name("Karton").anzahl(100).gewicht(10).mitId()};
    const Palettenergebnis e = palettiere(typen, euro(), Regeln{}, false, 50, 1);

    ASSERT_EQ(e.ladeTypen.size(), 2u);
    const Pakettyp& voll = e.ladeTypen[0];
    EXPECT_EQ(voll.name, "Karton · Europalette (EPAL 1) (48)");
    EXPECT_EQ(voll.anzahl, 2);
    EXPECT_EQ(voll.gewicht, 505.0);
    EXPECT_EQ(voll.hoehe, 1644);
    EXPECT_EQ(std::tie(voll.laenge, voll.breite), std::tuple(1200, 800));
    EXPECT_EQ(voll.drehung, Drehung::hochachse);
    EXPECT_FALSE(voll.stapelbar);
    EXPECT_TRUE(voll.nurBoden);
    EXPECT_FALSE(voll.palettieren);
    EXPECT_EQ(e.ladeTypen[1].name, "Karton · Rest (4)");
    EXPECT_EQ(e.ladeTypen[1].anzahl, 1);
    EXPECT_TRUE(e.herkunft.empty());
    EXPECT_TRUE(e.nichtPalettiert.empty());

    ASSERT_EQ(e.paletten.size(), 3u);
    for (int p = 0; p < 2; ++p) {
        const GepacktePalette& g = e.paletten[static_cast<std::size_t>(p)];
        EXPECT_EQ(g.ladeTyp, 0);
        EXPECT_EQ(g.lageAnzahl, 8);
        EXPECT_EQ(g.lageSchranke, 8);
        EXPECT_EQ(g.gewicht, 505.0);
        EXPECT_EQ(g.hoehe, 1644);
        ASSERT_EQ(g.platzierungen.size(), 48u);
        EXPECT_EQ(g.platzierungen[0].stueck, (Stueck{0, 48 * p}));
        // Interlock: the second layer starts with the first rectangle turned by a half turn, one layer up.
        EXPECT_EQ(g.platzierungen[0].quader, (Quader{0, 0, 0, 300, 400, 250}));
        EXPECT_EQ(g.platzierungen[8].quader, (Quader{900, 400, 250, 300, 400, 250}));
    }
    const GepacktePalette& rest = e.paletten[2];
    EXPECT_EQ(rest.ladeTyp, 1);
    EXPECT_EQ(rest.bezeichnung, "Karton · Rest (4)");
    EXPECT_FALSE(rest.lageAnzahl);
    EXPECT_EQ(rest.gewicht, 65.0);
    std::set<std::int64_t> nummern;
    for (const auto& p : rest.platzierungen)
        nummern.insert(p.stueck.nr);
    EXPECT_EQ(nummern, (std::set<std::int64_t>{96, 97, 98, 99}));
    erwarteJederKartonEinmal(e, typen);
    erwarteRegelgerecht(e, typen, Regeln{});
}

// Full pallets keep the rules the user set for the cartons: where the bond would leave a carton too little
// support or load one with more than its maximum, the layers stand straight; floor-only cartons get one
// layer.
TEST(Palettierung, VollePalettenHaltenDieRegeln) {
    const Typ ungedreht = palettenKarton(400, 300, 200).name("Karton").gewicht(10).drehung(Drehung::keine);
    struct Fall {
        const char* name;
        Pakettyp typ;
        double auflage;
        std::string vollName;
        std::int64_t voll, lagen;
        Quader zweiteLage; // the first carton of the second layer, if any
    };
    const Fall faelle[] = {
        // Three by two cartons leave a strip of 200 mm; turned, the far row would rest on a third of its
        // base.
        {"Auflage",
         Typ(ungedreht).anzahl(48).mitId(),
         0.75,
         "Karton · Europalette (EPAL 1) (48)",
         1,
         8,
         {0, 0, 200, 400, 300, 200}},
        // A third is enough here, but the far row would pass its whole load onto the middle row.
        {"Auflast",
         Typ(ungedreht).anzahl(48).maxAuflast(70).mitId(),
         0.3,
         "Karton · Europalette (EPAL 1) (48)",
         1,
         8,
         {0, 0, 200, 400, 300, 200}},
        {"nur Boden",
         palettenKarton(400, 300, 250).name("Karton").anzahl(100).gewicht(10).nurBoden().mitId(),
         0.75,
         "Karton · Europalette (EPAL 1) (8)",
         12,
         1,
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<Pakettyp> typen{f.typ};
        const Regeln r = Hilfe::regeln(f.auflage);
        const Palettenergebnis e = palettiere(typen, euro(), r, false, 30, 1, 1);
        erwarteJederKartonEinmal(e, typen);
        erwarteRegelgerecht(e, typen, r);
        ASSERT_FALSE(e.ladeTypen.empty());
        EXPECT_EQ(e.ladeTypen[0].name, f.vollName);
        EXPECT_EQ(e.ladeTypen[0].anzahl, f.voll);
        const GepacktePalette& g = e.paletten.front();
        EXPECT_EQ(g.hoehe, euro().eigenhoehe + f.lagen * f.typ.hoehe);
        const std::int64_t jeLage = *g.lageAnzahl;
        if (f.lagen > 1) {
            EXPECT_EQ(g.platzierungen[static_cast<std::size_t>(jeLage)].quader, f.zweiteLage);
        }
        for (const auto& p : g.platzierungen)
            EXPECT_LT(p.quader.z, f.lagen * f.typ.hoehe);
    }
}

// Random requests of every kind: every packed pallet, full or rest, passes the rule checker, and every carton
// is on one pallet or listed once. Each type has one or two full pallets' worth of cartons and now and then a
// few more, so that the rest plans stay few and small.
TEST(Palettierung, ZufaelligeAuftraegeHaltenDieRegeln) {
    SplitMix64 zufall{77};
    const double auflagen[] = {0, 0.3, 0.5, 0.7, 0.75, 0.8, 1.0};
    const Drehung drehungen[] = {Drehung::keine, Drehung::hochachse, Drehung::alle};
    for (int auftrag = 0; auftrag < 100; ++auftrag) {
        Palette p = Palettenvorlagen::alle()[static_cast<std::size_t>(zufall.ganz(3))];
        p.verbund = zufall.ganz(4) != 0;
        p.ueberstand = zufall.ganz(4) == 0 ? zufall.ganz(0, 50) : 0;
        if (zufall.ganz(3) == 0)
            p.maxGewicht = static_cast<double>(zufall.ganz(40, 1500));
        if (zufall.ganz(4) == 0)
            p.maxHoehe = p.eigenhoehe + zufall.ganz(100, 1600);
        const Regeln r{zufall.ganz(4) == 0 ? zufall.kommazahl() : auflagen[zufall.ganz(7)],
                       zufall.ganz(2) == 0, zufall.ganz(2) == 0, zufall.ganz(3) == 0 ? zufall.ganz(0, 30) : 0,
                       Verteilung::ersteVoll};
        std::vector<Pakettyp> typen;
        for (std::int64_t n = zufall.ganz(1, 3); n > 0; --n) {
            Typ t = palettenKarton(zufall.ganz(120, 700), zufall.ganz(100, 600), zufall.ganz(60, 600));
            const double g = zufall.ganz(8) == 0 ? 0.0 : 0.5 + zufall.kommazahl() * 60;
            t.gewicht(g).drehung(drehungen[zufall.ganz(3)]);
            t.stapelbar(zufall.ganz(6) != 0).nurBoden(zufall.ganz(6) == 0).abladestelle(zufall.ganz(1, 3));
            t.palettieren(zufall.ganz(8) != 0);
            if (zufall.ganz(2) == 0)
                t.maxAuflast(zufall.ganz(3) == 0 ? g * static_cast<double>(zufall.ganz(0, 6))
                                                 : zufall.kommazahl() * 250);
            const auto m = Palettierung::muster(t, p, r.zugabe);
            const std::int64_t voll = m ? zufall.ganz(1, 2) * m->jePalette() : 0;
            t.anzahl(std::max<std::int64_t>(voll + (zufall.ganz(3) == 0 ? zufall.ganz(1, 8) : 0), 1));
            typen.push_back(t.mitId());
        }
        SCOPED_TRACE(testing::Message() << "request " << auftrag);
        const Palettenergebnis e = palettiere(typen, p, r, zufall.ganz(2) == 0, 1, zufall.next(), 1);
        erwarteJederKartonEinmal(e, typen);
        erwarteRegelgerecht(e, typen, r);
    }
}

TEST(Palettierung, LoseLeereZuGrosseGemischteUndZuSchwereTypen) {
    const std::vector<Pakettyp> typen = gemischt();
    const Palettenergebnis e = palettiere(typen, euro(), Regeln{}, true, 100, 7);
    erwarteJederKartonEinmal(e, typen);

    // Loose type first, the empty type gone, the too large one loose with all its cartons listed.
    EXPECT_EQ(e.herkunft, (std::map<std::int64_t, std::int64_t>{{0, 0}, {2, 1}, {5, 2}}));
    EXPECT_EQ(e.ladeTypen[1].name, "Riese");
    EXPECT_FALSE(e.ladeTypen[1].palettieren);
    EXPECT_EQ(e.ladeTypen[1].anzahl, 3);
    EXPECT_EQ(e.ladeTypen[3].name, "Karton · Europalette (EPAL 1) (48)");
    EXPECT_TRUE(e.ladeTypen[3].stapelbar);
    EXPECT_FALSE(e.ladeTypen[3].nurBoden);

    std::map<std::string, Grund> gruende;
    for (const auto& n : e.nichtPalettiert)
        gruende[typen[static_cast<std::size_t>(n.stueck.typ)].name] = n.grund;
    EXPECT_EQ(gruende, (std::map<std::string, Grund>{{"Riese", Grund::zuGross}, {"Blei", Grund::zuGross}}));
    // The rest cartons of Klein, Flach and Karton (4) share rest pallets; a mixed one is named by its load
    // number and unloaded at the earliest stop of its cartons.
    bool gemischtGefunden = false;
    for (std::size_t k = 2; k < e.paletten.size(); ++k) {
        const GepacktePalette& g = e.paletten[k];
        const Pakettyp& t = e.ladeTypen[static_cast<std::size_t>(g.ladeTyp)];
        EXPECT_EQ(t.name, g.bezeichnung);
        EXPECT_EQ(t.anzahl, 1);
        std::set<std::int64_t> arten;
        std::int64_t stelle = 99;
        for (const auto& p : g.platzierungen) {
            arten.insert(p.stueck.typ);
            stelle = std::min(stelle, typen[static_cast<std::size_t>(p.stueck.typ)].abladestelle);
        }
        EXPECT_EQ(t.abladestelle, stelle);
        if (arten.size() > 1) {
            gemischtGefunden = true;
            EXPECT_EQ(g.bezeichnung, "Mischpalette " + std::to_string(k - 1));
        }
    }
    EXPECT_TRUE(gemischtGefunden);
}

TEST(Palettierung, IdsHaengenNurVonQuelleIndexUndSeedAb) {
    const std::vector<Pakettyp> typen = gemischt();
    const Palettenergebnis a = palettiere(typen, euro(), Regeln{}, false, 60, 3);
    const Palettenergebnis b = palettiere(typen, euro(), Regeln{}, false, 60, 3);
    EXPECT_EQ(a, b);
    const Palettenergebnis c = palettiere(typen, euro(), Regeln{}, false, 60, 4);
    std::set<UUID> ids;
    for (const auto& t : a.ladeTypen)
        ids.insert(t.id);
    EXPECT_EQ(ids.size(), a.ladeTypen.size()) << "pallet types share an id";
    EXPECT_NE(a.ladeTypen[3].id, c.ladeTypen[3].id) << "the seed does not enter the id";
}

// Planning with a pallet: every carton is accounted for once, on a pallet that is loaded or unplaced, or
// loaded or unplaced itself; equal requests give equal reports; the snapshots carry the pallets.
TEST(Palettierung, PlanungMitPaletten) {
    Planungsauftrag a = Hilfe::auftrag(
        gemischt(), {Hilfe::Wagen(13600, 2450, 2700), Hilfe::Wagen(4000, 2000, 2000).kosten(0.5)}, 80);
    a.palette = euro();

    std::mutex sperre;
    std::vector<Zwischenstand> staende;
    const Planungsbericht r1 = Planer::plane(a, nullptr, {}, [&](const Zwischenstand& z) {
        const std::lock_guard<std::mutex> lock(sperre);
        staende.push_back(z);
    });
    const Planungsbericht r2 = Planer::plane(a);
    Hilfe::erwarteGleich(r1, r2);

    EXPECT_FALSE(staende.empty());
    const Ergebnis& e = r1.ergebnis;
    ASSERT_TRUE(e.ladeTypen && e.paletten);
    for (const auto& z : staende) {
        EXPECT_EQ(z.ergebnis.ladeTypen, e.ladeTypen);
        EXPECT_EQ(z.ergebnis.paletten, e.paletten);
    }
    const std::vector<Pakettyp>& lade = *e.ladeTypen;
    Hilfe::erwarteVollstaendig(e, lade);

    std::map<Stueck, int> kartons;
    std::map<UUID, std::int64_t> lose;
    std::set<const GepacktePalette*> paletten;
    for (const Stueck& s : alleStuecke(lade))
        if (const GepacktePalette* p = e.palette(s)) {
            EXPECT_TRUE(paletten.insert(p).second);
            for (const auto& pl : p->platzierungen)
                ++kartons[pl.stueck];
        } else {
            ++lose[lade[static_cast<std::size_t>(s.typ)].id];
        }
    EXPECT_EQ(paletten.size(), e.paletten->size());
    for (const auto& [s, n] : kartons)
        EXPECT_EQ(n, 1);
    for (std::size_t i = 0; i < a.typen.size(); ++i) {
        std::int64_t aufPaletten = 0;
        for (const auto& [s, n] : kartons)
            aufPaletten += s.typ == static_cast<std::int64_t>(i) ? 1 : 0;
        EXPECT_EQ(aufPaletten + lose[a.typen[i].id], a.typen[i].anzahl) << a.typen[i].name;
    }
}

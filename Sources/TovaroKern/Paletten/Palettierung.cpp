#include "TovaroKern/Paletten/Palettierung.hpp"

#include "TovaroKern/Paletten/Stapel.hpp"
#include "TovaroKern/Suche/Auftragsbau.hpp"
#include "TovaroKern/Suche/Zusatzterme.hpp"
#include "TovaroKern/Suchlauf/Suchlauf.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace TovaroKern::Palettierung {

namespace {

using Index = std::size_t;

Index ix(std::int64_t i) {
    return static_cast<Index>(i);
}

// The id of the pallet type at `index` in ladeTypen, from its source type's id, that index and the seed: a
// fresh random id would make two equal requests give different results.
UUID palettenId(const UUID& quelle, std::int64_t index, std::uint64_t seed) {
    return UUID::namensbasiert(quelle, "Palette " + std::to_string(index) + " Seed " + std::to_string(seed));
}

// The package type standing for a packed pallet: the usable area, turnable only about the vertical axis, and
// stackable in the vehicle exactly when pallets may be stacked.
Pakettyp palettenTyp(std::string name, const Palette& palette, std::int64_t hoehe, double gewicht,
                     std::int64_t anzahl, bool stapelbar, std::int64_t abladestelle) {
    Pakettyp t;
    t.name = std::move(name);
    t.laenge = palette.flaecheL();
    t.breite = palette.flaecheB();
    t.hoehe = hoehe;
    t.gewicht = gewicht;
    t.anzahl = anzahl;
    t.drehung = Drehung::hochachse;
    t.stapelbar = stapelbar;
    t.nurBoden = !stapelbar;
    t.abladestelle = abladestelle;
    return t;
}

// Full pallets of type i stacked as `gestapelt` says: one load type standing for all of them and one packed
// pallet each.
void vollePaletten(Palettenergebnis& e, const Pakettyp& typ, std::int64_t i, const Stapel& gestapelt,
                   std::int64_t voll, const Palette& palette, bool stapelbar, std::uint64_t seed) {
    const Muster& m = gestapelt.muster;
    const std::int64_t je = m.jePalette();
    const std::vector<Quader> boxen = quader(gestapelt, palette);
    const std::string name = typ.name + " · " + palette.name + " (" + std::to_string(je) + ")";
    double kartons = 0;
    for (std::int64_t k = 0; k < je; ++k)
        kartons += typ.gewicht;
    const double gewicht = palette.eigengewicht + kartons;
    const std::int64_t hoehe = palette.eigenhoehe + m.lagen * m.hoehe;
    const auto ladeTyp = static_cast<std::int64_t>(e.ladeTypen.size());
    Pakettyp t = palettenTyp(name, palette, hoehe, gewicht, voll, stapelbar, typ.abladestelle);
    t.id = palettenId(typ.id, ladeTyp, seed);
    e.ladeTypen.push_back(std::move(t));
    for (std::int64_t p = 0; p < voll; ++p) {
        GepacktePalette g{palette, {}, gewicht, hoehe, ladeTyp, m.lage.anzahl(), m.lage.schranke, name};
        for (std::int64_t k = 0; k < je; ++k)
            g.platzierungen.push_back({{i, p * je + k}, boxen[ix(k)]});
        e.paletten.push_back(std::move(g));
    }
}

// The rest cartons of the request, per type index, by their numbers in the request, ascending.
using Reste = std::vector<std::vector<std::int64_t>>;

// The request for the rest pallets: the request's types with only their rest cartons, the pallet as the one
// vehicle.
Planungsauftrag restAuftrag(const std::vector<Pakettyp>& typen, const Reste& reste, const Palette& palette,
                            const Regeln& regeln, std::int64_t iterationen, std::uint64_t seed) {
    std::vector<Pakettyp> restTypen = typen;
    for (Index t = 0; t < typen.size(); ++t)
        restTypen[t].anzahl = static_cast<std::int64_t>(reste[t].size());
    return Auftragsbau(std::move(restTypen), {palette.alsLaderaum()}, regelnAufPalette(regeln))
        .verschachtelt(iterationen, seed)
        .maxFahrzeuge(200)
        .auftrag();
}

// One rest or mixed pallet from the k-th load (from 1) of the rest plan.
void restPalette(Palettenergebnis& e, const std::vector<Pakettyp>& typen, const Reste& reste,
                 const Ladung& ladung, std::int64_t k, const Palette& palette, bool stapelbar,
                 std::uint64_t seed) {
    GepacktePalette g{palette, {}, 0, 0, static_cast<std::int64_t>(e.ladeTypen.size()), {}, {}, {}};
    double kartons = 0;
    std::int64_t oben = 0;
    std::int64_t stelle = 0; // 0: no carton yet
    bool einTyp = true;
    for (const Platzierung& p : ladung.platzierungen) {
        const Stueck s{p.stueck.typ, reste[ix(p.stueck.typ)][ix(p.stueck.nr)]};
        const Pakettyp& typ = typen[ix(s.typ)];
        einTyp = einTyp && s.typ == ladung.platzierungen.front().stueck.typ;
        kartons += typ.gewicht;
        oben = std::max(oben, p.quader.z + p.quader.dz);
        stelle = stelle == 0 ? typ.abladestelle : std::min(stelle, typ.abladestelle);
        g.platzierungen.push_back({s, p.quader});
    }
    const auto n = static_cast<std::int64_t>(g.platzierungen.size());
    g.bezeichnung = einTyp && n > 0 ? typen[ix(g.platzierungen.front().stueck.typ)].name + " · Rest (" +
                                          std::to_string(n) + ")"
                                    : "Mischpalette " + std::to_string(k);
    g.gewicht = palette.eigengewicht + kartons;
    g.hoehe = palette.eigenhoehe + oben;
    Pakettyp t =
        palettenTyp(g.bezeichnung, palette, g.hoehe, g.gewicht, 1, stapelbar, stelle == 0 ? 1 : stelle);
    // The first carton's type is the source of the id; a pallet without cartons has none.
    t.id = palettenId(n > 0 ? typen[ix(g.platzierungen.front().stueck.typ)].id : UUID{}, g.ladeTyp, seed);
    e.ladeTypen.push_back(std::move(t));
    e.paletten.push_back(std::move(g));
}

} // namespace

Palettenergebnis palettiere(const std::vector<Pakettyp>& typen, const Palette& palette, const Regeln& regeln,
                            bool palettenStapelbar, std::int64_t iterationen, std::uint64_t seed,
                            std::size_t faeden, const Abbruch* abbruch, std::optional<std::uint64_t> frist) {
    Palettenergebnis e;
    Reste reste(typen.size());
    bool rest = false;
    for (Index i = 0; i < typen.size(); ++i)
        if (!typen[i].palettieren) {
            e.herkunft[static_cast<std::int64_t>(i)] = static_cast<std::int64_t>(e.ladeTypen.size());
            e.ladeTypen.push_back(typen[i]);
        }
    for (Index i = 0; i < typen.size(); ++i) {
        const Pakettyp& typ = typen[i];
        const auto ti = static_cast<std::int64_t>(i);
        if (!typ.palettieren || typ.anzahl <= 0)
            continue;
        if (abbruch && abbruch->ausgeloest())
            return e; // incomplete; the caller sees the token
        const std::optional<Muster> m = muster(typ, palette, regeln.zugabe);
        if (!m) {
            for (std::int64_t nr = 0; nr < typ.anzahl; ++nr)
                e.nichtPalettiert.push_back({{ti, nr}, Grund::zuGross});
            e.herkunft[ti] = static_cast<std::int64_t>(e.ladeTypen.size());
            e.ladeTypen.push_back(typ);
            e.ladeTypen.back().palettieren = false;
            continue;
        }
        std::int64_t je = m->jePalette();
        std::int64_t voll = typ.anzahl / je;
        if (voll >= 1) {
            // The stack keeps the rules among the cartons; where it must lose cartons to do so, fewer go on
            // each pallet.
            const Stapel s = stapel(*m, typ, palette, regeln);
            je = s.muster.jePalette();
            voll = typ.anzahl / je;
            vollePaletten(e, typ, ti, s, voll, palette, palettenStapelbar, seed);
        }
        for (std::int64_t nr = voll * je; nr < typ.anzahl; ++nr) {
            reste[i].push_back(nr);
            rest = true;
        }
    }
    if (!rest)
        return e;

    const Planungsauftrag a = restAuftrag(typen, reste, palette, regeln, iterationen, seed);
    const Planungsbericht plan =
        Planer::planeOhnePaletten(a, abbruch, Zusatzterme::standard(a.typen, a.fahrzeuge), {}, faeden, frist);
    if (plan.ohnePlan)
        return e; // incomplete; the caller sees the token
    std::int64_t k = 0;
    for (const Ladung& ladung : plan.ergebnis.ladungen)
        restPalette(e, typen, reste, ladung, ++k, palette, palettenStapelbar, seed);

    // Cartons the rest plan left behind are loaded loose, one copy per type with the count left.
    std::vector<std::int64_t> lose(typen.size(), 0);
    for (const NichtLadbar& n : plan.ergebnis.nichtLadbar) {
        e.nichtPalettiert.push_back({{n.stueck.typ, reste[ix(n.stueck.typ)][ix(n.stueck.nr)]}, n.grund});
        ++lose[ix(n.stueck.typ)];
    }
    for (Index i = 0; i < typen.size(); ++i)
        if (lose[i] > 0) {
            e.ladeTypen.push_back(typen[i]);
            e.ladeTypen.back().palettieren = false;
            e.ladeTypen.back().anzahl = lose[i];
        }
    return e;
}

Planungsbericht planeAufPaletten(const Planungsauftrag& auftrag, const Abbruch* abbruch,
                                 const Fortschritt& fortschritt, std::size_t faeden) {
    // A time budget counts from here: the rest plan and the search after it share it.
    const std::optional<std::uint64_t> frist =
        auftrag.iterationen ? std::nullopt
                            : std::optional<std::uint64_t>(Planer::fristNach(auftrag.zeitbudget));
    const Palettenergebnis p =
        palettiere(auftrag.typen, *auftrag.palette, auftrag.regeln, auftrag.palettenStapelbar, 300,
                   auftrag.seed, faeden, abbruch, frist);
    // Stopped while packing: the pallets are not all packed, so there is no plan to load them by.
    if (abbruch && abbruch->ausgeloest()) {
        Planungsbericht ohne;
        ohne.abgebrochen = ohne.ohnePlan = true;
        return ohne;
    }
    const Planungsauftrag innen = Auftragsbau(auftrag).typen(p.ladeTypen).ohnePalette().auftrag();
    // The snapshots of the inner search carry the pallets too; the wrapper is called from the worker threads
    // and only reads p, which outlives the inner call.
    Fortschritt huelle;
    if (fortschritt)
        huelle = [&p, &fortschritt](const Zwischenstand& z) {
            Zwischenstand mit = z;
            mit.ergebnis.ladeTypen = p.ladeTypen;
            mit.ergebnis.paletten = p.paletten;
            fortschritt(mit);
        };
    Planungsbericht bericht = Planer::planeOhnePaletten(innen, abbruch, {}, huelle, faeden, frist);
    bericht.ergebnis.ladeTypen = p.ladeTypen;
    bericht.ergebnis.paletten = p.paletten;
    return bericht;
}

} // namespace TovaroKern::Palettierung

/*
 * Turns placed cuboids and obstacles into intervals per axis and judges a load by comparing those
 * intervals. Findings accumulate in one list without stopping at the first, so one badly placed
 * box can appear several times. The weight sums formed at the start serve both the payload and the
 * axle check. The per-box pass also records what each box rests on and with how much area, which
 * the carried-load pass needs later. The overload for a whole result runs the same check on each
 * load with its own vehicle.
 */
#include "TovaroKern/Regeln/Pruefer.hpp"

#include "TovaroKern/Aufbau/Gruende.hpp"

#include <algorithm>
#include <numeric>

namespace TovaroKern::Pruefer {

namespace {

// The half-open interval [a, b), mm.
struct Strecke {
    std::int64_t a = 0, b = 0;
};

struct Box {
    Strecke sx, sy, sz;
};

Box boxVon(const Quader& q) {
    return {{q.x, q.x + q.dx}, {q.y, q.y + q.dy}, {q.z, q.z + q.dz}};
}

// Overlap length of two intervals; touching intervals do not overlap.
std::int64_t ueberlappung(Strecke p, Strecke q) {
    // [0, 400) and [300, 800) give 100, while [0, 400) and [400, 800) give 0. The clamp matters
    // beyond the yes/no test: two negative lengths would otherwise multiply into a positive base
    // area for boxes that are apart on both axes.
    return std::max<std::int64_t>(std::min(p.b, q.b) - std::max(p.a, q.a), 0);
}
bool ueberlappen(Strecke p, Strecke q) {
    return ueberlappung(p, q) > 0;
}
bool ueberlappen(const Box& p, const Box& q) {
    return ueberlappen(p.sx, q.sx) && ueberlappen(p.sy, q.sy) && ueberlappen(p.sz, q.sz);
}
std::int64_t grundflaechenUeberlappung(const Box& p, const Box& q) {
    return ueberlappung(p.sx, q.sx) * ueberlappung(p.sy, q.sy);
}

// Any height above b counts, not just direct contact, as long as the two base areas overlap.
bool liegtDarueber(const Box& o, const Box& b) {
    return o.sz.a >= b.sz.b && ueberlappen(o.sx, b.sx) && ueberlappen(o.sy, b.sy);
}
// The door lies at the high end of x: a box starting at x 800 stands in the way of one ending at
// 800 if both share some width and height.
bool liegtZurTuer(const Box& o, const Box& b) {
    return o.sx.a >= b.sx.b && ueberlappen(o.sy, b.sy) && ueberlappen(o.sz, b.sz);
}
bool liegtLinks(const Box& o, const Box& b) {
    return o.sy.b <= b.sy.a && ueberlappen(o.sx, b.sx) && ueberlappen(o.sz, b.sz);
}
bool liegtRechts(const Box& o, const Box& b) {
    return o.sy.a >= b.sy.b && ueberlappen(o.sx, b.sx) && ueberlappen(o.sz, b.sz);
}

// Whether the boxes D together keep b from being reached through the access side.
bool versperrt(const Box& b, const std::vector<Box>& durch, Zugang zugang) {
    auto irgendeine = [&](auto rel) {
        return std::any_of(durch.begin(), durch.end(), [&](const Box& o) { return rel(o, b); });
    };
    // A box overhead blocks whatever the access side.
    if (irgendeine(liegtDarueber))
        return true;
    // One free side is enough to get a box out, so both must be blocked; two different boxes may
    // do that between them.
    const bool seitlich = irgendeine(liegtLinks) && irgendeine(liegtRechts);
    switch (zugang) {
    case Zugang::hinten:
        return irgendeine(liegtZurTuer);
    case Zugang::seite:
        return seitlich;
    case Zugang::beide:
        return irgendeine(liegtZurTuer) && seitlich;
    }
    return false;
}

// Whether the box's extents are an orientation the type's turning freedom allows.
bool erlaubt(const Quader& q, const Pakettyp& t, std::int64_t zugabe) {
    // The allowance widens length and breadth but not height, and placed boxes already contain it:
    // a 400 x 300 x 200 type with an allowance of 10 must appear as 410 x 310 x 200.
    const std::int64_t l = t.laenge + zugabe, b = t.breite + zugabe, h = t.hoehe;
    switch (t.drehung) {
    case Drehung::keine:
        return q.dx == l && q.dy == b && q.dz == h;
    case Drehung::hochachse:
        return q.dz == h && ((q.dx == l && q.dy == b) || (q.dx == b && q.dy == l));
    case Drehung::alle: {
        // Comparing sorted extents accepts all six orientations at once: 200 x 410 x 310 and 410 x
        // 310 x 200 both sort to 200, 310, 410. The allowance stays with the type's length and
        // breadth even when the box is tipped.
        std::array<std::int64_t, 3> box{q.dx, q.dy, q.dz}, typ{l, b, h};
        std::sort(box.begin(), box.end());
        std::sort(typ.begin(), typ.end());
        return box == typ;
    }
    }
    return false;
}

struct Auflage {
    std::int64_t box; // supporting box, or -1 for an obstacle
    double flaeche;   // mm²
};

} // namespace

std::vector<Verstoss> pruefe(const std::vector<Platzierung>& platzierungen,
                             const std::vector<Pakettyp>& typen, const Fahrzeug& fahrzeug,
                             const Regeln& regeln) {
    const std::size_t n = platzierungen.size();
    std::vector<Verstoss> v;
    std::vector<Box> boxen;
    // These point into the caller's type list, which stays unchanged during the check. The type
    // index is not range-checked, so it must be valid.
    std::vector<const Pakettyp*> typ;
    boxen.reserve(n);
    typ.reserve(n);
    for (const auto& p : platzierungen) {
        boxen.push_back(boxVon(p.quader));
        typ.push_back(&typen[static_cast<std::size_t>(p.stueck.typ)]);
    }
    std::vector<Box> hindernisse;
    for (const auto& h : fahrzeug.hindernisse)
        hindernisse.push_back(boxVon(h));
    const auto nummer = [](std::size_t k) { return static_cast<std::int64_t>(k); };

    // 1. Payload. The centre sums are formed exactly as the key figures form them, so the axle loads here
    // agree bit for bit with Achslast::berechne of the same load.
    double w = 0, sx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Quader& q = platzierungen[i].quader;
        const double g = typ[i]->gewicht;
        w += g;
        sx += g * (static_cast<double>(q.x) + static_cast<double>(q.dx) * 0.5);
    }
    // The tolerance of 1e-6 kg keeps rounding in the sum from reporting a load that exactly uses
    // up the payload.
    if (w > fahrzeug.nutzlast + 1e-6)
        v.push_back(Verstoss::nutzlast(w));

    // 2. Each box on its own, against obstacles and against the other boxes.
    std::vector<std::vector<Auflage>> auflagen(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Quader& q = platzierungen[i].quader;
        const Box& b = boxen[i];
        const Pakettyp& t = *typ[i];
        const std::int64_t ni = nummer(i);
        // Limits are inclusive, so a box flush with a wall or the roof is inside.
        const bool innen = q.dx > 0 && q.dy > 0 && q.dz > 0 && q.x >= 0 && q.x + q.dx <= fahrzeug.laenge &&
                           q.y >= 0 && q.y + q.dy <= fahrzeug.breite && q.z >= 0 &&
                           q.z + q.dz <= fahrzeug.hoehe;
        if (!innen)
            v.push_back(Verstoss::ausserhalb(ni));
        if (!erlaubt(q, t, regeln.zugabe))
            v.push_back(Verstoss::ausrichtung(ni));
        if (t.nurBoden && q.z != 0)
            v.push_back(Verstoss::nurBoden(ni));
        if (!Aufbau::passtDurchTuer(Masse{q.dx, q.dy, q.dz}, fahrzeug))
            v.push_back(Verstoss::tuer(ni));
        for (std::size_t k = 0; k < hindernisse.size(); ++k)
            if (ueberlappen(b, hindernisse[k]))
                v.push_back(Verstoss::ueberschneidetHindernis(ni, nummer(k)));
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i)
                continue;
            // An overlap is symmetric and reported once per pair, from the lower index. The
            // support test below has a direction, so it has to see both orders of the pair.
            if (j > i && ueberlappen(b, boxen[j]))
                v.push_back(Verstoss::ueberschneidung(ni, nummer(j)));
            // Heights must match exactly: a box 1 mm above another gets no support from it. Boxes
            // on the floor need no entries.
            if (b.sz.a == boxen[j].sz.b && q.z > 0) {
                const std::int64_t a = grundflaechenUeberlappung(b, boxen[j]);
                if (a > 0) {
                    auflagen[i].push_back({nummer(j), static_cast<double>(a)});
                    if (!typ[j]->stapelbar)
                        v.push_back(Verstoss::aufNichtStapelbar(ni, nummer(j)));
                }
            }
        }
        // Obstacles such as wheel arches always carry.
        for (const auto& h : hindernisse) {
            if (b.sz.a != h.sz.b || q.z <= 0)
                continue;
            const std::int64_t a = grundflaechenUeberlappung(b, h);
            if (a > 0)
                auflagen[i].push_back({-1, static_cast<double>(a)});
        }
        if (q.z >= 1) {
            double s = 0;
            for (const auto& a : auflagen[i])
                s += a.flaeche;
            // With a required share of 0.75, a 400 x 300 box needs 90000 mm² of contact; a single
            // 250 x 300 contact gives 75000 and is reported. The small tolerance favours the box
            // when the product is rounded.
            if (static_cast<double>(q.dx) * static_cast<double>(q.dy) * regeln.mindestAuflage - 1e-6 > s)
                v.push_back(Verstoss::auflage(ni));
        }
    }

    // 3. Unloading stops: a box of a later stop must not stand in the way of a box of an earlier one.
    if (regeln.abladestellenBeachten) {
        for (std::size_t i = 0; i < n; ++i) {
            // With rear access one box alone can block, so each culprit is named. With side access
            // it can take several boxes together, hence one finding with -1.
            if (fahrzeug.zugang == Zugang::hinten) {
                for (std::size_t j = 0; j < n; ++j)
                    if (j != i && typ[j]->abladestelle > typ[i]->abladestelle &&
                        (liegtDarueber(boxen[j], boxen[i]) || liegtZurTuer(boxen[j], boxen[i])))
                        v.push_back(Verstoss::versperrt(nummer(i), nummer(j)));
            } else {
                std::vector<Box> d;
                // The strict comparison also leaves box i itself out.
                for (std::size_t j = 0; j < n; ++j)
                    if (typ[j]->abladestelle > typ[i]->abladestelle)
                        d.push_back(boxen[j]);
                if (versperrt(boxen[i], d, fahrzeug.zugang))
                    v.push_back(Verstoss::versperrt(nummer(i), -1));
            }
        }
    }

    // 4. Loadable order: nothing loaded before a box may stand in its way.
    if (regeln.ladbareReihenfolge) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto imWeg = [&](const Box& o) {
                return liegtDarueber(o, boxen[i]) || liegtZurTuer(o, boxen[i]);
            };
            if (fahrzeug.zugang == Zugang::hinten) {
                for (std::size_t j = 0; j < i; ++j)
                    if (imWeg(boxen[j]))
                        v.push_back(Verstoss::nichtLadbar(nummer(i), nummer(j)));
                for (const auto& h : hindernisse)
                    if (imWeg(h))
                        v.push_back(Verstoss::nichtLadbar(nummer(i), -1));
            } else {
                // List position is loading order, so the first i boxes are the ones already
                // standing when box i comes in. Obstacles are there from the start.
                std::vector<Box> d(boxen.begin(), boxen.begin() + static_cast<std::ptrdiff_t>(i));
                d.insert(d.end(), hindernisse.begin(), hindernisse.end());
                if (versperrt(boxen[i], d, fahrzeug.zugang))
                    v.push_back(Verstoss::nichtLadbar(nummer(i), -1));
            }
        }
    }

    // 5. Carried loads, from the top down: each box passes its weight and what it carries to its supports in
    // proportion to their areas; the shares that fall on obstacles leave the calculation.
    std::vector<std::size_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    // A box may hand its load on only once everything above it has handed over its own. A
    // support's top is at the box's bottom, so with positive heights it starts lower and comes
    // later here. Ties go by index, so the order, and with it the rounding of the sums, is fixed.
    std::sort(reihe.begin(), reihe.end(), [&](std::size_t p, std::size_t q) {
        if (boxen[p].sz.a != boxen[q].sz.a)
            return boxen[p].sz.a > boxen[q].sz.a;
        return p < q;
    });
    std::vector<double> getragen(n, 0.0);
    for (std::size_t i : reihe) {
        double s = 0;
        for (const auto& a : auflagen[i])
            s += a.flaeche;
        // Boxes without supports, such as those on the floor, pass nothing on; this also avoids
        // dividing by zero.
        if (s <= 0)
            continue;
        // A 30 kg box carrying 10 kg, resting on areas of 60000 and 20000 mm², passes on 30 kg and
        // 10 kg. Obstacle areas still count in s, so the boxes get only their own part.
        for (const auto& a : auflagen[i])
            if (a.box >= 0)
                getragen[static_cast<std::size_t>(a.box)] += a.flaeche * (typ[i]->gewicht + getragen[i]) / s;
    }
    // A type without maxAuflast has no limit. This runs after the whole distribution because the
    // sums are complete only then.
    for (std::size_t i = 0; i < n; ++i)
        if (typ[i]->maxAuflast && getragen[i] > *typ[i]->maxAuflast + 1e-6)
            v.push_back(Verstoss::auflast(nummer(i), getragen[i]));

    // 6. Axle loads at the load's centre of gravity (half the length for a weightless load).
    if (fahrzeug.achsen && n > 0) {
        const double xs = w > 0 ? sx / w : static_cast<double>(fahrzeug.laenge) * 0.5;
        for (const auto& p : Achslast::berechne(*fahrzeug.achsen, w, xs).posten)
            if (p.ueberschritten() || p.unterschritten())
                v.push_back(Verstoss::achslast(p.groesse, p.last));
    }
    return v;
}

// Lists keep the order of the loads, and a load without violations gets an empty one, so positions
// match. Each load's vehicle index must be valid for the vehicle list.
std::vector<std::vector<Verstoss>> pruefe(const Ergebnis& ergebnis, const std::vector<Pakettyp>& typen,
                                          const std::vector<Fahrzeug>& fahrzeuge, const Regeln& regeln) {
    std::vector<std::vector<Verstoss>> alle;
    alle.reserve(ergebnis.ladungen.size());
    for (const auto& l : ergebnis.ladungen)
        alle.push_back(
            pruefe(l.platzierungen, typen, fahrzeuge[static_cast<std::size_t>(l.fahrzeug)], regeln));
    return alle;
}

} // namespace TovaroKern::Pruefer

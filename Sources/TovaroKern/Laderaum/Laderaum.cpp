// The load space: construction, candidate points, the placement search, and the admissibility test of a
// candidate box with its supports and carried loads.

#include "TovaroKern/Laderaum/Laderaum.hpp"

#include "TovaroKern/Laderaum/Quaderlage.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace TovaroKern {

namespace {

// Weights are compared with these tolerances: a payload exactly reached, or a maximum load exactly reached,
// passes.
constexpr double nutzlastToleranz = 1e-9;
constexpr double lastToleranz = 1e-6;

// From this many boxes on, a candidate is tested for overlap against the height band when its compaction is
// computed (measured: below it the full test costs no more).
constexpr std::int64_t vorpruefenAb = 16;

// A kept compaction is checked against at most this many boxes added since.
constexpr std::size_t nachfragenBis = 48;

} // namespace

using namespace Quaderlage;

std::vector<TypDaten> typDaten(const std::vector<Pakettyp>& typen, const Regeln& regeln) {
    std::vector<TypDaten> daten;
    daten.reserve(typen.size());
    for (const auto& t : typen)
        daten.push_back({t.ausrichtungen(regeln.zugabe), t.gewicht, t.stapelbar, t.maxAuflast, t.abladestelle,
                         t.nurBoden});
    return daten;
}

Laderaum::Laderaum(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
                   std::vector<TypDaten> typen)
    : eigeneTypen_(std::move(typen)) {
    beginne(fahrzeug, regeln, setzregel, eigeneTypen_);
}

Laderaum::Laderaum(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
                   std::span<const TypDaten> typen) {
    beginne(fahrzeug, regeln, setzregel, typen);
}

void Laderaum::kopiere(const Laderaum& anderer) {
    if (this == &anderer)
        return;
    *this = anderer;
    if (!anderer.eigeneTypen_.empty() && anderer.typen_.data() == anderer.eigeneTypen_.data())
        typen_ = eigeneTypen_;
}

void Laderaum::beginne(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
                       std::span<const TypDaten> typen) {
    laenge_ = fahrzeug.laenge, breite_ = fahrzeug.breite, hoehe_ = fahrzeug.hoehe;
    nutzlast_ = fahrzeug.nutzlast;
    auflage_ = regeln.mindestAuflage;
    stops_ = regeln.abladestellenBeachten;
    setzregel_ = setzregel;
    ladbar_ = regeln.ladbareReihenfolge;
    typen_ = typen;
    tuerBreite_ = fahrzeug.tuerBreite, tuerHoehe_ = fahrzeug.tuerHoehe;
    zugang_ = fahrzeug.zugang;
    // The placement keys hold positions inside the load space in 21 bits; the model's bounds keep every
    // length far below that.
    if (std::max({laenge_, breite_, hoehe_}) >= std::int64_t{1} << schluesselBits)
        throw std::length_error("load space larger than the placement search supports");
    mischer.reset();

    // A memo slot per type and orientation choice (free, or one of up to six); only the slots the last load
    // set need clearing.
    if (fehl_.size() != typen_.size() * 8)
        fehl_.assign(typen_.size() * 8, -1);
    else
        for (const std::size_t i : fehlGesetzt_)
            fehl_[i] = -1;
    fehlGesetzt_.clear();

    boxen_.clear(), boxTypen_.clear(), boxGewichte_.clear(), tragfaehig_.clear(), maxlast_.clear();
    stelle_.clear(), stueck_.clear(), getragen_.clear(), marke_.clear();
    grundrisse_.leere();
    stuetzAnfang_.assign(1, 0);
    stuetzFlach_.clear();
    rasterSteht_ = false;
    aktiv_.clear(), aktivPlatz_.clear(), aktivLage_.clear(), freiePlaetze_.clear();
    stillVermerkt_.clear(), stillePunkte_.clear();
    gezaehlt_ = false;
    // The entries of the last load stay as they are: their serial numbers match no point of this one. Only
    // before the numbers run out are they all cleared.
    if (punktSerie_ > std::numeric_limits<std::uint32_t>::max() / 2 ||
        belegungen_ > std::numeric_limits<std::uint32_t>::max() / 2) {
        vorrat_.clear();
        punktSerie_ = 0, belegungen_ = 0;
    }
    plaetze_ = 0;
    gewicht_ = 0;
    belegt_ = 0;
    unterstellt_ = 0;
    for (Bandplatz& b : baender_)
        b.benutzt = 0;
    lasten_.reset();

    // The smallest width and height of any orientation: what every box covers wherever it stands.
    std::int64_t breiteMin = 0;
    kleinsteHoehe_ = 0;
    for (const TypDaten& t : typen_)
        for (const Masse& m : t.ausr) {
            breiteMin = breiteMin == 0 ? m.dy : std::min(breiteMin, m.dy);
            kleinsteHoehe_ = kleinsteHoehe_ == 0 ? m.dz : std::min(kleinsteHoehe_, m.dz);
        }
    front_.beginne(breite_, hoehe_, breiteMin, kleinsteHoehe_, ladbar_ && zugang_ == Zugang::hinten);

    // Compaction towards a wall ends at it unless some box ends before it (only an obstacle outside can).
    wandVorneFrei_ = std::none_of(fahrzeug.hindernisse.begin(), fahrzeug.hindernisse.end(),
                                  [](const Quader& h) { return h.x + h.dx < 0; });
    wandSeiteFrei_ = std::none_of(fahrzeug.hindernisse.begin(), fahrzeug.hindernisse.end(),
                                  [](const Quader& h) { return h.y + h.dy < 0; });
    NeuerPunkt ursprung{
        {0, 0, 0},
        static_cast<std::uint8_t>((wandVorneFrei_ ? vorneAn : 0) | (wandSeiteFrei_ ? seitlichAn : 0))};
    fuegePunkteEin({&ursprung, 1});
    for (const Quader& q : fahrzeug.hindernisse) {
        haengeAn(q, {-1, -1}, nullptr);
        stuetzAnfang_.push_back(stuetzFlach_.size());
        neuePunkte(q);
    }
    anzahlHindernisse_ = static_cast<std::int64_t>(fahrzeug.hindernisse.size());
}

// Grid cells about as large as the smallest side of a piece: a box then reaches into few cells.
void Laderaum::baueRaster() {
    std::int64_t zelle = std::max({laenge_, breite_, hoehe_, std::int64_t{1}});
    for (const TypDaten& t : typen_)
        for (const Masse& m : t.ausr)
            zelle = std::min({zelle, m.dx, m.dy, m.dz});
    raster_.baue(laenge_, breite_, hoehe_, zelle);
    for (std::size_t i = 0; i < boxen_.size(); ++i)
        raster_.fuegeEin(boxen_[i], static_cast<std::uint32_t>(i));
    rasterSteht_ = true;
}

void Laderaum::haengeAn(const Quader& q, const Stueck& s, const TypDaten* T) {
    if (rasterSteht_)
        raster_.fuegeEin(q, static_cast<std::uint32_t>(boxen_.size()));
    marke_.push_back(0);
    boxen_.push_back(q);
    grundrisse_.fuegeEin(q);
    front_.nimm(q);
    boxTypen_.push_back(T ? s.typ : -1);
    stueck_.push_back(s);
    boxGewichte_.push_back(T ? T->g : 0.0);
    tragfaehig_.push_back(T ? T->stapelbar : true);
    maxlast_.push_back(T ? T->maxlast : std::nullopt);
    stelle_.push_back(T ? T->stop : std::numeric_limits<std::int64_t>::min());
    getragen_.push_back(0.0);
    if (!rasterSteht_ && rasterLohnt())
        baueRaster();
}

std::vector<Platzierung> Laderaum::platzierungen() const {
    std::vector<Platzierung> liste;
    liste.reserve(boxen_.size() - static_cast<std::size_t>(anzahlHindernisse_));
    for (std::size_t i = static_cast<std::size_t>(anzahlHindernisse_); i < boxen_.size(); ++i)
        liste.push_back({stueck_[i], boxen_[i]});
    return liste;
}

// ---- candidate points ----

namespace {

// The first of the points sorted by z at height z or above.
std::size_t abHoehe(const std::vector<Kandidatenpunkt>& punkte, std::int64_t z) {
    return static_cast<std::size_t>(
        std::lower_bound(punkte.begin(), punkte.end(), z,
                         [](const Kandidatenpunkt& a, std::int64_t h) { return a.z < h; }) -
        punkte.begin());
}

// Where point p stands among the points sorted by z; their count when it is not there.
std::size_t stelleVon(const std::vector<Kandidatenpunkt>& punkte, const Kandidatenpunkt& p) {
    std::size_t i = abHoehe(punkte, p.z);
    while (i < punkte.size() && punkte[i].z == p.z && punkte[i] != p)
        ++i;
    return i < punkte.size() && punkte[i] == p ? i : punkte.size();
}

// Merges `k` new points, sorted by z, into the points sorted by z, each at the end of its height's points, as
// one insertion after the other would, but moving the kept points once: from the back, each run of kept
// points moved in one block. `setze(ziel, j)` writes new point j at position ziel; `schiebe(von, bis, nach)`
// moves the kept points [von, bis) to end at nach.
template <class Setze, class Schiebe>
void mische(std::vector<Kandidatenpunkt>& punkte, std::size_t alt, const Kandidatenpunkt* neu, std::size_t k,
            Setze setze, Schiebe schiebe) {
    for (std::size_t ende = alt, j = k; j > 0; --j) {
        const std::int64_t z = neu[j - 1].z;
        const auto ab = static_cast<std::size_t>(
            std::upper_bound(punkte.begin(), punkte.begin() + static_cast<std::ptrdiff_t>(ende), z,
                             [](std::int64_t h, const Kandidatenpunkt& a) { return h < a.z; }) -
            punkte.begin());
        schiebe(ab, ende, ende + j);
        setze(ab + j - 1, j - 1);
        ende = ab;
    }
}

} // namespace

namespace {

// A first component of a key, coarsened to 16 mm above the smallest one of a search, `ab`, and held below
// 256, so that one pass of a counting sort orders by it; growing with the component.
constexpr std::uint64_t grob(std::uint64_t vorn, std::uint64_t ab) {
    return std::min<std::uint64_t>((vorn - std::min(vorn, ab)) >> 4, 255);
}

// Orders values by their upper 32 bits, which are below 256, stably: one pass of a counting sort, quicker
// than comparing for the hundreds of points a search orders. `puffer` is scratch.
void ordneNachVorne(std::vector<std::uint64_t>& werte, std::vector<std::uint64_t>& puffer) {
    puffer.resize(werte.size());
    std::array<std::uint32_t, 257> anfang{};
    for (const std::uint64_t w : werte)
        ++anfang[(w >> 32) + 1];
    for (std::size_t f = 1; f < anfang.size(); ++f)
        anfang[f] += anfang[f - 1];
    for (const std::uint64_t w : werte)
        puffer[anfang[w >> 32]++] = w;
    werte.swap(puffer);
}

} // namespace

// Whether the search still looks at point p: some piece fits above its height, and it does not lie before the
// front of the load at its height there or nearer the side wall. Compaction never moves a box towards the
// door, away from the side wall nor off the floor, and moves it from a negative x or y to 0 at most, so
// neither the point nor any compacted position from it could then ever hold an admissible box.
bool Laderaum::suchbar(const Kandidatenpunkt& p) {
    return p.z >= 0 && p.z + kleinsteHoehe_ <= hoehe_ &&
           std::max<std::int64_t>(p.x, 0) >= front_.ebene(p.z).schranke(p.y, Ladefront::kleinsteKlasse);
}

// Inserts the new points (a set: a point already there only adds what it knows of its touching boxes) and
// those the search is to look at among the searched points, each at the end of its height's points.
void Laderaum::fuegePunkteEin(std::span<NeuerPunkt> neu) {
    std::array<Kandidatenpunkt, maxNeuePunkte> allePunkte, suchPunkte; // the new ones, and those searched
    std::array<std::uint8_t, maxNeuePunkte> suchLage;
    std::array<std::uint32_t, maxNeuePunkte> suchPlatz;
    std::size_t k = 0, ks = 0;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        const NeuerPunkt& n = neu[i];
        if (const std::size_t da = stelleVon(aktiv_, n.p); da != aktiv_.size()) {
            aktivLage_[da] |= n.lage;
            continue;
        }
        if (gezaehlt_ && stelleVon(stillePunkte_, n.p) != stillePunkte_.size())
            continue;
        std::size_t j = 0;
        while (j < k && allePunkte[j] != n.p)
            ++j;
        if (j < k) {
            for (std::size_t s = 0; s < ks; ++s)
                if (suchPunkte[s] == n.p)
                    suchLage[s] |= n.lage;
            continue;
        }
        allePunkte[k++] = n.p;
        if (!suchbar(n.p)) {
            vermerkeStill(n.p);
            continue;
        }
        std::uint32_t platz;
        if (freiePlaetze_.empty()) {
            platz = plaetze_++;
            if (platzSerie_.size() < plaetze_)
                platzSerie_.resize(plaetze_);
        } else {
            platz = freiePlaetze_.back();
            freiePlaetze_.pop_back();
        }
        platzSerie_[platz] = ++punktSerie_; // the entries of the place's last point no longer count
        suchPunkte[ks] = n.p, suchLage[ks] = n.lage, suchPlatz[ks++] = platz;
    }
    // By height, stably (a handful).
    for (std::size_t i = 1; i < ks; ++i)
        for (std::size_t j = i; j > 0 && suchPunkte[j - 1].z > suchPunkte[j].z; --j)
            std::swap(suchPunkte[j - 1], suchPunkte[j]), std::swap(suchLage[j - 1], suchLage[j]),
                std::swap(suchPlatz[j - 1], suchPlatz[j]);

    const std::size_t altAktiv = aktiv_.size();
    aktiv_.resize(altAktiv + ks), aktivLage_.resize(altAktiv + ks), aktivPlatz_.resize(altAktiv + ks);
    mische(
        aktiv_, altAktiv, suchPunkte.data(), ks,
        [&](std::size_t ziel, std::size_t j) {
            aktiv_[ziel] = suchPunkte[j], aktivLage_[ziel] = suchLage[j], aktivPlatz_[ziel] = suchPlatz[j];
        },
        [&](std::size_t von, std::size_t bis, std::size_t nach) {
            const auto v = static_cast<std::ptrdiff_t>(von), b = static_cast<std::ptrdiff_t>(bis),
                       n = static_cast<std::ptrdiff_t>(nach);
            std::move_backward(aktiv_.begin() + v, aktiv_.begin() + b, aktiv_.begin() + n);
            std::move_backward(aktivLage_.begin() + v, aktivLage_.begin() + b, aktivLage_.begin() + n);
            std::move_backward(aktivPlatz_.begin() + v, aktivPlatz_.begin() + b, aktivPlatz_.begin() + n);
        });
}

// Lays still the searched points that still_ marks, keeping the order of the others.
void Laderaum::legeStill() {
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < aktiv_.size(); ++i) {
        if (still_[i]) {
            freiePlaetze_.push_back(aktivPlatz_[i]);
            vermerkeStill(aktiv_[i]);
            continue;
        }
        aktiv_[behalten] = aktiv_[i], aktivLage_[behalten] = aktivLage_[i],
        aktivPlatz_[behalten++] = aktivPlatz_[i];
    }
    aktiv_.resize(behalten), aktivLage_.resize(behalten), aktivPlatz_.resize(behalten);
}

// The store of a type's orientations: the one kept for them, else the one used longest ago, handed to them.
Laderaum::TypVorrat& Laderaum::vorratFuer(const TypDaten& T) {
    ++suchen_;
    TypVorrat* frei = nullptr;
    for (TypVorrat& t : vorrat_) {
        if (t.ausr == T.ausr) {
            t.benutzt = suchen_;
            return t;
        }
        if (!frei || t.benutzt < frei->benutzt)
            frei = &t;
    }
    if (vorrat_.size() < anzahlVorraete)
        frei = &vorrat_.emplace_back();
    frei->ausr = T.ausr;
    frei->belegung = ++belegungen_;
    frei->benutzt = suchen_;
    return *frei;
}

// Notes a point laid still (that is no point yet): in the set, or with the box count from which on a box
// may take it away.
void Laderaum::vermerkeStill(const Kandidatenpunkt& p) {
    if (!gezaehlt_) {
        stillVermerkt_.push_back({p, boxen_.size()});
        return;
    }
    const auto nach = std::upper_bound(stillePunkte_.begin(), stillePunkte_.end(), p.z,
                                       [](std::int64_t z, const Kandidatenpunkt& a) { return z < a.z; });
    stillePunkte_.insert(nach, p);
}

// The points laid still, from their notes: those that no box placed since took away, each once, by height.
std::vector<Kandidatenpunkt> Laderaum::stillAusVermerken() const {
    std::vector<Kandidatenpunkt> still;
    for (const auto& [p, ab] : stillVermerkt_) {
        bool bleibt = true;
        for (std::size_t i = ab; bleibt && i < boxen_.size(); ++i) {
            const Quader& q = boxen_[i];
            bleibt = !(q.x <= p.x && p.x < q.x + q.dx && q.y <= p.y && p.y < q.y + q.dy && q.z <= p.z &&
                       p.z < q.z + q.dz);
        }
        if (bleibt)
            still.push_back(p);
    }
    std::sort(still.begin(), still.end(), [](const Kandidatenpunkt& a, const Kandidatenpunkt& b) {
        return std::tie(a.z, a.x, a.y) < std::tie(b.z, b.x, b.y);
    });
    still.erase(std::unique(still.begin(), still.end()), still.end());
    return still;
}

// From now on the points laid still are kept as the set they form.
void Laderaum::zaehleStille() {
    stillePunkte_ = stillAusVermerken();
    stillVermerkt_.clear();
    gezaehlt_ = true;
}

std::vector<Kandidatenpunkt> Laderaum::punkte() const {
    std::vector<Kandidatenpunkt> alle = gezaehlt_ ? stillePunkte_ : stillAusVermerken();
    alle.insert(alle.end(), aktiv_.begin(), aktiv_.end());
    std::stable_sort(alle.begin(), alle.end(),
                     [](const Kandidatenpunkt& a, const Kandidatenpunkt& b) { return a.z < b.z; });
    return alle;
}

// The entry of a point for orientation `ausr` of a store kept for `anzahl` orientations; a fresh one when the
// entry belongs to another point or to an earlier holder of the store.
Laderaum::Vorrat& Laderaum::vorratFuer(TypVorrat& t, std::size_t anzahl, std::uint32_t platz,
                                       std::uint32_t ausr) {
    Vorrat& v = t.eintraege[std::size_t{platz} * anzahl + ausr];
    const std::uint32_t serie = platzSerie_[platz];
    if (v.punkt != serie || v.belegung != t.belegung) {
        v = Vorrat{};
        v.punkt = serie;
        v.belegung = t.belegung;
    }
    return v;
}

// Whether a box added since box count `seit` may rest under candidate c, which then lacked support.
bool Laderaum::neueAuflage(const Quader& c, std::int32_t seit) const {
    for (std::size_t i = static_cast<std::size_t>(seit); i < boxen_.size(); ++i) {
        const Quader& b = boxen_[i];
        if (b.z + b.dz == c.z && b.x < c.x + c.dx && c.x < b.x + b.dx && b.y < c.y + c.dy && c.y < b.y + b.dy)
            return true;
    }
    return false;
}

// Whether the boxes added since the compaction was computed leave it unchanged: those of its height band
// must change none of its passes. Only pieces are added after the obstacles, and they lie inside the space.
bool Laderaum::nochGueltig(const Vorrat& v, const Kandidatenpunkt& p, const Masse& m) const {
    // After many new boxes computing the compaction afresh is quicker than asking each of them.
    if (v.stand < 0 || boxen_.size() - static_cast<std::size_t>(v.stand) > nachfragenBis)
        return false;
    for (std::size_t i = static_cast<std::size_t>(v.stand); i < boxen_.size(); ++i) {
        const Quader& b = boxen_[i];
        if (b.z < p.z + m.dz && b.z + b.dz > p.z && Verdichtung::aendert(v.weg, p.x, p.y, m.dx, m.dy, b))
            return false;
    }
    return true;
}

void Laderaum::neuePunkte(const Quader& q) {
    // Only the points at the heights of q can lie in it or be touched by it from the front or the side.
    const auto drin = [&](const Kandidatenpunkt& p) {
        return q.x <= p.x && p.x < q.x + q.dx && q.y <= p.y && p.y < q.y + q.dy;
    };
    std::size_t i = 0, behalten = 0;
    if (gezaehlt_) {
        const std::size_t ab = abHoehe(stillePunkte_, q.z);
        for (i = ab, behalten = ab; i < stillePunkte_.size() && stillePunkte_[i].z < q.z + q.dz; ++i)
            if (!drin(stillePunkte_[i]))
                stillePunkte_[behalten++] = stillePunkte_[i];
        stillePunkte_.erase(stillePunkte_.begin() + static_cast<std::ptrdiff_t>(behalten),
                            stillePunkte_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const std::size_t abAktiv = abHoehe(aktiv_, q.z);
    for (i = abAktiv, behalten = abAktiv; i < aktiv_.size() && aktiv_[i].z < q.z + q.dz; ++i) {
        const Kandidatenpunkt& p = aktiv_[i];
        if (drin(p)) {
            freiePlaetze_.push_back(aktivPlatz_[i]);
            continue;
        }
        // q may be the box a point touches from the front or from the side.
        const bool inX = q.x <= p.x && p.x < q.x + q.dx, inY = q.y <= p.y && p.y < q.y + q.dy;
        const std::uint8_t lage = aktivLage_[i] | (q.x + q.dx == p.x && inY ? vorneAn : 0) |
                                  (q.y + q.dy == p.y && inX ? seitlichAn : 0);
        aktiv_[behalten] = p;
        aktivLage_[behalten] = lage;
        aktivPlatz_[behalten++] = aktivPlatz_[i];
    }
    if (behalten != i) {
        const auto weg = static_cast<std::ptrdiff_t>(i - behalten);
        const auto von = static_cast<std::ptrdiff_t>(behalten);
        aktiv_.erase(aktiv_.begin() + von, aktiv_.begin() + von + weg);
        aktivPlatz_.erase(aktivPlatz_.begin() + von, aktivPlatz_.begin() + von + weg);
        aktivLage_.erase(aktivLage_.begin() + von, aktivLage_.begin() + von + weg);
    }
    // The corners of q inside the load space and their projections towards the front wall, the side wall and
    // the floor onto the nearest box faces (the largest end at or before the corner, 0 when no box lies
    // there), all in one pass over the boxes.
    constexpr std::int64_t keins = std::numeric_limits<std::int64_t>::min();
    std::array<Kandidatenpunkt, 3> ecken{
        {{q.x + q.dx, q.y, q.z}, {q.x, q.y + q.dy, q.z}, {q.x, q.y, q.z + q.dz}}};
    std::array<std::array<std::int64_t, 3>, 3> proj;
    std::size_t n = 0;
    for (const Kandidatenpunkt& c : ecken)
        if (c.x < laenge_ && c.y < breite_ && c.z < hoehe_) {
            ecken[n] = c;
            proj[n++] = {keins, keins, keins};
        }
    const auto nimm = [&](std::size_t e, std::size_t i) {
        const Kandidatenpunkt& c = ecken[e];
        const Quader& b = boxen_[i];
        const bool inX = b.x <= c.x && c.x < b.x + b.dx;
        const bool inY = b.y <= c.y && c.y < b.y + b.dy;
        const bool inZ = b.z <= c.z && c.z < b.z + b.dz;
        if (inY && inZ && b.x + b.dx <= c.x)
            proj[e][0] = std::max(proj[e][0], b.x + b.dx);
        if (inX && inZ && b.y + b.dy <= c.y)
            proj[e][1] = std::max(proj[e][1], b.y + b.dy);
        if (inX && inY && b.z + b.dz <= c.z)
            proj[e][2] = std::max(proj[e][2], b.z + b.dz);
        return true;
    };
    const bool raster = rasterSteht_;
    if (!raster) // few boxes: one pass over all of them
        for (std::size_t i = 0; i < boxen_.size(); ++i)
            for (std::size_t e = 0; e < n; ++e)
                nimm(e, i);
    for (std::size_t e = 0; raster && e < n; ++e) {
        const Kandidatenpunkt& c = ecken[e];
        const auto nimmE = [&](std::size_t i) { return nimm(e, i); };
        if (c.x < 0 || c.y < 0 || c.z < 0) { // a corner of an obstacle outside the space: ask every box
            for (std::size_t i = 0; i < boxen_.size(); ++i)
                nimm(e, i);
            continue;
        }
        // Only boxes on the three rays from the corner towards the walls and the floor can count, and along
        // each only up to the nearest.
        for (int achse = 0; achse < 3; ++achse)
            raster_.jeBoxEntlang(achse, c.x, c.y, c.z, nimmE, [&](std::int64_t ab) {
                return proj[e][static_cast<std::size_t>(achse)] >= ab;
            });
        for (const std::uint32_t i : raster_.aussen())
            nimm(e, i);
    }
    // What the projections tell of the touching boxes: a corner is touched from the front when the box it
    // projects onto ends right at it, and the point projected onto a box (or onto a clear wall) always is.
    std::array<NeuerPunkt, maxNeuePunkte> neu;
    std::size_t k = 0;
    for (std::size_t e = 0; e < n; ++e) {
        const Kandidatenpunkt& c = ecken[e];
        const auto wert = [&](int achse) { return proj[e][achse] == keins ? 0 : proj[e][achse]; };
        const bool vorne = proj[e][0] != keins || wandVorneFrei_;
        const bool seitlich = proj[e][1] != keins || wandSeiteFrei_;
        neu[k++] = {c, static_cast<std::uint8_t>(
                           (proj[e][0] == c.x || (c.x == 0 && wandVorneFrei_) ? vorneAn : 0) |
                           (proj[e][1] == c.y || (c.y == 0 && wandSeiteFrei_) ? seitlichAn : 0))};
        neu[k++] = {{wert(0), c.y, c.z}, vorne ? vorneAn : std::uint8_t{0}};
        neu[k++] = {{c.x, wert(1), c.z}, seitlich ? seitlichAn : std::uint8_t{0}};
        neu[k++] = {{c.x, c.y, wert(2)}, 0};
    }
    fuegePunkteEin({neu.data(), k});
}

// ---- placement search ----

// The footprints of the boxes that meet the height band [z, z+dz) now; with a front above 0 (see Ladefront)
// only those that end at it or beyond. A compaction then passes the same positions as among all footprints
// while it stays at the front or beyond, and ends before the front where it would have ended there, where no
// box is admissible anyway. Bands seldom recur from one search to the next (measured: hardly one in two even
// with hundreds kept), but one search comes back to the few it uses while it looks at points in key order.
const Verdichtung::Band& Laderaum::band(std::int64_t z, std::int64_t dz, std::int64_t front) {
    ++bandZugriffe_;
    Bandplatz* alt = &baender_[0];
    for (Bandplatz& b : baender_) {
        if (b.benutzt && b.stand == boxen_.size() && b.band.z == z && b.band.dz == dz && b.front == front) {
            b.benutzt = bandZugriffe_;
            return b.band;
        }
        if (b.benutzt < alt->benutzt)
            alt = &b;
    }
    alt->band.schneide(grundrisse_, z, dz, front > 0 ? grundrisse_.ab(front) : 0);
    alt->front = front, alt->stand = boxen_.size(), alt->benutzt = bandZugriffe_;
    return alt->band;
}

std::pair<std::int64_t, std::int64_t> Laderaum::verdichte(std::span<const Grundriss> grundrisse,
                                                          std::int64_t x, std::int64_t y, std::int64_t dx,
                                                          std::int64_t dy) {
    Verdichtung::Band band;
    band.leere(0, 1);
    for (const Grundriss& f : grundrisse)
        band.nimm({f.x0, f.y0, 0, f.x1 - f.x0, f.y1 - f.y0, 1});
    band.fuelleAuf();
    return Verdichtung::verdichte(band, x, y, dx, dy);
}

Laderaum::Schluessel Laderaum::schluessel(const Quader& q) const {
    const auto packe = [](std::int64_t a, std::int64_t b, std::int64_t c) {
        return static_cast<std::uint64_t>(a) << (2 * schluesselBits) |
               static_cast<std::uint64_t>(b) << schluesselBits | static_cast<std::uint64_t>(c);
    };
    switch (setzregel_) {
    case 0:
        return {packe(q.x + q.dx, q.z, q.y), packe(q.x, q.dy, q.dz)};
    case 1:
        return {packe(q.x + q.dx, q.y, q.z), packe(q.x, q.dy, q.dz)};
    default:
        return {packe(q.z, q.x + q.dx, q.y), packe(q.x, q.dy, q.dz)};
    }
}

std::uint64_t Laderaum::vorne(const Schluessel& s) {
    return s.hoch >> (2 * schluesselBits);
}

Quader Laderaum::box(const Schluessel& s) const {
    constexpr std::uint64_t maske = (std::uint64_t{1} << schluesselBits) - 1;
    const auto teil = [&](std::uint64_t w, int i) {
        return static_cast<std::int64_t>(w >> ((2 - i) * schluesselBits) & maske);
    };
    const std::int64_t a = teil(s.hoch, 0), b = teil(s.hoch, 1), c = teil(s.hoch, 2);
    const std::int64_t x = teil(s.tief, 0), dy = teil(s.tief, 1), dz = teil(s.tief, 2);
    switch (setzregel_) {
    case 0:
        return {x, c, b, a - x, dy, dz};
    case 1:
        return {x, b, c, a - x, dy, dz};
    default:
        return {x, c, a, b - x, dy, dz};
    }
}

bool Laderaum::innen(const Quader& n) const {
    return n.x >= 0 && n.y >= 0 && n.z >= 0 && n.x + n.dx <= laenge_ && n.y + n.dy <= breite_ &&
           n.z + n.dz <= hoehe_;
}

bool Laderaum::setze(const Stueck& stueck, std::optional<std::int64_t> ausr) {
    const TypDaten& T = typen_[static_cast<std::size_t>(stueck.typ)];
    const auto anzahl = static_cast<std::int64_t>(T.ausr.size());
    // A chosen orientation is remembered by its position, so equal requests share one memo slot.
    const std::int64_t wahl = ausr ? *ausr % anzahl + 1 : 0;
    const std::size_t memo = static_cast<std::size_t>(stueck.typ * 8 + wahl);
    const auto boxen = static_cast<std::int64_t>(boxen_.size());
    if (fehl_[memo] == boxen)
        return false;
    const auto scheitern = [&] {
        if (fehl_[memo] < 0)
            fehlGesetzt_.push_back(memo);
        fehl_[memo] = boxen;
        return false;
    };
    if (!(nutzlast_ + 1e-9 >= gewicht_ + T.g))
        return scheitern();

    ausrichtungen_.clear();
    for (std::size_t i = wahl > 0 ? static_cast<std::size_t>(wahl - 1) : 0;
         i < (wahl > 0 ? static_cast<std::size_t>(wahl) : T.ausr.size()); ++i)
        ausrichtungen_.push_back(
            {T.ausr[i], static_cast<std::uint32_t>(i), front_.klasse(T.ausr[i].dy, T.ausr[i].dz)});
    // Orientations of equal height share the footprints of a band; their order never changes the result.
    // Sorted stably by height in place: at most six, and std::stable_sort would take a buffer every time.
    for (std::size_t i = 1; i < ausrichtungen_.size(); ++i) {
        const Ausrichtung a = ausrichtungen_[i];
        std::size_t j = i;
        for (; j > 0 && ausrichtungen_[j - 1].m.dz > a.m.dz; --j)
            ausrichtungen_[j] = ausrichtungen_[j - 1];
        ausrichtungen_[j] = a;
    }

    // The order of the points never changes where a piece goes, so they are searched in their own order; a
    // shuffling generator is advanced as shuffling all of them would.
    if (mischer) {
        if (!gezaehlt_)
            zaehleStille();
        for (std::size_t i = aktiv_.size() + stillePunkte_.size(); i-- > 1;)
            mischer->next();
    }
    // The placed pieces lie inside the space without overlapping, so a piece larger than the volume they
    // leave has no place, whatever the points say: most pieces offered to a nearly full load space end here.
    const Masse& m0 = T.ausr.front(); // every orientation has the same volume
    if (belegt_ + Volumensumme{m0.dx} * m0.dy * m0.dz > Volumensumme{laenge_} * breite_ * hoehe_)
        return scheitern();
    const std::size_t anzahlPunkte = aktiv_.size();
    // No point is added during the search: the type's entries are sized once.
    TypVorrat& vorrat = vorratFuer(T);
    const auto zeile = static_cast<std::size_t>(anzahl);
    if (vorrat.eintraege.size() < std::size_t{plaetze_} * zeile)
        vorrat.eintraege.resize(std::size_t{plaetze_} * zeile);
    if (vorrat.festTot.size() < plaetze_)
        vorrat.festTot.resize(plaetze_);
    // Points found before the front of the load are laid still after the search.
    still_.assign(anzahlPunkte, 0);
    bool stillGelegt = false;

    // The search ranks two kinds of entries by key, smallest first: a point in an orientation, under the
    // smallest key any of its candidates can have (its compacted position lies at the front of the load at
    // that height or beyond, from the point towards the side wall), and a candidate box under its own key. A
    // point and orientation is looked at (its compaction computed and its candidates ranked) only when no
    // candidate ranked so far beats it, and a candidate is tested only when no point still to be looked at
    // could give a better one. The key fixes the box, so the first admissible candidate is the admissible box
    // with the smallest key; equal keys are the same box, tested once.
    kandidaten_.clear(), anzuschauen_.clear(), ebenen_.clear();
    ebeneVon_.resize(anzahlPunkte), zelle_.resize(anzahlPunkte);
    const bool nachX = setzregel_ == 0 || setzregel_ == 1; // the key begins with the far end, else the height
    std::uint64_t kleinsterVorn = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < anzahlPunkte;) {
        const std::int64_t pz = aktiv_[i].z;
        std::size_t j = i + 1;
        while (j < anzahlPunkte && aktiv_[j].z == pz)
            ++j;
        if (pz > 0 && T.nurBoden)
            break; // the points are sorted by z
        // Before the front of the load at this height no box is admissible: such points go for good.
        const Ladefront::Ebene ebene = front_.ebene(pz);
        for (std::size_t h = i; h < j; ++h) {
            ebeneVon_[h] = static_cast<std::uint32_t>(ebenen_.size());
            zelle_[h] = ebene.zelle(aktiv_[h].y);
            if (std::max<std::int64_t>(aktiv_[h].x, 0) < ebene.schranke(zelle_[h], Ladefront::kleinsteKlasse))
                still_[h] = 1, stillGelegt = true;
        }
        ebenen_.push_back(ebene);
        // Orientation by orientation, so that the points of one height and orientation, which share a band,
        // come one after another.
        for (std::size_t o = 0; o < ausrichtungen_.size(); ++o) {
            const auto& [m, nummer, klasse] = ausrichtungen_[o];
            if (pz + m.dz > hoehe_)
                break; // the orientations are sorted by height
            for (std::size_t h = i; h < j; ++h) {
                if (still_[h])
                    continue;
                const std::uint32_t platz = aktivPlatz_[h];
                const FestTot& ft = vorrat.festTot[platz];
                if (aktivLage_[h] == (vorneAn | seitlichAn) && ft.punkt == platzSerie_[platz] &&
                    ft.belegung == vorrat.belegung && (ft.bits >> nummer & 1))
                    continue;
                // The front for boxes of this size there or nearer the side wall: a point before it, or too
                // near the door for the box to fit behind it, gives none in this orientation.
                const std::int64_t front = std::max<std::int64_t>(ebene.schranke(zelle_[h], klasse), 0);
                if (std::max<std::int64_t>(aktiv_[h].x, 0) < front || front + m.dx > laenge_)
                    continue;
                // The first component of the key of the box at the front (see schluessel).
                const auto vorn = static_cast<std::uint64_t>(nachX ? front + m.dx : pz);
                kleinsterVorn = std::min(kleinsterVorn, vorn);
                anzuschauen_.push_back(vorn << 32 | (h << 3 | o));
            }
        }
        i = j;
    }

    // Offers candidate `slot` of a point (0: compacted, 1: the point itself) unless it is known to fail.
    const auto biete = [&](Vorrat& v, int slot, std::uint8_t bits, const Quader& c, std::uint32_t index) {
        if (v.tot & (1 << slot))
            return;
        if (!innen(c)) { // outside the load space for good; only boxes inside have a key
            v.tot |= bits;
            return;
        }
        if (v.wackel[slot] >= 0) {
            if (!neueAuflage(c, v.wackel[slot])) {
                v.wackel[slot] = static_cast<std::int32_t>(boxen);
                return;
            }
            v.wackel[slot] = -1;
        }
        kandidaten_.push_back({schluessel(c), index, bits});
        std::push_heap(kandidaten_.begin(), kandidaten_.end(), std::greater<>{});
    };
    // Looks at point h in orientation o: its compaction, which of its candidates are known to fail, and the
    // others ranked.
    const auto schaueAn = [&](std::size_t h, std::size_t o) {
        const auto& [m, nummer, klasse] = ausrichtungen_[o];
        const Kandidatenpunkt& q = aktiv_[h];
        const std::uint32_t platz = aktivPlatz_[h];
        const std::uint8_t lage = aktivLage_[h];
        const std::int64_t pz = q.z;
        const Ladefront::Ebene& ebene = ebenen_[ebeneVon_[h]];
        // Touched from the front and from the side, the point is its own compaction.
        const bool fest = lage == (vorneAn | seitlichAn);
        Vorrat& v = vorratFuer(vorrat, zeile, platz, nummer);
        if (fest || !nochGueltig(v, q, m)) {
            Verdichtung::Weg weg;
            const Verdichtung::Band* bd = nullptr;
            if (fest) {
                weg.x[0] = static_cast<std::int32_t>(q.x), weg.y[0] = static_cast<std::int32_t>(q.y);
                weg.paesse = 1;
            } else {
                bd = &band(pz, m.dz, ebene.schranke(klasse));
                weg = Verdichtung::verdichteWeg(*bd, q.x, q.y, m.dx, m.dy, lage & vorneAn, lage & seitlichAn);
            }
            // A new compacted candidate.
            const bool neu = v.stand < 0 || weg.zielX() != v.weg.zielX() || weg.zielY() != v.weg.zielY();
            if (neu) {
                v.tot &= 2;
                v.wackel[0] = -1;
            }
            v.weg = weg;
            // With the band at hand, a candidate that overlaps a box is known dead at once, before it costs a
            // place in the ranking and a full test; with few boxes that test is as cheap. The compacted
            // candidate at the point itself is the point's own box.
            if (bd && boxen > vorpruefenAb) {
                const bool gleich = weg.zielX() == q.x && weg.zielY() == q.y;
                if (!(v.tot & 2) && Verdichtung::trifft(*bd, q.x, q.y, m.dx, m.dy))
                    v.tot |= gleich ? 3 : 2;
                if (neu && !gleich && !(v.tot & 1) &&
                    Verdichtung::trifft(*bd, weg.zielX(), weg.zielY(), m.dx, m.dy))
                    v.tot |= 1;
            }
        }
        v.stand = static_cast<std::int32_t>(boxen);
        const auto index = static_cast<std::uint32_t>(&v - vorrat.eintraege.data());
        const std::int64_t x = v.weg.zielX(), y = v.weg.zielY();
        const bool gleich = x == q.x && y == q.y;
        if (x < ebene.schranke(y, klasse)) // compacted to before the front: never admissible
            v.tot |= gleich ? 3 : 1;
        biete(v, 0, gleich ? 3 : 1, {x, y, pz, m.dx, m.dy, m.dz}, index);
        if (!gleich)
            biete(v, 1, 2, {q.x, q.y, pz, m.dx, m.dy, m.dz}, index);
        if (fest && v.tot == 3) {
            FestTot& ft = vorrat.festTot[platz];
            if (ft.punkt != v.punkt || ft.belegung != v.belegung)
                ft = {v.punkt, v.belegung, 0};
            ft.bits = static_cast<std::uint8_t>(ft.bits | 1u << nummer);
        }
    };

    // The points in their orientations by the first component of the key they cannot beat, coarsened: a point
    // is looked at before every candidate whose key does not begin with a smaller one (coarsened alike). They
    // come by height already, which is that order under rule 2 without a front; under the other rules without
    // a front the bound is no more than the orientation's length, and every point is looked at before the
    // first test. The candidates in a heap.
    const bool ohneFront = !front_.an();
    for (std::uint64_t& a : anzuschauen_)
        a = grob(a >> 32, kleinsterVorn) << 32 | (a & 0xffffffff);
    if (!ohneFront)
        ordneNachVorne(anzuschauen_, ordnen_);
    const bool alleZuerst = ohneFront && nachX;
    std::optional<Schluessel> zuletzt;
    Pruefung r = Pruefung::nein;
    for (std::size_t n = 0;;) {
        for (; n < anzuschauen_.size() &&
               (alleZuerst || kandidaten_.empty() ||
                anzuschauen_[n] >> 32 <= grob(vorne(kandidaten_.front().s), kleinsterVorn));
             ++n)
            schaueAn(anzuschauen_[n] >> 3 & 0x1fffffff, anzuschauen_[n] & 7);
        if (kandidaten_.empty())
            break;
        std::pop_heap(kandidaten_.begin(), kandidaten_.end(), std::greater<>{});
        const Kandidat k = kandidaten_.back();
        kandidaten_.pop_back();
        if (zuletzt != k.s) {
            zuletzt = k.s;
            const Quader c = box(k.s);
            r = pruefe(c, stueck.typ);
            if (r == Pruefung::inkrementell || r == Pruefung::komplett) {
                if (stillGelegt)
                    legeStill();
                setzeEin(c, stueck, T, r);
                return true;
            }
        }
        Vorrat& v = vorrat.eintraege[k.vorrat];
        if (r == Pruefung::tot)
            v.tot |= k.bits;
        if (r == Pruefung::wackelig)
            for (int slot = 0; slot < 2; ++slot)
                if (k.bits & (1 << slot))
                    v.wackel[slot] = static_cast<std::int32_t>(boxen);
    }
    if (stillGelegt)
        legeStill();
    return scheitern();
}

void Laderaum::setzeEin(const Quader& c, const Stueck& stueck, const TypDaten& T, Pruefung r) {
    haengeAn(c, stueck, &T);
    if (r == Pruefung::inkrementell) {
        stuetzFlach_.insert(stuetzFlach_.end(), eigene_.begin(), eigene_.end());
        stuetzAnfang_.push_back(stuetzFlach_.size());
        for (const auto& [i, w] : zuwachs_)
            getragen_[static_cast<std::size_t>(i)] += w;
    } else {
        stuetzFlach_.clear();
        stuetzAnfang_.assign(1, 0);
        for (const auto& liste : lasten_->stuetzen) {
            stuetzFlach_.insert(stuetzFlach_.end(), liste.begin(), liste.end());
            stuetzAnfang_.push_back(stuetzFlach_.size());
        }
        getragen_ = lasten_->getragen;
        ++unterstellt_;
    }
    gewicht_ += T.g;
    belegt_ += c.volumen();
    neuePunkte(c);
}

// ---- admissibility ----

bool Laderaum::passtDurchTuer(const Quader& n) const {
    if (tuerHoehe_ && n.dz > *tuerHoehe_)
        return false;
    if (!tuerBreite_)
        return true;
    const std::int64_t b = *tuerBreite_;
    return zugang_ == Zugang::hinten  ? n.dy <= b
           : zugang_ == Zugang::seite ? n.dx <= b
                                      : (n.dy <= b || n.dx <= b);
}

// Overlap, loadable order from the rear and the supports in one: a box that ends beyond the new box's front
// and shares some of its width either overlaps it, lies between it and the door or above it (each makes it
// inadmissible for good), or, ending right at its bottom, supports it. Other boxes take no part in any of
// these. Collects the supports with their areas in box order; false when the box is inadmissible. No placed
// box can then rest on the new one: it would lie above it.
bool Laderaum::stuetzenVonHinten(const Quader& n) {
    const Verdichtung::Boxen& g = grundrisse_;
    const std::int64_t rechts = n.x + n.dx, oben = n.z + n.dz, y1 = n.y + n.dy;
    flaechen_.clear();
    for (std::size_t i = g.ab(n.x + 1); i < g.x1.size(); ++i) {
        if (!(g.y0[i] < y1 && n.y < g.y1[i]) || g.z1[i] < n.z)
            continue;
        if (g.z1[i] > n.z && (g.z0[i] < oben || g.x0[i] < rechts))
            return false;
        if (n.z > 0 && g.z1[i] == n.z && g.x0[i] < rechts)
            flaechen_.push_back({g.nummer[i], static_cast<double>((std::min<std::int64_t>(g.x1[i], rechts) -
                                                                   std::max<std::int64_t>(g.x0[i], n.x)) *
                                                                  (std::min<std::int64_t>(g.y1[i], y1) -
                                                                   std::max<std::int64_t>(g.y0[i], n.y)))});
    }
    std::sort(flaechen_.begin(), flaechen_.end(),
              [](const Stuetze& a, const Stuetze& b) { return a.first < b.first; });
    return true;
}

// Loadable order with access from a side or both: nothing placed earlier may stand above the box or block
// its way in. With access from the rear, stuetzenVonHinten asks it together with the supports.
bool Laderaum::ladbareReihenfolge(const Quader& n) const {
    Seitensperre sperre;
    for (const Quader& b : boxen_) {
        if (ueber(b, n))
            return false;
        sperre.nimm(b, n);
    }
    return !sperre.gesperrt(zugang_);
}

// A later stop must not block an earlier one; obstacles take no part.
bool Laderaum::abladestellen(const Quader& n, const TypDaten& T) const {
    const std::int64_t s = T.stop;
    const std::size_t erste = static_cast<std::size_t>(anzahlHindernisse_);
    if (zugang_ == Zugang::hinten) {
        for (std::size_t i = erste; i < boxen_.size(); ++i) {
            const Quader& b = boxen_[i];
            if (stelle_[i] > s && (ueber(b, n) || zurTuer(b, n)))
                return false;
            if (stelle_[i] < s && (unter(b, n) || zurStirnwand(b, n)))
                return false;
        }
        return true;
    }
    Seitensperre sperre;
    for (std::size_t i = erste; i < boxen_.size(); ++i) {
        if (stelle_[i] <= s)
            continue;
        if (ueber(boxen_[i], n))
            return false;
        sperre.nimm(boxen_[i], n);
    }
    if (sperre.gesperrt(zugang_))
        return false;
    for (std::size_t j = erste; j < boxen_.size(); ++j) {
        if (stelle_[j] >= s)
            continue;
        const Quader& q = boxen_[j];
        Seitensperre sj;
        for (std::size_t i = erste; i < boxen_.size(); ++i) {
            if (stelle_[i] <= stelle_[j])
                continue;
            if (ueber(boxen_[i], q))
                return false;
            sj.nimm(boxen_[i], q);
        }
        if (ueber(n, q))
            return false;
        sj.nimm(n, q);
        if (sj.gesperrt(zugang_))
            return false;
    }
    return true;
}

// Adds the new box's weight g to every box it reaches through the supports (eigene_ holds the new box's own).
// Each reached box is visited once, from the top down: a box passes its load on only after every reached box
// resting on it has added its share, so the work is linear in the reached boxes and their supports. The
// reached boxes are listed in the order a depth-first walk from the end of its work stack first meets them.
bool Laderaum::traegtLast(double g) {
    const std::size_t n = boxen_.size();
    if (zusatzPuffer_.size() < n)
        zusatzPuffer_.resize(n, 0.0);
    if (offen_.size() < n)
        offen_.resize(n, 0);
    beruehrt_.clear();
    stapel_.clear();

    // Reach, and count for every reached box the reached boxes (or the new one) resting on it.
    for (const auto& [j, s] : eigene_) {
        ++offen_[static_cast<std::size_t>(j)];
        stapel_.push_back(j);
    }
    while (!stapel_.empty()) {
        const std::int64_t i = stapel_.back();
        stapel_.pop_back();
        auto& zaehler = zusatzPuffer_[static_cast<std::size_t>(i)];
        if (zaehler != 0.0)
            continue; // already reached (marked below until the accumulation starts)
        zaehler = 1.0;
        beruehrt_.push_back(i);
        for (const auto& [j, s] : stuetzen(static_cast<std::size_t>(i))) {
            ++offen_[static_cast<std::size_t>(j)];
            stapel_.push_back(j);
        }
    }
    for (const std::int64_t i : beruehrt_)
        zusatzPuffer_[static_cast<std::size_t>(i)] = 0.0;

    // Accumulate from the top down.
    for (const auto& [j, s] : eigene_) {
        zusatzPuffer_[static_cast<std::size_t>(j)] += s * g;
        if (--offen_[static_cast<std::size_t>(j)] == 0)
            stapel_.push_back(j);
    }
    while (!stapel_.empty()) {
        const std::int64_t i = stapel_.back();
        stapel_.pop_back();
        const double w = zusatzPuffer_[static_cast<std::size_t>(i)];
        for (const auto& [j, s] : stuetzen(static_cast<std::size_t>(i))) {
            zusatzPuffer_[static_cast<std::size_t>(j)] += s * w;
            if (--offen_[static_cast<std::size_t>(j)] == 0)
                stapel_.push_back(j);
        }
    }

    bool haelt = true;
    zuwachs_.clear();
    for (const std::int64_t i : beruehrt_) {
        const auto u = static_cast<std::size_t>(i);
        if (maxlast_[u] && getragen_[u] + zusatzPuffer_[u] > *maxlast_[u] + lastToleranz)
            haelt = false;
        zuwachs_.push_back({i, zusatzPuffer_[u]});
        zusatzPuffer_[u] = 0.0;
        offen_[u] = 0;
    }
    return haelt;
}

// The checks run cheapest first. Those that depend only on the box and the placed boxes come first: a box
// that fails one of them can never be placed (boxes are never removed), which the search remembers (`tot`).
Laderaum::Pruefung Laderaum::pruefe(const Quader& n, std::int64_t typ) {
    const TypDaten& T = typen_[static_cast<std::size_t>(typ)];
    if (!innen(n))
        return Pruefung::tot;
    if (!passtDurchTuer(n))
        return Pruefung::tot;
    // Overlap, the supports under the box and whether a placed box rests on it: only boxes in the grid cells
    // from just below the box to just above it can touch it.
    flaechen_.clear();
    bool getragenVonNeuem = false;
    const auto pruefeBox = [&](std::size_t i) {
        const Quader& b = boxen_[i];
        if (!inX(b, n) || !inY(b, n))
            return true;
        if (inZ(b, n))
            return false;
        if (n.z > 0 && b.z + b.dz == n.z)
            flaechen_.push_back({static_cast<std::int64_t>(i), static_cast<double>(flaeche(b, n))});
        if (b.z == n.z + n.dz)
            getragenVonNeuem = true;
        return true;
    };
    if (ladbar_ && zugang_ == Zugang::hinten) {
        if (!stuetzenVonHinten(n))
            return Pruefung::tot;
    } else if (!rasterSteht_) {
        for (std::size_t i = 0; i < boxen_.size(); ++i)
            if (!pruefeBox(i))
                return Pruefung::tot;
    } else {
        if (++stempel_ == 0) { // after 2^32 tests: start the marks afresh
            std::fill(marke_.begin(), marke_.end(), 0);
            stempel_ = 1;
        }
        const bool frei =
            raster_.jeBox(n.x, n.x + n.dx, n.y, n.y + n.dy, n.z - 1, n.z + n.dz + 1, [&](std::size_t i) {
                if (marke_[i] == stempel_)
                    return true;
                marke_[i] = stempel_;
                return pruefeBox(i);
            });
        if (!frei)
            return Pruefung::tot;
        for (const std::uint32_t i : raster_.aussen())
            if (!pruefeBox(i))
                return Pruefung::tot;
        // The supports in box order.
        std::sort(flaechen_.begin(), flaechen_.end(),
                  [](const Stuetze& a, const Stuetze& b) { return a.first < b.first; });
    }
    if (ladbar_ && zugang_ != Zugang::hinten && !ladbareReihenfolge(n))
        return Pruefung::tot;
    // A support that may carry nothing stays under the box for good.
    for (const auto& [i, a] : flaechen_)
        if (!tragfaehig_[static_cast<std::size_t>(i)])
            return Pruefung::tot;

    if (!(gewicht_ + T.g <= nutzlast_ + nutzlastToleranz))
        return Pruefung::nein;
    if (T.nurBoden && n.z != 0)
        return Pruefung::nein;
    eigene_.clear();
    if (n.z > 0) {
        std::int64_t summe = 0;
        for (const auto& [i, a] : flaechen_)
            summe += static_cast<std::int64_t>(a);
        const double S = static_cast<double>(summe);
        if (S < static_cast<double>(n.dy) * (static_cast<double>(n.dx) * auflage_) - lastToleranz)
            return Pruefung::wackelig;
        for (const auto& [i, a] : flaechen_)
            eigene_.push_back({i, a / S});
    }
    if (stops_ && !abladestellen(n, T))
        return Pruefung::nein;
    if (getragenVonNeuem && !T.stapelbar)
        return Pruefung::nein;
    zuwachs_.clear();
    if (n.z > 0 && !traegtLast(T.g))
        return Pruefung::nein;
    if (!getragenVonNeuem)
        return Pruefung::inkrementell;

    // A placed box rests on the new one: supports and loads of every box change, so recompute them all.
    std::vector<Quader> k = boxen_;
    k.push_back(n);
    std::vector<double> kg = boxGewichte_;
    kg.push_back(T.g);
    std::vector<std::optional<double>> maxlast = maxlast_;
    maxlast.push_back(T.maxlast);
    lasten_ = lastenNeu(k, kg, maxlast);
    return lasten_ ? Pruefung::komplett : Pruefung::nein;
}

std::optional<Zulassung> Laderaum::zulaessig(std::int64_t x, std::int64_t y, std::int64_t z, std::int64_t dx,
                                             std::int64_t dy, std::int64_t dz, std::int64_t typ) {
    switch (pruefe({x, y, z, dx, dy, dz}, typ)) {
    case Pruefung::nein:
    case Pruefung::tot:
    case Pruefung::wackelig:
        return std::nullopt;
    case Pruefung::inkrementell:
        return Zulassung{Zulassung::Fall::inkrementell, eigene_, zuwachs_, {}, {}};
    case Pruefung::komplett:
        return Zulassung{Zulassung::Fall::komplett, eigene_, {}, lasten_->stuetzen, lasten_->getragen};
    }
    return std::nullopt;
}

std::optional<Laderaum::Lasten> Laderaum::lastenNeu(const std::vector<Quader>& k,
                                                    const std::vector<double>& kg,
                                                    const std::vector<std::optional<double>>& maxlast) {
    const std::size_t n = k.size();
    Lasten l{std::vector<std::vector<Stuetze>>(n), std::vector<double>(n, 0.0)};
    // Supports: the boxes whose top is this box's bottom, in box order, found among the boxes sorted by top.
    std::vector<std::size_t> nachOberkante(n);
    std::iota(nachOberkante.begin(), nachOberkante.end(), std::size_t{0});
    const auto oben = [&](std::size_t i) { return k[i].z + k[i].dz; };
    std::stable_sort(nachOberkante.begin(), nachOberkante.end(),
                     [&](std::size_t a, std::size_t b) { return oben(a) < oben(b); });
    for (std::size_t i = 0; i < n; ++i) {
        if (k[i].z <= 0)
            continue;
        auto j = std::lower_bound(nachOberkante.begin(), nachOberkante.end(), k[i].z,
                                  [&](std::size_t a, std::int64_t z) { return oben(a) < z; });
        std::int64_t summe = 0;
        auto& st = l.stuetzen[i];
        for (; j != nachOberkante.end() && oben(*j) == k[i].z; ++j) {
            if (!inX(k[*j], k[i]) || !inY(k[*j], k[i]))
                continue;
            const std::int64_t a = flaeche(k[*j], k[i]);
            summe += a;
            st.push_back({static_cast<std::int64_t>(*j), static_cast<double>(a)});
        }
        for (auto& [j2, a] : st)
            a /= static_cast<double>(summe);
    }
    // Carried loads from the top down: every box passes its own weight and its load on to its supports.
    std::vector<std::size_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::sort(reihe.begin(), reihe.end(),
              [&](std::size_t a, std::size_t b) { return k[a].z != k[b].z ? k[a].z > k[b].z : a < b; });
    for (const std::size_t i : reihe)
        for (const auto& [j, s] : l.stuetzen[i])
            l.getragen[static_cast<std::size_t>(j)] += (l.getragen[i] + kg[i]) * s;
    for (std::size_t i = 0; i < n; ++i)
        if (maxlast[i] && l.getragen[i] > *maxlast[i] + lastToleranz)
            return std::nullopt;
    return l;
}

} // namespace TovaroKern

#pragma once

// The load space of one vehicle while one load is built. The fleet filling and the repair passes offer it
// pieces one at a time through `setze`, the greedy placement step every plan rests on: for one piece it
// derives candidate boxes from the candidate points (corners of the placed boxes and their projections, as in
// the extreme-point method), ranks them by the key of the placement rule and places the admissible one with
// the smallest key. A load space lives for one load and belongs to the one thread that fills it.

#include "TovaroKern/Laderaum/Ladefront.hpp"
#include "TovaroKern/Laderaum/LaderaumRaster.hpp"
#include "TovaroKern/Laderaum/Verdichtung.hpp"
#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Zufall.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace TovaroKern {

// Placement data of one package type, as the load space needs it.
struct TypDaten {
    std::vector<Masse>
        ausr;     // allowed orientations with the allowance, in the order of Pakettyp::ausrichtungen
    double g = 0; // weight of one piece, kg
    bool stapelbar = false; // others may stand on it
    std::optional<double> maxlast;
    std::int64_t stop = 1; // unloading stop
    bool nurBoden = false; // must stand on the floor
    bool operator==(const TypDaten&) const = default;
};

// The placement data of every type, in list order, under the allowance of the rules.
std::vector<TypDaten> typDaten(const std::vector<Pakettyp>& typen, const Regeln& regeln);

// A candidate point, mm.
struct Kandidatenpunkt {
    std::int64_t x = 0, y = 0, z = 0;
    bool operator==(const Kandidatenpunkt&) const = default;
};

// (box number, share of a load) for a support, or (box number, added weight in kg) for a load increment.
using Stuetze = std::pair<std::int64_t, double>;

// How an admissible box is carried. `inkrementell`: `eigene` are its supports and `zuwachs` the weight it
// adds to every box it reaches, in the order the propagation first reached them. `komplett`: a placed box
// already rests on the new one, so the supports and carried weights of every box (the new one last) were
// recomputed.
struct Zulassung {
    enum class Fall { inkrementell, komplett };
    Fall fall = Fall::inkrementell;
    std::vector<Stuetze> eigene;
    std::vector<Stuetze> zuwachs;                   // inkrementell only
    std::vector<std::vector<Stuetze>> alleStuetzen; // komplett only
    std::vector<double> alleLasten;                 // komplett only
    bool operator==(const Zulassung&) const = default;
};

class Laderaum final {
  public:
    // The footprint [x0, x1) × [y0, y1) of a box (see Verdichtung).
    using Grundriss = Verdichtung::Grundriss;
    // Supports and carried weights of every box.
    struct Lasten {
        std::vector<std::vector<Stuetze>> stuetzen;
        std::vector<double> getragen;
    };

    // A load space with its own copy of the type data.
    Laderaum(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
             std::vector<TypDaten> typen);
    // A load space that reads the type data of a prepared request (Aufbau::Vorbereitung) without copying
    // them; the caller keeps them alive and unchanged while the load space lives.
    Laderaum(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
             std::span<const TypDaten> typen);
    Laderaum(const Laderaum&) = delete;

    // Makes this load space a copy of `anderer` as it stands, in the storage of this one: from then on the
    // same calls place the same boxes in both. It reads the type data `anderer` reads, or a copy of its own
    // when `anderer` reads one of its own.
    void kopiere(const Laderaum& anderer);

    // Empties the load space for a new load of `fahrzeug` that reads the type data `typen` (kept alive and
    // unchanged by the caller), as if it were built anew, but in the storage of the last load: a caller that
    // fills one load after another allocates nothing once the lists have grown. No shuffling generator.
    void beginne(const Fahrzeug& fahrzeug, const Regeln& regeln, std::int64_t setzregel,
                 std::span<const TypDaten> typen);

    // Places one piece: `ausr` absent tries every orientation of its type, else orientation `ausr` modulo
    // their count (ausr >= 0). True when placed; then every per-box list has grown by one entry.
    bool setze(const Stueck& stueck, std::optional<std::int64_t> ausr);

    // The admissibility test of one candidate box of type `typ` against the current state; none when the box
    // may not go there. The placement search runs the same test without building the result.
    std::optional<Zulassung> zulaessig(std::int64_t x, std::int64_t y, std::int64_t z, std::int64_t dx,
                                       std::int64_t dy, std::int64_t dz, std::int64_t typ);

    // Supports and carried weights of all boxes from scratch; none when a box would carry more than its
    // maximum.
    static std::optional<Lasten> lastenNeu(const std::vector<Quader>& k, const std::vector<double>& kg,
                                           const std::vector<std::optional<double>>& maxlast);

    // Slides a footprint dx × dy at (x, y) towards the front wall, then towards the side wall y = 0, until it
    // touches one of the given footprints or the wall; at most three passes.
    static std::pair<std::int64_t, std::int64_t> verdichte(std::span<const Grundriss> grundrisse,
                                                           std::int64_t x, std::int64_t y, std::int64_t dx,
                                                           std::int64_t dy);

    // Advanced before every search as shuffling the candidate points would advance it; the points are
    // searched in their own order, since their order never changes where a piece goes.
    std::optional<SplitMix64> mischer;

    // Reading the state. Box i is index i of every per-box list; obstacles come first.
    std::int64_t laenge() const { return laenge_; }
    std::int64_t breite() const { return breite_; }
    std::int64_t hoehe() const { return hoehe_; }
    std::int64_t setzregel() const { return setzregel_; }
    std::int64_t anzahlHindernisse() const { return anzahlHindernisse_; }
    // Per box: where it stands, its type index (-1 for an obstacle) and its weight (0 for an obstacle).
    const std::vector<Quader>& boxen() const { return boxen_; }
    const std::vector<std::int64_t>& boxTypen() const { return boxTypen_; }
    const std::vector<double>& boxGewichte() const { return boxGewichte_; }
    const std::vector<bool>& tragfaehig() const { return tragfaehig_; }
    const std::vector<std::optional<double>>& maxlast() const { return maxlast_; }
    const std::vector<std::int64_t>& stelle() const { return stelle_; }
    const std::vector<Stueck>& stueck() const { return stueck_; }
    const std::vector<double>& getragen() const { return getragen_; }
    std::span<const Stuetze> stuetzen(std::size_t i) const {
        return {stuetzFlach_.data() + stuetzAnfang_[i], stuetzFlach_.data() + stuetzAnfang_[i + 1]};
    }
    // The candidate points, by height; the order within one height is free. Worked out when asked (for tests
    // and benches): the search keeps only the points it still looks at.
    std::vector<Kandidatenpunkt> punkte() const;
    double gewicht() const { return gewicht_; }
    std::int64_t unterstellt() const { return unterstellt_; }
    // The placed pieces after the obstacles, in placement order.
    std::vector<Platzierung> platzierungen() const;

  private:
    // Every field; kopiere makes the copy read the right type data. What points into a load space's storage
    // beside that (the fronts in ebenen_) is scratch of one search, made anew before it is read.
    Laderaum& operator=(const Laderaum&) = default;

    // The placement key of a candidate inside the load space: its six components of 21 bits each, three to a
    // word, most significant first, so that comparing the two words compares the six-tuples. It fixes the
    // box.
    struct Schluessel {
        std::uint64_t hoch = 0, tief = 0;
        auto operator<=>(const Schluessel&) const = default;
    };
    static constexpr int schluesselBits = 21;
    // What the search keeps of one point for one orientation from one search to the next: the compacted
    // position, valid while no box added since `stand` could change it; which of the point's two candidates
    // can never become admissible (outside the space, not through the door, overlapping or blocked by a box,
    // or resting on one that carries nothing: boxes are never removed); and which lacked support, which only
    // a box added under it can change. Positions and sizes fit 32 bits (see Grundriss).
    struct Vorrat {
        std::uint32_t punkt = 0;           // the serial number of the point it belongs to; 0: unused
        std::uint32_t belegung = 0;        // the store's holder it belongs to (see TypVorrat)
        Verdichtung::Weg weg;              // the compaction's passes, the last its result
        std::uint8_t tot = 0;              // bit 0: the compacted candidate, bit 1: the point itself
        std::int32_t stand = -1;           // the box count it was checked against; -1: not computed
        std::int32_t wackel[2] = {-1, -1}; // per candidate: box count when it lacked support; -1: not known
    };
    // What the search keeps for the orientations of one type: for each place a row of entries, one per
    // orientation, so that one search reads one dense block instead of a few entries out of a long row per
    // point; and for each place the orientations (bit i: orientation i) whose point is touched from the front
    // and from the side and whose two candidates can never be admissible. Nothing about such a point and
    // orientation changes any more, so the search passes them by without reading their entries. What is kept
    // depends on the orientations only (the checks that depend on more never mark a candidate dead), so types
    // of equal orientations share it. A few stores serve the types searched last; a store handed to other
    // orientations starts a new holder, and the entries of its earlier holders no longer count.
    struct FestTot {
        std::uint32_t punkt = 0;    // the serial number of the point the bits belong to
        std::uint32_t belegung = 0; // the store's holder they belong to
        std::uint8_t bits = 0;
    };
    struct TypVorrat {
        std::vector<Masse> ausr;       // the orientations it is kept for
        std::uint32_t belegung = 0;    // its holder: a new number whenever it is handed to other orientations
        std::uint64_t benutzt = 0;     // the search that last used it
        std::vector<Vorrat> eintraege; // place × orientation
        std::vector<FestTot> festTot;  // per place
    };
    static constexpr std::size_t anzahlVorraete = 8;
    TypVorrat& vorratFuer(const TypDaten& T);
    // An orientation of the piece under search, with its position among the type's orientations.
    struct Ausrichtung {
        Masse m;
        std::uint32_t nummer = 0;
        std::uint8_t klasse = 0; // of the bounds of the front (see Ladefront)
    };
    // What the search ranks: a candidate box (points in their orientations wait in anzuschauen_).
    struct Kandidat {
        Schluessel s;
        std::uint32_t vorrat; // index into the entries of the type under search
        std::uint8_t bits;    // the bits of Vorrat::tot this candidate stands for
        bool operator>(const Kandidat& o) const { return o.s < s; }
    };
    // nein: not here now; tot: never here; wackelig: too little support; else admissible.
    enum class Pruefung { nein, tot, wackelig, inkrementell, komplett };

    Pruefung pruefe(const Quader& n, std::int64_t typ);
    bool passtDurchTuer(const Quader& n) const;
    bool ladbareReihenfolge(const Quader& n) const;
    bool stuetzenVonHinten(const Quader& n);
    bool abladestellen(const Quader& n, const TypDaten& T) const;
    bool traegtLast(double g);
    void neuePunkte(const Quader& q);
    // A point to add, with what is known of the boxes touching it (see punktLage_); a box adds at most four
    // for each of its three corners.
    struct NeuerPunkt {
        Kandidatenpunkt p;
        std::uint8_t lage = 0;
    };
    static constexpr std::size_t maxNeuePunkte = 12;
    void fuegePunkteEin(std::span<NeuerPunkt> neu);
    bool suchbar(const Kandidatenpunkt& p);
    void legeStill();
    void vermerkeStill(const Kandidatenpunkt& p);
    std::vector<Kandidatenpunkt> stillAusVermerken() const;
    void zaehleStille();
    Vorrat& vorratFuer(TypVorrat& t, std::size_t anzahl, std::uint32_t platz, std::uint32_t ausr);
    bool nochGueltig(const Vorrat& v, const Kandidatenpunkt& p, const Masse& m) const;
    bool neueAuflage(const Quader& c, std::int32_t seit) const;
    void haengeAn(const Quader& q, const Stueck& s, const TypDaten* T);
    void setzeEin(const Quader& c, const Stueck& stueck, const TypDaten& T, Pruefung r);
    const Verdichtung::Band& band(std::int64_t z, std::int64_t dz, std::int64_t front);
    Schluessel schluessel(const Quader& q) const;
    Quader box(const Schluessel& s) const;
    static std::uint64_t vorne(const Schluessel& s); // its first component
    bool innen(const Quader& n) const;
    // Below some dozens of boxes a plain pass over all of them is quicker than the grid, which is built only
    // when the load space reaches that many (most loads of small vehicles never do).
    bool rasterLohnt() const { return boxen_.size() > 64; }
    void baueRaster();

    std::int64_t laenge_ = 0, breite_ = 0, hoehe_ = 0;
    double nutzlast_ = 0;
    double auflage_ = 0;
    bool stops_ = false;
    std::int64_t setzregel_ = 0;
    bool ladbar_ = false;
    std::vector<TypDaten> eigeneTypen_; // empty when the type data are shared
    std::span<const TypDaten> typen_;
    std::optional<std::int64_t> tuerBreite_, tuerHoehe_;
    Zugang zugang_ = Zugang::hinten;
    std::int64_t anzahlHindernisse_ = 0;

    std::vector<Quader> boxen_;
    // The boxes again, as the bands are cut from them, ordered by their end towards the door: a band then
    // holds only the boxes that end at the front of the load or beyond (see Ladefront).
    Verdichtung::Boxen grundrisse_;
    Ladefront front_;
    std::int64_t kleinsteHoehe_ =
        0; // of any orientation of any type: points higher than hoehe_ less it hold none
    std::vector<std::int64_t> boxTypen_;
    std::vector<double> boxGewichte_;
    std::vector<bool> tragfaehig_;
    std::vector<std::optional<double>> maxlast_;
    std::vector<std::int64_t> stelle_;
    std::vector<Stueck> stueck_;
    std::vector<double> getragen_;
    // The supports of box i are stuetzFlach_[stuetzAnfang_[i] .. stuetzAnfang_[i+1]): one flat list, no
    // allocation per box.
    std::vector<std::size_t> stuetzAnfang_{0};
    std::vector<Stuetze> stuetzFlach_;

    LaderaumRaster raster_;            // the boxes by grid cell, once rasterLohnt()
    bool rasterSteht_ = false;         // raster_ holds every box
    std::vector<std::uint32_t> marke_; // per box: the test that last looked at it
    std::uint32_t stempel_ = 0;        // counts the tests
    // The points the search looks at, sorted by z (the order within one height is free): those from which
    // some box of some type may still be placed. A point is laid still for good when no piece fits above its
    // height or when it lies before the front of the load at its height (see Ladefront), and so is every
    // compacted position it gives. A new point that equals one laid still would be laid still again, so the
    // search needs no more of those than their count while a generator shuffles the points (see setze).
    std::vector<Kandidatenpunkt> aktiv_;
    std::vector<std::uint32_t>
        aktivPlatz_; // per searched point (parallel to aktiv_): its place (see vorrat_)
    // Per searched point (parallel to aktiv_): the boxes known to touch it. `vorneAn`: a box ends at its x
    // and spans its y and z (or x is 0 at a clear front wall), so compaction towards the front wall cannot
    // move it, whatever the piece; `seitlichAn` likewise towards the side wall. Boxes stay, so what is known
    // stays true.
    std::vector<std::uint8_t> aktivLage_;
    std::vector<std::uint8_t> still_; // scratch of one search: per searched point, whether it is laid still
    // The points laid still. Each is noted with the box count from which on a new box may take it away (a
    // point inside a new box goes), and the set they form worked out only when asked; from the first search
    // with a shuffling generator on they are kept as that set, sorted by z (gezaehlt_).
    struct Vermerk {
        Kandidatenpunkt p;
        std::size_t ab = 0;
    };
    std::vector<Vermerk> stillVermerkt_;
    std::vector<Kandidatenpunkt> stillePunkte_;
    bool gezaehlt_ = false;
    static constexpr std::uint8_t vorneAn = 1, seitlichAn = 2;
    bool wandVorneFrei_ = true, wandSeiteFrei_ = true; // no obstacle ends before the front or side wall
    // What the search keeps for each point, per orientations of the types searched last, by the point's
    // place; a place is handed on when its point goes, and the serial numbers tell the entries of its earlier
    // points (also of earlier loads).
    std::vector<TypVorrat> vorrat_;
    std::uint32_t belegungen_ = 0;          // the last holder number given
    std::uint64_t suchen_ = 0;              // searches made
    std::uint32_t plaetze_ = 0;             // places in use
    std::vector<std::uint32_t> platzSerie_; // per place: the serial number of its point
    std::uint32_t punktSerie_ = 0;          // the last serial number given
    std::vector<std::uint32_t> freiePlaetze_;
    double gewicht_ = 0;
    Volumensumme belegt_ = 0; // volume of the placed pieces, which lie inside the space and never overlap
    std::int64_t unterstellt_ = 0;
    std::vector<std::int64_t> fehl_; // memo: type × 8 + orientation slot -> box count at the failure, or -1
    std::vector<std::size_t> fehlGesetzt_; // the memo slots set in this load, to clear for the next one

    // Scratch, reused from test to test so the search does not allocate.
    std::vector<double> zusatzPuffer_;
    std::vector<std::int64_t> beruehrt_;
    std::vector<std::int64_t> offen_;        // per box: supported loads still to arrive in the accumulation
    std::vector<std::int64_t> stapel_;       // work stack of the propagation
    std::vector<Stuetze> flaechen_;          // support areas of the box under test
    std::vector<Stuetze> eigene_;            // result of the last admissible test
    std::vector<Stuetze> zuwachs_;           // result of the last admissible test
    std::optional<Lasten> lasten_;           // result of the last admissible test when it was komplett
    std::vector<Ausrichtung> ausrichtungen_; // orientations of one search
    // The footprints of the height bands the search used last, each with the front it was cut at, the box
    // count it was collected at and when it was last used.
    struct Bandplatz {
        Verdichtung::Band band;
        std::int64_t front = 0;
        std::size_t stand = 0;
        std::uint64_t benutzt = 0; // 0: empty
    };
    std::array<Bandplatz, 8> baender_;
    std::uint64_t bandZugriffe_ = 0;
    std::vector<Kandidat> kandidaten_; // the candidates of one search, as a heap
    // The points in orientations of one search: the first component of the key they cannot beat, then their
    // position in aktiv_ and the orientation's position.
    std::vector<std::uint64_t> anzuschauen_, ordnen_;
    std::vector<Ladefront::Ebene> ebenen_; // the front at each height of one search
    std::vector<std::uint32_t> ebeneVon_;  // per searched point: its height among ebenen_
    std::vector<std::uint32_t> zelle_;     // per searched point: its first whole cell of the front across
};

} // namespace TovaroKern

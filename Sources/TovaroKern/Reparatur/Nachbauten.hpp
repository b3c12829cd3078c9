#pragma once

// Rebuilding loads, as the repair passes do many times over: a new load space for the load's vehicle with the
// request's rules and the load's own rule (0 when it has none) sets every placement again in loading order,
// each piece with the first orientation of its type whose extents are those of its box (free when none is),
// leaves out one piece and sets one more freely at the end; the rebuild fails when a piece finds no place.
//
// Two properties of the load space make much of that work needless. They hold for its plain form
// (tests/orakel/LaderaumOrakel.hpp), which the real one equals on every sequence of calls, placed or failed,
// with an orientation or free:
// (a) A piece that finds no place adds no box, and where a later piece goes depends only on the boxes placed
//     (the failure memo holds failures at the present number of boxes, so it only repeats them).
// (b) A piece set freely goes to the admissible box of least key among the candidates of all its
//     orientations, one set with an orientation to that of least key among the candidates of that
//     orientation. The candidates of an orientation follow from its extents and the boxes placed, and the key
//     fixes the box. So the piece set with the first orientation of the extents of the box it got freely goes
//     to that same box.
// Hence a load that a load space made (its pieces and boxes as the space holds them after any run of calls)
// comes out of its rebuild unchanged: by (b) and (a), box after box lands where it stood, on the same boxes
// before it. Its rebuild without its last piece is the load without that piece, and the load space that made
// it stands exactly where a rebuild of it stands before a piece is added. And two rebuilds that set the same
// first placements (the same pieces with the same extents) stand alike after them, so a copy of a load space
// set with them (Laderaum::kopiere) serves every such rebuild.

#include "TovaroKern/Aufbau/Halt.hpp"
#include "TovaroKern/Laderaum/Laderaum.hpp"
#include "TovaroKern/Suche/Planung.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace TovaroKern::Planer::Reparatur {

// The rebuilds of one pass, with the request's placement data derived once and the load spaces kept from one
// rebuild to the next. `halt` (may be null) is asked before every placement; a rebuild it stops gives none,
// and then `halt->gestoppt()` tells that from a piece that found no place.
class Nachbauten final {
  public:
    explicit Nachbauten(const Planungsauftrag& auftrag);
    Nachbauten(const Nachbauten&) = delete;
    Nachbauten& operator=(const Nachbauten&) = delete;

    // The load rebuilt without `ohne` and with `dazu`, in one load space reused for every such rebuild
    // (Laderaum::beginne), so that a rebuild allocates nothing once it has grown.
    std::optional<Ladung> nachbau(const Ladung& ladung, const std::optional<Stueck>& ohne,
                                  const std::optional<Stueck>& dazu = std::nullopt, Halt* halt = nullptr);

    // The load rebuilt without `ohne`, told without a rebuild when `gebaut` (a load space made the load) and
    // `ohne` is its last piece.
    std::optional<Ladung> ohne(const Ladung& ladung, const Stueck& ohne, bool gebaut, Halt* halt = nullptr);

    // The load rebuilt without its placement `stelle`, asked for one placement after another from the end of
    // the load down to `ab`: every such rebuild sets the placements before `ab` alike, and those before
    // `stelle` alike with the rebuild of the placement below. So load spaces set with the placements before
    // `ab`, `ab` + 8, `ab` + 16 and so on are kept for the load, and each rebuild copies the nearest one
    // below `stelle` and sets only the rest.
    std::optional<Ladung> ohneStelle(const Ladung& ladung, std::size_t stelle, bool gebaut, std::size_t ab,
                                     Halt* halt = nullptr);

    // The load rebuilt with `dazu` (as nachbau without `ohne`), in a load space kept for `platz`, one place
    // per load of the plan. The space is built as the rebuild of the load stands before `dazu` and then
    // serves every piece offered to that load: one that finds no place leaves it as it was, by (a), and one
    // that is placed leaves it as the rebuild of the new load stands, which it made. It is built again only
    // when the load at `platz` is another than the one it stands for. The first piece offered at a place is
    // set in the load space every rebuild reuses: a pass that offers each load one piece (as emptying the
    // last vehicle does when its first piece fits nowhere) then touches no more fresh memory than before.
    std::optional<Ladung> mit(std::size_t platz, const Ladung& ladung, const Stueck& dazu,
                              Halt* halt = nullptr);

    // The load space of `platz` is no longer needed.
    void vergiss(std::size_t platz);

  private:
    // A load space set with all placements of `fuer` as its rebuild sets them.
    struct Stand {
        std::unique_ptr<Laderaum> raum;
        std::optional<Ladung> fuer; // none: it stands for no load
        bool traegt = false;        // every placement found its place
        bool angeboten = false;     // a piece was offered at this place before
    };
    // Load spaces set with the placements of `fuer` before ab, ab + schritt, ... (`fertig` of them stand).
    struct Stufen {
        static constexpr std::size_t schritt = 8;
        std::vector<std::unique_ptr<Laderaum>> raeume;
        std::optional<Ladung> fuer;
        std::size_t ab = 0;
        std::size_t fertig = 0;
        std::optional<std::size_t> scheitert; // the first placement that found no place
    };

    Laderaum& raumFuer(std::unique_ptr<Laderaum>& raum, const Ladung& ladung);
    // The load `raum` holds, on the vehicle of `alt`.
    static Ladung geladen(const Ladung& alt, const Laderaum& raum);

    const Planungsauftrag& auftrag_;
    std::vector<TypDaten> daten_;
    std::unique_ptr<Laderaum> raum_;
    std::vector<Stand> plaetze_;
    Stufen stufen_;
};

} // namespace TovaroKern::Planer::Reparatur

#pragma once

// The front of a load as seen from the rear door (part of the load space's placement search). Under a
// loadable order with access from the rear, a box may go only where nothing lies between it and the door:
// every box that shares some of its width and height must end at or before its front x. So at a given height
// no admissible box starts before the shallowest place of the load's front there, and every candidate point
// and every compacted position nearer the front wall can be passed by for good (boxes are never removed, so
// the front only moves towards the door).
//
// The front is kept on a coarse grid over width and height: per cell the farthest end towards the door of the
// boxes that reach into it. A box of at least the smallest width and height of any orientation covers a block
// of whole cells wherever it stands, so the smallest over such blocks of their farthest end is a lower bound
// of the front: coarser than the boxes themselves, never too large.

#include "TovaroKern/Modell/Modell.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace TovaroKern {

class Ladefront {
  public:
    // The bounds at one height, read many times in one search; valid until the next box comes.
    class Ebene {
      public:
        // A lower bound of the x of every box at this height that the loadable order admits now or later.
        std::int64_t schranke() const { return bloecke_ ? bloecke_[letzter_] : 0; }
        // The same for the boxes at this height that begin at y or nearer the side wall y = 0: their first
        // whole cell across is at ceil(y / w) or nearer, within the space at the last block at most.
        std::int64_t schranke(std::int64_t y) const {
            if (!bloecke_)
                return 0;
            const auto a = static_cast<std::uint32_t>(std::max<std::int64_t>(y, 0) + w_ - 1) / w_;
            return bloecke_[std::min(a, letzter_)];
        }

      private:
        friend class Ladefront;
        const std::int32_t* bloecke_ = nullptr; // none: no bound (0)
        std::uint32_t w_ = 1, letzter_ = 0;
    };

    // Empty, for a load space `B` wide and `H` high whose pieces are in every orientation at least `breite`
    // wide and `hoehe` high; `an` false (no loadable order from the rear): the bound is 0 everywhere.
    void beginne(std::int64_t B, std::int64_t H, std::int64_t breite, std::int64_t hoehe, bool an);
    // Adds a box (an obstacle or a piece).
    void nimm(const Quader& b);
    // The bounds at height z.
    Ebene ebene(std::int64_t z);
    // Whether there are bounds at all (else every one is 0).
    bool an() const { return an_; }

  private:
    bool an_ = false;
    std::int64_t w_ = 1, h_ = 1;   // cell width (y) and height (z)
    std::int64_t ny_ = 0, nz_ = 0; // cells across and up
    std::int64_t ry_ = 0, rz_ = 0; // whole cells every box covers across and up
    std::int64_t B_ = 0, H_ = 0;
    // nz_ × ny_: the farthest end of the boxes reaching into the cell, 0 when none. Ends fit 32 bits (see
    // Grenzen).
    std::vector<std::int32_t> ende_;
    // Per lowest whole cell up and per whole cell across: the bound for the boxes whose first whole cell
    // across is that one or one nearer the side wall, unless veraltet_.
    std::vector<std::int32_t> schranke_;
    std::vector<std::uint8_t> veraltet_; // per lowest whole cell: a box came since the bound was taken
    std::vector<std::int32_t> spalte_;   // scratch: per column across the farthest end over the cells up
};

} // namespace TovaroKern

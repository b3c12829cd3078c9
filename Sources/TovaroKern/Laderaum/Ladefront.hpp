#pragma once

// The front of a load as seen from the rear door (part of the load space's placement search). Under a
// loadable order with access from the rear, a box may go only where nothing lies between it and the door:
// every box that shares some of its width and height must end at or before its front x. So at a given height
// no admissible box starts before the shallowest place of the load's front there, and every candidate point
// and every compacted position nearer the front wall can be passed by for good (boxes are never removed, so
// the front only moves towards the door). The wider and higher the box, the farther towards the door its
// shallowest place lies.
//
// The front is kept on a coarse grid over width and height. A box covers a block of whole cells wherever it
// stands, and every box reaching into one of them lies in its way, so the smallest over such blocks of the
// farthest end of the boxes reaching into them is a lower bound of the front: coarser than the boxes
// themselves, never too large. Blocks are kept in two sizes across and two up, the smaller fitting the
// smallest piece, the larger twice as large; a new box raises the blocks it reaches into.

#include "TovaroKern/Modell/Modell.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace TovaroKern {

class Ladefront {
  public:
    static constexpr std::size_t stufen = 2;                // block sizes per axis
    static constexpr std::size_t klassen = stufen * stufen; // pairs of them
    static constexpr std::uint8_t kleinsteKlasse = 0;       // the blocks every piece covers

    // The bounds at one height, read many times in one search; valid until the next box comes.
    class Ebene {
      public:
        // A lower bound of the x of every box of class k at this height that the loadable order admits now or
        // later, and the same for such boxes that begin at y or nearer the side wall y = 0: their first whole
        // cell across is at ceil(y / w) or nearer, within the space at the last block at most.
        std::int64_t schranke(std::uint8_t k = kleinsteKlasse) const {
            return bloecke_ ? bloecke_[k * n_ + letzter_[k]] : 0;
        }
        std::int64_t schranke(std::int64_t y, std::uint8_t k) const { return schranke(zelle(y), k); }
        // The same by the first whole cell across of a box beginning at y.
        std::uint32_t zelle(std::int64_t y) const {
            return static_cast<std::uint32_t>(std::max<std::int64_t>(y, 0) + w_ - 1) / w_;
        }
        std::int64_t schranke(std::uint32_t zelle, std::uint8_t k) const {
            return bloecke_ ? bloecke_[k * n_ + std::min(zelle, letzter_[k])] : 0;
        }

      private:
        friend class Ladefront;
        const std::int32_t* bloecke_ = nullptr; // none: no bound (0)
        std::uint32_t w_ = 1, n_ = 0;
        std::array<std::uint32_t, klassen> letzter_{};
    };

    // Empty, for a load space `B` wide and `H` high whose pieces are in every orientation at least `breite`
    // wide and `hoehe` high; `an` false (no loadable order from the rear): the bound is 0 everywhere.
    void beginne(std::int64_t B, std::int64_t H, std::int64_t breite, std::int64_t hoehe, bool an);
    // Adds a box (an obstacle or a piece).
    void nimm(const Quader& b);
    // The bounds at height z.
    Ebene ebene(std::int64_t z);
    // The class of bounds for boxes dy wide and dz high: the largest blocks they cover.
    std::uint8_t klasse(std::int64_t dy, std::int64_t dz) const;
    // Whether there are bounds at all (else every one is 0).
    bool an() const { return an_; }

  private:
    bool an_ = false;
    std::int64_t w_ = 1, h_ = 1;                   // cell width (y) and height (z)
    std::int64_t ny_ = 0, nz_ = 0;                 // cells across and up
    std::array<std::int64_t, stufen> ry_{}, rz_{}; // whole cells of the blocks across and up, per size
    std::int64_t B_ = 0, H_ = 0;
    // Per lowest whole cell up, per class and per first whole cell across: the farthest end of the boxes
    // reaching into that block, 0 when none (ends fit 32 bits, see Grenzen); and the smallest of these up to
    // that first cell, which is the bound, valid from `veraltetAb_` on no longer.
    std::vector<std::int32_t> block_, schranke_;
    std::vector<std::uint32_t> veraltetAb_; // per lowest whole cell up and class
};

} // namespace TovaroKern

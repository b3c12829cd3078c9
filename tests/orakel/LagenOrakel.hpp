#pragma once

// The layer search in its plain, slow form: a hash memo keyed X · 100003 + Y, every normal cut tried, no
// bound. The fast form must give the very same layers; the tests compare both and the bench times both. It is
// written out on its own, sharing no code with the fast form, so that a fault in either shows as a
// difference. Likewise the stacking of a full pallet, judged by the rule checker itself.

#include "TovaroKern/Paletten/Lagen.hpp"
#include "TovaroKern/Paletten/Stapel.hpp"
#include "TovaroKern/Regeln/Pruefer.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace LagenOrakel {

using TovaroKern::Lage;
using TovaroKern::Pakettyp;
using TovaroKern::Palette;
using TovaroKern::Platzierung;
using TovaroKern::Quader;
using TovaroKern::Rechteck;
using TovaroKern::Regeln;
using TovaroKern::Verteilung;
using TovaroKern::Palettierung::Muster;
using TovaroKern::Palettierung::Stapel;
namespace Pruefer = TovaroKern::Pruefer;

// Thrown when the optional deadline passes (the bench caps the slow form this way).
struct ZeitUm {};

class Suche {
  public:
    Suche(std::int64_t l, std::int64_t b, std::optional<std::chrono::steady_clock::time_point> frist)
        : l_(l), b_(b), m_(std::min(l, b)), frist_(frist) {}

    std::vector<Rechteck> ergebnis;

    void legen(std::int64_t x0, std::int64_t y0, std::int64_t X, std::int64_t Y) {
        for (;;) {
            const auto [c, wie] = n(X, Y);
            if (c <= 0)
                return;
            if (wie.art == Art::x) {
                legen(x0, y0, wie.p, Y);
                x0 += wie.p, X -= wie.p;
            } else if (wie.art == Art::y) {
                legen(x0, y0, X, wie.p);
                y0 += wie.p, Y -= wie.p;
            } else {
                const std::int64_t o = (X / l_) * (Y / b_), t = (X / b_) * (Y / l_);
                const std::int64_t u = t > o ? b_ : l_, v = t > o ? l_ : b_;
                for (std::int64_t i = 0; i < X / u; ++i)
                    for (std::int64_t j = 0; j < Y / v; ++j)
                        ergebnis.push_back({x0 + i * u, y0 + j * v, u, v});
                return;
            }
        }
    }

  private:
    enum class Art { x, y, block };
    struct Wie {
        Art art = Art::block;
        std::int64_t p = 0;
    };

    std::vector<std::int64_t> schnitte(std::int64_t D) const {
        std::vector<std::int64_t> s;
        for (std::int64_t i = 0; i <= D / l_; ++i)
            for (std::int64_t j = 0; j <= D / b_; ++j) {
                const std::int64_t p = i * l_ + j * b_;
                if (p > 0 && p <= D / 2)
                    s.push_back(p);
            }
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        return s;
    }

    std::pair<std::int64_t, Wie> n(std::int64_t X, std::int64_t Y) {
        if (X < m_ || Y < m_)
            return {0, {}};
        const auto schluessel = static_cast<std::int64_t>(static_cast<std::uint64_t>(X) * 100003u +
                                                          static_cast<std::uint64_t>(Y));
        if (auto it = memo_.find(schluessel); it != memo_.end())
            return it->second;
        if (frist_ && (++zaehler_ & 1023) == 0 && std::chrono::steady_clock::now() > *frist_)
            throw ZeitUm{};
        std::int64_t best = std::max((X / l_) * (Y / b_), (X / b_) * (Y / l_));
        Wie wie;
        for (const std::int64_t p : schnitte(X)) {
            const std::int64_t c = n(p, Y).first + n(X - p, Y).first;
            if (c > best)
                best = c, wie = {Art::x, p};
        }
        for (const std::int64_t p : schnitte(Y)) {
            const std::int64_t c = n(X, p).first + n(X, Y - p).first;
            if (c > best)
                best = c, wie = {Art::y, p};
        }
        memo_[schluessel] = {best, wie};
        return {best, wie};
    }

    std::int64_t l_, b_, m_;
    std::optional<std::chrono::steady_clock::time_point> frist_;
    std::uint64_t zaehler_ = 0;
    std::unordered_map<std::int64_t, std::pair<std::int64_t, Wie>> memo_;
};

// The best layer, step by step as the plain form does it. Throws ZeitUm when a given deadline passes.
inline Lage besteLage(std::int64_t L, std::int64_t B, std::int64_t l, std::int64_t b, bool drehen,
                      std::optional<std::chrono::steady_clock::time_point> frist = std::nullopt) {
    Lage lage;
    if (l <= 0 || b <= 0 || L <= 0 || B <= 0)
        return lage;
    lage.schranke = (L * B) / (l * b);
    if (!drehen) {
        for (std::int64_t i = 0; i < L / l; ++i)
            for (std::int64_t j = 0; j < B / b; ++j)
                lage.rechtecke.push_back({i * l, j * b, l, b});
        return lage;
    }
    Suche s(l, b, frist);
    s.legen(0, 0, L, B);
    lage.rechtecke = std::move(s.ergebnis);
    return lage;
}

// The cartons of a full pallet of `m`, layer by layer; with `verbund` every second layer turned by a half
// turn about the centre of the usable area.
inline std::vector<Platzierung> stapelKartons(const Muster& m, bool verbund, const Palette& palette) {
    std::vector<Platzierung> kartons;
    for (std::int64_t s = 0; s < m.lagen; ++s)
        for (const Rechteck& r : m.lage.rechtecke) {
            Quader q{r.x, r.y, s * m.hoehe, r.dx, r.dy, m.hoehe};
            if (verbund && s % 2 == 1)
                q.x = palette.flaecheL() - r.x - r.dx, q.y = palette.flaecheB() - r.y - r.dy;
            kartons.push_back({{0, static_cast<std::int64_t>(kartons.size())}, q});
        }
    return kartons;
}

// Whether the rule checker accepts the cartons on the pallet seen as a load space, under the request's
// support share and allowance (stops and a loadable order concern whole pallets, not the cartons on them).
inline bool regelgerecht(const std::vector<Platzierung>& kartons, const Pakettyp& typ, const Palette& palette,
                         const Regeln& regeln) {
    const Regeln aufPalette{regeln.mindestAuflage, false, false, regeln.zugabe, Verteilung::ersteVoll};
    return Pruefer::pruefe(kartons, {typ}, palette.alsLaderaum(), aufPalette).empty();
}

// The stacking of a full pallet, plainly: the stack the pallet asks for when the checker accepts it; else
// straight columns, with ever fewer layers and then ever fewer cartons in the one layer until the checker
// accepts them.
inline Stapel stapel(const Muster& m, const Pakettyp& typ, const Palette& palette, const Regeln& regeln) {
    if (palette.verbund && m.lagen > 1 && regelgerecht(stapelKartons(m, true, palette), typ, palette, regeln))
        return {m, true};
    Muster gerade = m;
    while (!regelgerecht(stapelKartons(gerade, false, palette), typ, palette, regeln)) {
        if (gerade.lagen > 1)
            --gerade.lagen;
        else if (gerade.lage.rechtecke.size() > 1)
            gerade.lage.rechtecke.pop_back();
        else
            break;
    }
    return {gerade, false};
}

} // namespace LagenOrakel

/*
 * Turns package types into what placement works on: possible box extents, single pieces and their
 * priority order. ausrichtungen adds the allowance to length and width before turning them, and
 * echteMasse takes it off again from a placed box. The sort reads each piece's type through its
 * index, so every typ must lie within the given list.
 */
#include "TovaroKern/Modell/Modell.hpp"

#include <algorithm>

namespace TovaroKern {

std::vector<Masse> Pakettyp::ausrichtungen(std::int64_t zugabe) const {
    const std::int64_t L = laenge + zugabe, B = breite + zugabe, H = hoehe;
    std::vector<Masse> liste;
    switch (drehung) {
    case Drehung::keine:
        liste = {{L, B, H}};
        break;
    case Drehung::hochachse:
        liste = {{L, B, H}, {B, L, H}};
        break;
    case Drehung::alle:
        liste = {{L, B, H}, {L, H, B}, {B, L, H}, {B, H, L}, {H, L, B}, {H, B, L}};
        break;
    }
    // std::unique drops only adjacent equals, so the sort must come first. With no allowance, 600
    // × 400 × 400 turned freely leaves three of six entries.
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    return liste;
}

Masse Pakettyp::echteMasse(const Quader& box, std::int64_t zugabe) const {
    const Masse gross{box.dx, box.dy, box.dz};
    if (zugabe == 0)
        return gross;
    const std::int64_t L = laenge + zugabe, B = breite + zugabe, H = hoehe, z = zugabe;
    // Each arrangement with the axes that carry the allowance (x, y, z); the first match wins.
    struct Anordnung {
        Masse m;
        bool ax, ay, az;
    };
    const Anordnung anordnungen[] = {
        {{L, B, H}, true, true, false}, {{L, H, B}, true, false, true}, {{B, L, H}, true, true, false},
        {{B, H, L}, true, false, true}, {{H, L, B}, false, true, true}, {{H, B, L}, false, true, true},
    };
    // With 1200 × 800 × 1000 and allowance 20, a box of 1000 × 820 × 1220 matches {H, B, L},
    // giving 1000 × 800 × 1200.
    for (const auto& a : anordnungen)
        if (a.m == gross)
            return {gross.dx - (a.ax ? z : 0), gross.dy - (a.ay ? z : 0), gross.dz - (a.az ? z : 0)};
    // A box that matches no arrangement keeps its extents, allowance included.
    return gross;
}

std::vector<Stueck> alleStuecke(const std::vector<Pakettyp>& typen) {
    std::vector<Stueck> stuecke;
    for (std::size_t i = 0; i < typen.size(); ++i)
        for (std::int64_t n = 0; n < typen[i].anzahl; ++n)
            stuecke.push_back({static_cast<std::int64_t>(i), n});
    return stuecke;
}

std::vector<Stueck> standardReihenfolge(std::vector<Stueck> stuecke, const std::vector<Pakettyp>& typen,
                                        bool abladestellen) {
    std::stable_sort(stuecke.begin(), stuecke.end(), [&](const Stueck& a, const Stueck& b) {
        const Pakettyp& ta = typen[static_cast<std::size_t>(a.typ)];
        const Pakettyp& tb = typen[static_cast<std::size_t>(b.typ)];
        if (abladestellen && ta.abladestelle != tb.abladestelle)
            return ta.abladestelle > tb.abladestelle;
        if (ta.stapelbar != tb.stapelbar)
            return ta.stapelbar;
        if (ta.volumen() != tb.volumen())
            return ta.volumen() > tb.volumen();
        if (ta.gewicht != tb.gewicht)
            return ta.gewicht > tb.gewicht;
        return a < b;
    });
    return stuecke;
}

// Without either limit the result is none, not zero; with 11500 and 10000 it is 10000.
std::optional<double> Achsen::Grenze::wirksam() const {
    if (!technisch)
        return gesetzlich;
    if (gesetzlich && *gesetzlich < *technisch)
        return gesetzlich;
    return technisch;
}

} // namespace TovaroKern

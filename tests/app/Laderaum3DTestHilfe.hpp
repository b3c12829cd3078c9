#pragma once

// Small loads and vehicles for the tests of the 3D picture.

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3D.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace Laderaum3DTest {

inline TovaroKern::Fahrzeug fahrzeug(std::int64_t l, std::int64_t b, std::int64_t h,
                                     std::optional<std::string> aufbau = std::nullopt) {
    TovaroKern::Fahrzeug f;
    f.name = "Test";
    f.laenge = l;
    f.breite = b;
    f.hoehe = h;
    f.nutzlast = 10000;
    f.aufbau = std::move(aufbau);
    return f;
}

inline TovaroKern::Pakettyp typ(std::int64_t l, std::int64_t b, std::int64_t h, std::int64_t stelle = 1,
                                std::optional<std::string> farbe = std::nullopt) {
    TovaroKern::Pakettyp t;
    t.name = "Kiste";
    t.laenge = l;
    t.breite = b;
    t.hoehe = h;
    t.gewicht = 100;
    t.anzahl = 1;
    t.abladestelle = stelle;
    t.farbe = std::move(farbe);
    return t;
}

inline TovaroKern::Platzierung platz(std::int64_t typ, std::int64_t nr, TovaroKern::Quader q) {
    return {{typ, nr}, q};
}

// A description of a load space with the given placements and types, everything shown.
inline TovaroApp::Laderaum3D bild(TovaroKern::Fahrzeug f, std::vector<TovaroKern::Platzierung> platzierungen,
                                  std::vector<TovaroKern::Pakettyp> typen) {
    TovaroApp::Laderaum3D b;
    b.fahrzeug = std::move(f);
    b.ladung = TovaroKern::Ladung{0, std::move(platzierungen), std::nullopt};
    b.typen = std::move(typen);
    return b;
}

// A small, readable load that fits the load space: a floor row of up to four pallets along the left wall
// (type 0, stop 1), four cartons on the first pallet (type 1, stop 2) and a long crate at the right wall
// (type 2, stop 3, its own colour).
inline TovaroApp::Laderaum3D kleineLadung(TovaroKern::Fahrzeug f) {
    std::vector<TovaroKern::Pakettyp> typen{typ(1200, 800, 1000, 1), typ(600, 400, 400, 2),
                                            typ(2400, 600, 800, 3, "D9A441")};
    std::vector<TovaroKern::Platzierung> p;
    const std::int64_t paletten = std::min<std::int64_t>(4, f.laenge / 1200);
    for (std::int64_t i = 0; i < paletten; ++i)
        p.push_back(platz(0, i, {i * 1200, 0, 0, 1200, 800, 1000}));
    for (std::int64_t i = 0; i < 4; ++i)
        p.push_back(platz(1, i, {(i % 2) * 600, (i / 2) * 400, 1000, 600, 400, 400}));
    p.push_back(platz(2, 0, {0, f.breite - 600, 0, 2400, 600, 800}));
    return bild(std::move(f), std::move(p), std::move(typen));
}

} // namespace Laderaum3DTest

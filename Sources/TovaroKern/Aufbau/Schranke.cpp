#include "TovaroKern/Aufbau/Schranke.hpp"

#include "TovaroKern/Aufbau/Gruende.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TovaroKern {

namespace {

// One half-open interval [von, bis) on one axis.
struct Strecke {
    std::int64_t von = 0, bis = 0;
};

// Total length covered by the intervals (overlaps once).
std::int64_t vereinigteLaenge(std::vector<Strecke> strecken) {
    std::sort(strecken.begin(), strecken.end(),
              [](const Strecke& a, const Strecke& b) { return a.von < b.von; });
    std::int64_t summe = 0, ende = std::numeric_limits<std::int64_t>::min();
    for (const auto& s : strecken) {
        const std::int64_t anfang = std::max(s.von, ende);
        if (s.bis > anfang)
            summe += s.bis - anfang;
        ende = std::max(ende, s.bis);
    }
    return summe;
}

// Sorted distinct interval ends on one axis.
template <class Lies> std::vector<std::int64_t> kanten(const std::vector<Quader>& boxen, Lies lies) {
    std::vector<std::int64_t> k;
    for (const auto& q : boxen) {
        const Strecke s = lies(q);
        k.push_back(s.von);
        k.push_back(s.bis);
    }
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    return k;
}

Strecke inX(const Quader& q) {
    return {q.x, q.x + q.dx};
}
Strecke inY(const Quader& q) {
    return {q.y, q.y + q.dy};
}
Strecke inZ(const Quader& q) {
    return {q.z, q.z + q.dz};
}

// Exact volume of the union of boxes: slabs between consecutive x edges, inside them slabs between y edges,
// and there the merged z intervals of the boxes that cover the cell.
Volumensumme vereinigtesVolumen(const std::vector<Quader>& boxen) {
    Volumensumme summe = 0;
    const auto xs = kanten(boxen, inX);
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        std::vector<Quader> inScheibe;
        for (const auto& q : boxen)
            if (q.x <= xs[i] && xs[i + 1] <= q.x + q.dx)
                inScheibe.push_back(q);
        const auto ys = kanten(inScheibe, inY);
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            std::vector<Strecke> zs;
            for (const auto& q : inScheibe)
                if (q.y <= ys[j] && ys[j + 1] <= q.y + q.dy)
                    zs.push_back(inZ(q));
            summe += Volumensumme(xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]) * vereinigteLaenge(std::move(zs));
        }
    }
    return summe;
}

// ⌈summe / kapazitaet − 1e-9⌉; the subtraction keeps an exact fit at k vehicles. A sum of 0 or less needs no
// vehicle. A capacity of 0 or less (obstacles fill every load space, or no payload at all) allows no honest
// count, so the bound then says nothing (0); a quotient beyond the integer range saturates.
std::int64_t quotient(double summe, double kapazitaet) {
    if (!(summe > 0) || !(kapazitaet > 0))
        return 0;
    const double q = std::ceil(summe / kapazitaet - 1e-9);
    if (!(q < 0x1.0p63))
        return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(static_cast<std::int64_t>(q), 0);
}

// In every vehicle, every orientation that fits the load space is longer, wider and higher than half of it,
// so no two such pieces share a vehicle.
bool istGross(const std::vector<Masse>& ausr, const std::vector<Fahrzeug>& fahrzeuge) {
    for (const auto& f : fahrzeuge)
        for (const auto& m : ausr) {
            if (!Aufbau::passtInLaderaum(m, f))
                continue;
            if (!(2 * m.dx > f.laenge && 2 * m.dy > f.breite && 2 * m.dz > f.hoehe))
                return false;
        }
    return true;
}

} // namespace

Volumensumme freiesVolumen(const Fahrzeug& f) {
    std::vector<Quader> innen;
    for (const auto& h : f.hindernisse) {
        const std::int64_t x0 = std::max<std::int64_t>(h.x, 0), x1 = std::min(h.x + h.dx, f.laenge);
        const std::int64_t y0 = std::max<std::int64_t>(h.y, 0), y1 = std::min(h.y + h.dy, f.breite);
        const std::int64_t z0 = std::max<std::int64_t>(h.z, 0), z1 = std::min(h.z + h.dz, f.hoehe);
        if (x1 > x0 && y1 > y0 && z1 > z0)
            innen.push_back({x0, y0, z0, x1 - x0, y1 - y0, z1 - z0});
    }
    return Volumensumme(f.volumen()) - vereinigtesVolumen(innen);
}

std::int64_t Schranke::wert() const {
    return std::max({volumen, gewicht, bodenflaeche, grosseStuecke});
}

std::string Schranke::massgebend() const {
    const std::int64_t w = wert();
    if (volumen == 0 && gewicht == 0 && bodenflaeche == 0 && grosseStuecke == 0)
        return "keine";
    if (volumen == w)
        return "Volumen";
    if (gewicht == w)
        return "Gewicht";
    if (bodenflaeche == w)
        return "Bodenfläche";
    return "grosse Stücke";
}

Schranke Schranke::berechne(const std::vector<Pakettyp>& typen, const std::vector<Fahrzeug>& fahrzeuge,
                            const Regeln& regeln) {
    if (fahrzeuge.empty())
        return {};

    // Capacities over all vehicles of the list, also those with none left to use.
    Volumensumme volumenKapazitaet = std::numeric_limits<std::int64_t>::min();
    double gewichtKapazitaet = -std::numeric_limits<double>::infinity();
    std::int64_t bodenKapazitaet = std::numeric_limits<std::int64_t>::min();
    for (const auto& f : fahrzeuge) {
        volumenKapazitaet = std::max(volumenKapazitaet, freiesVolumen(f));
        gewichtKapazitaet = std::max(gewichtKapazitaet, f.nutzlast);
        bodenKapazitaet = std::max(bodenKapazitaet, f.laenge * f.breite);
    }

    Volumensumme volumenSumme = 0, bodenSumme = 0;
    double gewichtSumme = 0;
    std::int64_t gross = 0;
    for (const auto& t : typen) {
        if (t.anzahl <= 0 || !Aufbau::grundsaetzlichLadbar(t, fahrzeuge, regeln))
            continue;
        const auto ausr = t.ausrichtungen(regeln.zugabe);
        const Masse& m0 = ausr.front(); // every orientation has the same volume
        volumenSumme += Volumensumme(t.anzahl) * (m0.dx * m0.dy * m0.dz);
        gewichtSumme += static_cast<double>(t.anzahl) * t.gewicht;
        if (t.nurBoden) {
            std::int64_t kleinsteFlaeche = std::numeric_limits<std::int64_t>::max();
            for (const auto& m : ausr)
                kleinsteFlaeche = std::min(kleinsteFlaeche, m.dx * m.dy);
            bodenSumme += Volumensumme(t.anzahl) * kleinsteFlaeche;
        }
        if (istGross(ausr, fahrzeuge))
            gross += t.anzahl;
    }

    Schranke s;
    s.volumen = quotient(static_cast<double>(volumenSumme), static_cast<double>(volumenKapazitaet));
    s.gewicht = quotient(gewichtSumme, gewichtKapazitaet);
    s.bodenflaeche = quotient(static_cast<double>(bodenSumme), static_cast<double>(bodenKapazitaet));
    s.grosseStuecke = gross;
    return s;
}

void to_json(nlohmann::json& j, const Schranke& s) {
    j = {{"volumen", s.volumen},
         {"gewicht", s.gewicht},
         {"bodenflaeche", s.bodenflaeche},
         {"grosseStuecke", s.grosseStuecke}};
}

void from_json(const nlohmann::json& j, Schranke& s) {
    const auto ganz = [&](const char* schluessel) {
        const auto& wert = j.at(schluessel);
        if (!wert.is_number_integer())
            throw nlohmann::json::type_error::create(302, std::string(schluessel) + " is not an integer",
                                                     &wert);
        return wert.get<std::int64_t>();
    };
    s = {ganz("volumen"), ganz("gewicht"), ganz("bodenflaeche"), ganz("grosseStuecke")};
}

} // namespace TovaroKern

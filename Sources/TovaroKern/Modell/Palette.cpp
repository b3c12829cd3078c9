/*
 * Lets a pallet pass as a vehicle, so that code written for load spaces can work on it, and
 * supplies the built-in pallets. For a template without overhang, total height 1800 less its own
 * 144 leaves 1656 mm for cartons.
 */
#include "TovaroKern/Modell/Palette.hpp"

namespace TovaroKern {

Fahrzeug Palette::alsLaderaum() const {
    Fahrzeug f;
    // Each call draws a new id, so two results for the same pallet compare unequal.
    f.id = UUID::zufaellig();
    f.name = name;
    f.laenge = flaecheL();
    f.breite = flaecheB();
    f.hoehe = ladehoehe();
    f.nutzlast = maxGewicht;
    f.zugang = Zugang::hinten;
    return f;
}

const std::vector<Palette>& Palettenvorlagen::alle() {
    static const std::vector<Palette> vorlagen{
        {"Europalette (EPAL 1)", 1200, 800, 144, 25.0, 1800, 1500.0, 0, true,
         "EPAL-Produktdatenblatt EPAL 1: 1200 × 800 × 144 mm, ca. 25 kg, Tragfähigkeit 1500 kg"},
        {"Industriepalette (EPAL 3)", 1200, 1000, 144, 30.0, 1800, 1500.0, 0, true,
         "EPAL-Produktdatenblatt EPAL 3: 1200 × 1000 × 144 mm, ca. 30 kg, Tragfähigkeit 1500 kg"},
        {"Halbpalette (EPAL 6)", 800, 600, 144, 9.5, 1800, 750.0, 0, true,
         "EPAL-Produktdatenblatt EPAL 6: 800 × 600 × 144 mm, ca. 9,5 kg, Tragfähigkeit 750 kg"},
    };
    return vorlagen;
}

} // namespace TovaroKern

#pragma once

// The fixtures of the core's tests in one place: package types and vehicles built field by field from the
// model's own defaults, the rules and requests most tests use, and the example axles. A test states only what
// its case needs, e.g. Typ(1200, 800, 1000).anzahl(3).gewicht(20).stapelbar().

#include "TovaroKern/TovaroKern.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TovaroKern::Test {

// A package type of l × b × h mm named "T", otherwise a default Pakettyp: one piece of 0 kg, not turnable,
// not stackable, no id. Each setter changes one field and returns the builder; it converts to Pakettyp.
class Typ {
  public:
    Typ(std::int64_t l, std::int64_t b, std::int64_t h) {
        t_.name = "T";
        t_.laenge = l, t_.breite = b, t_.hoehe = h;
        t_.anzahl = 1;
    }
    Typ& name(std::string name) { return setze(t_.name, std::move(name)); }
    Typ& anzahl(std::int64_t anzahl) { return setze(t_.anzahl, anzahl); }
    Typ& gewicht(double kg) { return setze(t_.gewicht, kg); }
    Typ& drehung(Drehung drehung) { return setze(t_.drehung, drehung); }
    Typ& stapelbar(bool ja = true) { return setze(t_.stapelbar, ja); }
    Typ& nurBoden(bool ja = true) { return setze(t_.nurBoden, ja); }
    Typ& maxAuflast(std::optional<double> kg) { return setze(t_.maxAuflast, kg); }
    Typ& abladestelle(std::int64_t stelle) { return setze(t_.abladestelle, stelle); }
    Typ& palettieren(bool ja = true) { return setze(t_.palettieren, ja); }
    Typ& farbe(std::optional<std::string> farbe) { return setze(t_.farbe, std::move(farbe)); }
    Typ& id(UUID id) { return setze(t_.id, id); }
    // A fresh random id, for tests that tell types apart by it.
    Typ& mitId() { return setze(t_.id, UUID::zufaellig()); }

    operator Pakettyp() const { return t_; }

  private:
    template <class F, class W> Typ& setze(F& feld, W&& wert) {
        feld = std::forward<W>(wert);
        return *this;
    }
    Pakettyp t_;
};

// The carton most planning tests load: 10 kg, turnable every way, stackable.
inline Typ karton(std::int64_t l, std::int64_t b, std::int64_t h) {
    Typ t(l, b, h);
    t.gewicht(10).drehung(Drehung::alle).stapelbar();
    return t;
}

// A stackable cube of `seite` mm that keeps its orientation.
inline Typ wuerfel(std::int64_t seite) {
    Typ t(seite, seite, seite);
    t.stapelbar();
    return t;
}

// A carton marked for palletizing, named "Karton": turnable about the vertical axis, stackable.
inline Typ palettenKarton(std::int64_t l, std::int64_t b, std::int64_t h) {
    Typ t(l, b, h);
    t.name("Karton").drehung(Drehung::hochachse).stapelbar().palettieren();
    return t;
}

// The Euro pallet, the first built-in pallet.
inline const Palette& euro() {
    return Palettenvorlagen::alle()[0];
}

// A vehicle with a load space of l × b × h mm named "F" and a payload of 1e6 kg that limits nothing;
// otherwise a default Fahrzeug (rear access, no door limit, no axles, no cost, any number). Each setter
// changes one field and returns the builder; it converts to Fahrzeug.
class Wagen {
  public:
    Wagen(std::int64_t l, std::int64_t b, std::int64_t h) {
        f_.name = "F";
        f_.laenge = l, f_.breite = b, f_.hoehe = h;
        f_.nutzlast = 1e6;
    }
    Wagen& name(std::string name) { return setze(f_.name, std::move(name)); }
    Wagen& nutzlast(double kg) { return setze(f_.nutzlast, kg); }
    Wagen& kosten(std::optional<double> jeFahrt) { return setze(f_.kostenJeFahrt, jeFahrt); }
    Wagen& anzahl(std::optional<std::int64_t> verfuegbar) { return setze(f_.anzahlVerfuegbar, verfuegbar); }
    Wagen& achsen(std::optional<Achsen> achsen) { return setze(f_.achsen, std::move(achsen)); }
    Wagen& hindernisse(std::vector<Quader> hindernisse) {
        return setze(f_.hindernisse, std::move(hindernisse));
    }
    Wagen& zugang(Zugang zugang) { return setze(f_.zugang, zugang); }
    Wagen& tuer(std::optional<std::int64_t> breite, std::optional<std::int64_t> hoehe = std::nullopt) {
        f_.tuerBreite = breite, f_.tuerHoehe = hoehe;
        return *this;
    }
    Wagen& massgebendesGewicht(std::optional<double> kg) { return setze(f_.massgebendesGewicht, kg); }
    Wagen& aufbau(std::optional<std::string> aufbau) { return setze(f_.aufbau, std::move(aufbau)); }
    Wagen& quelle(std::optional<std::string> quelle) { return setze(f_.quelle, std::move(quelle)); }
    Wagen& id(UUID id) { return setze(f_.id, id); }
    // A fresh random id, for tests that tell vehicles apart by it.
    Wagen& mitId() { return setze(f_.id, UUID::zufaellig()); }

    operator Fahrzeug() const { return f_; }

  private:
    template <class F, class W> Wagen& setze(F& feld, W&& wert) {
        feld = std::forward<W>(wert);
        return *this;
    }
    Fahrzeug f_;
};

// The rules most tests plan under: at least 70 % of a base supported, nothing else asked.
inline Regeln regeln(double auflage = 0.7, bool stops = false, bool ladbar = false) {
    return Regeln{auflage, stops, ladbar, 0, Verteilung::ersteVoll};
}

// A request under those rules: `iterationen` moves (none: the time budget) in each of `laeufe` runs.
inline Planungsauftrag auftrag(std::vector<Pakettyp> typen, std::vector<Fahrzeug> fahrzeuge,
                               std::optional<std::int64_t> iterationen = std::nullopt,
                               std::int64_t laeufe = 2) {
    return Auftragsbau(std::move(typen), std::move(fahrzeuge), regeln())
        .iterationen(iterationen)
        .laeufe(laeufe)
        .auftrag();
}

// The cost function of vehicle sequence k of the request, as the planner builds it.
inline Bewerter bewerterFuer(const Planungsauftrag& a, std::int64_t k = 0) {
    return Bewerter::fuer(std::make_shared<const Aufbau::Vorbereitung>(a.typen, a.fahrzeuge, a.regeln),
                          Planer::folge(k, a.fahrzeuge), a.maxFahrzeuge,
                          Zusatzterme::standard(a.typen, a.fahrzeuge));
}

// The placement data of a type of one fixed orientation dx × dy × dz, for the load space's own tests.
inline TypDaten kiste(std::int64_t dx, std::int64_t dy, std::int64_t dz, double g = 10,
                      bool stapelbar = true) {
    return TypDaten{{{dx, dy, dz}}, g, stapelbar, std::nullopt, 1, false};
}

// The example vehicle's axles: front -1200, rear 4300, empty 4800/3200, technical limits 7500/11500/18000.
inline Achsen beispielAchsen() {
    Achsen a(Achsen::Art::motorwagen);
    a.vorderachse = -1200, a.hinterachse = 4300;
    a.leerVorne = 4800, a.leerHinten = 3200;
    a.grenzeVorne.technisch = 7500, a.grenzeHinten.technisch = 11500, a.grenzeGesamt.technisch = 18000;
    return a;
}

} // namespace TovaroKern::Test

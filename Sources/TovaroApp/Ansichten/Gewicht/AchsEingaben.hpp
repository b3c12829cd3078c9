#pragma once

// The axle editor's changes of a vehicle: choosing the axle kind with its default axle set, the number rows
// (positions, empty loads, technical limits, spacing), the axle counts and the two flags, and the one-line
// summary of the legal limits. The legal limits are never typed: whenever a change can alter them (kind,
// counts, spacing, air suspension, combined transport) they are copied again from the legal profile, when one
// is loaded. A change while the vehicle has no axle data leaves it as it is; only choosing a kind makes them.
// Typed values beyond what the model holds (TovaroKern::Grenzen) are refused like text that does not parse.
// Pure.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace TovaroApp::AchsEingaben {

using TovaroKern::Achsen;
using TovaroKern::Fahrzeug;
using TovaroKern::Rechtsprofil;

// The kind picker: no axle data, a rigid motor vehicle, a tractor with semitrailer.
enum class Art { keine, motorwagen, sattelzug };

Art art(const Fahrzeug& f);

// The default axle set of a kind for a load space `laenge` mm long, before the legal profile: a motor vehicle
// has its front axle 1000 mm ahead of the front wall and its rear axle at two thirds of the length; a
// semitrailer its king pin at 1000 mm, its axle group 2500 mm before the rear end, a wheelbase of 3800 mm and
// the king pin 500 mm ahead of the drive axle.
Achsen standard(Achsen::Art art, std::int64_t laenge);

// Choosing a kind: none removes the axle data; a kind starts afresh from its default set with the legal
// limits of the profile (combined transport off), nothing of the previous data carried over. Choosing the
// kind the vehicle already has changes nothing: a picker that reports a re-pick must not wipe the data.
Fahrzeug artSetzen(Fahrzeug f, Art neu, const Rechtsprofil* profil);

// A change that can alter the legal limits: applied to the axle data, then the profile copied again with the
// data's own combined-transport flag.
Fahrzeug neuProfil(Fahrzeug f, const std::function<void(Achsen&)>& aenderung, const Rechtsprofil* profil);

Fahrzeug achsenHinten(const Fahrzeug& f, std::int64_t anzahl, const Rechtsprofil* profil);
Fahrzeug achsenAggregat(const Fahrzeug& f, std::int64_t anzahl, const Rechtsprofil* profil);
Fahrzeug luftfederung(const Fahrzeug& f, bool an, const Rechtsprofil* profil);
// Combined transport: the flag is stored and the profile copied with it as the flag.
Fahrzeug kombinierterVerkehr(Fahrzeug f, bool an, const Rechtsprofil* profil);

// The position and empty-load rows.
enum class Feld {
    vorderachse,
    hinterachse,
    koenigszapfen,
    aggregat,
    radstand,
    sattelvormass,
    leerVorne,
    leerHinten,
    leerZapfen,
    leerAggregat
};

// The text of such a row as the C locale reads a floating-point number (white space around it trimmed, ","
// as the decimal point, no digit grouping); none when it is no finite number.
std::optional<double> zahlC(QStringView text);

// A position or empty-load row: a position is truncated toward zero to whole mm and must lie within
// ±Grenzen::maxLaenge; an empty load is kept as read and must lie from 0 to Grenzen::maxGewicht. The profile
// is not copied again.
std::optional<Fahrzeug> feld(Fahrzeug f, Feld welches, QStringView text);

// The technical-limit rows (the legal part is never typed).
enum class Grenze { vorne, hinten, aggregat, sattellast, gesamt };

// Blank clears the technical limit; else a weight (Format::zahl, digit grouping allowed) above 0 and at most
// Grenzen::maxGewicht.
std::optional<Fahrzeug> grenze(Fahrzeug f, Grenze welche, QStringView text);

// The spacing of the axles within a group: a decimal whole number from 301 to 3999 mm; blank is refused.
std::optional<Fahrzeug> achsabstand(const Fahrzeug& f, QStringView text, const Rechtsprofil* profil);

// The one-line summary of the legal limits held in the axle data: "Gesetzlich (CH): " with the total in whole
// tonnes, the front and drive axle limits and the least steering-axle share, or "Gesetzlich: keine geprüften
// Werte" when they hold none of these.
QString gesetzlichText(const Achsen& achsen);

} // namespace TovaroApp::AchsEingaben

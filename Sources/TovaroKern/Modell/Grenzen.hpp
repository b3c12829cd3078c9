#pragma once

#include <cstdint>

namespace TovaroKern {

// The bounds the model holds safely. Every input path (document, CSV, typed numbers) refuses values beyond
// them, so the engine may form sums and products of lengths in 64-bit integers without checks:
// with |length| <= maxLaenge and an allowance <= maxLaenge, a side is at most 2·maxLaenge and a box volume
// at most 8e15 mm³, far below 2^63.
namespace Grenzen {

// Every length, position and the allowance, in mm (100 m: far beyond any load space or pallet).
inline constexpr std::int64_t maxLaenge = 100'000;
// Pieces of one type, and pieces of one project altogether (keeps the expansion into pieces in memory).
inline constexpr std::int64_t maxAnzahl = 100'000;
inline constexpr std::int64_t maxStuecke = 100'000;
// Weight of one piece or payload of one vehicle, kg; keeps every weight sum finite.
inline constexpr double maxGewicht = 1e9;

} // namespace Grenzen

// A sum of many box volumes: up to maxStuecke boxes of up to 8e15 mm³ each exceed 64 bits, so such sums are
// formed in 128 bits. A single box volume stays std::int64_t.
__extension__ using Volumensumme = __int128;

} // namespace TovaroKern

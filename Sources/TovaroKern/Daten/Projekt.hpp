#pragma once

// The project document: what the user saves and opens. `daten` writes it as JSON bytes (sorted keys,
// pretty-printed, the same bytes for the same project); `lesen` reads such bytes back. Neither touches a
// file: the application reads files whole and writes them atomically.

#include "TovaroKern/Daten/Rechtsprofil.hpp"
#include "TovaroKern/Modell/Ergebnis.hpp"
#include "TovaroKern/Modell/Modell.hpp"
#include "TovaroKern/Modell/Palette.hpp"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TovaroKern {

// The error for a document of a newer format, carrying the version found in the file.
class DateiFehler : public std::exception {
  public:
    enum class Art { neuereVersion };

    static DateiFehler neuereVersion(std::int64_t version) { return DateiFehler(version); }

    Art art() const { return Art::neuereVersion; }
    std::int64_t version() const { return version_; }
    const char* what() const noexcept override { return text_.c_str(); }
    bool operator==(const DateiFehler& o) const { return version_ == o.version_; }

  private:
    explicit DateiFehler(std::int64_t version);
    std::int64_t version_;
    std::string text_;
};

struct Projekt {
    static constexpr std::int64_t aktuelleVersion = 1;

    std::int64_t version = aktuelleVersion;
    std::vector<Pakettyp> typen;
    std::vector<Fahrzeug> fahrzeuge;
    Regeln regeln;
    std::optional<Ergebnis> ergebnis;
    std::optional<LSVA> lsva;              // none: the default fee settings stand in
    std::optional<Palette> palette;        // none: the first built-in pallet
    std::optional<bool> palettenStapelbar; // none counts as false

    // The document as pretty-printed JSON with sorted keys. Throws JsonFehler, and returns nothing, for a
    // project that `lesen` would refuse: a number that is not finite, or a value beyond the model's bounds.
    std::string daten() const;

    // Reads a document. Throws DateiFehler for a newer version (after the whole document has decoded), and
    // JsonFehler for anything that is no valid document: not JSON, a missing or mistyped field, an unknown
    // case name or UUID, an integer out of range, or a value beyond what the model holds safely (a length
    // beyond Grenzen::maxLaenge, a negative size or weight, more pieces than Grenzen allow).
    static Projekt lesen(std::string_view daten);

    bool operator==(const Projekt&) const = default;
};

} // namespace TovaroKern

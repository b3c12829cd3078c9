// libFuzzer target for the readers of the project document and the two shipped data files.
//
// Any input must either be refused with JsonFehler / DateiFehler or read into a value; a project that was
// read must write without error and read back equal, with the same bytes written again. Everything else
// (another exception, a sanitizer report, a leak) is a finding.

#include "TovaroKern/Daten/Fahrzeugvorlage.hpp"
#include "TovaroKern/Daten/Json.hpp"
#include "TovaroKern/Daten/Projekt.hpp"
#include "TovaroKern/Daten/Rechtsprofil.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace TovaroKern;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    try {
        const Projekt p = Projekt::lesen(text);
        const std::string bytes = p.daten();
        const Projekt wieder = Projekt::lesen(bytes);
        if (!(wieder == p) || wieder.daten() != bytes)
            std::abort();
    } catch (const JsonFehler&) {
    } catch (const DateiFehler&) {
    }
    try {
        Rechtsprofil::lesen(text);
    } catch (const JsonFehler&) {
    }
    try {
        Fahrzeugvorlagen::lesen(text);
    } catch (const JsonFehler&) {
    }
    return 0;
}

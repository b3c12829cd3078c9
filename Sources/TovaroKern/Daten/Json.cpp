#include "TovaroKern/Daten/Json.hpp"

#include <cmath>

namespace TovaroKern::Json {

namespace {

std::string zahlText(double d) {
    return Wert(d).dump();
}

// The place of the first non-finite number in `w`, relative to `w` ("" for `w` itself); none when all are
// finite. Only the writer's own trees pass here, whose depth is that of the records.
std::optional<std::string> nichtEndlich(const Wert& w) {
    if (w.is_number_float())
        return std::isfinite(w.get<double>()) ? std::nullopt : std::optional<std::string>("");
    if (w.is_object()) {
        for (auto it = w.begin(); it != w.end(); ++it)
            if (auto ort = nichtEndlich(it.value()))
                return it.key() + (ort->empty() || ort->front() == '[' ? "" : ".") + *ort;
    } else if (w.is_array()) {
        for (std::size_t i = 0; i < w.size(); ++i)
            if (auto ort = nichtEndlich(w[i])) {
                // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on the chained temporary form.
                std::string pfad = "[";
                pfad += std::to_string(i);
                pfad += ']';
                if (!ort->empty() && ort->front() != '[')
                    pfad += '.';
                return pfad + *ort;
            }
    }
    return std::nullopt;
}

} // namespace

Wert lies(std::string_view daten) {
    try {
        return Wert::parse(daten.begin(), daten.end());
    } catch (const Wert::exception& e) {
        // parse_error for broken text, out_of_range for a number beyond double ("1e999").
        throw JsonFehler(std::string("Kein gültiges JSON: ") + e.what());
    }
}

std::string schreibe(const Wert& wert) {
    if (const auto ort = nichtEndlich(wert))
        throw JsonFehler((ort->empty() ? std::string("Wert") : *ort) +
                         ": keine endliche Zahl (NaN oder unendlich lässt sich nicht speichern)");
    try {
        // nlohmann's default object type is a std::map, so keys come out in ascending byte order.
        return wert.dump(2, ' ', false, Wert::error_handler_t::strict);
    } catch (const Wert::exception& e) {
        throw JsonFehler(std::string("Text lässt sich nicht als JSON schreiben: ") + e.what());
    }
}

Leser Leser::feld(std::string_view schluessel) const {
    auto f = feldOptional(schluessel);
    if (!f)
        Leser(wert_, this, schluessel, 0).fehler("fehlt");
    return *f;
}

std::optional<Leser> Leser::feldOptional(std::string_view schluessel) const {
    if (!wert_->is_object())
        fehler("Objekt erwartet");
    const auto it = wert_->find(schluessel);
    if (it == wert_->end() || it->is_null())
        return std::nullopt;
    return Leser(&*it, this, schluessel, 0);
}

std::int64_t Leser::ganzzahl(std::int64_t min, std::int64_t max) const {
    std::int64_t v = 0;
    if (wert_->is_number_unsigned()) {
        // nlohmann keeps non-negative integers unsigned: 2^63 must not wrap to a negative number.
        const auto u = wert_->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fehler(std::to_string(u) + " liegt ausserhalb des Bereichs ganzer Zahlen");
        v = static_cast<std::int64_t>(u);
    } else if (wert_->is_number_integer()) {
        v = wert_->get<std::int64_t>();
    } else if (wert_->is_number_float()) {
        // An integer beyond 64 bits arrives as a double; anything else here has a fraction or an exponent.
        const double d = wert_->get<double>();
        if (d == std::trunc(d) && std::abs(d) >= 9.2e18)
            fehler(zahlText(d) + " liegt ausserhalb des Bereichs ganzer Zahlen");
        fehler("ganze Zahl erwartet, gefunden " + zahlText(d));
    } else {
        fehler("ganze Zahl erwartet");
    }
    if (v < min || v > max)
        grenzfehler(std::to_string(v) + " liegt ausserhalb von " + std::to_string(min) + " bis " +
                    std::to_string(max));
    return v;
}

double Leser::zahl(double min, double max) const {
    if (!wert_->is_number())
        fehler("Zahl erwartet");
    const double d = wert_->get<double>();
    if (!std::isfinite(d))
        fehler("keine endliche Zahl");
    if (d < min || d > max)
        grenzfehler(zahlText(d) + " liegt ausserhalb von " + zahlText(min) + " bis " + zahlText(max));
    return d;
}

bool Leser::wahrheit() const {
    if (!wert_->is_boolean())
        fehler("true oder false erwartet");
    return wert_->get<bool>();
}

std::string Leser::text() const {
    if (!wert_->is_string())
        fehler("Text erwartet");
    return wert_->get<std::string>();
}

UUID Leser::uuid() const {
    const std::string t = text();
    if (const auto u = UUID::aus(t))
        return *u;
    fehler("keine gültige UUID \"" + t + "\"");
}

std::string Leser::ort() const {
    if (!oben_)
        return {};
    std::string davor = oben_->ort();
    if (schluessel_.empty())
        return davor + "[" + std::to_string(index_) + "]";
    return davor.empty() ? std::string(schluessel_) : davor + "." + std::string(schluessel_);
}

void Leser::fehler(const std::string& was) const {
    const std::string o = ort();
    throw JsonFehler((o.empty() ? std::string("Dokument") : o) + ": " + was);
}

void Leser::grenzfehler(const std::string& was) const {
    const std::string o = ort();
    throw GrenzFehler((o.empty() ? std::string("Dokument") : o) + ": " + was);
}

} // namespace TovaroKern::Json

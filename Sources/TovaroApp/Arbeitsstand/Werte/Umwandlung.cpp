/*
 * Decides which Qt values count as a number, truth value, text or id, and turns them into core
 * values. Nothing is thrown for a bad field: the flag is lowered, a filler is returned and the
 * caller reads on, so results mean something only while `gelungen()` holds. Nothing raises the
 * flag again, hence one `Umwandlung` per record.
 */
#include "TovaroApp/Arbeitsstand/Werte/Umwandlung.hpp"

#include <cmath>
#include <limits>

namespace TovaroApp::Werte {

bool istZahl(const QVariant& wert) {
    switch (wert.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool abwesend(const QVariant& wert) {
    return !wert.isValid() || wert.isNull();
}

QVariant optional(const std::optional<double>& wert) {
    return wert ? QVariant(*wert) : QVariant();
}
QVariant optional(const std::optional<std::int64_t>& wert) {
    // Where `std::int64_t` is `long`, the cast makes the variant hold `LongLong`, a type that
    // `ganzzahl` accepts.
    return wert ? QVariant(qint64(*wert)) : QVariant();
}
QVariant optional(const std::optional<bool>& wert) {
    return wert ? QVariant(*wert) : QVariant();
}
QVariant optional(const std::optional<std::string>& wert) {
    return wert ? QVariant(QString::fromStdString(*wert)) : QVariant();
}

double Umwandlung::zahl(double wert) {
    if (!std::isfinite(wert))
        gelungen_ = false;
    return wert;
}

// Whole doubles are accepted: 1200.0 gives 1200, while 12.5 and NaN fail. The range is tested
// before the cast, which is undefined for a double that does not fit.
std::int64_t Umwandlung::ganzzahl(const QVariant& wert) {
    switch (wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return wert.toLongLong();
    case QMetaType::ULongLong:
        // A larger value would turn negative in `toLongLong`.
        if (wert.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max()))
            return wert.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = wert.toDouble();
        // 2^63 is the first double outside the signed 64-bit range.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 &&
            d < 9223372036854775808.0)
            return static_cast<std::int64_t>(d);
        break;
    }
    default:
        break;
    }
    gelungen_ = false;
    return 0;
}

std::optional<double> Umwandlung::zahlOptional(const QVariant& wert) {
    if (abwesend(wert))
        return std::nullopt;
    if (!istZahl(wert)) {
        gelungen_ = false;
        return std::nullopt;
    }
    return zahl(wert.toDouble());
}

// An invalid value returns 0 with the flag lowered, not none.
std::optional<std::int64_t> Umwandlung::ganzzahlOptional(const QVariant& wert) {
    if (abwesend(wert))
        return std::nullopt;
    return ganzzahl(wert);
}

std::optional<bool> Umwandlung::wahrheitOptional(const QVariant& wert) {
    if (abwesend(wert))
        return std::nullopt;
    if (wert.typeId() != QMetaType::Bool) {
        gelungen_ = false;
        return std::nullopt;
    }
    return wert.toBool();
}

std::optional<std::string> Umwandlung::textOptional(const QVariant& wert) {
    if (abwesend(wert))
        return std::nullopt;
    if (wert.typeId() != QMetaType::QString) {
        gelungen_ = false;
        return std::nullopt;
    }
    return wert.toString().toStdString();
}

TovaroKern::UUID Umwandlung::id(const QString& text) {
    if (const auto u = TovaroKern::UUID::aus(text.toStdString()))
        return *u;
    gelungen_ = false;
    return {};
}

// Writes out the entire project and discards the result, so the cost grows with its size.
bool speicherbar(const TovaroKern::Projekt& projekt) {
    try {
        // Writing runs the reader's checks on what it would write.
        (void)projekt.daten();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace TovaroApp::Werte

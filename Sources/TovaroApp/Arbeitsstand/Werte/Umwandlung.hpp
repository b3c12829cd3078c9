#pragma once

// Conversions between the core's values and the Qt values the QML value types hold. QML writes any JavaScript
// value into a field, so reading a record back checks every field: `Umwandlung` collects the failures of one
// record, and the record is taken only when all its fields read.
//
// The shared conventions of every QML value type of the workspace: an optional field that is absent reads as
// `undefined` and is cleared by assigning `undefined` or `null`; ids are the canonical UUID text; the cases
// of an enumeration are their case names ("hochachse"); lengths are whole millimetres, weights kilograms.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <string>

namespace TovaroApp::Werte {

// Absent optional values: an invalid QVariant (JavaScript's undefined) or null.
bool abwesend(const QVariant& wert);
// Whether the value holds a number (of any integer or floating-point type), not a text or a truth value.
bool istZahl(const QVariant& wert);

// An optional core value as QVariant: none gives an invalid QVariant (read as undefined in QML).
QVariant optional(const std::optional<double>& wert);
QVariant optional(const std::optional<std::int64_t>& wert);
QVariant optional(const std::optional<bool>& wert);
QVariant optional(const std::optional<std::string>& wert);

class Umwandlung {
  public:
    bool gelungen() const { return gelungen_; }
    void fehler() { gelungen_ = false; }

    // A finite number.
    double zahl(double wert);
    // A whole number, or a number without fraction inside the 64-bit range (QML numbers are doubles).
    std::int64_t ganzzahl(const QVariant& wert);
    // Absent gives none; any other value must be a (finite, whole) number, a truth value or a text.
    std::optional<double> zahlOptional(const QVariant& wert);
    std::optional<std::int64_t> ganzzahlOptional(const QVariant& wert);
    std::optional<bool> wahrheitOptional(const QVariant& wert);
    std::optional<std::string> textOptional(const QVariant& wert);
    // A canonical UUID text.
    TovaroKern::UUID id(const QString& text);
    // A case name of E.
    template <class E> E fall(const QString& text) {
        if (const auto e = TovaroKern::ausName<E>(text.toStdString()))
            return *e;
        gelungen_ = false;
        return E{};
    }

  private:
    bool gelungen_ = true;
};

// Whether a document holding the project could be written and read back: every number finite and every value
// within the bounds the model holds (the same rules as opening a file). A record typed in through QML is
// taken only when a project of it passes, so an edit can never produce a document that cannot be saved or
// values the engine cannot compute with.
bool speicherbar(const TovaroKern::Projekt& projekt);

} // namespace TovaroApp::Werte

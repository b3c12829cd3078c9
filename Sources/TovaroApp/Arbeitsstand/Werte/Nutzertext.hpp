#pragma once

// A text of the user's in a record handed to QML: a name, a source. The value holds the text as a line shows
// it (Zeilentext.hpp), so no copy of a record ever carries megabytes. Where that line is not the stored text
// (cut, or a line end shown as a space), the value stands for the stored text until QML assigns the field;
// from then on it carries exactly what was assigned, even a text equal to the line. The workspace puts the
// stored text back into a record handed back with a text that stands for it.

#include <QString>
#include <QVariant>

#include <optional>
#include <string>

namespace TovaroApp::Werte {

class Nutzertext {
  public:
    Nutzertext() = default;

    // The text of a stored record; an absent one stays absent.
    static Nutzertext aus(const std::string& text);
    static Nutzertext aus(const std::optional<std::string>& text);
    // What QML assigned, exactly (undefined or null: absent, for an optional text).
    static Nutzertext zugewiesen(QVariant wert);
    // The text a core function made of `vorher`'s text (read back with `text()` or `wert()`): `vorher` itself
    // when the function left it as it was, else the new text as assigned.
    static Nutzertext danach(const std::string& neu, const Nutzertext& vorher);
    static Nutzertext danach(const std::optional<std::string>& neu, const Nutzertext& vorher);

    // As QML reads it: undefined for an absent text.
    const QVariant& wert() const { return wert_; }
    QString text() const { return wert_.toString(); }
    // Whether it stands for a stored text that it does not show as it is.
    bool vertritt() const { return vertritt_; }

    // Puts the stored text into `ziel`, the record read back from the value, where the value stands for it.
    void einsetzen(std::string& ziel, const std::string& gespeichert) const;
    void einsetzen(std::optional<std::string>& ziel, const std::optional<std::string>& gespeichert) const;

    bool operator==(const Nutzertext&) const = default;

  private:
    QVariant wert_;
    bool vertritt_ = false;
};

// The name and the source of a record that has both (a vehicle, a pallet).
struct NameUndQuelle {
    Nutzertext name, quelle;

    template <class R> static NameUndQuelle aus(const R& r) {
        return {Nutzertext::aus(r.name), Nutzertext::aus(r.quelle)};
    }
    // As Nutzertext::danach, for `neu`, which a core function made of the record these texts were read into.
    template <class R> NameUndQuelle danach(const R& neu) const {
        return {Nutzertext::danach(neu.name, name), Nutzertext::danach(neu.quelle, quelle)};
    }
    template <class R> void einsetzen(R& ziel, const R& gespeichert) const {
        name.einsetzen(ziel.name, gespeichert.name);
        quelle.einsetzen(ziel.quelle, gespeichert.quelle);
    }
    bool operator==(const NameUndQuelle&) const = default;
};

} // namespace TovaroApp::Werte

/*
 * Carries a stored text to the user interface as a single line and back without losing what that
 * line cannot show. A mark records that the line differs from the stored text, and on writing back
 * the stored text then replaces it.
 */
#include "TovaroApp/Arbeitsstand/Werte/Nutzertext.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

namespace TovaroApp::Werte {

Nutzertext Nutzertext::aus(const std::string& text) {
    Nutzertext t;
    const QString zeile = Zeilentext::alsZeile(text);
    t.vertritt_ = zeile.toStdString() != text;
    t.wert_ = zeile;
    return t;
}

Nutzertext Nutzertext::aus(const std::optional<std::string>& text) {
    return text ? aus(*text) : Nutzertext();
}

Nutzertext Nutzertext::zugewiesen(QVariant wert) {
    Nutzertext t;
    t.wert_ = std::move(wert);
    return t;
}

Nutzertext Nutzertext::danach(const std::string& neu, const Nutzertext& vorher) {
    // Setting the same text again keeps the earlier value with its mark, so it does not count as
    // an edit. Different text arrives unmarked and is therefore kept by einsetzen().
    if (vorher.wert_.isValid() && vorher.text().toStdString() == neu)
        return vorher;
    return zugewiesen(QString::fromStdString(neu));
}

Nutzertext Nutzertext::danach(const std::optional<std::string>& neu, const Nutzertext& vorher) {
    return neu ? danach(*neu, vorher) : Nutzertext();
}

void Nutzertext::einsetzen(std::string& ziel, const std::string& gespeichert) const {
    if (vertritt_)
        ziel = gespeichert;
}

void Nutzertext::einsetzen(std::optional<std::string>& ziel,
                           const std::optional<std::string>& gespeichert) const {
    // Without a stored text the target stays as it is.
    if (vertritt_ && gespeichert)
        ziel = gespeichert;
}

} // namespace TovaroApp::Werte

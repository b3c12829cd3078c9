/*
 * Holds the fee settings and result that QML reads and keeps them in step with the workspace. The
 * commit functions parse typed text against the cached lsva_ and pass the new settings to the
 * workspace through lsvaAendern. They never write the cache themselves: aktualisieren alone does,
 * and it emits geaendert.
 */
#include "TovaroApp/Ansichten/Gewicht/LsvaDaten.hpp"

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

namespace TovaroApp {

QString LsvaDaten::ergebnisArt() const {
    using Art = LSVARechner::Ergebnis::Art;
    switch (ergebnis_.art) {
    case Art::abgabe:
        return QStringLiteral("abgabe");
    case Art::hinweis:
        return QStringLiteral("hinweis");
    case Art::nichts:
        break;
    }
    return QStringLiteral("nichts");
}

void LsvaDaten::aktualisieren() {
    TovaroKern::LSVA lsva;
    LSVARechner::Ergebnis ergebnis;
    if (const Arbeitsstand* a = stand()) {
        lsva = LSVARechner::gezeigt(a->projekt().lsva);
        const auto& einfach = a->einfachErgebnis();
        // A missing naive result counts as 0 loads.
        ergebnis = LSVARechner::ergebnis(a->lsvaVergleich(),
                                         einfach ? static_cast<std::int64_t>(einfach->ladungen.size()) : 0,
                                         lsva, a->projekt().ergebnis.has_value());
    }
    // Equal settings and result end the rebuild here, so bindings are not re-evaluated without a
    // real change.
    if (lsva == lsva_ && ergebnis == ergebnis_)
        return;
    lsva_ = std::move(lsva);
    ergebnis_ = std::move(ergebnis);
    emit geaendert();
}

bool LsvaDaten::kilometerUebernehmen(const QString& text) {
    Arbeitsstand* a = stand();
    // Without a workspace nothing can be stored, so the text counts as refused.
    const auto neu = a ? LSVARechner::mitKilometern(text, lsva_) : std::nullopt;
    if (neu)
        a->lsvaAendern(*neu);
    return neu.has_value();
}

bool LsvaDaten::tarifUebernehmen(const QString& text) {
    Arbeitsstand* a = stand();
    const auto neu = a ? LSVARechner::mitTarif(text, lsva_) : std::nullopt;
    if (neu)
        a->lsvaAendern(*neu);
    return neu.has_value();
}

void LsvaDaten::kategorieWaehlen(int kategorie) {
    if (Arbeitsstand* a = stand())
        a->lsvaAendern(LSVARechner::mitKategorie(kategorie, lsva_));
}

} // namespace TovaroApp

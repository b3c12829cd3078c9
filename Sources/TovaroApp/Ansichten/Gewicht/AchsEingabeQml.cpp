/*
 * Turns what the axle editor's QML sends (names, typed texts, counts, flags) into calls of the
 * functions in AchsEingaben and hands the result back as a QVariant. Each change goes the same
 * way: a name, where there is one, is looked up, then EditorWerte::fahrzeug applies a lambda to
 * the vehicle value. The methods are static and keep no state, so a change takes effect only once
 * the caller stores the result. The workspace is read for its legal profile alone.
 */
#include "TovaroApp/Ansichten/Gewicht/AchsEingabeQml.hpp"

#include "TovaroApp/Ansichten/Gemeinsam/EditorWerte.hpp"
#include "TovaroApp/Ansichten/Gewicht/AchsEingaben.hpp"

#include <utility>

namespace TovaroApp {

namespace {

namespace A = AchsEingaben;

// A null workspace and one without a profile both give a null pointer, which AchsEingaben takes as
// leaving the legal limits as they are. Otherwise the held profile's address is passed on without
// a copy, for use within the one call.
const TovaroKern::Rechtsprofil* profil(const Arbeitsstand* stand) {
    return stand && stand->rechtsprofil() ? &*stand->rechtsprofil() : nullptr;
}

// Compares exactly, case included: "Vorne" does not find "vorne". T has to be named at the call,
// since the nested braces give nothing to deduce it from.
template <class T>
std::optional<T> nachName(const QString& name, std::initializer_list<std::pair<const char16_t*, T>> namen) {
    for (const auto& [n, wert] : namen)
        if (name == QStringView(n))
            return wert;
    return std::nullopt;
}

} // namespace

QVariant AchsEingabeQml::art(const Arbeitsstand* stand, const FahrzeugWert& wert, const QString& art) {
    const auto neu = nachName<A::Art>(
        art,
        {{u"keine", A::Art::keine}, {u"motorwagen", A::Art::motorwagen}, {u"sattelzug", A::Art::sattelzug}});
    // An unknown name ends in an invalid QVariant, which QML sees as undefined, the same answer as
    // for a refused text.
    if (!neu)
        return {};
    return EditorWerte::fahrzeug(wert, [&](const auto& f) { return A::artSetzen(f, *neu, profil(stand)); });
}

QVariant AchsEingabeQml::feld(const FahrzeugWert& wert, const QString& feld, const QString& text) {
    const auto welches = nachName<A::Feld>(feld, {{u"vorderachse", A::Feld::vorderachse},
                                                  {u"hinterachse", A::Feld::hinterachse},
                                                  {u"koenigszapfen", A::Feld::koenigszapfen},
                                                  {u"aggregat", A::Feld::aggregat},
                                                  {u"radstand", A::Feld::radstand},
                                                  {u"sattelvormass", A::Feld::sattelvormass},
                                                  {u"leerVorne", A::Feld::leerVorne},
                                                  {u"leerHinten", A::Feld::leerHinten},
                                                  {u"leerZapfen", A::Feld::leerZapfen},
                                                  {u"leerAggregat", A::Feld::leerAggregat}});
    if (!welches)
        return {};
    return EditorWerte::fahrzeug(wert, [&](const auto& f) { return A::feld(f, *welches, text); });
}

QVariant AchsEingabeQml::grenze(const FahrzeugWert& wert, const QString& grenze, const QString& text) {
    // "aggregat" names a limit here but a position in feld, so the two name tables must stay
    // apart.
    const auto welche = nachName<A::Grenze>(grenze, {{u"vorne", A::Grenze::vorne},
                                                     {u"hinten", A::Grenze::hinten},
                                                     {u"aggregat", A::Grenze::aggregat},
                                                     {u"sattellast", A::Grenze::sattellast},
                                                     {u"gesamt", A::Grenze::gesamt}});
    if (!welche)
        return {};
    return EditorWerte::fahrzeug(wert, [&](const auto& f) { return A::grenze(f, *welche, text); });
}

QVariant AchsEingabeQml::achsabstand(const Arbeitsstand* stand, const FahrzeugWert& wert,
                                     const QString& text) {
    return EditorWerte::fahrzeug(wert, [&](const auto& f) { return A::achsabstand(f, text, profil(stand)); });
}

QVariant AchsEingabeQml::achsenHinten(const Arbeitsstand* stand, const FahrzeugWert& wert, qint64 anzahl) {
    return EditorWerte::fahrzeug(wert,
                                 [&](const auto& f) { return A::achsenHinten(f, anzahl, profil(stand)); });
}

QVariant AchsEingabeQml::achsenAggregat(const Arbeitsstand* stand, const FahrzeugWert& wert, qint64 anzahl) {
    return EditorWerte::fahrzeug(wert,
                                 [&](const auto& f) { return A::achsenAggregat(f, anzahl, profil(stand)); });
}

QVariant AchsEingabeQml::luftfederung(const Arbeitsstand* stand, const FahrzeugWert& wert, bool an) {
    return EditorWerte::fahrzeug(wert, [&](const auto& f) { return A::luftfederung(f, an, profil(stand)); });
}

QVariant AchsEingabeQml::kombinierterVerkehr(const Arbeitsstand* stand, const FahrzeugWert& wert, bool an) {
    return EditorWerte::fahrzeug(wert,
                                 [&](const auto& f) { return A::kombinierterVerkehr(f, an, profil(stand)); });
}

QString AchsEingabeQml::gesetzlichText(const FahrzeugWert& wert) {
    // Vehicle and axle data may each be missing, and either gives an empty string; axle data
    // without legal limits still get a sentence from AchsEingaben::gesetzlichText.
    const auto f = wert.kern();
    return f && f->achsen ? A::gesetzlichText(*f->achsen) : QString();
}

} // namespace TovaroApp

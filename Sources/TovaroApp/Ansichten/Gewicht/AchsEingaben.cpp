/*
 * Computes a changed copy of a vehicle for each edit of its axle data. Typed rows are parsed and
 * range-checked first and give none when refused; position, empty-load and technical-limit rows
 * then write through a reference picked by the enum. Edits that bear on the legal limits go on
 * through mitProfil, which has the profile applied after the change, so that order matters.
 * Nothing is kept between calls.
 */
#include "TovaroApp/Ansichten/Gewicht/AchsEingaben.hpp"

#include "TovaroApp/Ansichten/Gemeinsam/EditorEingabe.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <limits>

namespace TovaroApp::AchsEingaben {

namespace {

namespace Grenzen = TovaroKern::Grenzen;

// Without a profile the axle data come back as they are, so legal limits copied earlier stay in
// place even after a change of axle count.
Achsen mitProfil(const Achsen& a, const Rechtsprofil* profil, bool kombiniert) {
    return profil ? profil->uebernehmen(a, kombiniert) : a;
}

// A double truncated toward zero as a whole number; values beyond 64 bits saturate, not-a-number gives 0.
qlonglong abgeschnitten(double wert) {
    // Has to come first: not-a-number fails both comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(wert))
        return 0;
    // 2^63 is the first double outside the signed 64-bit range.
    if (wert >= 9223372036854775808.0)
        return std::numeric_limits<qlonglong>::max();
    // Strict, unlike the upper test, because -2^63 itself fits into 64 bits.
    if (wert < -9223372036854775808.0)
        return std::numeric_limits<qlonglong>::min();
    return static_cast<qlonglong>(wert);
}

// Decides in feld both the range rule and which of the two accessors below is used. A Feld not
// listed here counts as an empty load.
bool istPosition(Feld f) {
    return f == Feld::vorderachse || f == Feld::hinterachse || f == Feld::koenigszapfen ||
           f == Feld::aggregat || f == Feld::radstand || f == Feld::sattelvormass;
}

// Call only when istPosition(f) holds: the default branch gives sattelvormass for whatever is not
// named above it. The result refers into `a`, so assigning to it changes the axle data.
std::int64_t& position(Achsen& a, Feld f) {
    switch (f) {
    case Feld::vorderachse:
        return a.vorderachse;
    case Feld::hinterachse:
        return a.hinterachse;
    case Feld::koenigszapfen:
        return a.koenigszapfen;
    case Feld::aggregat:
        return a.aggregat;
    case Feld::radstand:
        return a.radstand;
    default:
        return a.sattelvormass;
    }
}

// The counterpart for the empty loads; the default branch gives leerAggregat, so a position field
// must not get this far.
double& leerlast(Achsen& a, Feld f) {
    switch (f) {
    case Feld::leerVorne:
        return a.leerVorne;
    case Feld::leerHinten:
        return a.leerHinten;
    case Feld::leerZapfen:
        return a.leerZapfen;
    default:
        return a.leerAggregat;
    }
}

Achsen::Grenze& grenzeIn(Achsen& a, Grenze g) {
    switch (g) {
    case Grenze::vorne:
        return a.grenzeVorne;
    case Grenze::hinten:
        return a.grenzeHinten;
    case Grenze::aggregat:
        return a.grenzeAggregat;
    case Grenze::sattellast:
        return a.grenzeSattellast;
    case Grenze::gesamt:
        break;
    }
    return a.grenzeGesamt;
}

} // namespace

Art art(const Fahrzeug& f) {
    if (!f.achsen)
        return Art::keine;
    return f.achsen->art == Achsen::Art::sattelzug ? Art::sattelzug : Art::motorwagen;
}

Achsen standard(Achsen::Art art, std::int64_t laenge) {
    Achsen a(art);
    if (art == Achsen::Art::motorwagen) {
        a.vorderachse = -1000;
        // Multiplied before dividing, so that the whole-number division loses less: 7250 gives
        // 14500 / 3 = 4833, while 7250 / 3 * 2 would give 4832.
        a.hinterachse = 2 * laenge / 3;
    } else {
        a.koenigszapfen = 1000;
        a.aggregat = laenge - 2500;
        a.radstand = 3800;
        a.sattelvormass = 500;
        a.achsenAggregat = 3;
    }
    return a;
}

Fahrzeug artSetzen(Fahrzeug f, Art neu, const Rechtsprofil* profil) {
    if (neu == art(f))
        return f;
    if (neu == Art::keine)
        f.achsen.reset();
    else
        f.achsen = mitProfil(
            standard(neu == Art::sattelzug ? Achsen::Art::sattelzug : Achsen::Art::motorwagen, f.laenge),
            profil, false);
    return f;
}

Fahrzeug neuProfil(Fahrzeug f, const std::function<void(Achsen&)>& aenderung, const Rechtsprofil* profil) {
    if (!f.achsen)
        return f;
    // The change comes first, so that the profile sees the new count, spacing or suspension. An
    // unset combined-transport flag counts as off.
    aenderung(*f.achsen);
    f.achsen = mitProfil(*f.achsen, profil, f.achsen->kombinierterVerkehr.value_or(false));
    return f;
}

Fahrzeug achsenHinten(const Fahrzeug& f, std::int64_t anzahl, const Rechtsprofil* profil) {
    return neuProfil(
        f, [anzahl](Achsen& a) { a.achsenHinten = anzahl; }, profil);
}

Fahrzeug achsenAggregat(const Fahrzeug& f, std::int64_t anzahl, const Rechtsprofil* profil) {
    return neuProfil(
        f, [anzahl](Achsen& a) { a.achsenAggregat = anzahl; }, profil);
}

Fahrzeug luftfederung(const Fahrzeug& f, bool an, const Rechtsprofil* profil) {
    return neuProfil(
        f, [an](Achsen& a) { a.luftfederung = an; }, profil);
}

Fahrzeug kombinierterVerkehr(Fahrzeug f, bool an, const Rechtsprofil* profil) {
    if (!f.achsen)
        return f;
    // Stored as well as passed on, because later calls of neuProfil take the flag from the axle
    // data.
    f.achsen->kombinierterVerkehr = an;
    f.achsen = mitProfil(*f.achsen, profil, an);
    return f;
}

std::optional<double> zahlC(QStringView text) {
    QString t = EditorEingabe::getrimmt(text).toString();
    // Each comma becomes a point, so "7,5" reads as 7.5, while "1.000,5" becomes "1.000.5" and is
    // refused.
    t.replace(u',', u'.');
    // Format::zahlAusText reads the whole text as C's strtod does, but with std::from_chars, whatever the
    // process's locale; it refuses white space, grouping characters and anything left over.
    const auto wert = Format::zahlAusText(t);
    if (!wert || !std::isfinite(*wert))
        return std::nullopt;
    return wert;
}

std::optional<Fahrzeug> feld(Fahrzeug f, Feld welches, QStringView text) {
    // The text is checked before the axle data are looked at, so a bad entry is refused even for a
    // vehicle that has none.
    const auto wert = zahlC(text);
    if (!wert)
        return std::nullopt;
    if (istPosition(welches)) {
        // Truncated before the range test, so a typed -0.7 is stored as 0. The test in turn comes
        // before the cast, which is undefined for a value beyond 64 bits.
        const double mm = std::trunc(*wert);
        if (!(std::abs(mm) <= static_cast<double>(Grenzen::maxLaenge)))
            return std::nullopt;
        if (f.achsen)
            position(*f.achsen, welches) = static_cast<std::int64_t>(mm);
    } else {
        if (!(*wert >= 0 && *wert <= Grenzen::maxGewicht))
            return std::nullopt;
        if (f.achsen)
            leerlast(*f.achsen, welches) = *wert + 0.0; // a typed "-0" stored as 0
    }
    return f;
}

std::optional<Fahrzeug> grenze(Fahrzeug f, Grenze welche, QStringView text) {
    // Stays empty for blank text, and that is what clears the limit; other text that gives no
    // weight is refused.
    std::optional<double> technisch;
    if (!EditorEingabe::leer(text)) {
        technisch = EditorEingabe::gewicht(text);
        if (!technisch)
            return std::nullopt;
    }
    if (f.achsen)
        grenzeIn(*f.achsen, welche).technisch = technisch;
    return f;
}

std::optional<Fahrzeug> achsabstand(const Fahrzeug& f, QStringView text, const Rechtsprofil* profil) {
    const auto mm = EditorEingabe::ganzzahl(text);
    if (!mm || *mm < 301 || *mm > 3999)
        return std::nullopt;
    return neuProfil(
        f, [mm](Achsen& a) { a.achsabstand = *mm; }, profil);
}

QString gesetzlichText(const Achsen& a) {
    QStringList teile;
    // Kilograms become whole tonnes, cut off and not rounded: 18900 gives 18.
    if (const auto& g = a.grenzeGesamt.gesetzlich)
        teile << QCoreApplication::translate("AchsEditor", "gesamt %1 t").arg(abgeschnitten(*g / 1000));
    if (const auto& g = a.grenzeVorne.gesetzlich)
        teile << QCoreApplication::translate("AchsEditor", "vorne %1").arg(Format::kg(*g));
    if (const auto& g = a.grenzeHinten.gesetzlich)
        teile << QCoreApplication::translate("AchsEditor", "Antrieb %1").arg(Format::kg(*g));
    // The share is held as a fraction: 0.25 shows as 25 %.
    if (const auto& anteil = a.mindestAnteilLenkachse)
        teile << QCoreApplication::translate("AchsEditor", "Lenkachse ≥ %1 %")
                     .arg(abgeschnitten(*anteil * 100));
    if (teile.isEmpty())
        return QCoreApplication::translate("AchsEditor", "Gesetzlich: keine geprüften Werte");
    return QCoreApplication::translate("AchsEditor", "Gesetzlich (CH): ") + teile.join(QStringLiteral(", "));
}

} // namespace TovaroApp::AchsEingaben

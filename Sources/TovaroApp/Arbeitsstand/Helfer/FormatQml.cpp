/*
 * Passes QML calls on to the functions of Format.hpp, translating only at the edges: unit, mode
 * and reason texts become enum values, and absent results become an empty text or an invalid
 * QVariant, which QML sees as undefined. All rounding, parsing and number formatting stays in
 * Format. The methods are static and keep no state.
 */
#include "TovaroApp/Arbeitsstand/Helfer/FormatQml.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"

namespace TovaroApp {

namespace {

// A template because the two tables are arrays of different lengths.
template <class Farben> QVariantList liste(const Farben& farben) {
    QVariantList l;
    for (const QColor& f : farben)
        l.append(f);
    return l;
}

} // namespace

QString FormatQml::zahlText(double wert) {
    return Format::zahlText(wert);
}

QString FormatQml::fest(double wert, int nachkommastellen, bool vorzeichen) {
    return Format::fest(wert, nachkommastellen, vorzeichen);
}

QString FormatQml::laenge(qint64 mm, const QString& einheit) {
    const auto e = einheitAusText(einheit);
    return e ? Format::laenge(mm, *e) : QString();
}

QString FormatQml::masse(const QuaderWert& quader, const QString& einheit) {
    const auto e = einheitAusText(einheit);
    return e ? Format::masse(quader.kern(), *e) : QString();
}

// The position is set to 0 because only the three extents reach the text.
QString FormatQml::masse(qint64 dx, qint64 dy, qint64 dz, const QString& einheit) {
    return masse(QuaderWert{0, 0, 0, dx, dy, dz}, einheit);
}

QString FormatQml::kg(double gewicht) {
    return Format::kg(gewicht);
}

QVariant FormatQml::lies(const QString& text, const QString& einheit) {
    const auto e = einheitAusText(einheit);
    // An unknown unit and an unreadable length end the same way, as undefined.
    const auto mm = e ? Format::lies(text, *e) : std::nullopt;
    return mm ? QVariant(qint64(*mm)) : QVariant();
}

QVariant FormatQml::zahl(const QString& text) {
    const auto z = Format::zahl(text);
    return z ? QVariant(*z) : QVariant();
}

QString FormatQml::grund(const QString& grund) {
    const auto g = TovaroKern::ausName<TovaroKern::Grund>(grund.toStdString());
    return g ? Format::grund(*g) : QString();
}

QString FormatQml::schranke(const SchrankeWert& schranke) {
    return Format::schranke(schranke.wert);
}

QVariantList FarbpaletteQml::typen() {
    return liste(Farbpalette::typen());
}

QVariantList FarbpaletteQml::stellen() {
    return liste(Farbpalette::stellen());
}

QColor FarbpaletteQml::stelle(qint64 abladestelle) {
    return Farbpalette::stelle(abladestelle);
}

QVariant FarbpaletteQml::farbe(const QString& hex) {
    const auto f = farbeAusHex(hex);
    return f ? QVariant(*f) : QVariant();
}

QColor FarbpaletteQml::typ(qint64 index, const QVariant& farbe) {
    // The type is checked first because toString would also turn other values, such as a number,
    // into text.
    if (farbe.typeId() == QMetaType::QString)
        if (const auto f = farbeAusHex(farbe.toString()))
            return *f;
    // A negative index takes entry 0, since its remainder could not serve as a subscript; index 13
    // takes entry 1.
    return Farbpalette::typen()[static_cast<std::size_t>(index < 0 ? 0 : index % 12)];
}

QColor FarbpaletteQml::stueck(const QString& modus, qint64 typ, const QVariantList& typen) {
    std::vector<TovaroKern::Pakettyp> kern;
    for (const QVariant& t : typen) {
        // Each list element adds exactly one type, a default one if it has another type or does
        // not convert. Skipping it would shift the later types away from their index.
        const auto k = t.metaType() == QMetaType::fromType<PakettypWert>() ? t.value<PakettypWert>().kern()
                                                                           : std::nullopt;
        kern.push_back(k.value_or(TovaroKern::Pakettyp{}));
    }
    // An unknown mode text counts as colouring by type. No prepared colours are passed, so a type
    // is coloured by its own text or its place in this list.
    return Farbpalette::stueck(farbmodusAusText(modus).value_or(Farbmodus::typ), typ, kern);
}

} // namespace TovaroApp

/*
 * Carries values in two directions: model numbers become display text, and typed text becomes
 * checked numbers. Typed text runs through getippt for clean-up and zahlAusText for parsing before
 * lies and zahl apply their own range limits; on the way out, laenge scales by mmProEinheit and
 * prints through fest, and masse joins three such lengths. For colours, typfarben works out one
 * list for a whole plan, which the longer stueck then reads by type index, falling back to
 * typfarbe where the list has no entry. The only state kept between calls is constant: the colour
 * tables and one locale.
 */
#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace TovaroApp {

namespace {

// Room for any double in fixed notation (up to 309 integer digits, sign, point,
// two decimals).
constexpr std::size_t fixPlatz = 330;

} // namespace

namespace Farbpalette {

namespace {

// A type's colour in mode typ at index `index` of its list: its colour text when that reads as a colour,
// else the table entry at the index.
QColor typfarbe(const TovaroKern::Pakettyp& typ, std::int64_t index) {
    // A colour text that cannot be read is treated like a missing one, so a bad entry still gets a
    // table colour.
    if (typ.farbe)
        if (auto eigene = farbeAusHex(QString::fromStdString(*typ.farbe)))
            return *eigene;
    // Index 14 takes entry 2. The index must not be negative: its remainder would be negative too
    // and turn into a huge subscript, so callers pass only positions that exist in a list.
    return typen()[static_cast<std::size_t>(index % 12)];
}

} // namespace

} // namespace Farbpalette

// laenge divides by this factor and lies multiplies by it, so a change here moves shown and typed
// lengths together.
double mmProEinheit(Masseinheit einheit) {
    switch (einheit) {
    case Masseinheit::cm:
        return 10;
    case Masseinheit::mm:
        return 1;
    case Masseinheit::in:
        return 25.4;
    }
    // Reached only by a value outside the three cases, which then counts as millimetres.
    return 1;
}

QString text(Masseinheit einheit) {
    return QString::fromLatin1(TovaroKern::name(einheit));
}
QString text(Farbmodus modus) {
    return QString::fromLatin1(TovaroKern::name(modus));
}

std::optional<Masseinheit> einheitAusText(QStringView text) {
    return TovaroKern::ausName<Masseinheit>(text.toUtf8().toStdString());
}
std::optional<Farbmodus> farbmodusAusText(QStringView text) {
    return TovaroKern::ausName<Farbmodus>(text.toUtf8().toStdString());
}

std::optional<QColor> farbeAusHex(QStringView text) {
    QStringView rest = text.trimmed();
    // Just one "#" goes, and blanks after it stay; both "##4285d" and "# 4285d" keep six
    // characters here and fail at the digit test below.
    if (rest.startsWith(u'#'))
        rest = rest.mid(1);
    // Six digits of four bits fill 24 bits, so the shifts in the loop cannot overflow.
    if (rest.size() != 6)
        return std::nullopt;
    std::uint32_t wert = 0;
    for (const QChar c : rest) {
        const char16_t z = c.unicode();
        // The digits are compared by hand because only ASCII ones count; digits of other scripts
        // give -1 and refuse the whole text.
        const int ziffer = z >= u'0' && z <= u'9'   ? z - u'0'
                           : z >= u'a' && z <= u'f' ? z - u'a' + 10
                           : z >= u'A' && z <= u'F' ? z - u'A' + 10
                                                    : -1;
        if (ziffer < 0)
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "42" gives 4, then 0x42.
        wert = wert << 4 | static_cast<std::uint32_t>(ziffer);
    }
    // The first two digits are red, the next two green, the last two blue; 0x42 is 66, so red
    // becomes 66/255, about 0.26.
    return QColor::fromRgbF(((wert >> 16) & 0xff) / 255.0f, ((wert >> 8) & 0xff) / 255.0f,
                            (wert & 0xff) / 255.0f);
}

namespace Farbpalette {

const std::array<QColor, 12>& typen() {
    // Built on the first call, which C++ guards against concurrent threads, and kept until the
    // program ends, so callers may hold the reference. The length 12 is repeated as a modulus in
    // typfarbe and in FarbpaletteQml::typ.
    static const std::array<QColor, 12> tabelle{
        QColor::fromRgbF(0.26f, 0.52f, 0.86f), QColor::fromRgbF(0.93f, 0.55f, 0.2f),
        QColor::fromRgbF(0.35f, 0.7f, 0.4f),   QColor::fromRgbF(0.8f, 0.33f, 0.4f),
        QColor::fromRgbF(0.6f, 0.45f, 0.8f),   QColor::fromRgbF(0.58f, 0.42f, 0.3f),
        QColor::fromRgbF(0.9f, 0.45f, 0.7f),   QColor::fromRgbF(0.5f, 0.55f, 0.6f),
        QColor::fromRgbF(0.8f, 0.75f, 0.25f),  QColor::fromRgbF(0.2f, 0.7f, 0.75f),
        QColor::fromRgbF(0.45f, 0.3f, 0.6f),   QColor::fromRgbF(0.7f, 0.6f, 0.45f),
    };
    return tabelle;
}

const std::array<QColor, 6>& stellen() {
    // The length 6 is the modulus in stelle, and entry 0 also serves pieces of unknown type in
    // stueck.
    static const std::array<QColor, 6> tabelle{
        QColor::fromRgbF(0.2f, 0.6f, 0.3f),   QColor::fromRgbF(0.95f, 0.7f, 0.1f),
        QColor::fromRgbF(0.85f, 0.3f, 0.25f), QColor::fromRgbF(0.3f, 0.45f, 0.85f),
        QColor::fromRgbF(0.6f, 0.35f, 0.75f), QColor::fromRgbF(0.45f, 0.45f, 0.45f),
    };
    return tabelle;
}

// Stops count from 1: stop 6 takes entry 5 and stop 7 starts again at entry 0.
QColor stelle(std::int64_t abladestelle) {
    // Written so that no stop value can overflow the subtraction.
    return stellen()[abladestelle <= 1 ? 0 : static_cast<std::size_t>((abladestelle - 1) % 6)];
}

// With an empty colour list the size test in the longer form always fails, so each known type is
// coloured by typfarbe.
QColor stueck(Farbmodus modus, std::int64_t typ, const std::vector<TovaroKern::Pakettyp>& typen) {
    return stueck(modus, typ, typen, {});
}

QColor stueck(Farbmodus modus, std::int64_t typ, const std::vector<TovaroKern::Pakettyp>& typen,
              const std::vector<QColor>& farben) {
    // Checked before either mode reads the list, because an unknown type has neither a stop nor a
    // colour text.
    const bool bekannt = typ >= 0 && static_cast<std::size_t>(typ) < typen.size();
    if (modus == Farbmodus::abladestelle)
        return bekannt ? stelle(typen[typ].abladestelle) : stellen()[0];
    if (!bekannt)
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    // The list may be shorter than the types. A type beyond its end is coloured by its own place,
    // which can differ from what typfarben would choose after palletizing.
    if (static_cast<std::size_t>(typ) < farben.size())
        return farben[static_cast<std::size_t>(typ)];
    return typfarbe(typen[typ], typ);
}

// Works in passes: mark the types that stand for pallets, index the project types by id, colour
// everything loose, and only then choose the pallet colour, since that choice depends on all the
// loose colours.
std::vector<QColor> typfarben(const std::vector<TovaroKern::Pakettyp>& projektTypen,
                              const TovaroKern::Ergebnis* ergebnis) {
    const auto& typen = ergebnis ? ergebnis->typen(projektTypen) : projektTypen;
    std::vector<bool> palette(typen.size(), false);
    // Several pallets may share one type, so setting a flag twice does no harm; a type index
    // outside the list is skipped, which keeps the write within the flags.
    if (ergebnis && ergebnis->paletten)
        for (const auto& p : *ergebnis->paletten)
            if (p.ladeTyp >= 0 && static_cast<std::size_t>(p.ladeTyp) < typen.size())
                palette[static_cast<std::size_t>(p.ladeTyp)] = true;
    // The first project type of each id (ids are unique in a project).
    std::map<TovaroKern::UUID, std::int64_t> projektIndex;
    // emplace leaves an existing entry alone, so a repeated id keeps its first position.
    for (std::size_t i = 0; i < projektTypen.size(); ++i)
        projektIndex.emplace(projektTypen[i].id, static_cast<std::int64_t>(i));

    // Pallet types hold an invalid QColor until the last loop fills them.
    std::vector<QColor> farben(typen.size());
    std::vector<QColor> lose;
    for (std::size_t i = 0; i < typen.size(); ++i) {
        if (palette[i])
            continue;
        const auto herkunft = projektIndex.find(typen[i].id);
        // The project position decides, not the place in the plan: a type at project index 3 that
        // palletizing moved to place 0 still takes table entry 3.
        farben[i] = herkunft != projektIndex.end()
                        ? typfarbe(projektTypen[static_cast<std::size_t>(herkunft->second)], herkunft->second)
                        : typfarbe(typen[i], static_cast<std::int64_t>(i));
        lose.push_back(farben[i]);
    }
    // Without pallets all entries are already filled, and the search for a pallet colour is not
    // needed.
    if (std::find(palette.begin(), palette.end(), true) == palette.end())
        return farben;
    // No pallet may look like a loose piece, nor like any type of the package list.
    for (std::size_t i = 0; i < projektTypen.size(); ++i)
        lose.push_back(typfarbe(projektTypen[i], static_cast<std::int64_t>(i)));
    // One colour serves all pallet types, so pallets can be told from loose pieces but not from
    // each other.
    const QColor paletten = palettenfarbe(lose);
    for (std::size_t i = 0; i < typen.size(); ++i)
        if (palette[i])
            farben[i] = paletten;
    return farben;
}

QColor palettenfarbe(const std::vector<QColor>& lose) {
    // Light wood first, then slate, olive and light grey: none of them is in the type table.
    static const std::array<QColor, 4> kandidaten{
        QColor::fromRgbF(0.87f, 0.78f, 0.6f),
        QColor::fromRgbF(0.35f, 0.4f, 0.47f),
        QColor::fromRgbF(0.55f, 0.58f, 0.25f),
        QColor::fromRgbF(0.82f, 0.82f, 0.8f),
    };
    // Near: no channel differs by a tenth or more.
    const auto nah = [&lose](const QColor& a) {
        // With no loose colours nothing is near, and the first candidate wins.
        return std::any_of(lose.begin(), lose.end(), [&a](const QColor& b) {
            // All three channels must be close at once. The type table's (0.8, 0.75, 0.25) lies
            // within a tenth of light wood in red and green but is 0.35 away in blue, so it does
            // not rule light wood out.
            return std::abs(a.redF() - b.redF()) < 0.1f && std::abs(a.greenF() - b.greenF()) < 0.1f &&
                   std::abs(a.blueF() - b.blueF()) < 0.1f;
        });
    };
    // The order of the table is the order of preference.
    for (const QColor& k : kandidaten)
        if (!nah(k))
            return k;
    // So many loose colours that every pallet colour is near one: the first colour none of them is.
    std::set<QRgb> belegt;
    // The alpha byte is masked off so that the set compares red, green and blue alone, matching
    // the counter below.
    for (const QColor& b : lose)
        belegt.insert(b.rgb() & RGB_MASK);
    // Counts up from black. Each step passes one occupied value, so the loop takes no more steps
    // than there are different loose colours.
    QRgb wert = 0;
    while (belegt.count(wert) > 0)
        ++wert;
    // Puts back the full alpha byte that the mask left out.
    return QColor::fromRgb(wert | ~RGB_MASK);
}

} // namespace Farbpalette

namespace Format {

QString zahlText(double wert) {
    // 2^63 is the first double outside the signed 64-bit range.
    if (std::isfinite(wert) && wert == std::round(wert) && std::fabs(wert) < 9223372036854775808.0)
        return QString::number(static_cast<qint64>(wert));
    // The longest shortest form of a double has 24 characters, such as "-2.2250738585072014e-308",
    // so the buffer cannot run out.
    char puffer[64];
    // Without a format or precision, to_chars picks the fewest digits that read back to the same
    // value; NaN and the infinities also come through here.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return QString::fromLatin1(puffer, r.ptr - puffer);
}

QString fest(double wert, int nachkommastellen, bool vorzeichen) {
    // Handled apart from the digits so that the spelling is fixed; NaN compares false with 0 and
    // therefore never gets a plus.
    if (!std::isfinite(wert)) {
        const QString text = std::isnan(wert) ? QStringLiteral("nan")
                             : wert > 0       ? QStringLiteral("inf")
                                              : QStringLiteral("-inf");
        return vorzeichen && wert > 0 ? u'+' + text : text;
    }
    char puffer[fixPlatz + 100];
    // The upper limit keeps the text within the buffer: 309 integer digits, sign, point and 100
    // decimals make 411 characters, fewer than its 430. A negative count becomes 0.
    const int stellen = std::clamp(nachkommastellen, 0, 100);
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    QString text = QString::fromLatin1(puffer, r.ptr - puffer);
    // Looks at the text instead of the value: -0.04 with one decimal prints as "-0.0", and a test
    // for a value below zero would miss a negative zero and give "+-0.0".
    if (vorzeichen && !text.startsWith(u'-'))
        text.prepend(u'+');
    return text;
}

QString laenge(std::int64_t mm, Masseinheit einheit) {
    // Stays in whole numbers, since a double cannot hold every 64-bit length exactly.
    if (einheit == Masseinheit::mm)
        return QString::number(mm);
    const double v = static_cast<double>(mm) / mmProEinheit(einheit);
    // 1200 mm in cm is 120 and prints as "120", not "120.0".
    if (v == std::trunc(v))
        return fest(v, 0);
    // Two decimals are enough for inches to survive editing: they are off by at most 0.005 in, or
    // 0.127 mm, which lies rounds away. 1000 mm shows as "39.37", and 39.37 × 25.4 is 999.998,
    // again 1000.
    return fest(v, einheit == Masseinheit::in ? 2 : 1);
}

QString masse(const TovaroKern::Quader& quader, Masseinheit einheit) {
    const QString mal = QStringLiteral(" × ");
    return laenge(quader.dx, einheit) + mal + laenge(quader.dy, einheit) + mal + laenge(quader.dz, einheit) +
           u' ' + text(einheit);
}

QString kg(double gewicht) {
    static const QLocale schweiz(QLocale::German, QLocale::Switzerland);
    if (!std::isfinite(gewicht))
        return schweiz.toString(gewicht) + QStringLiteral(" kg");
    // Round to one decimal with ties to even on the exact value, as the
    // platform's number formatter does (Qt's own rounding would take 0.25 to
    // 0.3); the rounded value then prints without a further tie.
    char puffer[fixPlatz];
    // 0.25 is an exact tie and becomes "0.2", while 0.75 becomes "0.8".
    const auto geschrieben = std::to_chars(puffer, puffer + fixPlatz, gewicht, std::chars_format::fixed, 1);
    double gerundet = gewicht;
    std::from_chars(puffer, geschrieben.ptr, gerundet);
    QString text = schweiz.toString(gerundet, 'f', 1);
    // Built from the locale's own characters so that it matches what toString wrote: 1200 gives
    // "1’200.0", cut to "1’200".
    const QString ohneNachkomma = schweiz.decimalPoint() + schweiz.zeroDigit();
    if (text.endsWith(ohneNachkomma))
        text.chop(ohneNachkomma.size());
    return text + QStringLiteral(" kg");
}

std::optional<double> zahlAusText(QStringView text) {
    std::string zeichen;
    zeichen.reserve(text.size());
    for (const QChar c : text) {
        // Below 0x80 each character is exactly one byte, so the narrowing cast loses nothing.
        if (c.unicode() >= 0x80)
            return std::nullopt;
        zeichen.push_back(static_cast<char>(c.unicode()));
    }
    const char* anfang = zeichen.data();
    const char* ende = anfang + zeichen.size();
    bool negativ = false;
    // The sign is taken off here and applied at the end, so both signs work for decimal and
    // hexadecimal numbers alike.
    if (anfang != ende && (*anfang == '+' || *anfang == '-'))
        negativ = *anfang++ == '-';
    // from_chars takes no "+" and no "0x"; a second sign is no number.
    if (anfang == ende || *anfang == '+' || *anfang == '-')
        return std::nullopt;
    auto format = std::chars_format::general;
    // Needs at least one character after the prefix; a bare "0x" stays in decimal form, where
    // parsing stops after the "0" and the leftover refuses it.
    if (ende - anfang > 2 && anfang[0] == '0' && (anfang[1] == 'x' || anfang[1] == 'X')) {
        anfang += 2;
        format = std::chars_format::hex;
        // from_chars would accept a minus here, so "0x-5" has to be refused by hand.
        if (*anfang == '+' || *anfang == '-')
            return std::nullopt;
    }
    double wert = 0;
    const auto r = std::from_chars(anfang, ende, wert, format);
    // Refuses both values out of range, such as "1e999", and leftovers, such as the unit in
    // "12cm".
    if (r.ec != std::errc() || r.ptr != ende)
        return std::nullopt;
    return negativ ? -wert : wert;
}

namespace {

// Steps shared by lies and zahl: blanks and tabs around the text, decimal
// comma, Swiss digit grouping.
std::optional<double> getippt(QStringView text) {
    // Only the ends are trimmed; a blank inside, as in "1 200", stays and makes zahlAusText refuse
    // the text.
    qsizetype a = 0, e = text.size();
    while (a < e && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (e > a && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    QString bereinigt;
    bereinigt.reserve(e - a);
    for (const QChar c : text.mid(a, e - a)) {
        // Must happen before zahlAusText, which refuses the non-ASCII ’ that kg itself writes:
        // "1’234,5" becomes "1234.5".
        if (c == u'\'' || c == u'\u2019')
            continue;
        // Every comma becomes a point, so "1,234,5" turns into "1.234.5" and is refused at its
        // second point.
        bereinigt.append(c == u',' ? QChar(u'.') : c);
    }
    return zahlAusText(bereinigt);
}

} // namespace

std::optional<std::int64_t> lies(QStringView text, Masseinheit einheit) {
    const auto v = getippt(text);
    if (!v || !std::isfinite(*v) || !(*v > 0))
        return std::nullopt;
    // "120,5" in cm gives 1205. "0.04" in cm gives 0.4, rounds to 0 and is refused below, as is a
    // product that overflows to infinity.
    const double mm = std::round(*v * mmProEinheit(einheit));
    // 2^63 is the first double outside the signed 64-bit range.
    if (!(mm >= 1) || !(mm < 9223372036854775808.0))
        return std::nullopt;
    return static_cast<std::int64_t>(mm);
}

std::optional<double> zahl(QStringView text) {
    const auto v = getippt(text);
    if (!v || !std::isfinite(*v) || !(*v >= 0))
        return std::nullopt;
    return v;
}

// The texts stand as literals inside translate so that the translation tools can collect them;
// without a loaded translation the German source text itself is shown. A value outside the cases
// gives an empty text.
QString grund(TovaroKern::Grund grund) {
    using TovaroKern::Grund;
    switch (grund) {
    case Grund::zuGross:
        return QCoreApplication::translate("Format", "zu gross für jedes Fahrzeug");
    case Grund::zuSchwer:
        return QCoreApplication::translate("Format", "schwerer als die Nutzlast");
    case Grund::passtNichtDurchTuer:
        return QCoreApplication::translate("Format", "passt nicht durch die Tür");
    case Grund::nurBodenZuGross:
        return QCoreApplication::translate("Format", "Bodenfläche reicht nicht");
    case Grund::keinFahrzeugMehr:
        return QCoreApplication::translate("Format", "kein Fahrzeug mehr verfügbar");
    case Grund::regeln:
        return QCoreApplication::translate("Format", "Regeln lassen keinen Platz");
    }
    return {};
}

QString schranke(const TovaroKern::Schranke& s) {
    // The core names the binding bound with these German source texts; listed here for the translation tools.
    static constexpr const char* namen[] = {
        QT_TRANSLATE_NOOP("Format", "keine"),         QT_TRANSLATE_NOOP("Format", "Volumen"),
        QT_TRANSLATE_NOOP("Format", "Gewicht"),       QT_TRANSLATE_NOOP("Format", "Bodenfläche"),
        QT_TRANSLATE_NOOP("Format", "grosse Stücke"),
    };
    (void)namen;
    // Looked up by the text at run time, so a name the core returns that is absent from the list
    // above would not be collected for translation.
    return QCoreApplication::translate("Format", s.massgebend().c_str());
}

// Only the kinds that concern two steps use j, and only those about weight use gewicht; payload
// and axle load concern the whole load and name no step.
QString verstoss(const TovaroKern::Verstoss& v) {
    using Art = TovaroKern::Verstoss::Art;
    // Users count loading steps from 1.
    const qlonglong n = v.i + 1, m = v.j + 1;
    switch (v.art) {
    case Art::ausserhalb:
        return QCoreApplication::translate("Format", "Schritt %1 ragt aus dem Laderaum").arg(n);
    case Art::ueberschneidung:
        // Both values go into one arg call, which fills the markers in a single pass, so inserted
        // text is never searched for markers.
        return QCoreApplication::translate("Format", "Schritte %1 und %2 überschneiden sich")
            .arg(QString::number(n), QString::number(m));
    case Art::ueberschneidetHindernis:
        return QCoreApplication::translate("Format", "Schritt %1 liegt in einem Radkasten").arg(n);
    case Art::ausrichtung:
        return QCoreApplication::translate("Format", "Schritt %1 ist unzulässig gedreht").arg(n);
    case Art::auflage:
        return QCoreApplication::translate("Format", "Schritt %1 liegt zu wenig auf").arg(n);
    case Art::aufNichtStapelbar:
        return QCoreApplication::translate("Format", "Schritt %1 steht auf dem nicht stapelbaren Schritt %2")
            .arg(QString::number(n), QString::number(m));
    case Art::auflast:
        return QCoreApplication::translate("Format", "Schritt %1 trägt zu viel (%2)")
            .arg(QString::number(n), kg(v.gewicht));
    case Art::nutzlast:
        return QCoreApplication::translate("Format", "Nutzlast überschritten (%1)").arg(kg(v.gewicht));
    case Art::nurBoden:
        return QCoreApplication::translate("Format", "Schritt %1 muss auf dem Boden stehen").arg(n);
    case Art::tuer:
        return QCoreApplication::translate("Format", "Schritt %1 passt nicht durch die Tür").arg(n);
    case Art::versperrt:
        return QCoreApplication::translate("Format", "Schritt %1 ist an seiner Abladestelle versperrt")
            .arg(n);
    case Art::nichtLadbar:
        return QCoreApplication::translate("Format",
                                           "Schritt %1 lässt sich in dieser Reihenfolge nicht einladen")
            .arg(n);
    case Art::achslast:
        return QCoreApplication::translate("Format", "Achslast ausserhalb der Grenzen (%1)")
            .arg(kg(v.gewicht));
    }
    return {};
}

} // namespace Format

} // namespace TovaroApp

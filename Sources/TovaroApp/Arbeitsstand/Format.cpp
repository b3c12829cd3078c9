#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace TovaroApp {

namespace {

// Room for any double in fixed notation (up to 309 integer digits, sign, point,
// two decimals).
constexpr std::size_t fixPlatz = 330;

} // namespace

double mmProEinheit(Masseinheit einheit) {
    switch (einheit) {
    case Masseinheit::cm:
        return 10;
    case Masseinheit::mm:
        return 1;
    case Masseinheit::in:
        return 25.4;
    }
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
    if (rest.startsWith(u'#'))
        rest = rest.mid(1);
    if (rest.size() != 6)
        return std::nullopt;
    std::uint32_t wert = 0;
    for (const QChar c : rest) {
        const char16_t z = c.unicode();
        const int ziffer = z >= u'0' && z <= u'9'   ? z - u'0'
                           : z >= u'a' && z <= u'f' ? z - u'a' + 10
                           : z >= u'A' && z <= u'F' ? z - u'A' + 10
                                                    : -1;
        if (ziffer < 0)
            return std::nullopt;
        wert = wert << 4 | static_cast<std::uint32_t>(ziffer);
    }
    return QColor::fromRgbF(((wert >> 16) & 0xff) / 255.0f, ((wert >> 8) & 0xff) / 255.0f,
                            (wert & 0xff) / 255.0f);
}

namespace Farbpalette {

const std::array<QColor, 12>& typen() {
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
    static const std::array<QColor, 6> tabelle{
        QColor::fromRgbF(0.2f, 0.6f, 0.3f),   QColor::fromRgbF(0.95f, 0.7f, 0.1f),
        QColor::fromRgbF(0.85f, 0.3f, 0.25f), QColor::fromRgbF(0.3f, 0.45f, 0.85f),
        QColor::fromRgbF(0.6f, 0.35f, 0.75f), QColor::fromRgbF(0.45f, 0.45f, 0.45f),
    };
    return tabelle;
}

QColor stelle(std::int64_t abladestelle) {
    // Written so that no stop value can overflow the subtraction.
    return stellen()[abladestelle <= 1 ? 0 : static_cast<std::size_t>((abladestelle - 1) % 6)];
}

QColor stueck(Farbmodus modus, std::int64_t typ, const std::vector<TovaroKern::Pakettyp>& typen) {
    const bool bekannt = typ >= 0 && static_cast<std::size_t>(typ) < typen.size();
    if (modus == Farbmodus::abladestelle)
        return bekannt ? stelle(typen[typ].abladestelle) : stellen()[0];
    if (!bekannt)
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    if (const auto& farbe = typen[typ].farbe)
        if (auto eigene = farbeAusHex(QString::fromStdString(*farbe)))
            return *eigene;
    return Farbpalette::typen()[static_cast<std::size_t>(typ % 12)];
}

} // namespace Farbpalette

namespace Format {

QString zahlText(double wert) {
    // 2^63 is the first double outside the signed 64-bit range.
    if (std::isfinite(wert) && wert == std::round(wert) && std::fabs(wert) < 9223372036854775808.0)
        return QString::number(static_cast<qint64>(wert));
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return QString::fromLatin1(puffer, r.ptr - puffer);
}

QString fest(double wert, int nachkommastellen, bool vorzeichen) {
    if (!std::isfinite(wert)) {
        const QString text = std::isnan(wert) ? QStringLiteral("nan")
                             : wert > 0       ? QStringLiteral("inf")
                                              : QStringLiteral("-inf");
        return vorzeichen && wert > 0 ? u'+' + text : text;
    }
    char puffer[fixPlatz + 100];
    const int stellen = std::clamp(nachkommastellen, 0, 100);
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    QString text = QString::fromLatin1(puffer, r.ptr - puffer);
    if (vorzeichen && !text.startsWith(u'-'))
        text.prepend(u'+');
    return text;
}

QString laenge(std::int64_t mm, Masseinheit einheit) {
    if (einheit == Masseinheit::mm)
        return QString::number(mm);
    const double v = static_cast<double>(mm) / mmProEinheit(einheit);
    if (v == std::trunc(v))
        return fest(v, 0);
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
    const auto geschrieben = std::to_chars(puffer, puffer + fixPlatz, gewicht, std::chars_format::fixed, 1);
    double gerundet = gewicht;
    std::from_chars(puffer, geschrieben.ptr, gerundet);
    QString text = schweiz.toString(gerundet, 'f', 1);
    const QString ohneNachkomma = schweiz.decimalPoint() + schweiz.zeroDigit();
    if (text.endsWith(ohneNachkomma))
        text.chop(ohneNachkomma.size());
    return text + QStringLiteral(" kg");
}

std::optional<double> zahlAusText(QStringView text) {
    std::string zeichen;
    zeichen.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        zeichen.push_back(static_cast<char>(c.unicode()));
    }
    const char* anfang = zeichen.data();
    const char* ende = anfang + zeichen.size();
    bool negativ = false;
    if (anfang != ende && (*anfang == '+' || *anfang == '-'))
        negativ = *anfang++ == '-';
    // from_chars takes no "+" and no "0x"; a second sign is no number.
    if (anfang == ende || *anfang == '+' || *anfang == '-')
        return std::nullopt;
    auto format = std::chars_format::general;
    if (ende - anfang > 2 && anfang[0] == '0' && (anfang[1] == 'x' || anfang[1] == 'X')) {
        anfang += 2;
        format = std::chars_format::hex;
        if (*anfang == '+' || *anfang == '-')
            return std::nullopt;
    }
    double wert = 0;
    const auto r = std::from_chars(anfang, ende, wert, format);
    if (r.ec != std::errc() || r.ptr != ende)
        return std::nullopt;
    return negativ ? -wert : wert;
}

namespace {

// Steps shared by lies and zahl: blanks and tabs around the text, decimal
// comma, Swiss digit grouping.
std::optional<double> getippt(QStringView text) {
    qsizetype a = 0, e = text.size();
    while (a < e && (text[a] == u' ' || text[a] == u'\t'))
        ++a;
    while (e > a && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    QString bereinigt;
    bereinigt.reserve(e - a);
    for (const QChar c : text.mid(a, e - a)) {
        if (c == u'\'' || c == u'\u2019')
            continue;
        bereinigt.append(c == u',' ? QChar(u'.') : c);
    }
    return zahlAusText(bereinigt);
}

} // namespace

std::optional<std::int64_t> lies(QStringView text, Masseinheit einheit) {
    const auto v = getippt(text);
    if (!v || !std::isfinite(*v) || !(*v > 0))
        return std::nullopt;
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
    return QCoreApplication::translate("Format", s.massgebend().c_str());
}

QString verstoss(const TovaroKern::Verstoss& v) {
    using Art = TovaroKern::Verstoss::Art;
    // Users count loading steps from 1.
    const qlonglong n = v.i + 1, m = v.j + 1;
    switch (v.art) {
    case Art::ausserhalb:
        return QCoreApplication::translate("Format", "Schritt %1 ragt aus dem Laderaum").arg(n);
    case Art::ueberschneidung:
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

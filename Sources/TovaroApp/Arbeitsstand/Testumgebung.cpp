/*
 * Turns the process environment and a small JSON start file into one record of test options.
 * lesen() gathers both inputs and passes them to aus(), which works on its arguments alone, so it
 * can be run on made-up ones. Inside aus() one lookup yields each option as text, environment
 * before file, and that text is then narrowed to a flag, a number or a path where the option needs
 * it. A time budget that cannot be used leaves its option unset instead of stopping the start.
 */
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcessEnvironment>

#include <cmath>

namespace TovaroApp {

// Zero is allowed. The comparison is strict: 18446744073 seconds still pass, 18446744074 do not.
// NaN and the infinities already fail the first test.
bool zeitbudgetGueltig(double sekunden) {
    // 2^64 is the first double whose conversion to an unsigned 64-bit count would
    // be undefined.
    return std::isfinite(sekunden) && sekunden >= 0 && sekunden * 1e9 < 18446744073709551616.0;
}

namespace {

// A start-file value as text: strings as they are, numbers in their shortest
// decimal form, true and false as "1" and "0", anything else (null, arrays,
// objects) as its compact JSON text.
QString alsText(const QJsonValue& wert) {
    switch (wert.type()) {
    case QJsonValue::String:
        return wert.toString();
    case QJsonValue::Bool:
        return wert.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        const QVariant zahl = wert.toVariant(); // integers stay exact as 64-bit values
        // The type check keeps whole numbers out of the double branch, so a large integer does not
        // turn into exponent form or lose digits.
        if (zahl.typeId() == QMetaType::LongLong)
            return QString::number(zahl.toLongLong());
        return QString::number(wert.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(wert.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(wert.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

// The match is exact and case-sensitive: "TRUE", "yes" and an absent option all count as no. A
// JSON true passes because alsText has turned it into "1".
bool jaText(const std::optional<QString>& text) {
    return text && (*text == QLatin1String("1") || *text == QLatin1String("true"));
}

// A path option: an empty text names no file (it would otherwise stand for the
// working directory).
std::optional<QString> pfad(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

Testumgebung Testumgebung::aus(const Umgebung& umgebung, const QByteArray& startdatei) {
    Testumgebung t;
    // Empty or malformed text gives a null document, which is not an object, so it ends up as an
    // empty start file and not as an error.
    const QJsonDocument dokument = QJsonDocument::fromJson(startdatei);
    const QJsonObject datei = dokument.isObject() ? dokument.object() : QJsonObject();

    // One member is enough, even under an unknown key; "{}" is not. A start file with a member
    // also switches test mode on when TOVARO_TEST is "0".
    t.aktiv = umgebung.value(QStringLiteral("TOVARO_TEST")) == QLatin1String("1") || !datei.isEmpty();
    // Returning here keeps the defaults, so a variable such as TOVARO_PDF left in the environment
    // has no effect outside test mode.
    if (!t.aktiv)
        return t;

    // Searching with constFind instead of value() tells a variable that is set but empty from one
    // that is not set; only the latter falls through to the file.
    const auto wert = [&](const QString& variable, const QString& schluessel) -> std::optional<QString> {
        if (const auto it = umgebung.constFind(variable); it != umgebung.cend())
            return *it;
        if (const auto it = datei.constFind(schluessel); it != datei.constEnd())
            return alsText(*it);
        return std::nullopt;
    };
    t.ordner = pfad(wert(QStringLiteral("TOVARO_ORDNER"), QStringLiteral("ordner")));
    t.beispiel = jaText(wert(QStringLiteral("TOVARO_BEISPIEL"), QStringLiteral("beispiel")));
    t.optimieren = jaText(wert(QStringLiteral("TOVARO_OPTIMIEREN"), QStringLiteral("optimieren")));
    // Text that is no number, or a number such as -5 that fails the range check, leaves the budget
    // unset, and then it overrides nothing.
    if (const auto text = wert(QStringLiteral("TOVARO_ZEITBUDGET"), startdateiZeitbudget.toString()))
        if (const auto sekunden = Format::zahlAusText(*text); sekunden && zeitbudgetGueltig(*sekunden))
            t.zeitbudget = sekunden;
    t.erscheinung = wert(QStringLiteral("TOVARO_ERSCHEINUNG"), QStringLiteral("erscheinung"));
    t.sprache = wert(QStringLiteral("TOVARO_SPRACHE"), QStringLiteral("sprache"));
    t.pdf = pfad(wert(QStringLiteral("TOVARO_PDF"), QStringLiteral("pdf")));
    t.vorfuehrung = wert(QStringLiteral("TOVARO_VORFUEHRUNG"), QStringLiteral("vorfuehrung"));
    return t;
}

QString Testumgebung::startdatei(const Umgebung& umgebung) {
    QString ordner = umgebung.value(QStringLiteral("XDG_CACHE_HOME"));
    if (ordner.isEmpty() || !QDir::isAbsolutePath(ordner)) {
        QString heim = umgebung.value(QStringLiteral("HOME"));
        if (heim.isEmpty())
            heim = QDir::homePath();
        ordner = heim + QStringLiteral("/.cache");
    }
    return ordner + QStringLiteral("/tovaro-klick/start.json");
}

Testumgebung::Umgebung Testumgebung::prozessumgebung() {
    const QProcessEnvironment prozess = QProcessEnvironment::systemEnvironment();
    Umgebung umgebung;
    for (const QString& name : prozess.keys())
        umgebung.insert(name, prozess.value(name));
    return umgebung;
}

Testumgebung Testumgebung::lesen() {
    const Umgebung umgebung = prozessumgebung();
    // The file's location comes from the same snapshot of the environment as the options
    // themselves.
    QFile datei(startdatei(umgebung));
    const QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    Testumgebung t = aus(umgebung, inhalt);
    // Fix relative paths now, so that later readers do not depend on the working
    // directory.
    for (auto* p : {&t.ordner, &t.pdf})
        if (*p)
            *p = QFileInfo(**p).absoluteFilePath();
    return t;
}

} // namespace TovaroApp

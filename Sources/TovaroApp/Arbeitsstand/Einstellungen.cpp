/*
 * Keeps settings by key in one of two stores: a map in memory in test mode, otherwise a QSettings
 * using the JSON format registered here. The mode is fixed at construction, and `dauerhaft_` stays
 * null in test mode, so `test_` has to be checked before it is used. Writes go through setze; the
 * typed getters read through string or zahl, which check the kind of value, and then add the
 * defaults.
 */
#include "TovaroApp/Arbeitsstand/Einstellungen.hpp"

#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"
#include "TovaroApp/Arbeitsstand/Werte/Umwandlung.hpp"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>

namespace TovaroApp {

namespace {

// The settings live in a JSON file rather than Qt's INI format: INI reads every
// value back as text, so a stored number could not be told from a stored text
// after a restart.
bool liesJson(QIODevice& geraet, QSettings::SettingsMap& werte) {
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(geraet.readAll(), &fehler);
    // Broken JSON or a top level other than an object, such as an array, counts as a failed read
    // and leaves `werte` untouched.
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject())
        return false;
    werte = dokument.object().toVariantMap();
    return true;
}

bool schreibeJson(QIODevice& geraet, const QSettings::SettingsMap& werte) {
    return geraet.write(QJsonDocument(QJsonObject::fromVariantMap(werte)).toJson()) >= 0;
}

QSettings::Format jsonFormat() {
    // Each registration takes one of Qt's limited custom formats, so the static does it once, at
    // first use, for all instances.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), liesJson, schreibeJson);
    return format;
}

} // namespace

Einstellungen::Einstellungen(bool test) : test_(test) {
    if (!test_)
        dauerhaft_ = std::make_unique<QSettings>(jsonFormat(), QSettings::UserScope, QStringLiteral("Tovaro"),
                                                 QStringLiteral("Tovaro"));
}

Einstellungen::Einstellungen(bool test, const QString& datei) : test_(test) {
    if (!test_)
        dauerhaft_ = std::make_unique<QSettings>(datei, jsonFormat());
}

// Defined here because the header only declares QSettings, and the unique_ptr needs the complete
// type to delete it.
Einstellungen::~Einstellungen() = default;

void Einstellungen::setze(const QVariant& wert, const QString& schluessel) {
    if (test_) {
        if (wert.isValid())
            speicher_.insert(schluessel, wert);
        else
            speicher_.remove(schluessel);
        return;
    }
    if (wert.isValid())
        dauerhaft_->setValue(schluessel, wert);
    else
        dauerhaft_->remove(schluessel);
    // Writes the change out at once instead of waiting for the event loop.
    dauerhaft_->sync();
}

std::optional<QString> Einstellungen::string(const QString& schluessel) const {
    const QVariant wert = test_ ? speicher_.value(schluessel) : dauerhaft_->value(schluessel);
    if (wert.typeId() == QMetaType::QString)
        return wert.toString();
    if (!test_ && Werte::istZahl(wert)) {
        // Uses the fewest digits that read back as the same double, so 12.5 gives "12.5".
        if (wert.typeId() == QMetaType::Double || wert.typeId() == QMetaType::Float)
            return QString::number(wert.toDouble(), 'g', QLocale::FloatingPointShortest);
        return wert.toString();
    }
    return std::nullopt;
}

std::optional<double> Einstellungen::zahl(const QString& schluessel) const {
    const QVariant wert = test_ ? speicher_.value(schluessel) : dauerhaft_->value(schluessel);
    if (!Werte::istZahl(wert))
        return std::nullopt;
    return wert.toDouble();
}

Masseinheit Einstellungen::einheit() const {
    const auto text = string(einheitSchluessel);
    // Two fallbacks: value_or covers a text that names no unit, the other branch a missing key.
    return text ? einheitAusText(*text).value_or(Masseinheit::cm) : Masseinheit::cm;
}

Farbmodus Einstellungen::farbmodus() const {
    const auto text = string(farbmodusSchluessel);
    return text ? farbmodusAusText(*text).value_or(Farbmodus::typ) : Farbmodus::typ;
}

double Einstellungen::zeitbudget(std::optional<double> testoption) const {
    // An option that fails the check is passed over like a missing one, so the stored number and
    // then the default get their turn.
    if (testoption && zeitbudgetGueltig(*testoption))
        return *testoption;
    if (const auto gespeichert = zahl(zeitbudgetSchluessel); gespeichert && zeitbudgetGueltig(*gespeichert))
        return *gespeichert;
    return standardZeitbudget;
}

void Einstellungen::setzeEinheit(Masseinheit einheit) {
    setze(text(einheit), einheitSchluessel);
}
void Einstellungen::setzeFarbmodus(Farbmodus modus) {
    setze(text(modus), farbmodusSchluessel);
}
void Einstellungen::setzeZeitbudget(double sekunden) {
    // Stored as given; the range is checked on reading, in zeitbudget.
    setze(sekunden, zeitbudgetSchluessel);
}

} // namespace TovaroApp

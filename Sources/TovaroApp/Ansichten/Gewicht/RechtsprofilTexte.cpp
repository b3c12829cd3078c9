/*
 * Builds the value and source texts of the legal profile in two layers. The RechtsprofilAnsicht
 * functions work on typed values; the RechtsprofilText methods take what QML passes, turn it into
 * optionals and a status, and call them.
 */
#include "TovaroApp/Ansichten/Gewicht/RechtsprofilTexte.hpp"

#include "TovaroApp/Ansichten/Gewicht/Zahltext.hpp"

#include <cmath>

namespace TovaroApp {

namespace RechtsprofilAnsicht {

QString wertText(std::optional<double> wert, const QString& einheit) {
    const QString keinWert = QStringLiteral("–");
    if (!wert)
        return keinWert;
    if (einheit == u"Anteil") {
        // The share is scaled before it is cut: 0.256 becomes 25.6, then 25, shown as "25 %".
        // Rounding would give 26.
        const auto prozent = zahlTextOderNichts(std::trunc(*wert * 100));
        return prozent ? *prozent + QStringLiteral(" %") : keinWert;
    }
    const auto zahl = zahlTextOderNichts(*wert);
    return zahl ? *zahl + u' ' + einheit : keinWert;
}

QString quelleText(const QString& quelle, TovaroKern::Rechtsprofil::Status status,
                   const std::optional<QString>& gelesen) {
    const QString punkt = QStringLiteral(" · ");
    QString text = quelle + punkt + QString::fromLatin1(TovaroKern::name(status));
    if (gelesen)
        text += punkt + QStringLiteral("gelesen ") + *gelesen;
    return text;
}

bool unsicher(TovaroKern::Rechtsprofil::Status status) {
    return status != TovaroKern::Rechtsprofil::Status::wortlaut;
}

} // namespace RechtsprofilAnsicht

namespace {

// A status text that names no status counts as open: shown in orange, as unsure.
TovaroKern::Rechtsprofil::Status statusAus(const QString& text) {
    // Going through this fallback means an unknown status text also prints the name of offen in
    // the source line.
    return TovaroKern::ausName<TovaroKern::Rechtsprofil::Status>(text.toStdString())
        .value_or(TovaroKern::Rechtsprofil::Status::offen);
}

} // namespace

QString RechtsprofilText::wert(const QVariant& wert, const QString& einheit) {
    bool zahl = false;
    const double w = wert.toDouble(&zahl);
    return RechtsprofilAnsicht::wertText(
        wert.isValid() && !wert.isNull() && zahl ? std::optional(w) : std::nullopt, einheit);
}

QString RechtsprofilText::quelle(const QString& quelle, const QString& status, const QVariant& gelesen) {
    // An undefined value must become an empty optional here; converted to text it would leave
    // "gelesen " with no date after it.
    return RechtsprofilAnsicht::quelleText(
        quelle, statusAus(status),
        gelesen.isValid() && !gelesen.isNull() ? std::optional(gelesen.toString()) : std::nullopt);
}

bool RechtsprofilText::unsicher(const QString& status) {
    return RechtsprofilAnsicht::unsicher(statusAus(status));
}

} // namespace TovaroApp

#include "TovaroApp/Ansichten/Gewicht/RechtsprofilTexte.hpp"

#include "TovaroApp/Ansichten/Gewicht/Zahltext.hpp"

#include <cmath>

namespace TovaroApp::RechtsprofilAnsicht {

namespace {

const QString keinWert = QStringLiteral("–");

} // namespace

QString wertText(const TovaroKern::Rechtsprofil::Wert& w) {
    if (!w.wert)
        return keinWert;
    if (w.einheit == "Anteil") {
        const auto prozent = zahlTextOderNichts(std::trunc(*w.wert * 100));
        return prozent ? *prozent + QStringLiteral(" %") : keinWert;
    }
    const auto zahl = zahlTextOderNichts(*w.wert);
    return zahl ? *zahl + u' ' + QString::fromStdString(w.einheit) : keinWert;
}

QString quelleText(const TovaroKern::Rechtsprofil::Wert& w) {
    const QString punkt = QStringLiteral(" · ");
    QString text = QString::fromStdString(w.quelle) + punkt + QString::fromLatin1(TovaroKern::name(w.status));
    if (w.gelesen)
        text += punkt + QStringLiteral("gelesen ") + QString::fromStdString(*w.gelesen);
    return text;
}

bool unsicher(const TovaroKern::Rechtsprofil::Wert& w) {
    return w.status != TovaroKern::Rechtsprofil::Status::wortlaut;
}

} // namespace TovaroApp::RechtsprofilAnsicht

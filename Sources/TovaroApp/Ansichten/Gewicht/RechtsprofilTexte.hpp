#pragma once

// The rows of the legal-profile sheet: a value with its unit, and the line naming its source, its status and
// when it was read. The profile's own texts are shown as they stand. `RechtsprofilText` offers them to the
// sheet, which lists the workspace's model of the profile's values.

#include "TovaroKern/TovaroKern.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace TovaroApp {

namespace RechtsprofilAnsicht {

// The value text: "–" without a number; a share ("Anteil") as its whole percent, cut toward zero ("25 %");
// any other value as a number, a blank and its unit ("40000 kg"). A value that has no such form (not finite,
// or beyond the whole numbers) shows "–" as well.
QString wertText(std::optional<double> wert, const QString& einheit);

// "source · status" and, when it was read, " · gelesen date".
QString quelleText(const QString& quelle, TovaroKern::Rechtsprofil::Status status,
                   const std::optional<QString>& gelesen);

// The source line is orange for every value not taken from the wording of the law.
bool unsicher(TovaroKern::Rechtsprofil::Status status);

} // namespace RechtsprofilAnsicht

// The texts above for the rows of `stand.rechtsprofilWerte` (roles wert, einheit, quelle, status, gelesen).
class RechtsprofilText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit RechtsprofilText(QObject* eltern = nullptr) : QObject(eltern) {}

    // `wert` a number or undefined, `gelesen` a text or undefined, `status` the case name.
    Q_INVOKABLE static QString wert(const QVariant& wert, const QString& einheit);
    Q_INVOKABLE static QString quelle(const QString& quelle, const QString& status, const QVariant& gelesen);
    Q_INVOKABLE static bool unsicher(const QString& status);
};

} // namespace TovaroApp

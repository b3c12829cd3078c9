/*
 * Carries quitting, opening files, stopping and the update check from the shell to the workspace.
 * inhaltGezeigt keeps the first workspace it gets; before that, the other operations have nothing
 * to act on. Quitting and opening both put the save question first and go on only with its
 * consent.
 */
#include "TovaroApp/Anwendungsdelegat.hpp"

#include "TovaroApp/Aktualisierung.hpp"
#include "TovaroApp/Arbeitsstand.hpp"

#include <QMetaObject>
#include <QUrl>

namespace TovaroApp {

Anwendungsdelegat::Anwendungsdelegat(QObject* eltern) : QObject(eltern) {}

void Anwendungsdelegat::inhaltGezeigt(QObject* stand) {
    if (!stand_)
        stand_ = stand;
}

// An absent value means the call itself failed, as distinct from the answer false. Both callers
// check `stand_` beforehand.
std::optional<bool> Anwendungsdelegat::fragenUndSichern() {
    bool weiter = false;
    if (!QMetaObject::invokeMethod(stand_.data(), "fragenUndSichern", Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, weiter)))
        return std::nullopt;
    return weiter;
}

bool Anwendungsdelegat::darfBeenden() {
    if (beendenGewaehrt_ || !stand_ || !stand_->property("geaendert").toBool() ||
        stand_->property("testAktiv").toBool())
        return beendenGewaehrt_ = true;
    // A failed call counts as consent here, whereas dokumenteOeffnen takes it as a refusal. A
    // granted quit is remembered and not asked again; after a refusal the next attempt asks anew.
    return beendenGewaehrt_ = fragenUndSichern().value_or(true);
}

void Anwendungsdelegat::beenden() {
    if (darfBeenden())
        emit beendenGenehmigt();
}

void Anwendungsdelegat::dokumenteOeffnen(const QStringList& dateien) {
    if (dateien.isEmpty() || !stand_)
        return;
    if (!fragenUndSichern().value_or(false))
        return;
    // The open operation takes the file's path; a workspace that takes a URL gets the file URL instead.
    const QString& pfad = dateien.constFirst();
    if (!QMetaObject::invokeMethod(stand_.data(), "oeffnen", Qt::DirectConnection, Q_ARG(QString, pfad)))
        QMetaObject::invokeMethod(stand_.data(), "oeffnen", Qt::DirectConnection,
                                  Q_ARG(QUrl, QUrl::fromLocalFile(pfad)));
}

void Anwendungsdelegat::stoppen() {
    // There is no token until one has been set, hence the second check.
    if (auto* stand = qobject_cast<Arbeitsstand*>(stand_.data()); stand && stand->abbruch())
        stand->abbruch()->ausloesen();
}

QString Anwendungsdelegat::aktualisierungsTitel() const {
    return Aktualisierung::menueText();
}

void Anwendungsdelegat::nachUpdatesSuchen() {
    const QString antwort = Aktualisierung::steuerung().nachUpdatesSuchen();
    if (stand_)
        stand_->setProperty("meldung", antwort);
}

} // namespace TovaroApp

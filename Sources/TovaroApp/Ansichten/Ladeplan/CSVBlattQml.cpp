/*
 * Adapts the CSV sheet's text functions to types QML can pass: a string for the separator, a case
 * name for the field and a list of maps for the units.
 */
#include "TovaroApp/Ansichten/Ladeplan/CSVBlattQml.hpp"

#include "TovaroApp/Ansichten/Ladeplan/CSVBlattTexte.hpp"

#include <QVariantMap>

namespace TovaroApp {

QString CSVBlattQml::zeilen(int anzahl, const QString& trenner) {
    // front() must not be called on an empty string, so that case passes a null character instead.
    return CSVBlatt::zeilenText(anzahl, trenner.isEmpty() ? QChar() : trenner.front());
}

QString CSVBlattQml::ersteZeile(const QStringList& zellen) {
    return CSVBlatt::ersteZeile(zellen);
}

QString CSVBlattQml::feldName(const QString& feld) {
    const auto f = TovaroKern::ausName<TovaroKern::CSVImport::Feld>(feld.toStdString());
    return f ? CSVBlatt::feldName(*f) : QString();
}

QVariantList CSVBlattQml::einheiten() {
    QVariantList liste;
    for (const auto& e : CSVBlatt::einheiten)
        liste.append(QVariantMap{{QStringLiteral("wert"), e.faktor},
                                 {QStringLiteral("text"), QString::fromLatin1(e.text)}});
    return liste;
}

} // namespace TovaroApp

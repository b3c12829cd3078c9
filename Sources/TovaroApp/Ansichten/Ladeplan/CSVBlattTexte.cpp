/*
 * Makes the translated texts of the CSV mapping sheet from values passed in, keeping no state. The
 * separator's name is made separately and inserted into the row-count line.
 */
#include "TovaroApp/Ansichten/Ladeplan/CSVBlattTexte.hpp"

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>

namespace TovaroApp::CSVBlatt {

QString trennerText(QChar trenner) {
    return trenner == u'\t' ? QCoreApplication::translate("CSVBlatt", "Tab") : QString(trenner);
}

QString zeilenText(std::int64_t zeilen, QChar trenner) {
    // translate fills %n from the count and lets a translation pick its plural form, while %1
    // stays for arg. The count parameter is an int, hence alsInt for the 64-bit number.
    return QCoreApplication::translate("CSVBlatt", "%n Zeilen, Trennzeichen „%1“", nullptr, alsInt(zeilen))
        .arg(trennerText(trenner));
}

QString ersteZeile(const QStringList& zellen) {
    const QString text =
        QCoreApplication::translate("CSVBlatt", "Erste Zeile: ") + zellen.join(QStringLiteral(" | "));
    // The limit applies to the joined text, so the "Erste Zeile: " prefix uses up part of the two
    // lines.
    return Zeilentext::alsZeile(text, 2 * Zeilentext::zeichenJeZeile);
}

QString feldName(TovaroKern::CSVImport::Feld feld) {
    using TovaroKern::CSVImport::Feld;
    switch (feld) {
    case Feld::name:
        return QCoreApplication::translate("CSVBlatt", "Bezeichnung");
    case Feld::laenge:
        return QCoreApplication::translate("CSVBlatt", "Länge");
    case Feld::breite:
        return QCoreApplication::translate("CSVBlatt", "Breite");
    case Feld::hoehe:
        return QCoreApplication::translate("CSVBlatt", "Höhe");
    case Feld::gewicht:
        return QCoreApplication::translate("CSVBlatt", "Gewicht");
    case Feld::anzahl:
        return QCoreApplication::translate("CSVBlatt", "Anzahl");
    case Feld::abladestelle:
        return QCoreApplication::translate("CSVBlatt", "Abladestelle");
    case Feld::stapelbar:
        return QCoreApplication::translate("CSVBlatt", "stapelbar");
    case Feld::drehung:
        return QCoreApplication::translate("CSVBlatt", "Drehen");
    }
    // A value matching no case gets an empty label.
    return {};
}

} // namespace TovaroApp::CSVBlatt

/*
 * Keeps texts of the CSV import short however large the row or the list of skipped lines is; both
 * functions work from their arguments alone.
 */
#include "TovaroApp/Arbeitsstand/CSVTexte.hpp"

#include <QCoreApplication>
#include <QLocale>

namespace TovaroApp::CSVTexte {

using Zeilentext::alsZeile;
using Zeilentext::zeichenJeZeile;

QStringList zellen(const TovaroKern::CSVImport::Zeilen::Zeile& zeile) {
    QStringList liste;
    qsizetype zeichen = 0;
    for (const std::string_view zelle : zeile) {
        // Tested before a cell is added, so the cell that crosses the limit still goes in and ends
        // the list after it.
        if (zeichen > 2 * zeichenJeZeile)
            break;
        liste.append(alsZeile(zelle));
        zeichen += liste.back().size() + 3; // and " | " between the cells
    }
    return liste;
}

QString uebersprungen(const std::vector<std::int64_t>& zeilen) {
    constexpr std::size_t alle = 5, genannt = 3;
    if (zeilen.empty())
        return {};
    QStringList nummern;
    // Five skipped lines are all named; six give three numbers and "3 weitere", so the counted
    // rest is never below three.
    const std::size_t zeigen = zeilen.size() <= alle ? zeilen.size() : genannt;
    for (std::size_t i = 0; i < zeigen; ++i)
        nummern.append(QString::number(zeilen[i]));
    const QString liste = nummern.join(QStringLiteral(", "));
    if (zeigen == zeilen.size())
        return QCoreApplication::translate("Arbeitsstand", "Übersprungen: Zeile %1.").arg(liste);
    static const QLocale schweiz(QLocale::German, QLocale::Switzerland);
    return QCoreApplication::translate("Arbeitsstand", "Übersprungen: Zeile %1 und %2 weitere.")
        .arg(liste, schweiz.toString(static_cast<qint64>(zeilen.size() - zeigen)));
}

} // namespace TovaroApp::CSVTexte

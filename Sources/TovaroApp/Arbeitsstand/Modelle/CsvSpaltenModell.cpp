#include "TovaroApp/Arbeitsstand/Modelle/CsvSpaltenModell.hpp"

#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace TovaroApp {

namespace {

// The text of an empty header cell's entry, before its position.
const QString spalteText = QStringLiteral("Spalte ");

// The first character of a text (valid UTF-8, as the split leaves every cell; not empty).
char32_t erstesZeichen(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80)
        return byte(0);
    const std::size_t laenge = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : 2;
    if (text.size() < laenge)
        return QChar::ReplacementCharacter;
    char32_t zeichen = byte(0) & (0x3Fu >> (laenge - 1));
    for (std::size_t i = 1; i < laenge; ++i)
        zeichen = (zeichen << 6) | (byte(i) & 0x3Fu);
    return zeichen;
}

char32_t erstesZeichen(const QString& text) {
    return text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()
               ? QChar::surrogateToUcs4(text[0], text[1])
               : text[0].unicode();
}

// A line shows a cell as it stands but for line ends and other control characters (Zeilentext.hpp), so any
// other first character is the entry's first character too.
bool bleibtImText(char32_t zeichen) {
    const auto art = QChar::category(zeichen);
    return art != QChar::Other_Control && art != QChar::Separator_Line && art != QChar::Separator_Paragraph;
}

} // namespace

CsvSpaltenModell::CsvSpaltenModell(QObject* eltern) : CsvTabellenModell(eltern) {}

int CsvSpaltenModell::rowCount(const QModelIndex& eltern) const {
    // A header of more cells than a model can count keeps those it can.
    return eltern.isValid() || !tabelle()
               ? 0
               : static_cast<int>(std::min<std::size_t>(tabelle()->kopf.size(), INT_MAX - 1) + 1);
}

QVariant CsvSpaltenModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (rolle) {
    case textRolle:
        return text(index.row());
    case spalteRolle:
        return index.row() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> CsvSpaltenModell::roleNames() const {
    return {{textRolle, QByteArrayLiteral("text")}, {spalteRolle, QByteArrayLiteral("spalte")}};
}

QString CsvSpaltenModell::text(int zeile) const {
    if (zeile < 0 || zeile >= rowCount())
        return {};
    if (zeile == 0)
        return QCoreApplication::translate("CSVBlatt", "–");
    const std::string& zelle = tabelle()->kopf[static_cast<std::size_t>(zeile - 1)];
    // A name in the file's own words: not translated.
    return zelle.empty() ? spalteText + QString::number(zeile) : Zeilentext::alsZeile(zelle);
}

int CsvSpaltenModell::zeileVon(int spalte) const {
    return spalte >= -1 && spalte + 1 < rowCount() ? spalte + 1 : -1;
}

int CsvSpaltenModell::naechste(const QString& anfang, int ab) const {
    const int zeilen = rowCount();
    if (anfang.isEmpty() || zeilen == 0)
        return -1;
    // As QString::startsWith(…, Qt::CaseInsensitive) compares, character by character, each case-folded.
    const char32_t erstes = QChar::toCaseFolded(erstesZeichen(anfang));
    // Whether the entries of empty cells, "Spalte n", start alike as far as their fixed part goes.
    const bool leereTreffen = spalteText.startsWith(anfang.left(spalteText.size()), Qt::CaseInsensitive);
    const auto beginnt = [&](int zeile) {
        if (zeile > 0) {
            const std::string& zelle = tabelle()->kopf[static_cast<std::size_t>(zeile - 1)];
            if (zelle.empty()) {
                if (!leereTreffen || anfang.size() <= spalteText.size())
                    return leereTreffen;
            } else if (const char32_t z = erstesZeichen(zelle);
                       bleibtImText(z) && QChar::toCaseFolded(z) != erstes) {
                return false;
            }
        }
        return text(zeile).startsWith(anfang, Qt::CaseInsensitive);
    };
    const int start = std::clamp(ab, 0, zeilen);
    for (int zeile = start; zeile < zeilen; ++zeile)
        if (beginnt(zeile))
            return zeile;
    for (int zeile = 0; zeile < start; ++zeile)
        if (beginnt(zeile))
            return zeile;
    return -1;
}

} // namespace TovaroApp

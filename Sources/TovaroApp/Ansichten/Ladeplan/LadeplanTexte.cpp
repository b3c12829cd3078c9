/*
 * Words the lines of the printed load plan from values the caller passes in, and works out the
 * axle loads behind one of them; no state is kept between calls. The list lines rest on counting
 * grapheme clusters: zeichenzahl measures a text, spalte cuts or pads by the same boundaries, and
 * palettenName uses both to fit a name and its carton count into the name column. reihenfolgeZeile
 * then joins the columns in a fixed order.
 */
#include "TovaroApp/Ansichten/Ladeplan/LadeplanTexte.hpp"

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace TovaroApp::Ladeplan {

namespace {

// A share as whole percent, rounded as the sidebar rounds it: 0.574 → "57 %", 0.125 → "12 %".
QString prozent(double anteil) {
    return Format::fest(anteil * 100, 0) + QStringLiteral(" %");
}

// Millimetres as metres with two decimals, rounded as the sidebar rounds them: 6125 → "6.12".
QString meter(double mm) {
    return Format::fest(mm / 1000, 2);
}

// Null for an index outside the list, which reihenfolgeZeile turns into "?" instead of reading
// past the end.
const TovaroKern::Pakettyp* typAn(const std::vector<TovaroKern::Pakettyp>& typen, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(typen.size()) ? &typen[static_cast<std::size_t>(i)]
                                                                 : nullptr;
}

// The name of a pallet's line: its type's name, without the count that name ends in when it is the carton
// count (a full pallet is named "Karton · Europalette (EPAL 1) (16)"), then " (16 Kartons)". A name too long
// for the column is cut in front of the count and marked with "…", so the count stays whole.
QString palettenName(const QString& name, std::size_t kartons) {
    // Only a count equal to the real number of cartons is removed: with 16 cartons a trailing "
    // (16)" goes, while "(EPAL 1)" before it stays.
    const QString eigeneZahl = QStringLiteral(" (%1)").arg(kartons);
    const QString stamm = name.endsWith(eigeneZahl) ? name.chopped(eigeneZahl.size()) : name;
    const int n = alsInt(static_cast<std::int64_t>(kartons));
    const QString zahl = QCoreApplication::translate("Ladeplan", " (%n Kartons)", nullptr, n);
    // " (16 Kartons)" is 13 characters, which leaves 46 - 13 = 33 for the name. A longer name is
    // cut to 32, and with "…" and the count the line part is 46 again.
    const int platz = namenSpalte - zeichenzahl(zahl);
    if (zeichenzahl(stamm) <= platz)
        return stamm + zahl;
    // The name is longer than the width asked for here, so spalte only cuts and puts no blanks
    // before the "…". The max keeps that width from going negative when the count text alone fills
    // the column.
    return spalte(stamm, std::max(platz - 1, 0)) + QStringLiteral("…") + zahl;
}

} // namespace

int zeichenzahl(const QString& text) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    // Each step moves to the end of the next cluster and gives -1 after the last, so an empty text
    // counts 0 and an "e" with a combining accent counts 1.
    while (grenzen.toNextBoundary() >= 0)
        ++n;
    return n;
}

QString spalte(const QString& text, int breite) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    int zeichen = 0;
    qsizetype ende = 0;
    // ende is a position in UTF-16 units, zeichen a count of clusters; a surrogate pair moves the
    // first by 2 and the second by 1. For "abc" and a width of 5 the loop stops at the end of the
    // text with zeichen = 3, and two blanks follow.
    while (zeichen < breite) {
        const qsizetype naechste = grenzen.toNextBoundary();
        if (naechste < 0)
            break;
        ende = naechste;
        ++zeichen;
    }
    return text.left(ende) + QString(breite - zeichen, u' ');
}

QString uebersichtTitel(std::int64_t nummer, std::int64_t anzahl, const std::string& fahrzeugname) {
    // All three values go in with one arg call, so a "%1" inside a vehicle name is printed as it
    // is. Chained calls would replace it with a later value.
    return QCoreApplication::translate("Ladeplan", "Ladeplan – Fahrzeug %1 von %2: %3")
        .arg(QString::number(nummer), QString::number(anzahl), Zeilentext::alsZeile(fahrzeugname));
}

QString kennzahlenZeile(const TovaroKern::Kennzahlen& kz) {
    QString zeile = QCoreApplication::translate("Ladeplan", "%n Stück · Volumen %1 · Gewicht %2 (%3)",
                                                nullptr, alsInt(kz.stueckzahl))
                        .arg(prozent(kz.volumenAnteil), Format::kg(kz.gewicht), prozent(kz.gewichtAnteil));
    // Each further part fills its own placeholder before it is appended, so the percent signs
    // already in the line are not scanned again.
    zeile += QStringLiteral(" · ") + QCoreApplication::translate("Ladeplan", "Lademeter %1 m")
                                         .arg(meter(static_cast<double>(kz.belegteLaenge)));
    if (kz.schwerpunkt)
        zeile +=
            QStringLiteral(" · ") + QCoreApplication::translate("Ladeplan", "Schwerpunkt %1 m ab Stirnwand")
                                        .arg(meter(kz.schwerpunkt->x));
    return zeile;
}

QString datum(const QDateTime& zeit) {
    //: The locale of the month names in the load plan's date: the program's language, not the machine's.
    const QLocale sprache(QCoreApplication::translate("Ladeplan", "de_CH"));
    //: The pattern of the load plan's date and time, as QLocale::toString reads it: "17. Dez. 2026, 14:05".
    return sprache.toString(zeit, QCoreApplication::translate("Ladeplan", "d. MMM yyyy, HH:mm"));
}

QString datumZeile(const QString& datum, const std::optional<QString>& datei) {
    if (!datei)
        return datum;
    // Only the file name is printed, not the folders leading to it.
    return datum + QStringLiteral(" · ") + QFileInfo(*datei).fileName();
}

QString achsMarke(bool inOrdnung) {
    return inOrdnung ? QStringLiteral("✓ ") : QStringLiteral("⚠ ");
}

QString achsZeile(const TovaroKern::Achslasten& achslasten) {
    QStringList posten;
    for (const auto& p : achslasten.posten) {
        QString text = QString::fromUtf8(TovaroKern::name(p.groesse)) + u' ' + Format::kg(p.last);
        if (p.grenze)
            text += QStringLiteral(" / ") + Format::kg(*p.grenze);
        posten.append(text);
    }
    // One mark stands in front of the whole line, taken from the verdict on all groups together,
    // not from the single entries.
    return achsMarke(achslasten.inOrdnung()) + posten.join(QStringLiteral(" · "));
}

std::optional<TovaroKern::Achslasten> achslastenFuer(const TovaroKern::Fahrzeug& fahrzeug,
                                                     const TovaroKern::Kennzahlen& kennzahlen) {
    if (!fahrzeug.achsen)
        return std::nullopt;
    // Without a centre of gravity the weight is taken to act at mid-length: 13600 mm gives 6800.
    // Dividing as double keeps the half millimetre of an odd length.
    const double xs =
        kennzahlen.schwerpunkt ? kennzahlen.schwerpunkt->x : static_cast<double>(fahrzeug.laenge) / 2;
    return TovaroKern::Achslast::berechne(*fahrzeug.achsen, kennzahlen.gewicht, xs);
}

QString listenTitel(std::int64_t nummer, std::int64_t von, std::int64_t bis) {
    return QCoreApplication::translate("Ladeplan", "Ladereihenfolge – Fahrzeug %1: Schritt %2 bis %3")
        .arg(QString::number(nummer), QString::number(von), QString::number(bis));
}

QString reihenfolgeZeile(std::int64_t k, const TovaroKern::Platzierung& platzierung,
                         const std::vector<TovaroKern::Pakettyp>& typen, const TovaroKern::Ergebnis& ergebnis,
                         Masseinheit einheit) {
    const TovaroKern::Quader& q = platzierung.quader;
    const TovaroKern::Pakettyp* typ = typAn(typen, platzierung.stueck.typ);

    // The pallet is looked up only for a resolved type, so a broken index shows a bare "?" without
    // a carton count.
    QString name = typ ? Zeilentext::alsZeile(typ->name) : QString(unbekannt);
    if (typ)
        if (const auto* palette = ergebnis.palette(platzierung.stueck))
            name = palettenName(name, palette->platzierungen.size());

    // The step is right-aligned to four characters, so k = 0 gives "   1" and two blanks.
    // masseBeginn is computed from these widths and gaps and has to change with them.
    QString zeile = QStringLiteral("%1  ").arg(k + 1, 4);
    zeile += spalte(name, namenSpalte) + QStringLiteral("  ");
    zeile += spalte(Format::masse(q, einheit), masseSpalte);
    // From here on the parts are appended without spalte; only the name and size columns are
    // padded to a fixed width here.
    zeile += QStringLiteral("  x ") + Format::laenge(q.x, einheit);
    zeile += QStringLiteral("  y ") + Format::laenge(q.y, einheit);
    zeile += QStringLiteral("  z ") + Format::laenge(q.z, einheit);
    zeile +=
        QStringLiteral("  ") + (typ ? Format::kg(typ->gewicht) : QString(unbekannt)) + QStringLiteral("  ");
    zeile += QCoreApplication::translate("Ladeplan", "Stelle %1")
                 .arg(typ ? QString::number(typ->abladestelle) : QString(unbekannt));
    return zeile;
}

// Looked up at each call, so the text follows the translation installed at that moment.
QString fusszeile() {
    return QCoreApplication::translate(
        "Ladeplan",
        "Tovaro ersetzt weder die Ladungssicherung noch die Kontrolle durch die Fahrerin oder den Fahrer.");
}

} // namespace TovaroApp::Ladeplan

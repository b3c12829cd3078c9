/*
 * Builds the sidebar's texts and the moved load from plain values, without keeping any state.
 * Numbers and lengths go through Format, so the unit chosen by the user reaches the size and
 * position of the selected piece. An index from outside is checked before it is used, and a
 * missing load or selection gives an empty optional instead of an error.
 */
#include "TovaroApp/Ansichten/Seitenleiste/SeitenleisteTexte.hpp"

#include "TovaroApp/Arbeitsstand/AlsInt.hpp"
#include "TovaroApp/Arbeitsstand/Indizes.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QCoreApplication>

namespace TovaroApp::Seitenleiste {

namespace {

// The number of violation lines shown before the rest is counted.
constexpr std::size_t gezeigteVerstoesse = 8;

} // namespace

std::vector<Kennzahlzeile> kennzahlZeilen(const TovaroKern::Kennzahlen& kz, std::int64_t breite,
                                          const Anzeige* anzeige, bool laeuft) {
    using Stil = Kennzahlzeile::Stil;
    const QString prozent = QStringLiteral(" %");
    // Shares are stored as fractions and lengths in millimetres: a volume share of 0.5 is shown as
    // 50 percent, and 13600 mm of occupied length as 13.6 m with two decimals.
    std::vector<Kennzahlzeile> zeilen{
        {QCoreApplication::translate("Seitenleiste", "Stück"),
         QString::number(kz.stueckzahl),
         {},
         Stil::ziffern},
        {QCoreApplication::translate("Seitenleiste", "Volumen"),
         Format::fest(kz.volumenAnteil * 100, 0) + prozent, QStringLiteral("kennzahl-volumen"), Stil::normal},
        {QCoreApplication::translate("Seitenleiste", "Gewicht"),
         Format::kg(kz.gewicht) + QStringLiteral(" (") + Format::fest(kz.gewichtAnteil * 100, 0) + prozent +
             u')',
         QStringLiteral("kennzahl-gewicht"), Stil::normal},
        {QCoreApplication::translate("Seitenleiste", "Lademeter"),
         Format::fest(static_cast<double>(kz.belegteLaenge) / 1000, 2) + QStringLiteral(" m"),
         {},
         Stil::normal},
    };
    // Subtracting half the width turns the position across the load space into a distance from its
    // centre line: at a width of 2400, y = 1150 gives 1150 − 1200 = −50. The length stays measured
    // from the front wall.
    if (kz.schwerpunkt)
        zeilen.push_back(
            {QCoreApplication::translate("Seitenleiste", "Schwerpunkt"),
             QCoreApplication::translate("Seitenleiste", "%1 m ab Stirnwand, %2 mm seitlich")
                 .arg(Format::fest(kz.schwerpunkt->x / 1000, 2),
                      Format::fest(kz.schwerpunkt->y - static_cast<double>(breite) / 2, 0, true)),
             {},
             Stil::klein});
    // The summary is held back while a run is under way. The count fills %n inside translate,
    // which takes an int and picks the plural form, hence alsInt; the duration fills %1
    // afterwards.
    if (anzeige && !laeuft && anzeige->iterationen >= 1)
        zeilen.push_back({{},
                          QCoreApplication::translate("Seitenleiste", "Suche: %n Varianten in %1 s", nullptr,
                                                      alsInt(anzeige->iterationen))
                              .arg(Format::fest(anzeige->dauer, 1)),
                          {},
                          Stil::suche});
    return zeilen;
}

std::optional<Auswahl> auswahl(const TovaroKern::Ladung* ladung, std::optional<std::int64_t> index,
                               const std::vector<TovaroKern::Pakettyp>& typen, Masseinheit einheit) {
    // The order matters: load and index are tested before they are dereferenced. The size is cast
    // to a signed type so that both sides of the comparison have the same signedness.
    if (!ladung || !index || *index < 0 || *index >= static_cast<std::int64_t>(ladung->platzierungen.size()))
        return std::nullopt;
    const auto& p = ladung->platzierungen[static_cast<std::size_t>(*index)];
    const auto* t = Indizes::an(typen, p.stueck.typ);
    if (!t)
        return std::nullopt;
    const auto& q = p.quader;
    const QString punkt = QStringLiteral(" · ");
    // Piece number and loading step are both stored from 0 and shown from 1: number 0 reads "#1",
    // and index 4 of 12 placements reads "5 / 12". The loading step is therefore simply the
    // position in the placement list, and reordering that list changes it.
    return Auswahl{
        Zeilentext::alsZeile(t->name) + QStringLiteral(" #") + QString::number(p.stueck.nr + 1),
        Format::masse(q, einheit),
        Format::kg(t->gewicht),
        QStringLiteral("x ") + Format::laenge(q.x, einheit) + punkt + QStringLiteral("y ") +
            Format::laenge(q.y, einheit) + punkt + QStringLiteral("z ") + Format::laenge(q.z, einheit),
        QString::number(*index + 1) + QStringLiteral(" / ") + QString::number(ladung->platzierungen.size()),
        QString::number(t->abladestelle),
    };
}

// The count goes in as the number argument, not through arg, so that the translation can choose
// between singular and plural.
QString paletteKnopf(std::int64_t kartons) {
    return QCoreApplication::translate("Seitenleiste", "Palette ansehen (%n Kartons)", nullptr,
                                       alsInt(kartons));
}

QString verstoesseTitel(std::size_t anzahl) {
    return QCoreApplication::translate("Seitenleiste", "Regelverstösse: %1")
        .arg(static_cast<qulonglong>(anzahl));
}

QStringList verstossZeilen(const std::vector<TovaroKern::Verstoss>& verstoesse) {
    QStringList zeilen;
    for (std::size_t i = 0; i < verstoesse.size() && i < gezeigteVerstoesse; ++i)
        zeilen.append(Format::verstoss(verstoesse[i]));
    // Eleven violations give eight lines and "… 3"; exactly eight give no extra line. The
    // subtraction is unsigned and relies on this test to stay above zero.
    if (verstoesse.size() > gezeigteVerstoesse)
        zeilen.append(QStringLiteral("… ") + QString::number(verstoesse.size() - gezeigteVerstoesse));
    return zeilen;
}

std::optional<TovaroKern::Ladung> bewegteLadung(bool laeuft, bool vergleich,
                                                std::optional<std::int64_t> kiste,
                                                const TovaroKern::Ladung* ladung, Bewegung b) {
    // A stale index, for instance from a longer load, ends here, so the call below gets only an
    // index within the placements. The given load is const and stays unchanged; the caller decides
    // whether the result replaces it.
    if (laeuft || vergleich || !ladung || !kiste || *kiste < 0 ||
        *kiste >= static_cast<std::int64_t>(ladung->platzierungen.size()))
        return std::nullopt;
    return TovaroKern::Nachbessern::bewegt(*ladung, *kiste, b.dx, b.dy, b.dz, b.drehen);
}

} // namespace TovaroApp::Seitenleiste

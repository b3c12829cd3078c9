/*
 * Turns a packing result into flat rows for four QML lists: loads, placements of one load, pieces
 * that could not be loaded, and packed pallets. Each aktualisieren() builds its rows from scratch
 * and passes them to setzen(); the role functions then read only from those rows, never from the
 * result. Loads and placements keep one row per element in order, while the other two lists group
 * equal entries and count them. Type and vehicle indices are looked up through an(), which gives
 * null outside the list.
 */
#include "TovaroApp/Arbeitsstand/Modelle/ErgebnisModelle.hpp"

#include "TovaroApp/Arbeitsstand/Indizes.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <map>

namespace TovaroApp {

namespace {

using Indizes::an;
using Werte::optional;

// The cast picks one QVariant constructor: where std::int64_t is long, passing it directly would
// be ambiguous, as QVariant takes int and long long but not long.
QVariant ganz(std::int64_t wert) {
    return QVariant(qint64(wert));
}

} // namespace

LadungenModell::LadungenModell(QObject* eltern)
    : Zeilenmodell<LadungZeile>(
          {
              {"fahrzeug", [](const LadungZeile& z) { return ganz(z.ladung.fahrzeug); }},
              {"fahrzeugName", [](const LadungZeile& z) { return QVariant(z.fahrzeugName); }},
              {"stueckzahl",
               [](const LadungZeile& z) {
                   return ganz(static_cast<std::int64_t>(z.ladung.platzierungen.size()));
               }},
              {"ladung", [](const LadungZeile& z) { return QVariant::fromValue(LadungWert{z.ladung}); }},
          },
          eltern) {}

// A load whose vehicle index lies outside the list keeps its row with an empty name. Skipping it
// would shift the later rows, and row numbers would no longer match load indices. A null result
// empties the list.
void LadungenModell::aktualisieren(const TovaroKern::Ergebnis* ergebnis,
                                   const std::vector<TovaroKern::Fahrzeug>& fahrzeuge) {
    std::vector<LadungZeile> zeilen;
    if (ergebnis)
        for (const auto& l : ergebnis->ladungen) {
            const auto* f = an(fahrzeuge, l.fahrzeug);
            zeilen.push_back({l, f ? Zeilentext::alsZeile(f->name) : QString()});
        }
    setzen(std::move(zeilen));
}

// x to dz describe the placement box, echtDx to echtDz the piece's own size worked out in
// aktualisieren(). The latter have no corner of their own.
PlatzierungenModell::PlatzierungenModell(QObject* eltern)
    : Zeilenmodell<PlatzierungZeile>(
          {
              {"typ", [](const PlatzierungZeile& z) { return ganz(z.platzierung.stueck.typ); }},
              {"nr", [](const PlatzierungZeile& z) { return ganz(z.platzierung.stueck.nr); }},
              {"x", [](const PlatzierungZeile& z) { return ganz(z.platzierung.quader.x); }},
              {"y", [](const PlatzierungZeile& z) { return ganz(z.platzierung.quader.y); }},
              {"z", [](const PlatzierungZeile& z) { return ganz(z.platzierung.quader.z); }},
              {"dx", [](const PlatzierungZeile& z) { return ganz(z.platzierung.quader.dx); }},
              {"dy", [](const PlatzierungZeile& z) { return ganz(z.platzierung.quader.dy); }},
              {"dz", [](const PlatzierungZeile& z) { return ganz(z.platzierung.quader.dz); }},
              {"echtDx", [](const PlatzierungZeile& z) { return ganz(z.echt.dx); }},
              {"echtDy", [](const PlatzierungZeile& z) { return ganz(z.echt.dy); }},
              {"echtDz", [](const PlatzierungZeile& z) { return ganz(z.echt.dz); }},
              {"typName", [](const PlatzierungZeile& z) { return QVariant(z.typName); }},
              {"gewicht", [](const PlatzierungZeile& z) { return QVariant(z.gewicht); }},
              {"abladestelle", [](const PlatzierungZeile& z) { return ganz(z.abladestelle); }},
              {"farbe", [](const PlatzierungZeile& z) { return QVariant(z.farbe); }},
              {"mitVerstoss", [](const PlatzierungZeile& z) { return QVariant(z.mitVerstoss); }},
          },
          eltern) {}

// Row i stands for placement i of the load, and `mitVerstoss` relies on that since it holds
// placement indices. The type's name, weight and stop are copied into the row, so the list has to
// be updated when the types change, not just when the load does.
void PlatzierungenModell::aktualisieren(const TovaroKern::Ladung* ladung,
                                        const std::vector<TovaroKern::Pakettyp>& typen,
                                        const std::vector<QColor>& farben, std::int64_t zugabe,
                                        Farbmodus modus, const std::set<std::int64_t>& mitVerstoss) {
    std::vector<PlatzierungZeile> zeilen;
    if (ladung) {
        zeilen.reserve(ladung->platzierungen.size());
        for (std::size_t i = 0; i < ladung->platzierungen.size(); ++i) {
            const auto& p = ladung->platzierungen[i];
            const auto* t = an(typen, p.stueck.typ);
            PlatzierungZeile z;
            z.platzierung = p;
            // Without a readable type there is no way to take the allowance off, so the box size
            // itself serves as the piece's size.
            z.echt = t ? t->echteMasse(p.quader, zugabe)
                       : TovaroKern::Masse{p.quader.dx, p.quader.dy, p.quader.dz};
            z.typName = t ? Zeilentext::alsZeile(t->name) : QString();
            z.gewicht = t ? t->gewicht : 0;
            z.abladestelle = t ? t->abladestelle : 1;
            z.farbe = Farbpalette::stueck(modus, p.stueck.typ, typen, farben);
            // The set names placements, not types: with {0, 3} only the first and fourth rows are
            // marked, even if others share their type.
            z.mitVerstoss = mitVerstoss.count(static_cast<std::int64_t>(i)) > 0;
            zeilen.push_back(std::move(z));
        }
    }
    setzen(std::move(zeilen));
}

NichtLadbarModell::NichtLadbarModell(QObject* eltern)
    : Zeilenmodell<NichtLadbarZeile>(
          {
              {"schluessel",
               [](const NichtLadbarZeile& z) { return QVariant(QString::fromStdString(z.schluessel)); }},
              {"anzahl", [](const NichtLadbarZeile& z) { return ganz(z.anzahl); }},
              {"typ", [](const NichtLadbarZeile& z) { return ganz(z.typ); }},
              {"typName", [](const NichtLadbarZeile& z) { return QVariant(z.typName); }},
              {"grund",
               [](const NichtLadbarZeile& z) {
                   // The case name is for code to compare; the wording for display is the separate
                   // role grundText.
                   return QVariant(QString::fromLatin1(TovaroKern::name(z.grund)));
               }},
              {"grundText", [](const NichtLadbarZeile& z) { return QVariant(Format::grund(z.grund)); }},
          },
          eltern) {}

// Makes one row per pair of type and reason. Three pieces of type 2 refused for the same reason
// become one row with anzahl 3; a fourth refused for another reason gets a row of its own.
void NichtLadbarModell::aktualisieren(const TovaroKern::Ergebnis* ergebnis,
                                      const std::vector<TovaroKern::Pakettyp>& typen) {
    // Ordered by the text key, as the list shows them.
    std::map<std::string, NichtLadbarZeile> gruppen;
    if (ergebnis)
        for (const auto& n : ergebnis->nichtLadbar) {
            const auto* t = an(typen, n.stueck.typ);
            // A piece whose type index is outside the list has no name to show and is left out, so
            // the counts can add up to less than the number of refused pieces.
            if (!t)
                continue;
            // Keys compare as text, not as numbers: a key starting "10-" sorts before one starting
            // "2-".
            std::string schluessel =
                std::to_string(n.stueck.typ) + "-" + std::string(TovaroKern::name(n.grund));
            auto& g = gruppen[schluessel];
            // operator[] has just created the group when its count is still 0, so its fields are
            // filled once, with anzahl 0 for the increment below to raise to 1.
            if (g.anzahl == 0)
                g = {schluessel, 0, n.stueck.typ, n.grund, Zeilentext::alsZeile(t->name)};
            ++g.anzahl;
        }
    std::vector<NichtLadbarZeile> zeilen;
    for (auto& [schluessel, g] : gruppen)
        zeilen.push_back(std::move(g));
    setzen(std::move(zeilen));
}

// Apart from anzahl, the roles describe the first pallet of the group, which stands for the others
// of its load type.
PalettenModell::PalettenModell(QObject* eltern)
    : Zeilenmodell<PalettenZeile>(
          {
              {"ladeTyp", [](const PalettenZeile& z) { return ganz(z.erste.ladeTyp); }},
              {"anzahl", [](const PalettenZeile& z) { return ganz(z.anzahl); }},
              {"bezeichnung",
               [](const PalettenZeile& z) { return QVariant(Zeilentext::alsZeile(z.erste.bezeichnung)); }},
              {"kartons",
               [](const PalettenZeile& z) {
                   return ganz(static_cast<std::int64_t>(z.erste.platzierungen.size()));
               }},
              {"gewicht", [](const PalettenZeile& z) { return QVariant(z.erste.gewicht); }},
              {"hoehe", [](const PalettenZeile& z) { return ganz(z.erste.hoehe); }},
              {"lageAnzahl", [](const PalettenZeile& z) { return optional(z.erste.lageAnzahl); }},
              {"lageSchranke", [](const PalettenZeile& z) { return optional(z.erste.lageSchranke); }},
              {"palette",
               [](const PalettenZeile& z) { return QVariant::fromValue(GepacktePaletteWert{z.erste}); }},
          },
          eltern) {}

// Groups pallets by load type, ordered by that index, and keeps their total in gesamt_. Pallets of
// types 4, 1, 4 give two rows, type 1 with anzahl 1 and type 4 with anzahl 2, and a total of 3. A
// null result or one without pallets leaves no rows and a total of 0.
void PalettenModell::aktualisieren(const TovaroKern::Ergebnis* ergebnis) {
    std::map<std::int64_t, PalettenZeile> gruppen;
    int gesamt = 0;
    if (ergebnis && ergebnis->paletten)
        for (const auto& p : *ergebnis->paletten) {
            auto& g = gruppen[p.ladeTyp];
            // Only the first pallet is copied; later ones of the same load type just raise the
            // count.
            if (g.anzahl == 0)
                g.erste = p;
            ++g.anzahl;
            ++gesamt;
        }
    std::vector<PalettenZeile> zeilen;
    for (auto& [typ, g] : gruppen)
        zeilen.push_back(std::move(g));
    const bool andereSumme = gesamt != gesamt_;
    // Stored before setzen(), so that whatever reacts to the new rows already finds the matching
    // total.
    gesamt_ = gesamt;
    // Taken before the rows are replaced, to tell afterwards whether their number moved. Going
    // from 5 to 7 pallets of the same two kinds keeps it at 2, and the signal is sent below; with
    // a third kind the number differs and that extra signal is not sent.
    const int vorher = rowCount();
    setzen(std::move(zeilen));
    // `gesamt` shares the count's signal; it can change while the number of kinds stays.
    if (andereSumme && vorher == rowCount())
        emit anzahlGeaendert();
}

} // namespace TovaroApp

/*
 * Turns the project's package types and vehicles into list rows and answers lookups by row or by
 * id. Each constructor gives the base a table of role names and reading functions; the base
 * answers `data` from that table and also compares old and new rows through it, so a reading
 * function decides when a delegate is told of a change. `aktualisieren` takes the whole project
 * list and leaves the matching by id to `setzenNachSchluessel`. Lookups by id go from the text to
 * a row number and from there to the record as a value.
 */
#include "TovaroApp/Arbeitsstand/Modelle/ProjektModelle.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

namespace TovaroApp {

namespace {

using Werte::optional;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}
// A text of the user's as one line shows it (Zeilentext.hpp).
QVariant gezeigt(const std::string& s) {
    return Zeilentext::alsZeile(s);
}
// An absent text becomes an invalid QVariant, which QML sees as undefined and can tell from a text
// that is present but empty.
QVariant gezeigt(const std::optional<std::string>& s) {
    return s ? gezeigt(*s) : QVariant();
}
// fromLatin1 takes one character per byte, so a case name with an umlaut in UTF-8 would come out
// garbled.
template <class E> QString fall(E e) {
    return QString::fromLatin1(TovaroKern::name(e));
}

// The row of the first element with this id text; -1 for none or a text that is no id.
template <class Zeile, class F> int zeileMitId(const std::vector<Zeile>& zeilen, const QString& id, F idVon) {
    // Parsed once, then compared as an id value with each row, so the scan builds no text per row.
    const auto u = TovaroKern::UUID::aus(id.toStdString());
    if (!u)
        return -1;
    // Scans from the front, so of equal ids the first wins: with ids A, B, B a search for B gives
    // 1.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (idVon(zeilen[i]) == *u)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// A role's number is Qt::UserRole plus its position in this table: `id` has offset 0, `name` 1.
// The functions must depend on the row alone, because the base calls them on the old and the new
// row to find the changed roles. The qint64 casts pick QVariant's 64-bit constructor; a plain
// `long` would be ambiguous.
TypenModell::TypenModell(QObject* eltern)
    : Zeilenmodell<TypZeile>(
          {
              {"id", [](const TypZeile& z) { return QVariant(text(z.typ.id.text())); }},
              {"name", [](const TypZeile& z) { return gezeigt(z.typ.name); }},
              {"laenge", [](const TypZeile& z) { return QVariant(qint64(z.typ.laenge)); }},
              {"breite", [](const TypZeile& z) { return QVariant(qint64(z.typ.breite)); }},
              {"hoehe", [](const TypZeile& z) { return QVariant(qint64(z.typ.hoehe)); }},
              {"gewicht", [](const TypZeile& z) { return QVariant(z.typ.gewicht); }},
              {"anzahl", [](const TypZeile& z) { return QVariant(qint64(z.typ.anzahl)); }},
              {"drehung", [](const TypZeile& z) { return QVariant(fall(z.typ.drehung)); }},
              {"stapelbar", [](const TypZeile& z) { return QVariant(z.typ.stapelbar); }},
              {"maxAuflast", [](const TypZeile& z) { return optional(z.typ.maxAuflast); }},
              {"nurBoden", [](const TypZeile& z) { return QVariant(z.typ.nurBoden); }},
              {"abladestelle", [](const TypZeile& z) { return QVariant(qint64(z.typ.abladestelle)); }},
              {"palettieren", [](const TypZeile& z) { return QVariant(z.typ.palettieren); }},
              {"farbe", [](const TypZeile& z) { return optional(z.typ.farbe); }},
              {"anzeigeFarbe", [](const TypZeile& z) { return QVariant(z.anzeigeFarbe); }},
              {"typ", [](const TypZeile& z) { return QVariant::fromValue(PakettypWert::aus(z.typ)); }},
          },
          eltern) {}

// The display colour is worked out with the type's position and stored in the row. If row 0 of
// three is deleted, the former row 1 keeps its delegate but is coloured anew with index 0, and
// `anzeigeFarbe` is announced for it if the colour differs.
void TypenModell::aktualisieren(const std::vector<TovaroKern::Pakettyp>& typen) {
    std::vector<TypZeile> zeilen;
    zeilen.reserve(typen.size());
    for (std::size_t i = 0; i < typen.size(); ++i)
        zeilen.push_back(
            {typen[i], Farbpalette::stueck(Farbmodus::typ, static_cast<std::int64_t>(i), typen)});
    setzenNachSchluessel(std::move(zeilen), [](const TypZeile& z) { return z.typ.id; });
    // Comes after the rows are in place, so a handler that calls `typMitId` reads the new record.
    emit aktualisiert();
}

QVariant TypenModell::typ(int zeile) const {
    // `this->` is needed because the parameter `zeile` hides the base's method of that name.
    const auto* z = this->zeile(zeile);
    return z ? QVariant::fromValue(PakettypWert::aus(z->typ)) : QVariant();
}

int TypenModell::zeileVon(const QString& id) const {
    return zeileMitId(zeilen(), id, [](const TypZeile& z) { return z.typ.id; });
}

// Needs no check of its own: an unknown or malformed id gives row -1, for which the base's `zeile`
// returns null and `typ` an undefined value.
QVariant TypenModell::typMitId(const QString& id) const {
    return typ(zeileVon(id));
}

// The row is the project record itself, with nothing derived stored beside it. `hindernisse` and
// `fahrzeug` build a `FahrzeugWert` each time they are read, also when a changed row is compared.
FahrzeugeModell::FahrzeugeModell(QObject* eltern)
    : Zeilenmodell<TovaroKern::Fahrzeug>(
          {
              {"id", [](const TovaroKern::Fahrzeug& f) { return QVariant(text(f.id.text())); }},
              {"name", [](const TovaroKern::Fahrzeug& f) { return gezeigt(f.name); }},
              {"laenge", [](const TovaroKern::Fahrzeug& f) { return QVariant(qint64(f.laenge)); }},
              {"breite", [](const TovaroKern::Fahrzeug& f) { return QVariant(qint64(f.breite)); }},
              {"hoehe", [](const TovaroKern::Fahrzeug& f) { return QVariant(qint64(f.hoehe)); }},
              {"nutzlast", [](const TovaroKern::Fahrzeug& f) { return QVariant(f.nutzlast); }},
              {"tuerBreite", [](const TovaroKern::Fahrzeug& f) { return optional(f.tuerBreite); }},
              {"tuerHoehe", [](const TovaroKern::Fahrzeug& f) { return optional(f.tuerHoehe); }},
              {"zugang", [](const TovaroKern::Fahrzeug& f) { return QVariant(fall(f.zugang)); }},
              {"hindernisse",
               [](const TovaroKern::Fahrzeug& f) { return QVariant(FahrzeugWert::aus(f).hindernisse); }},
              {"achsenArt",
               [](const TovaroKern::Fahrzeug& f) {
                   // Without axle data this is an empty string, not undefined as for the optional
                   // numbers, so a delegate can compare it as text.
                   return QVariant(f.achsen ? fall(f.achsen->art) : QString());
               }},
              {"anzahlVerfuegbar",
               [](const TovaroKern::Fahrzeug& f) { return optional(f.anzahlVerfuegbar); }},
              {"kostenJeFahrt", [](const TovaroKern::Fahrzeug& f) { return optional(f.kostenJeFahrt); }},
              {"massgebendesGewicht",
               [](const TovaroKern::Fahrzeug& f) { return optional(f.massgebendesGewicht); }},
              {"aufbau", [](const TovaroKern::Fahrzeug& f) { return optional(f.aufbau); }},
              {"quelle", [](const TovaroKern::Fahrzeug& f) { return gezeigt(f.quelle); }},
              {"fahrzeug",
               [](const TovaroKern::Fahrzeug& f) { return QVariant::fromValue(FahrzeugWert::aus(f)); }},
          },
          eltern) {}

// The list is copied on the way in, since `setzenNachSchluessel` takes its rows by value and moves
// out of them; the project's own list stays untouched.
void FahrzeugeModell::aktualisieren(const std::vector<TovaroKern::Fahrzeug>& fahrzeuge) {
    setzenNachSchluessel(fahrzeuge, [](const TovaroKern::Fahrzeug& f) { return f.id; });
}

QVariant FahrzeugeModell::fahrzeug(int zeile) const {
    const auto* f = this->zeile(zeile);
    return f ? QVariant::fromValue(FahrzeugWert::aus(*f)) : QVariant();
}

int FahrzeugeModell::zeileVon(const QString& id) const {
    return zeileMitId(zeilen(), id, [](const TovaroKern::Fahrzeug& f) { return f.id; });
}

// Row -1 for an id that is not found passes through `fahrzeug` and comes back undefined, as in
// `TypenModell`.
QVariant FahrzeugeModell::fahrzeugMitId(const QString& id) const {
    return fahrzeug(zeileVon(id));
}

} // namespace TovaroApp

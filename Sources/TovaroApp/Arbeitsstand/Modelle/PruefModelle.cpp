/*
 * Supplies the role tables for rule violations, axle load items and `Lockerung` entries, and fills
 * the latter two lists. An absent result is shown as an empty list, so views need no separate case
 * for it. Type names are looked up while the rows are built, so the role functions need no access
 * to the type list.
 */
#include "TovaroApp/Arbeitsstand/Modelle/PruefModelle.hpp"

#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Werte/Umwandlung.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

namespace TovaroApp {

namespace {

template <class E> QVariant fall(E e) {
    return QVariant(QString::fromLatin1(TovaroKern::name(e)));
}

} // namespace

// `text` is worded from the whole violation at each read, so it is announced as changed only when
// the wording itself differs.
VerstoesseModell::VerstoesseModell(QObject* eltern)
    : Zeilenmodell<TovaroKern::Verstoss>(
          {
              {"art", [](const TovaroKern::Verstoss& v) { return fall(v.art); }},
              {"i", [](const TovaroKern::Verstoss& v) { return QVariant(qint64(v.i)); }},
              {"j", [](const TovaroKern::Verstoss& v) { return QVariant(qint64(v.j)); }},
              {"gewicht", [](const TovaroKern::Verstoss& v) { return QVariant(v.gewicht); }},
              {"gruppe", [](const TovaroKern::Verstoss& v) { return fall(v.gruppe); }},
              {"text", [](const TovaroKern::Verstoss& v) { return QVariant(Format::verstoss(v)); }},
          },
          eltern) {}

// The two flags are asked of the item at each read and not stored, so they follow its current
// figures. An absent `grenze` or `minimum` reads as undefined.
AchslastenModell::AchslastenModell(QObject* eltern)
    : Zeilenmodell<TovaroKern::Achslasten::Posten>(
          {
              {"groesse", [](const TovaroKern::Achslasten::Posten& p) { return fall(p.groesse); }},
              {"last", [](const TovaroKern::Achslasten::Posten& p) { return QVariant(p.last); }},
              {"grenze", [](const TovaroKern::Achslasten::Posten& p) { return Werte::optional(p.grenze); }},
              {"minimum", [](const TovaroKern::Achslasten::Posten& p) { return Werte::optional(p.minimum); }},
              {"achsen", [](const TovaroKern::Achslasten::Posten& p) { return QVariant(qint64(p.achsen)); }},
              {"ueberschritten",
               [](const TovaroKern::Achslasten::Posten& p) { return QVariant(p.ueberschritten()); }},
              {"unterschritten",
               [](const TovaroKern::Achslasten::Posten& p) { return QVariant(p.unterschritten()); }},
          },
          eltern) {}

// Both branches must have the same type, hence the spelled-out empty vector; handing it to
// `setzen` removes all rows.
void AchslastenModell::aktualisieren(const std::optional<TovaroKern::Achslasten>& achslasten) {
    setzen(achslasten ? achslasten->posten : std::vector<TovaroKern::Achslasten::Posten>{});
}

LockerungenModell::LockerungenModell(QObject* eltern)
    : Zeilenmodell<LockerungZeile>(
          {
              {"typ", [](const LockerungZeile& z) { return Werte::optional(z.lockerung.typ); }},
              {"typName", [](const LockerungZeile& z) { return QVariant(z.typName); }},
              {"art", [](const LockerungZeile& z) { return fall(z.lockerung.art); }},
              {"fahrzeuge", [](const LockerungZeile& z) { return QVariant(qint64(z.lockerung.fahrzeuge)); }},
          },
          eltern) {}

void LockerungenModell::aktualisieren(const std::optional<std::vector<TovaroKern::Lockerung>>& lockerungen,
                                      const std::vector<TovaroKern::Pakettyp>& typen) {
    std::vector<LockerungZeile> zeilen;
    if (lockerungen)
        for (const auto& l : *lockerungen) {
            // The order matters: presence is tested before the value is read, and the sign before
            // the cast to unsigned. With three types, 0 to 2 give a name; 3, -1 or no index give
            // an empty one, and the row is still shown.
            const bool bekannt = l.typ && *l.typ >= 0 && static_cast<std::uint64_t>(*l.typ) < typen.size();
            zeilen.push_back({l, bekannt ? Zeilentext::alsZeile(typen[static_cast<std::size_t>(*l.typ)].name)
                                         : QString()});
        }
    // Matched by position: if the first of three entries goes, rows 0 and 1 take over the contents
    // of the next ones and the last row is removed.
    setzen(std::move(zeilen));
}

} // namespace TovaroApp

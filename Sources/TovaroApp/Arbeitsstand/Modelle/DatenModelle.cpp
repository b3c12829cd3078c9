/*
 * Feeds three read-only lists to QML. The CSV rows come straight from the shared import table and
 * are turned into texts when a view asks for them. The legal profile and the vehicle templates
 * instead hand their base class a table of role names, each with a function that reads that role
 * from a row.
 */
#include "TovaroApp/Arbeitsstand/Modelle/DatenModelle.hpp"

#include "TovaroApp/Arbeitsstand/CSVTexte.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"

#include <QStringList>

namespace TovaroApp {

namespace {

QVariant text(const std::string& s) {
    return QVariant(QString::fromStdString(s));
}

} // namespace

CsvZeilenModell::CsvZeilenModell(QObject* eltern) : CsvTabellenModell(eltern) {}

// A valid parent means a child level, which a flat list does not have, so it counts 0 rows there,
// as it does without a table.
int CsvZeilenModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() || !tabelle() ? 0 : static_cast<int>(tabelle()->zeilen.size());
}

QVariant CsvZeilenModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || rolle != Qt::UserRole)
        return {};
    // The upper row bound is checked in zellen(), so a stale index yields an empty list instead of
    // reading past the table.
    return zellen(index.row());
}

QHash<int, QByteArray> CsvZeilenModell::roleNames() const {
    return {{Qt::UserRole, QByteArrayLiteral("zellen")}};
}

QStringList CsvZeilenModell::zellen(int zeile) const {
    if (zeile < 0 || zeile >= rowCount())
        return {};
    return CSVTexte::zellen(tabelle()->zeilen[static_cast<std::size_t>(zeile)]);
}

// Values that may be absent go through Werte::optional, the rest through text(), so a delegate can
// tell a missing number from 0.
RechtsprofilModell::RechtsprofilModell(QObject* eltern)
    : Zeilenmodell<TovaroKern::Rechtsprofil::Wert>(
          {
              {"schluessel", [](const TovaroKern::Rechtsprofil::Wert& w) { return text(w.schluessel); }},
              {"titel", [](const TovaroKern::Rechtsprofil::Wert& w) { return text(w.titel); }},
              {"wert", [](const TovaroKern::Rechtsprofil::Wert& w) { return Werte::optional(w.wert); }},
              {"einheit", [](const TovaroKern::Rechtsprofil::Wert& w) { return text(w.einheit); }},
              {"quelle", [](const TovaroKern::Rechtsprofil::Wert& w) { return text(w.quelle); }},
              {"url", [](const TovaroKern::Rechtsprofil::Wert& w) { return Werte::optional(w.url); }},
              {"gelesen", [](const TovaroKern::Rechtsprofil::Wert& w) { return Werte::optional(w.gelesen); }},
              {"status",
               [](const TovaroKern::Rechtsprofil::Wert& w) {
                   return QVariant(QString::fromLatin1(TovaroKern::name(w.status)));
               }},
          },
          eltern) {}

// The last role wraps the whole template, so a delegate can pass the complete record on instead of
// rebuilding it from the single texts.
VorlagenModell::VorlagenModell(QObject* eltern)
    : Zeilenmodell<TovaroKern::Fahrzeugvorlage>(
          {
              {"id", [](const TovaroKern::Fahrzeugvorlage& v) { return text(v.id()); }},
              {"region", [](const TovaroKern::Fahrzeugvorlage& v) { return text(v.region); }},
              {"name", [](const TovaroKern::Fahrzeugvorlage& v) { return text(v.name); }},
              {"art", [](const TovaroKern::Fahrzeugvorlage& v) { return text(v.art); }},
              {"status", [](const TovaroKern::Fahrzeugvorlage& v) { return text(v.status); }},
              {"quelle", [](const TovaroKern::Fahrzeugvorlage& v) { return text(v.quelle); }},
              {"vorlage",
               [](const TovaroKern::Fahrzeugvorlage& v) {
                   return QVariant::fromValue(FahrzeugvorlageWert{v});
               }},
          },
          eltern) {}

} // namespace TovaroApp

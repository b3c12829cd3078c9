#include "TovaroApp/Arbeitsstand/Modelle/DatenModelle.hpp"

#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"

#include <QStringList>

namespace TovaroApp {

namespace {

QVariant text(const std::string& s) {
    return QVariant(QString::fromStdString(s));
}

QStringList alsTexte(const std::vector<std::string>& zeile) {
    QStringList zellen;
    for (const auto& z : zeile)
        zellen.append(QString::fromStdString(z));
    return zellen;
}

} // namespace

CsvZeilenModell::CsvZeilenModell(QObject* eltern)
    : Zeilenmodell<std::vector<std::string>>(
          {{"zellen", [](const std::vector<std::string>& zeile) { return QVariant(alsTexte(zeile)); }}},
          eltern) {}

void CsvZeilenModell::aktualisieren(const std::optional<TovaroKern::CSVImport::Tabelle>& tabelle) {
    setzen(tabelle ? tabelle->zeilen : std::vector<std::vector<std::string>>{});
}

QStringList CsvZeilenModell::zellen(int zeile) const {
    const auto* z = Zeilenmodell::zeile(zeile);
    return z ? alsTexte(*z) : QStringList();
}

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

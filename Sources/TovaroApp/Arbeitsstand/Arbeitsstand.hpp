#pragma once

// The application's one workspace object: it owns the open project, the run state, the selection and view
// state, the pending CSV import, the settings and the shipped data, and it is the only way the views change
// any of it. Main thread only. In QML it is the type `Arbeitsstand` of the module "Tovaro"; the main window
// hands it to every view as `stand` (see the README's layout section for how views and editors use it).
//
// Observation: every observed field has a NOTIFY signal "<field>Geaendert". Assigning a value equal to the
// stored one stores it and emits nothing; `anzeige`, `zwischen` and `csvTabelle` cannot be compared and emit
// on every assignment. The follow-on behaviour of `gewaehlteLadung`, `vergleichEinfach`, `einheit`,
// `farbmodus` and `zeitbudget` runs on every assignment, also of an unchanged value.
//
// Derived figures (Kennwerte.hpp) are computed once after each change and stored; reading them costs
// nothing. An operation that changes several fields is one change: its field signals go out as it goes, and
// at its end the figures are brought up to date, the list models change the rows that differ, and
// `abgeleitetGeaendert` (the NOTIFY signal of every derived figure) is emitted once, and only when a figure
// came out different.
//
// Core data stay core types inside. QML gets the fields as properties, records as value types
// (Werte/ProjektWerte.hpp, Werte/ErgebnisWerte.hpp) and lists as models (Modelle/). Values QML cannot hold
// exactly never cross: `sichtbar` is "all" as the largest 64-bit integer in C++ but -1 in QML (a double would
// turn 2^63 − 1 into −2^63), and an absent optional index is -1, an absent id or text the empty string, an
// absent record undefined.
//
// Windows (file panels, the save question, the PDF export, quitting) are reached through `Oberflaeche`,
// which the shell sets; without one, panels count as cancelled.

#include "TovaroApp/Arbeitsstand/Blick.hpp"
#include "TovaroApp/Arbeitsstand/CSVLesen.hpp"
#include "TovaroApp/Arbeitsstand/Einstellungen.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Kennwerte.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/CsvSpaltenModell.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/DatenModelle.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/ErgebnisModelle.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/ProjektModelle.hpp"
#include "TovaroApp/Arbeitsstand/Modelle/PruefModelle.hpp"
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ErgebnisWerte.hpp"
#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <thread>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace TovaroApp {

class Oberflaeche;
class Vorfuehrungsuhr;

class Arbeitsstand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Die Anwendung legt den einen Arbeitsstand an; die Ansichten erhalten ihn als stand.")

    // --- observed fields for QML ---
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftGeaendert)
    // The last run was stopped before it had a plan; the stored result and its summary are those from before.
    Q_PROPERTY(bool gestopptOhnePlan READ gestopptOhnePlan NOTIFY gestopptOhnePlanGeaendert)
    Q_PROPERTY(double fortschritt READ fortschritt NOTIFY fortschrittGeaendert)
    Q_PROPERTY(qint64 gewaehlteLadung READ gewaehlteLadung WRITE setzeGewaehlteLadung NOTIFY
                   gewaehlteLadungGeaendert)
    // -1 (any negative value) means all placements.
    Q_PROPERTY(int sichtbar READ sichtbarFuerQml WRITE setzeSichtbarAusQml NOTIFY sichtbarGeaendert)
    // -1: no placement selected.
    Q_PROPERTY(int gewaehlteKiste READ gewaehlteKisteFuerQml WRITE setzeGewaehlteKisteAusQml NOTIFY
                   gewaehlteKisteGeaendert)
    Q_PROPERTY(QString blick READ blickText WRITE setzeBlickText NOTIFY blickGeaendert)
    Q_PROPERTY(qint64 blickZaehler READ blickZaehler WRITE setzeBlickZaehler NOTIFY blickZaehlerGeaendert)
    // Ids as canonical text; "" for none.
    Q_PROPERTY(QString gewaehlterTyp READ gewaehlterTypText WRITE setzeGewaehlterTypText NOTIFY
                   gewaehlterTypGeaendert)
    Q_PROPERTY(QString gewaehltesFahrzeug READ gewaehltesFahrzeugText WRITE setzeGewaehltesFahrzeugText NOTIFY
                   gewaehltesFahrzeugGeaendert)
    Q_PROPERTY(QString datei READ dateiText NOTIFY dateiGeaendert)
    Q_PROPERTY(bool geaendert READ geaendert NOTIFY geaendertGeaendert)
    // "" for none; the alert's "OK" writes "".
    Q_PROPERTY(QString meldung READ meldungText WRITE setzeMeldungText NOTIFY meldungGeaendert)
    Q_PROPERTY(QString einheit READ einheitText WRITE setzeEinheitText NOTIFY einheitGeaendert)
    Q_PROPERTY(QString farbmodus READ farbmodusText WRITE setzeFarbmodusText NOTIFY farbmodusGeaendert)
    Q_PROPERTY(double zeitbudget READ zeitbudget WRITE setzeZeitbudget NOTIFY zeitbudgetGeaendert)
    Q_PROPERTY(bool rechtsprofilZeigen READ rechtsprofilZeigen WRITE setzeRechtsprofilZeigen NOTIFY
                   rechtsprofilZeigenGeaendert)
    Q_PROPERTY(bool schwenken READ schwenken WRITE setzeSchwenken NOTIFY schwenkenGeaendert)
    Q_PROPERTY(QString scrollZiel READ scrollZielText WRITE setzeScrollZielText NOTIFY scrollZielGeaendert)
    Q_PROPERTY(bool achsenOffen READ achsenOffen WRITE setzeAchsenOffen NOTIFY achsenOffenGeaendert)
    Q_PROPERTY(bool vergleichEinfach READ vergleichEinfach WRITE setzeVergleichEinfach NOTIFY
                   vergleichEinfachGeaendert)
    Q_PROPERTY(bool lockerungLaeuft READ lockerungLaeuft NOTIFY lockerungLaeuftGeaendert)
    Q_PROPERTY(bool csvOffen READ csvOffen NOTIFY csvTabelleGeaendert)
    // A CSV file is being read and split, or the pending import's rows taken over, off the main thread; the
    // share done, 0 … 1. `csvAbbrechen()` stops it.
    Q_PROPERTY(bool csvLaeuft READ csvLaeuft NOTIFY csvLaeuftGeaendert)
    // The job going takes the pending import's rows over (else it reads a file).
    Q_PROPERTY(bool csvUebernahmeLaeuft READ csvUebernahmeLaeuft NOTIFY csvLaeuftGeaendert)
    Q_PROPERTY(double csvFortschritt READ csvFortschritt NOTIFY csvFortschrittGeaendert)
    Q_PROPERTY(double csvFaktor READ csvFaktor WRITE setzeCsvFaktor NOTIFY csvFaktorGeaendert)
    Q_PROPERTY(bool palettenBlattOffen READ palettenBlattOffen NOTIFY gezeigtePaletteGeaendert)
    Q_PROPERTY(bool testAktiv READ testAktiv CONSTANT)
    Q_PROPERTY(QString testVorfuehrung READ testVorfuehrung CONSTANT)

    Q_PROPERTY(TovaroApp::TestumgebungWert test READ testFuerQml CONSTANT)

    // --- the project for QML ---
    // The lists, one row per package type and per vehicle (roles: the field names; see ProjektModelle.hpp).
    Q_PROPERTY(TovaroApp::TypenModell* typen READ typenModell CONSTANT)
    Q_PROPERTY(TovaroApp::FahrzeugeModell* fahrzeuge READ fahrzeugeModell CONSTANT)
    // Records read from properties are live views of the stored value: for showing and binding. Writing to
    // their fields does nothing; an editor takes its copy from a function (regelnKopie(), typen.typ(i), ...).
    Q_PROPERTY(TovaroApp::RegelnWert regeln READ regelnKopie NOTIFY projektGeaendert)
    // The pallet in effect: the project's, else the first built-in template.
    Q_PROPERTY(TovaroApp::PaletteWert palette READ paletteKopie NOTIFY projektGeaendert)
    Q_PROPERTY(bool palettenStapelbar READ palettenStapelbar NOTIFY projektGeaendert)
    // The fee settings in effect: the project's, else the defaults (0 km, category 3, 3.26/2.82/2.39).
    Q_PROPERTY(TovaroApp::LsvaWert lsva READ lsvaKopie NOTIFY projektGeaendert)
    // The project holds a stored result.
    Q_PROPERTY(bool ergebnisGespeichert READ ergebnisGespeichert NOTIFY projektGeaendert)
    // The run summary (an `anzeige`), or undefined.
    Q_PROPERTY(QVariant anzeige READ anzeigeFuerQml NOTIFY anzeigeGeaendert)
    // Loads of the naive comparison plan; 0 without one.
    Q_PROPERTY(int einfachLadungAnzahl READ einfachLadungAnzahl NOTIFY einfachErgebnisGeaendert)
    // The what-is-missing list: `lockerungenVorhanden` false until an analysis finished.
    Q_PROPERTY(TovaroApp::LockerungenModell* lockerungen READ lockerungenModell CONSTANT)
    Q_PROPERTY(bool lockerungenVorhanden READ lockerungenVorhanden NOTIFY lockerungenGeaendert)
    // The packed pallet the pallet sheet shows (a `gepacktePalette`), or undefined; undefined closes it.
    Q_PROPERTY(QVariant gezeigtePalette READ gezeigtePaletteFuerQml WRITE setzeGezeigtePaletteAusQml NOTIFY
                   gezeigtePaletteGeaendert)

    // --- shipped data ---
    Q_PROPERTY(bool rechtsprofilVorhanden READ rechtsprofilVorhanden CONSTANT)
    Q_PROPERTY(QString rechtsprofilHinweis READ rechtsprofilHinweis CONSTANT)
    Q_PROPERTY(TovaroApp::RechtsprofilModell* rechtsprofilWerte READ rechtsprofilModell CONSTANT)
    Q_PROPERTY(TovaroApp::VorlagenModell* fahrzeugvorlagen READ vorlagenModell CONSTANT)

    // --- the pending CSV import; its texts as one line shows them (CSVTexte.hpp) ---
    // The column pickers' entries: "–", then the header cells.
    Q_PROPERTY(TovaroApp::CsvSpaltenModell* csvSpalten READ csvSpaltenModell CONSTANT)
    Q_PROPERTY(QString csvTrenner READ csvTrenner NOTIFY csvTabelleGeaendert) // one character
    Q_PROPERTY(TovaroApp::CsvZeilenModell* csvZeilen READ csvZeilenModell CONSTANT)
    // Field case name → column from 0; a field without entry is unassigned. Change it with csvSpalteSetzen.
    Q_PROPERTY(QVariantMap csvZuordnung READ csvZuordnungFuerQml NOTIFY csvZuordnungGeaendert)
    // The nine target fields' case names in their order.
    Q_PROPERTY(QStringList csvFelder READ csvFelder CONSTANT)

    // --- derived figures for QML, computed once per change (NOTIFY abgeleitetGeaendert) ---
    Q_PROPERTY(QString fenstertitel READ fenstertitel NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(qint64 stueckzahl READ stueckzahl NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(double gesamtgewicht READ gesamtgewicht NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(double gesamtvolumen READ gesamtvolumen NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(bool palettiertWird READ palettiertWird NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(TovaroApp::SchrankeWert schranke READ schrankeFuerQml NOTIFY abgeleitetGeaendert)
    // The shown result exists, and its number of loads.
    Q_PROPERTY(bool ergebnisGezeigt READ ergebnisGezeigt NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(int ladungAnzahl READ ladungAnzahl NOTIFY abgeleitetGeaendert)
    // The type list the shown placements refer to, as a list of `pakettyp`.
    Q_PROPERTY(QVariantList ladeTypen READ ladeTypenFuerQml NOTIFY abgeleitetGeaendert)
    // The shown load (a `ladung`), or undefined.
    Q_PROPERTY(QVariant aktuelleLadung READ aktuelleLadungFuerQml NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(
        TovaroApp::FahrzeugWert aktuellesFahrzeug READ aktuellesFahrzeugFuerQml NOTIFY abgeleitetGeaendert)
    // The key figures of the shown load (a `kennzahlen`), or undefined.
    Q_PROPERTY(QVariant aktuelleKennzahlen READ aktuelleKennzahlenFuerQml NOTIFY abgeleitetGeaendert)
    // The axle loads of aktuellesFahrzeug: rows in `achslasten`; absent without axle data.
    Q_PROPERTY(bool achslastenVorhanden READ achslastenVorhanden NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(bool achslastenInOrdnung READ achslastenInOrdnung NOTIFY abgeleitetGeaendert)
    // The payload curve: a list of points, x the centre of gravity in mm, y the largest payload in kg;
    // empty without axle data.
    Q_PROPERTY(QVariantList kurve READ kurveFuerQml NOTIFY abgeleitetGeaendert)
    // -1: no proposal.
    Q_PROPERTY(qint64 verschiebung READ verschiebungFuerQml NOTIFY abgeleitetGeaendert)
    // Placement indices named by rule violations, ascending.
    Q_PROPERTY(QVariantList kistenMitVerstoss READ kistenMitVerstossFuerQml NOTIFY abgeleitetGeaendert)
    // An `lsvaVergleich`, or undefined.
    Q_PROPERTY(QVariant lsvaVergleich READ lsvaVergleichFuerQml NOTIFY abgeleitetGeaendert)

    // --- the shown result as lists (rows change one by one; see Modelle/) ---
    Q_PROPERTY(TovaroApp::LadungenModell* ladungen READ ladungenModell CONSTANT)
    Q_PROPERTY(TovaroApp::PlatzierungenModell* platzierungen READ platzierungenModell CONSTANT)
    Q_PROPERTY(TovaroApp::VerstoesseModell* verstoesse READ verstoesseModell CONSTANT)
    Q_PROPERTY(TovaroApp::NichtLadbarModell* nichtLadbar READ nichtLadbarModell CONSTANT)
    Q_PROPERTY(TovaroApp::AchslastenModell* achslasten READ achslastenModell CONSTANT)
    Q_PROPERTY(TovaroApp::PalettenModell* paletten READ palettenModell CONSTANT)

  public:
    // `sichtbar` showing every placement.
    static constexpr std::int64_t alle = std::numeric_limits<std::int64_t>::max();

    // Where the workspace finds its shipped data and settings: the application resources and the user's
    // settings normally; tests point them elsewhere.
    struct Quellen {
        QString daten =
            QStringLiteral(":/daten"); // folder with Rechtsprofil-CH.json and Fahrzeugvorlagen.json
        std::optional<QString>
            einstellungsdatei; // outside test mode: this settings file instead of the user's
    };

    // A change of the project handed to the edit entry.
    using Aenderung = std::function<void(TovaroKern::Projekt&)>;

    explicit Arbeitsstand(Testumgebung test, QObject* eltern = nullptr);
    Arbeitsstand(Testumgebung test, const Quellen& quellen, QObject* eltern = nullptr);
    ~Arbeitsstand() override;

    // The window side; set by the shell (not owned). Null: panels cancel, the question answers "Abbrechen".
    void setzeOberflaeche(Oberflaeche* oberflaeche) { oberflaeche_ = oberflaeche; }
    Oberflaeche* oberflaeche() const { return oberflaeche_; }

    // The default project: no types, the default vehicle with a new id, the default rules.
    static TovaroKern::Projekt standardProjekt();
    static TovaroKern::Fahrzeug standardFahrzeug();

    // ---- fields (C++) ----
    const TovaroKern::Projekt& projekt() const { return projekt_; }
    // Another document's project in place of the open one (new, open, the example).
    void setzeProjekt(TovaroKern::Projekt projekt);
    const std::optional<Anzeige>& anzeige() const { return anzeige_; }
    void setzeAnzeige(std::optional<Anzeige> anzeige);
    const std::optional<TovaroKern::Zwischenstand>& zwischen() const { return zwischen_; }
    void setzeZwischen(std::optional<TovaroKern::Zwischenstand> zwischen);
    bool laeuft() const { return laeuft_; }
    void setzeLaeuft(bool laeuft);
    // Set when a run ends without a plan; cleared by the next run and by every new summary (setzeAnzeige).
    bool gestopptOhnePlan() const { return gestopptOhnePlan_; }
    void setzeGestopptOhnePlan(bool ja);
    double fortschritt() const { return fortschritt_; }
    void setzeFortschritt(double fortschritt);
    std::int64_t gewaehlteLadung() const { return gewaehlteLadung_; }
    void setzeGewaehlteLadung(std::int64_t ladung);
    std::int64_t sichtbar() const { return sichtbar_; }
    void setzeSichtbar(std::int64_t anzahl);
    std::optional<std::int64_t> gewaehlteKiste() const { return gewaehlteKiste_; }
    void setzeGewaehlteKiste(std::optional<std::int64_t> kiste);
    Blick blick() const { return blick_; }
    void setzeBlick(Blick blick);
    std::int64_t blickZaehler() const { return blickZaehler_; }
    void setzeBlickZaehler(std::int64_t zaehler);
    std::optional<TovaroKern::UUID> gewaehlterTyp() const { return gewaehlterTyp_; }
    void setzeGewaehlterTyp(std::optional<TovaroKern::UUID> id);
    std::optional<TovaroKern::UUID> gewaehltesFahrzeug() const { return gewaehltesFahrzeug_; }
    void setzeGewaehltesFahrzeug(std::optional<TovaroKern::UUID> id);
    const std::optional<QString>& datei() const { return datei_; }
    void setzeDatei(std::optional<QString> datei);
    bool geaendert() const { return geaendert_; }
    void setzeGeaendert(bool geaendert);
    const std::optional<QString>& meldung() const { return meldung_; }
    void setzeMeldung(std::optional<QString> meldung);
    Masseinheit einheit() const { return einheit_; }
    void setzeEinheit(Masseinheit einheit);
    Farbmodus farbmodus() const { return farbmodus_; }
    void setzeFarbmodus(Farbmodus modus);
    double zeitbudget() const { return zeitbudget_; }
    void setzeZeitbudget(double sekunden);
    const Testumgebung& test() const { return test_; }
    const std::optional<TovaroKern::Rechtsprofil>& rechtsprofil() const { return rechtsprofil_; }
    const std::vector<TovaroKern::Fahrzeugvorlage>& fahrzeugvorlagen() const { return fahrzeugvorlagen_; }
    bool rechtsprofilZeigen() const { return rechtsprofilZeigen_; }
    void setzeRechtsprofilZeigen(bool zeigen);
    bool schwenken() const { return schwenken_; }
    void setzeSchwenken(bool an);
    const std::optional<QString>& scrollZiel() const { return scrollZiel_; }
    void setzeScrollZiel(std::optional<QString> ziel);
    bool achsenOffen() const { return achsenOffen_; }
    void setzeAchsenOffen(bool offen);
    Einstellungen& einstellungen() { return *einstellungen_; }
    // The cancel token of the current or last run; not observed. The stop button triggers it.
    const std::shared_ptr<TovaroKern::Abbruch>& abbruch() const { return abbruch_; }
    void setzeAbbruch(std::shared_ptr<TovaroKern::Abbruch> abbruch) { abbruch_ = std::move(abbruch); }
    std::int64_t lauf() const { return lauf_; } // not observed
    bool vergleichEinfach() const { return vergleichEinfach_; }
    void setzeVergleichEinfach(bool an);
    const std::optional<TovaroKern::Ergebnis>& einfachErgebnis() const { return einfachErgebnis_; }
    void setzeEinfachErgebnis(std::optional<TovaroKern::Ergebnis> ergebnis);
    // The what-is-missing result; none: not computed.
    const std::optional<std::vector<TovaroKern::Lockerung>>& lockerungen() const { return lockerungen_; }
    void setzeLockerungen(std::optional<std::vector<TovaroKern::Lockerung>> lockerungen);
    bool lockerungLaeuft() const { return lockerungLaeuft_; }
    void setzeLockerungLaeuft(bool laeuft);
    const std::optional<TovaroKern::GepacktePalette>& gezeigtePalette() const { return gezeigtePalette_; }
    void setzeGezeigtePalette(std::optional<TovaroKern::GepacktePalette> palette);
    // Shared, not copied: the table of a large file holds millions of cells, and a take-over reads it on
    // another thread. Null: no pending import.
    const std::shared_ptr<const TovaroKern::CSVImport::Tabelle>& csvTabelle() const { return csvTabelle_; }
    void setzeCsvTabelle(std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle);
    // The mapping and the factor stay as they are while a take-over runs: it converts with those it was
    // started with.
    const TovaroKern::CSVImport::Zuordnung& csvZuordnung() const { return csvZuordnung_; }
    void setzeCsvZuordnung(TovaroKern::CSVImport::Zuordnung zuordnung);
    double csvFaktor() const { return csvFaktor_; }
    void setzeCsvFaktor(double faktor);
    bool csvLaeuft() const { return csvLaeuft_; }
    // The pending import's rows are being taken over (a part of `csvLaeuft`).
    bool csvUebernahmeLaeuft() const { return csvZiel_.has_value(); }
    double csvFortschritt() const { return csvFortschritt_; }

    // ---- edit operations (each through the edit entry; value edits drop an equal value) ----
    void typHinzufuegen(const TovaroKern::Pakettyp& typ);
    void typAendern(const TovaroKern::Pakettyp& typ);
    // The ids are taken by value: a caller may pass the id of a record in the project, which the edit
    // replaces.
    void typLoeschen(TovaroKern::UUID id);
    Q_INVOKABLE void fahrzeugHinzufuegen();
    void fahrzeugAendern(const TovaroKern::Fahrzeug& fahrzeug);
    void fahrzeugLoeschen(TovaroKern::UUID id);
    void regelnAendern(const TovaroKern::Regeln& regeln);
    Q_INVOKABLE void palettenStapelbarAendern(bool stapelbar);
    void paletteAendern(const TovaroKern::Palette& palette);
    void vorlageAnwenden(const TovaroKern::Fahrzeugvorlage& vorlage);
    // Bypasses the edit entry: the stored result, the summary and a running search stay.
    void lsvaAendern(const TovaroKern::LSVA& lsva);

    // ---- the same for QML: each takes the whole changed record (see Werte/ProjektWerte.hpp) ----
    // They answer false, and change nothing, when the record does not read (a field holds no valid value)
    // or lies beyond what a document holds (a length past 100 m, a negative weight, ...); a number field's
    // commit function can return their answer. An accepted record equal to the stored one changes nothing
    // and answers true.
    Q_INVOKABLE bool typHinzufuegen(const TovaroApp::PakettypWert& typ);
    Q_INVOKABLE bool typAendern(const TovaroApp::PakettypWert& typ);
    Q_INVOKABLE bool fahrzeugAendern(const TovaroApp::FahrzeugWert& fahrzeug);
    Q_INVOKABLE bool regelnAendern(const TovaroApp::RegelnWert& regeln);
    Q_INVOKABLE bool paletteAendern(const TovaroApp::PaletteWert& palette);
    Q_INVOKABLE bool lsvaAendern(const TovaroApp::LsvaWert& lsva);
    Q_INVOKABLE void vorlageAnwenden(const TovaroApp::FahrzeugvorlageWert& vorlage);
    // Copies of the stored records for an editor to change and hand back.
    Q_INVOKABLE TovaroApp::RegelnWert regelnKopie() const { return RegelnWert::aus(projekt_.regeln); }
    Q_INVOKABLE TovaroApp::PaletteWert paletteKopie() const; // the pallet in effect
    Q_INVOKABLE TovaroApp::LsvaWert lsvaKopie() const;       // the fee settings in effect
    // The axle data with the legal limits of the legal profile (Rechtsprofil.uebernehmen); unchanged without
    // a profile or when the value does not read.
    Q_INVOKABLE TovaroApp::AchsenWert rechtsprofilUebernehmen(const TovaroApp::AchsenWert& achsen,
                                                              bool kombinierterVerkehr) const;
    // The packed pallet a piece of the shown result stands for (Ergebnis.palette(fuer:)), or undefined.
    Q_INVOKABLE QVariant paletteFuer(qint64 typ, qint64 nr) const;
    // Assigns the column (from 0) to a CSV field by its case name; -1 unassigns it.
    Q_INVOKABLE void csvSpalteSetzen(const QString& feld, int spalte);

    // A new, untitled document: ends a running search, installs the default project and drops the summary,
    // the progress snapshot and the naive plan with the what-is-missing list.
    Q_INVOKABLE void neu();

    // ---- planning runs (ArbeitsstandLauf.cpp) ----
    // Starts a planning run in the background; does nothing while one is going.
    Q_INVOKABLE void optimieren();
    // The stop button: triggers the held cancel token; the run still delivers its best result.
    Q_INVOKABLE void stoppen();
    // Shifts the shown load of the stored result towards the door by the proposed distance.
    Q_INVOKABLE void verschieben();
    // Re-plans the shown load from the first step the loading-order stepper hides.
    Q_INVOKABLE void neuAbHier();
    // Both report in `meldung`; a load that ladungErsetzen refuses is reported as not placed and changes
    // nothing.
    // Starts the what-is-missing analysis in the background.
    Q_INVOKABLE void wasFehltStarten();
    // Puts `ladung` in place of the shown load of the stored result (index gewaehlteLadung), rebuilds the
    // summary from the stored result and marks the document changed; the selection stays. Does nothing, and
    // answers false, without a stored result, with gewaehlteLadung outside its loads, or for a load whose
    // vehicle or types lie outside the lists or whose boxes lie beyond the model's bounds.
    bool ladungErsetzen(const TovaroKern::Ladung& ladung);
    Q_INVOKABLE bool ladungErsetzen(const TovaroApp::LadungWert& ladung);
    // Quitting: triggers the cancel tokens of the planning runs (with their comparison plans) and of the
    // what-is-missing analysis and waits for their threads, so no worker outlives the workspace; their later
    // reports are dropped. Called by the destructor; the shell may call it earlier, when the application is
    // about to quit.
    void beenden();

    // ---- documents (ArbeitsstandDokumente.cpp) ----
    void oeffnen(const QString& pfad);
    // Writes the document atomically; false (with the message) when it cannot be encoded or written.
    bool sichern(const QString& nach);
    Q_INVOKABLE void oeffnenDialog();
    Q_INVOKABLE bool sichernDialog(bool unter);
    // Asks whether unsaved changes are to be saved; true when the caller may replace the document or quit.
    // False without asking while the rows of a CSV import are being taken over (see csvUebernehmen).
    Q_INVOKABLE bool fragenUndSichern();
    Q_INVOKABLE void beispielLaden();

    // ---- CSV import (ArbeitsstandCSV.cpp) ----
    // Reading and splitting a file and converting its rows run on a thread of their own, so the window keeps
    // answering; their outcome is taken on the main thread, as the last step of the operation, unless it was
    // stopped or replaced meanwhile.
    Q_INVOKABLE void csvDialog();
    // Reads and splits the file in the background, then opens the mapping sheet (or reports why not). A read
    // still going is stopped first; while rows are taken over, nothing happens.
    void csvLesen(const QString& pfad);
    // Converts the pending import's rows in the background, then appends the types to the document that was
    // open when it was called, closes the sheet and reports the outcome (`csvUebernahmeBeendet`). Does
    // nothing without a pending import or while a read or take-over is going.
    //
    // The rows belong to that document: while they are taken over, nothing replaces, writes or plans it
    // (neu, oeffnen, beispielLaden, the open and save dialogs and optimieren do nothing, fragenUndSichern
    // answers false), no other CSV job starts, and the mapping and factor stay. Edits go on; the rows land
    // after them. Rows refused (none accepted, too many pieces) get a message, and except when none was
    // accepted the import stays in its sheet, to change its mapping or cancel.
    Q_INVOKABLE void csvUebernehmen();
    // Stops a read or take-over that is going; everything stays as it was before it started (a pending
    // import stays pending).
    Q_INVOKABLE void csvAbbrechen();
    // How a take-over ended: its rows appended; stopped by the user; or refused with a message (no row
    // accepted, too many pieces, or its document replaced meanwhile by a way that did not wait for it).
    enum class Uebernahmeende { angehaengt, abgebrochen, abgelehnt };
    Q_ENUM(Uebernahmeende)

    // ---- demonstration (Vorfuehrung.cpp) ----
    // Runs the scripted demonstration of `szene` on the main thread and asks the window to quit at its end.
    // Its waits go through `uhr` (timers on the main thread when none is given).
    void vorfuehren(const QString& szene, std::shared_ptr<Vorfuehrungsuhr> uhr = {});

    // QML forms of the operations that take an id.
    Q_INVOKABLE void typLoeschen(const QString& id);
    Q_INVOKABLE void fahrzeugLoeschen(const QString& id);
    // Closes the CSV mapping sheet and drops the pending import (stopping its take-over); closes the
    // packed-pallet sheet.
    Q_INVOKABLE void csvVerwerfen();
    Q_INVOKABLE void paletteSchliessen() { setzeGezeigtePalette(std::nullopt); }

    // ---- derived figures (Kennwerte.cpp): computed once per change, stored, read for free ----
    // The shown result: during a run the latest snapshot (else the stored result), else the naive plan when
    // the comparison is on and there is one, else the stored result. Null when there is none.
    const TovaroKern::Ergebnis* ergebnis() const;
    // The load at gewaehlteLadung of the shown result; null when the index is outside its loads or a
    // placement names a type outside `ladeTypen` (such a load cannot be read, so every figure treats it as
    // absent).
    const TovaroKern::Ladung* aktuelleLadung() const;
    const std::vector<TovaroKern::Pakettyp>& ladeTypen() const;
    bool palettiertWird() const { return kennwerte().palettiertWird; }
    const TovaroKern::Fahrzeug& aktuellesFahrzeug() const { return kennwerte().aktuellesFahrzeug; }
    // Sums over the package list, a negative count counting as 0; they never overflow (the count saturates,
    // volumes are summed in 128 bits).
    std::int64_t stueckzahl() const { return kennwerte().stueckzahl; }
    double gesamtgewicht() const { return kennwerte().gesamtgewicht; }
    double gesamtvolumen() const { return kennwerte().gesamtvolumen; } // m³
    const TovaroKern::Schranke& schranke() const { return kennwerte().schranke; }
    const QString& fenstertitel() const { return kennwerte().fenstertitel; }
    const std::optional<TovaroKern::Kennzahlen>& aktuelleKennzahlen() const { return kennwerte().kennzahlen; }
    const std::optional<TovaroKern::Achslasten>& aktuelleAchslasten() const { return kennwerte().achslasten; }
    const std::vector<TovaroKern::Achslast::Kurvenpunkt>& kurve() const { return kennwerte().kurve; }
    const std::optional<std::int64_t>& verschiebung() const { return kennwerte().verschiebung; }
    const std::optional<LsvaVergleich>& lsvaVergleich() const { return kennwerte().lsvaVergleich; }
    const std::vector<TovaroKern::Verstoss>& verstoesse() const { return kennwerte().verstoesse; }
    const std::set<std::int64_t>& kistenMitVerstoss() const { return kennwerte().kistenMitVerstoss; }
    int ladungAnzahl() const { return kennwerte().ladungAnzahl; }

    // All stored figures, and the same computed afresh from the fields (for tests: the two are equal).
    const Kennwerte& kennwerte() const;
    Kennwerte kennwerteFrisch() const;
    // How often the shown load was judged (its rule check and shift search computed); not observed, for
    // tests and benches.
    std::int64_t pruefungen() const { return pruefungen_; }

    // ---- the lists (Modelle/): owned by the workspace, kept in step with it ----
    TypenModell* typenModell() const { return typenModell_; }
    FahrzeugeModell* fahrzeugeModell() const { return fahrzeugeModell_; }
    LadungenModell* ladungenModell() const { return ladungenModell_; }
    PlatzierungenModell* platzierungenModell() const { return platzierungenModell_; }
    VerstoesseModell* verstoesseModell() const { return verstoesseModell_; }
    NichtLadbarModell* nichtLadbarModell() const { return nichtLadbarModell_; }
    AchslastenModell* achslastenModell() const { return achslastenModell_; }
    PalettenModell* palettenModell() const { return palettenModell_; }
    LockerungenModell* lockerungenModell() const { return lockerungenModell_; }
    CsvZeilenModell* csvZeilenModell() const { return csvZeilenModell_; }
    CsvSpaltenModell* csvSpaltenModell() const { return csvSpaltenModell_; }
    RechtsprofilModell* rechtsprofilModell() const { return rechtsprofilModell_; }
    VorlagenModell* vorlagenModell() const { return vorlagenModell_; }

  signals:
    void projektGeaendert();
    void anzeigeGeaendert();
    void zwischenGeaendert();
    void laeuftGeaendert();
    void gestopptOhnePlanGeaendert();
    void fortschrittGeaendert();
    void gewaehlteLadungGeaendert();
    void sichtbarGeaendert();
    void gewaehlteKisteGeaendert();
    void blickGeaendert();
    void blickZaehlerGeaendert();
    void gewaehlterTypGeaendert();
    void gewaehltesFahrzeugGeaendert();
    void dateiGeaendert();
    void geaendertGeaendert();
    void meldungGeaendert();
    void einheitGeaendert();
    void farbmodusGeaendert();
    void zeitbudgetGeaendert();
    void rechtsprofilZeigenGeaendert();
    void schwenkenGeaendert();
    void scrollZielGeaendert();
    void achsenOffenGeaendert();
    void vergleichEinfachGeaendert();
    void einfachErgebnisGeaendert();
    void lockerungenGeaendert();
    void lockerungLaeuftGeaendert();
    void gezeigtePaletteGeaendert();
    void csvTabelleGeaendert();
    void csvZuordnungGeaendert();
    void csvFaktorGeaendert();
    void csvLaeuftGeaendert();
    void csvFortschrittGeaendert();
    // A take-over has ended, once the workspace has taken its outcome (not observed: an event).
    void csvUebernahmeBeendet(TovaroApp::Arbeitsstand::Uebernahmeende ende);
    // The derived figures came out different after a change (once per change).
    void abgeleitetGeaendert();

  private:
    using Signal = void (Arbeitsstand::*)();

    // Stores `wert` and emits `signal` unless it equals the stored value.
    template <class T> void setze(T& feld, T wert, Signal signal) {
        if (feld == wert)
            return;
        feld = std::move(wert);
        melde(signal);
    }
    // Marks what the field behind `signal` feeds as out of date, then emits `signal`.
    void melde(Signal signal);

    // One change: while a `Buendel` lives, field signals go out at once but the derived figures, the lists
    // and `abgeleitetGeaendert` wait for the end of the outermost one. Every operation that changes more
    // than one field opens one; a single field assignment is a change of its own.
    class Buendel {
      public:
        explicit Buendel(Arbeitsstand& stand) : stand_(stand) { ++stand_.buendel_; }
        ~Buendel() {
            if (--stand_.buendel_ == 0)
                stand_.abschliessen();
        }
        Buendel(const Buendel&) = delete;
        Buendel& operator=(const Buendel&) = delete;

      private:
        Arbeitsstand& stand_;
    };
    // The end of a change: brings the figures up to date, updates the lists that are out of date and
    // announces the figures when they came out different.
    void abschliessen();
    // Computes the given parts (Kennwerte::Teil) of the figures from the fields.
    void rechne(Kennwerte& k, unsigned teile) const;
    void rechneGezeigt(Kennwerte& k) const;
    void rechneLsva(Kennwerte& k) const;
    // The pieces of a type list, a negative count counting as 0; saturates instead of overflowing.
    static std::int64_t stueckeIn(const std::vector<TovaroKern::Pakettyp>& typen);

    // The edit entry: ends a running search, applies the change, discards the stored result with its summary,
    // progress snapshot, naive plan and what-is-missing list, shows the first load and marks the document
    // changed. A change that would put more than Grenzen::maxStuecke pieces into the project is refused with
    // a message and changes nothing; returns whether the change was applied.
    bool geaendert(const Aenderung& aenderung);
    // Ends a going run: triggers its tokens, moves the run counter on and clears `laeuft`.
    void laufBeenden();
    // Drops what belongs to the stored result besides the result itself: the summary, the progress snapshot,
    // the naive plan and the what-is-missing list.
    void ergebnisBeilagenVerwerfen();

    // ---- run control (ArbeitsstandLauf.cpp) ----
    // Triggers the tokens of the current or last run: that of its search, which the stop button triggers too,
    // and that of the naive comparison plan its thread makes after the search, which only an ended run and
    // quitting trigger.
    void laufAbbrechen();
    // The request of a run or of the what-is-missing analysis, with the given time budget.
    TovaroKern::Planungsauftrag auftrag(double zeitbudget) const;
    void zwischenstand(const TovaroKern::Zwischenstand& stand, std::int64_t n);
    // The final report of run `n` with the naive comparison plan its worker made of it.
    void fertig(TovaroKern::Planungsbericht bericht, std::optional<TovaroKern::Ergebnis> einfach,
                std::int64_t n);
    // The naive comparison plan of the stored result, computed here; and storing one (which also drops the
    // what-is-missing list of the previous result).
    void einfachRechnen();
    void einfachSetzen(std::optional<TovaroKern::Ergebnis> plan);
    void anzeigeAusErgebnis();
    // Runs `arbeit` on a thread of its own, kept so that quitting can wait for it.
    void imHintergrund(std::function<void()> arbeit);

    // ---- CSV import in the background (ArbeitsstandCSV.cpp) ----
    // Starts `arbeit` as the CSV job of a new number, stopping the one going; `arbeit` gets that number and
    // the job's progress callback, which also tells whether the job is stopped. `uebernahme`: the job takes
    // the pending import's rows over into the open document (set before `csvLaeuft` is announced).
    void csvStarten(std::function<void(std::int64_t, TovaroKern::CSVImport::Fortgang)> arbeit,
                    bool uebernahme = false);
    void csvFortschrittNehmen(std::int64_t n, double anteil);
    // The outcome of job `n`: the split file with the mapping and unit guessed from its header (the table
    // null when the file could not be read), or the converted rows.
    void csvGelesen(std::int64_t n, CSVLesen::Gelesen gelesen);
    void csvUmgewandelt(std::int64_t n, const TovaroKern::CSVImport::Ergebnis& ergebnis);
    // Appends the converted rows through the edit entry, closes the sheet and reports the outcome; rows
    // refused for too many pieces leave the sheet open.
    Uebernahmeende csvAnhaengen(const TovaroKern::CSVImport::Ergebnis& ergebnis);
    // Lets go of a table that is no longer pending, off the main thread.
    void csvTabelleFreigeben(std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle);
    void setzeCsvLaeuft(bool laeuft);
    void setzeCsvFortschritt(double anteil);

    // A background thread and whether it has finished (then it is joined and dropped at the next start).
    struct Faden {
        std::thread faden;
        std::shared_ptr<std::atomic<bool>> fertig;
    };

    // QML forms of fields.
    int sichtbarFuerQml() const;
    void setzeSichtbarAusQml(int anzahl);
    int gewaehlteKisteFuerQml() const;
    void setzeGewaehlteKisteAusQml(int kiste);
    QString blickText() const { return text(blick_); }
    void setzeBlickText(const QString& text);
    QString gewaehlterTypText() const;
    void setzeGewaehlterTypText(const QString& id);
    QString gewaehltesFahrzeugText() const;
    void setzeGewaehltesFahrzeugText(const QString& id);
    QString dateiText() const { return datei_.value_or(QString()); }
    QString meldungText() const { return meldung_.value_or(QString()); }
    void setzeMeldungText(const QString& text);
    QString einheitText() const { return text(einheit_); }
    void setzeEinheitText(const QString& text);
    QString farbmodusText() const { return text(farbmodus_); }
    void setzeFarbmodusText(const QString& text);
    QString scrollZielText() const { return scrollZiel_.value_or(QString()); }
    void setzeScrollZielText(const QString& text);
    bool csvOffen() const { return csvTabelle_ != nullptr; }
    bool palettenBlattOffen() const { return gezeigtePalette_.has_value(); }
    bool testAktiv() const { return test_.aktiv; }
    QString testVorfuehrung() const { return test_.vorfuehrung.value_or(QString()); }
    qint64 verschiebungFuerQml() const { return verschiebung().value_or(-1); }
    TestumgebungWert testFuerQml() const { return TestumgebungWert::aus(test_); }
    bool palettenStapelbar() const { return projekt_.palettenStapelbar.value_or(false); }
    bool ergebnisGespeichert() const { return projekt_.ergebnis.has_value(); }
    QVariant anzeigeFuerQml() const;
    int einfachLadungAnzahl() const;
    bool lockerungenVorhanden() const { return lockerungen_.has_value(); }
    QVariant gezeigtePaletteFuerQml() const;
    void setzeGezeigtePaletteAusQml(const QVariant& palette);
    bool rechtsprofilVorhanden() const { return rechtsprofil_.has_value(); }
    QString rechtsprofilHinweis() const;
    QString csvTrenner() const;
    QVariantMap csvZuordnungFuerQml() const;
    static QStringList csvFelder();
    SchrankeWert schrankeFuerQml() const { return {schranke()}; }
    bool ergebnisGezeigt() const { return kennwerte().ergebnisGezeigt; }
    QVariantList ladeTypenFuerQml() const;
    QVariant aktuelleLadungFuerQml() const;
    FahrzeugWert aktuellesFahrzeugFuerQml() const { return FahrzeugWert::aus(aktuellesFahrzeug()); }
    QVariant aktuelleKennzahlenFuerQml() const;
    bool achslastenVorhanden() const { return aktuelleAchslasten().has_value(); }
    bool achslastenInOrdnung() const;
    QVariantList kurveFuerQml() const;
    QVariantList kistenMitVerstossFuerQml() const;
    QVariant lsvaVergleichFuerQml() const;

    Oberflaeche* oberflaeche_ = nullptr;

    // In declaration order of the workspace's fields.
    TovaroKern::Projekt projekt_;
    std::optional<Anzeige> anzeige_;
    std::optional<TovaroKern::Zwischenstand> zwischen_;
    bool laeuft_ = false;
    bool gestopptOhnePlan_ = false;
    double fortschritt_ = 0;
    std::int64_t gewaehlteLadung_ = 0;
    std::int64_t sichtbar_ = alle;
    std::optional<std::int64_t> gewaehlteKiste_;
    Blick blick_ = Blick::schraeg;
    std::int64_t blickZaehler_ = 0;
    std::optional<TovaroKern::UUID> gewaehlterTyp_;
    std::optional<TovaroKern::UUID> gewaehltesFahrzeug_;
    std::optional<QString> datei_;
    bool geaendert_ = false;
    std::optional<QString> meldung_;
    Masseinheit einheit_ = Masseinheit::cm;
    Farbmodus farbmodus_ = Farbmodus::typ;
    double zeitbudget_ = Einstellungen::standardZeitbudget;
    const Testumgebung test_;
    std::optional<TovaroKern::Rechtsprofil> rechtsprofil_;
    std::vector<TovaroKern::Fahrzeugvorlage> fahrzeugvorlagen_;
    bool rechtsprofilZeigen_ = false;
    bool schwenken_ = false;
    std::optional<QString> scrollZiel_;
    bool achsenOffen_ = false;
    std::unique_ptr<Einstellungen> einstellungen_;
    std::shared_ptr<TovaroKern::Abbruch> abbruch_;
    // The cancel token of the current or last run's comparison plan (see laufAbbrechen).
    std::shared_ptr<TovaroKern::Abbruch> einfachAbbruch_;
    std::int64_t lauf_ = 0;
    bool vergleichEinfach_ = false;
    std::optional<TovaroKern::Ergebnis> einfachErgebnis_;
    std::optional<std::vector<TovaroKern::Lockerung>> lockerungen_;
    bool lockerungLaeuft_ = false;
    std::optional<TovaroKern::GepacktePalette> gezeigtePalette_;
    std::shared_ptr<const TovaroKern::CSVImport::Tabelle> csvTabelle_;
    TovaroKern::CSVImport::Zuordnung csvZuordnung_;
    double csvFaktor_ = 10;
    bool csvLaeuft_ = false;
    double csvFortschritt_ = 0;
    // The CSV job's number (a finished job's outcome is taken only while it is current) and its cancel
    // token, which quitting triggers too.
    std::int64_t csvLauf_ = 0;
    std::shared_ptr<TovaroKern::Abbruch> csvAbbruch_;
    // While a take-over runs: the document its rows belong to (the value of `dokumentWechsel_` then).
    std::optional<std::uint64_t> csvZiel_;
    // Moves on whenever another document's project takes the place of the open one.
    std::uint64_t dokumentWechsel_ = 0;

    // Threads of the planning runs, the what-is-missing analysis and the CSV jobs; joined at quit.
    std::vector<Faden> faeden_;
    // Cancel token of the what-is-missing analysis: only quitting triggers it.
    std::shared_ptr<TovaroKern::Abbruch> lockerungAbbruch_;
    // Moves on whenever the project or its stored result is replaced, so a late what-is-missing result of
    // another document is dropped.
    std::uint64_t dokument_ = 0;

    // The derived figures: stored, the parts out of date (computed when next read or at the end of a
    // change), and the figures last announced.
    mutable Kennwerte kennwerte_;
    mutable unsigned veraltet_ = Kennwerte::alleTeile;
    Kennwerte angekuendigt_;
    mutable std::int64_t pruefungen_ = 0;
    int buendel_ = 0;
    bool schliesst_ = false;
    // The lists out of date (bits of `Liste`, ArbeitsstandMeldung.cpp).
    unsigned listenVeraltet_ = ~0u;

    // The lists; children of the workspace.
    TypenModell* typenModell_ = nullptr;
    FahrzeugeModell* fahrzeugeModell_ = nullptr;
    LadungenModell* ladungenModell_ = nullptr;
    PlatzierungenModell* platzierungenModell_ = nullptr;
    VerstoesseModell* verstoesseModell_ = nullptr;
    NichtLadbarModell* nichtLadbarModell_ = nullptr;
    AchslastenModell* achslastenModell_ = nullptr;
    PalettenModell* palettenModell_ = nullptr;
    LockerungenModell* lockerungenModell_ = nullptr;
    CsvZeilenModell* csvZeilenModell_ = nullptr;
    CsvSpaltenModell* csvSpaltenModell_ = nullptr;
    RechtsprofilModell* rechtsprofilModell_ = nullptr;
    VorlagenModell* vorlagenModell_ = nullptr;
};

} // namespace TovaroApp

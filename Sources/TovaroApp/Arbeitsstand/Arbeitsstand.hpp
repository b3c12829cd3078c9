#pragma once

// The application's one workspace object: it owns the open project, the run state, the selection and view
// state, the pending CSV import, the settings and the shipped data, and it is the only way the views change
// any of it. Main thread only.
//
// Observation: every observed field has a NOTIFY signal "<field>Geaendert". Assigning a value equal to the
// stored one stores it and emits nothing; `anzeige`, `zwischen` and `csvTabelle` cannot be compared and emit
// on every assignment. The follow-on behaviour of `gewaehlteLadung`, `vergleichEinfach`, `einheit`,
// `farbmodus` and `zeitbudget` runs on every assignment, also of an unchanged value. Every change of an
// observed field also emits `abgeleitetGeaendert`, the NOTIFY signal of the derived figures, which are
// computed afresh on each read (Kennwerte.cpp).
//
// Core data stay core types inside. QML gets the scalar fields and a few derived figures as properties.
// Values QML cannot hold exactly never cross: `sichtbar` is "all" as the largest 64-bit integer in C++ but
// -1 in QML (a double would turn 2^63 − 1 into −2^63), and an absent optional index is -1, an absent id or
// text the empty string.
//
// Windows (file panels, the save question, the PDF export, quitting) are reached through `Oberflaeche`,
// which the shell sets; without one, panels count as cancelled.

#include "TovaroApp/Arbeitsstand/Blick.hpp"
#include "TovaroApp/Arbeitsstand/Einstellungen.hpp"
#include "TovaroApp/Arbeitsstand/Format.hpp"
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>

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

// The summary of the last finished run, or of a stored result (then without search figures). No equality:
// its field always notifies.
struct Anzeige {
    TovaroKern::Schranke schranke;
    std::vector<TovaroKern::Kennzahlen> kennzahlen; // per load of the stored result, in load order
    bool bewiesen = false;
    double fahrzeugkosten = 0;
    std::int64_t iterationen = 0; // 0 when rebuilt from a stored result
    double dauer = 0;             // seconds; 0 when rebuilt from a stored result
    bool abgebrochen = false;
};

// The heavy-vehicle fee of the stored plan against the naive plan.
struct LsvaVergleich {
    double gefunden = 0;      // francs, stored plan
    double einfach = 0;       // francs, naive plan on the first vehicle
    std::int64_t gespart = 0; // loads of the naive plan minus loads of the stored plan; may be negative
    bool operator==(const LsvaVergleich&) const = default;
};

class Arbeitsstand : public QObject {
    Q_OBJECT

    // --- observed fields for QML ---
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftGeaendert)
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
    Q_PROPERTY(double csvFaktor READ csvFaktor WRITE setzeCsvFaktor NOTIFY csvFaktorGeaendert)
    Q_PROPERTY(bool palettenBlattOffen READ palettenBlattOffen NOTIFY gezeigtePaletteGeaendert)
    Q_PROPERTY(bool testAktiv READ testAktiv CONSTANT)
    Q_PROPERTY(QString testVorfuehrung READ testVorfuehrung CONSTANT)

    // --- the project for QML: one map per type or vehicle with the field names as keys ---
    Q_PROPERTY(QVariantList typen READ typenFuerQml NOTIFY projektGeaendert)
    Q_PROPERTY(QVariantList fahrzeuge READ fahrzeugeFuerQml NOTIFY projektGeaendert)

    // --- derived figures for QML ---
    Q_PROPERTY(QString fenstertitel READ fenstertitel NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(qint64 stueckzahl READ stueckzahl NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(double gesamtgewicht READ gesamtgewicht NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(double gesamtvolumen READ gesamtvolumen NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(bool palettiertWird READ palettiertWird NOTIFY abgeleitetGeaendert)
    Q_PROPERTY(int ladungAnzahl READ ladungAnzahl NOTIFY abgeleitetGeaendert)
    // -1: no proposal.
    Q_PROPERTY(qint64 verschiebung READ verschiebungFuerQml NOTIFY abgeleitetGeaendert)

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
    void setzeProjekt(TovaroKern::Projekt projekt);
    const std::optional<Anzeige>& anzeige() const { return anzeige_; }
    void setzeAnzeige(std::optional<Anzeige> anzeige);
    const std::optional<TovaroKern::Zwischenstand>& zwischen() const { return zwischen_; }
    void setzeZwischen(std::optional<TovaroKern::Zwischenstand> zwischen);
    bool laeuft() const { return laeuft_; }
    void setzeLaeuft(bool laeuft);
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
    const std::optional<TovaroKern::CSVImport::Tabelle>& csvTabelle() const { return csvTabelle_; }
    void setzeCsvTabelle(std::optional<TovaroKern::CSVImport::Tabelle> tabelle);
    const TovaroKern::CSVImport::Zuordnung& csvZuordnung() const { return csvZuordnung_; }
    void setzeCsvZuordnung(TovaroKern::CSVImport::Zuordnung zuordnung);
    double csvFaktor() const { return csvFaktor_; }
    void setzeCsvFaktor(double faktor);

    // ---- edit operations (each through the edit entry; value edits drop an equal value) ----
    void typHinzufuegen(const TovaroKern::Pakettyp& typ);
    void typAendern(const TovaroKern::Pakettyp& typ);
    void typLoeschen(const TovaroKern::UUID& id);
    Q_INVOKABLE void fahrzeugHinzufuegen();
    void fahrzeugAendern(const TovaroKern::Fahrzeug& fahrzeug);
    void fahrzeugLoeschen(const TovaroKern::UUID& id);
    void regelnAendern(const TovaroKern::Regeln& regeln);
    Q_INVOKABLE void palettenStapelbarAendern(bool stapelbar);
    void paletteAendern(const TovaroKern::Palette& palette);
    void vorlageAnwenden(const TovaroKern::Fahrzeugvorlage& vorlage);
    // Bypasses the edit entry: the stored result, the summary and a running search stay.
    void lsvaAendern(const TovaroKern::LSVA& lsva);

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
    // Starts the what-is-missing analysis in the background.
    Q_INVOKABLE void wasFehltStarten();
    // Quitting: triggers the cancel tokens of the planning runs and of the what-is-missing analysis and waits
    // for their threads, so no worker outlives the workspace; their later reports are dropped. Called by the
    // destructor; the shell may call it earlier, when the application is about to quit.
    void beenden();

    // ---- documents (ArbeitsstandDokumente.cpp) ----
    void oeffnen(const QString& pfad);
    // Writes the document atomically; false (with the message) when it cannot be encoded or written.
    bool sichern(const QString& nach);
    Q_INVOKABLE void oeffnenDialog();
    Q_INVOKABLE bool sichernDialog(bool unter);
    // Asks whether unsaved changes are to be saved; true when the caller may replace the document or quit.
    Q_INVOKABLE bool fragenUndSichern();
    Q_INVOKABLE void beispielLaden();

    // ---- CSV import (ArbeitsstandCSV.cpp) ----
    Q_INVOKABLE void csvDialog();
    void csvLesen(const QString& pfad);
    Q_INVOKABLE void csvUebernehmen();

    // ---- demonstration (Vorfuehrung.cpp) ----
    // Runs the scripted demonstration of `szene` on the main thread and asks the window to quit at its end.
    // Its waits go through `uhr` (timers on the main thread when none is given).
    void vorfuehren(const QString& szene, std::shared_ptr<Vorfuehrungsuhr> uhr = {});

    // QML forms of the operations that take an id.
    Q_INVOKABLE void typLoeschen(const QString& id);
    Q_INVOKABLE void fahrzeugLoeschen(const QString& id);
    // Closes the CSV mapping sheet and drops the pending import; closes the packed-pallet sheet.
    Q_INVOKABLE void csvVerwerfen() { setzeCsvTabelle(std::nullopt); }
    Q_INVOKABLE void paletteSchliessen() { setzeGezeigtePalette(std::nullopt); }

    // ---- derived figures, computed on each read (Kennwerte.cpp) ----
    // The shown result: during a run the latest snapshot (else the stored result), else the naive plan when
    // the comparison is on and there is one, else the stored result. Null when there is none.
    const TovaroKern::Ergebnis* ergebnis() const;
    // The load at gewaehlteLadung of the shown result; null when the index is outside its loads or a
    // placement names a type outside `ladeTypen` (such a load cannot be read, so every figure treats it as
    // absent).
    const TovaroKern::Ladung* aktuelleLadung() const;
    const std::vector<TovaroKern::Pakettyp>& ladeTypen() const;
    bool palettiertWird() const;
    TovaroKern::Fahrzeug aktuellesFahrzeug() const;
    // Sums over the package list, a negative count counting as 0; they never overflow (the count saturates,
    // volumes are summed in 128 bits).
    std::int64_t stueckzahl() const;
    double gesamtgewicht() const;
    double gesamtvolumen() const; // m³
    TovaroKern::Schranke schranke() const;
    QString fenstertitel() const;
    std::optional<TovaroKern::Achslasten> aktuelleAchslasten() const;
    std::optional<std::int64_t> verschiebung() const;
    std::optional<LsvaVergleich> lsvaVergleich() const;
    std::vector<TovaroKern::Verstoss> verstoesse() const;
    std::set<std::int64_t> kistenMitVerstoss() const;
    int ladungAnzahl() const;

  signals:
    void projektGeaendert();
    void anzeigeGeaendert();
    void zwischenGeaendert();
    void laeuftGeaendert();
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
    // Any observed field changed, so any derived figure may read differently.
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
    void melde(Signal signal);
    // The pieces of a type list, a negative count counting as 0; saturates instead of overflowing.
    static std::int64_t stueckeIn(const std::vector<TovaroKern::Pakettyp>& typen);

    // The edit entry: ends a running search, applies the change, discards the stored result with its summary,
    // progress snapshot, naive plan and what-is-missing list, shows the first load and marks the document
    // changed. A change that would put more than Grenzen::maxStuecke pieces into the project is refused with
    // a message and changes nothing; returns whether the change was applied.
    bool geaendert(const Aenderung& aenderung);
    // Ends a going run: triggers its token, moves the run counter on and clears `laeuft`.
    void laufBeenden();
    // Drops what belongs to the stored result besides the result itself: the summary, the progress snapshot,
    // the naive plan and the what-is-missing list.
    void ergebnisBeilagenVerwerfen();

    // ---- run control (ArbeitsstandLauf.cpp) ----
    // The request of a run or of the what-is-missing analysis, with the given time budget.
    TovaroKern::Planungsauftrag auftrag(double zeitbudget) const;
    void zwischenstand(const TovaroKern::Zwischenstand& stand, std::int64_t n);
    void fertig(TovaroKern::Planungsbericht bericht, std::int64_t n);
    void einfachRechnen();
    void anzeigeAusErgebnis();
    void ladungErsetzen(const TovaroKern::Ladung& ladung);
    // Runs `arbeit` on a thread of its own, kept so that quitting can wait for it.
    void imHintergrund(std::function<void()> arbeit);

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
    bool csvOffen() const { return csvTabelle_.has_value(); }
    bool palettenBlattOffen() const { return gezeigtePalette_.has_value(); }
    bool testAktiv() const { return test_.aktiv; }
    QString testVorfuehrung() const { return test_.vorfuehrung.value_or(QString()); }
    QVariantList typenFuerQml() const;
    QVariantList fahrzeugeFuerQml() const;
    qint64 verschiebungFuerQml() const { return verschiebung().value_or(-1); }

    Oberflaeche* oberflaeche_ = nullptr;

    // In declaration order of the workspace's fields.
    TovaroKern::Projekt projekt_;
    std::optional<Anzeige> anzeige_;
    std::optional<TovaroKern::Zwischenstand> zwischen_;
    bool laeuft_ = false;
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
    std::int64_t lauf_ = 0;
    bool vergleichEinfach_ = false;
    std::optional<TovaroKern::Ergebnis> einfachErgebnis_;
    std::optional<std::vector<TovaroKern::Lockerung>> lockerungen_;
    bool lockerungLaeuft_ = false;
    std::optional<TovaroKern::GepacktePalette> gezeigtePalette_;
    std::optional<TovaroKern::CSVImport::Tabelle> csvTabelle_;
    TovaroKern::CSVImport::Zuordnung csvZuordnung_;
    double csvFaktor_ = 10;

    // Threads of the planning runs and the what-is-missing analysis; joined at quit.
    std::vector<Faden> faeden_;
    // Cancel token of the what-is-missing analysis: only quitting triggers it.
    std::shared_ptr<TovaroKern::Abbruch> lockerungAbbruch_;
    // Moves on whenever the project or its stored result is replaced, so a late what-is-missing result of
    // another document is dropped.
    std::uint64_t dokument_ = 0;
};

} // namespace TovaroApp

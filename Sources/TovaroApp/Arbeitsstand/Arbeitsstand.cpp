/*
 * Sets up the workspace and holds its setters, nearly all of which go through `setze`: an equal
 * value is dropped, a new one is stored and announced by `melde`. The constructor,
 * setzeGewaehlteLadung and setzeVergleichEinfach touch several fields and open a `Buendel`, so
 * that figures and lists are brought up to date once, when the outermost one ends. The forms for
 * QML translate negative numbers and texts into the core's values and then call the C++ setter, so
 * both ways have the same effects.
 */
#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace TovaroApp {

namespace {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> lies(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return datei.readAll().toStdString();
}

// A shipped data file decoded by `lesen`; any failure gives nothing, without a message.
template <class T, class F> std::optional<T> datendatei(const QString& ordner, const char* name, F lesen) {
    const auto daten = lies(QDir(ordner).filePath(QString::fromLatin1(name)));
    if (!daten)
        return std::nullopt;
    try {
        return lesen(*daten);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<TovaroKern::UUID> uuidAusText(const QString& text) {
    return TovaroKern::UUID::aus(text.toStdString());
}

QString uuidText(const std::optional<TovaroKern::UUID>& id) {
    return id ? QString::fromStdString(id->text()) : QString();
}

} // namespace

Arbeitsstand::Arbeitsstand(Testumgebung test, QObject* eltern)
    : Arbeitsstand(std::move(test), Quellen{}, eltern) {}

// The models are children of this object, which deletes them with itself. `test` is moved from in
// the initializer list, so the body must read `test_`.
Arbeitsstand::Arbeitsstand(Testumgebung test, const Quellen& quellen, QObject* eltern)
    : QObject(eltern), test_(std::move(test)), typenModell_(new TypenModell(this)),
      fahrzeugeModell_(new FahrzeugeModell(this)), ladungenModell_(new LadungenModell(this)),
      platzierungenModell_(new PlatzierungenModell(this)), verstoesseModell_(new VerstoesseModell(this)),
      nichtLadbarModell_(new NichtLadbarModell(this)), achslastenModell_(new AchslastenModell(this)),
      palettenModell_(new PalettenModell(this)), lockerungenModell_(new LockerungenModell(this)),
      csvZeilenModell_(new CsvZeilenModell(this)), csvSpaltenModell_(new CsvSpaltenModell(this)),
      rechtsprofilModell_(new RechtsprofilModell(this)), vorlagenModell_(new VorlagenModell(this)) {
    // Lives until the end of the body, so the closing update sees the settings, the project and
    // the chosen vehicle together rather than a half-built workspace.
    Buendel buendel(*this);
    // Either data file may fail to load: the profile then stays absent or the template list empty,
    // and construction goes on.
    rechtsprofil_ = datendatei<TovaroKern::Rechtsprofil>(quellen.daten, "Rechtsprofil-CH.json",
                                                         &TovaroKern::Rechtsprofil::lesen);
    if (auto vorlagen = datendatei<TovaroKern::Fahrzeugvorlagen>(quellen.daten, "Fahrzeugvorlagen.json",
                                                                 &TovaroKern::Fahrzeugvorlagen::lesen))
        fahrzeugvorlagen_ = std::move(vorlagen->vorlagen);
    if (rechtsprofil_)
        rechtsprofilModell_->setzen(rechtsprofil_->werte);
    vorlagenModell_->setzen(fahrzeugvorlagen_);
    einstellungen_ = quellen.einstellungsdatei
                         ? std::make_unique<Einstellungen>(test_.aktiv, *quellen.einstellungsdatei)
                         : std::make_unique<Einstellungen>(test_.aktiv);
    // Read without writing back: an unknown stored text stays until the field is next assigned.
    einheit_ = einstellungen_->einheit();
    farbmodus_ = einstellungen_->farbmodus();
    zeitbudget_ = einstellungen_->zeitbudget(test_.zeitbudget);
    // Assigned directly and not through setzeProjekt, so the first project does not count as a
    // change of document.
    projekt_ = standardProjekt();
    // `front()` needs at least one vehicle; standardProjekt puts exactly one in.
    gewaehltesFahrzeug_ = projekt_.fahrzeuge.front().id;
    if (test_.beispiel)
        beispielLaden();
}

TovaroKern::Fahrzeug Arbeitsstand::standardFahrzeug() {
    TovaroKern::Fahrzeug f;
    // Each call draws a new id, so the default vehicles of two documents are never equal records.
    f.id = TovaroKern::UUID::zufaellig();
    f.name = tr("Laderaum (Beispielmasse)").toStdString();
    f.laenge = 7200;
    f.breite = 2450;
    f.hoehe = 2500;
    f.nutzlast = 9000;
    f.zugang = TovaroKern::Zugang::hinten;
    return f;
}

TovaroKern::Projekt Arbeitsstand::standardProjekt() {
    TovaroKern::Projekt p;
    p.version = TovaroKern::Projekt::aktuelleVersion;
    p.fahrzeuge = {standardFahrzeug()};
    // Designated initializers must follow the order in which Regeln declares its members.
    p.regeln = TovaroKern::Regeln{.mindestAuflage = 0.8,
                                  .abladestellenBeachten = false,
                                  .ladbareReihenfolge = true,
                                  .zugabe = 0,
                                  .verteilung = TovaroKern::Verteilung::ersteVoll};
    return p;
}

// ---- setters ----

void Arbeitsstand::setzeProjekt(TovaroKern::Projekt projekt) {
    ++dokumentWechsel_; // a take-over going no longer belongs to the open document
    // An equal project emits nothing here, yet the counter above has already moved on, so a
    // take-over still going loses its document either way.
    setze(projekt_, std::move(projekt), &Arbeitsstand::projektGeaendert);
}
// Without a surrounding `Buendel` this can be two changes, one for the summary and one for the
// cleared flag.
void Arbeitsstand::setzeAnzeige(std::optional<Anzeige> anzeige) {
    anzeige_ = std::move(anzeige);
    melde(&Arbeitsstand::anzeigeGeaendert);
    // A new summary speaks for itself; a run stopped without a plan no longer is the last word.
    setzeGestopptOhnePlan(false);
}
void Arbeitsstand::setzeZwischen(std::optional<TovaroKern::Zwischenstand> zwischen) {
    zwischen_ = std::move(zwischen);
    melde(&Arbeitsstand::zwischenGeaendert);
}
void Arbeitsstand::setzeLaeuft(bool laeuft) {
    setze(laeuft_, laeuft, &Arbeitsstand::laeuftGeaendert);
}
void Arbeitsstand::setzeGestopptOhnePlan(bool ja) {
    setze(gestopptOhnePlan_, ja, &Arbeitsstand::gestopptOhnePlanGeaendert);
}
void Arbeitsstand::setzeFortschritt(double fortschritt) {
    setze(fortschritt_, fortschritt, &Arbeitsstand::fortschrittGeaendert);
}

// Choosing a load, even the shown one again, shows all its steps and clears the piece selection.
void Arbeitsstand::setzeGewaehlteLadung(std::int64_t ladung) {
    // Choosing load 2 again while it shows 5 steps with piece 3 selected gives all steps and no
    // selection, but no gewaehlteLadungGeaendert.
    Buendel buendel(*this);
    const bool anders = gewaehlteLadung_ != ladung;
    // Assigned by hand because `setze` would return early for an equal value, and the signal is to
    // go out last, when steps and selection are already reset.
    gewaehlteLadung_ = ladung;
    setzeSichtbar(alle);
    setzeGewaehlteKiste(std::nullopt);
    if (anders)
        melde(&Arbeitsstand::gewaehlteLadungGeaendert);
}
// Takes the count as given; it is narrowed only where QML reads it, in sichtbarFuerQml.
void Arbeitsstand::setzeSichtbar(std::int64_t anzahl) {
    setze(sichtbar_, anzahl, &Arbeitsstand::sichtbarGeaendert);
}
void Arbeitsstand::setzeGewaehlteKiste(std::optional<std::int64_t> kiste) {
    setze(gewaehlteKiste_, kiste, &Arbeitsstand::gewaehlteKisteGeaendert);
}
void Arbeitsstand::setzeBlick(Blick blick) {
    setze(blick_, blick, &Arbeitsstand::blickGeaendert);
}
void Arbeitsstand::setzeBlickZaehler(std::int64_t zaehler) {
    setze(blickZaehler_, zaehler, &Arbeitsstand::blickZaehlerGeaendert);
}
// Stores the id without looking it up in the project, as the vehicle's setter below does too.
void Arbeitsstand::setzeGewaehlterTyp(std::optional<TovaroKern::UUID> id) {
    setze(gewaehlterTyp_, id, &Arbeitsstand::gewaehlterTypGeaendert);
}
void Arbeitsstand::setzeGewaehltesFahrzeug(std::optional<TovaroKern::UUID> id) {
    setze(gewaehltesFahrzeug_, id, &Arbeitsstand::gewaehltesFahrzeugGeaendert);
}
void Arbeitsstand::setzeDatei(std::optional<QString> datei) {
    setze(datei_, std::move(datei), &Arbeitsstand::dateiGeaendert);
}
void Arbeitsstand::setzeGeaendert(bool geaendert) {
    setze(geaendert_, geaendert, &Arbeitsstand::geaendertGeaendert);
}
void Arbeitsstand::setzeMeldung(std::optional<QString> meldung) {
    setze(meldung_, std::move(meldung), &Arbeitsstand::meldungGeaendert);
}

// The three settings are written to the store on every assignment, also of an unchanged value.
void Arbeitsstand::setzeEinheit(Masseinheit einheit) {
    // The write stands outside `setze`, which would skip it for an equal value. That way an
    // unknown stored text is replaced even when the unit already shown is chosen.
    einstellungen_->setzeEinheit(einheit);
    setze(einheit_, einheit, &Arbeitsstand::einheitGeaendert);
}
void Arbeitsstand::setzeFarbmodus(Farbmodus modus) {
    einstellungen_->setzeFarbmodus(modus);
    setze(farbmodus_, modus, &Arbeitsstand::farbmodusGeaendert);
}
void Arbeitsstand::setzeZeitbudget(double sekunden) {
    einstellungen_->setzeZeitbudget(sekunden);
    setze(zeitbudget_, sekunden, &Arbeitsstand::zeitbudgetGeaendert);
}

void Arbeitsstand::setzeRechtsprofilZeigen(bool zeigen) {
    setze(rechtsprofilZeigen_, zeigen, &Arbeitsstand::rechtsprofilZeigenGeaendert);
}
void Arbeitsstand::setzeSchwenken(bool an) {
    setze(schwenken_, an, &Arbeitsstand::schwenkenGeaendert);
}
void Arbeitsstand::setzeScrollZiel(std::optional<QString> ziel) {
    setze(scrollZiel_, std::move(ziel), &Arbeitsstand::scrollZielGeaendert);
}
void Arbeitsstand::setzeAchsenOffen(bool offen) {
    setze(achsenOffen_, offen, &Arbeitsstand::achsenOffenGeaendert);
}

// Switching the comparison, even to its current state, shows the first load.
void Arbeitsstand::setzeVergleichEinfach(bool an) {
    // setzeGewaehlteLadung opens a second `Buendel` inside this one: the depth goes 1, 2, 1, and
    // only the return to 0 here closes the change.
    Buendel buendel(*this);
    const bool anders = vergleichEinfach_ != an;
    vergleichEinfach_ = an;
    // The index counts within one plan's loads, and the other plan may have fewer, so it goes back
    // to the first.
    setzeGewaehlteLadung(0);
    if (anders)
        melde(&Arbeitsstand::vergleichEinfachGeaendert);
}
void Arbeitsstand::setzeEinfachErgebnis(std::optional<TovaroKern::Ergebnis> ergebnis) {
    setze(einfachErgebnis_, std::move(ergebnis), &Arbeitsstand::einfachErgebnisGeaendert);
}
void Arbeitsstand::setzeLockerungLaeuft(bool laeuft) {
    setze(lockerungLaeuft_, laeuft, &Arbeitsstand::lockerungLaeuftGeaendert);
}
void Arbeitsstand::setzeGezeigtePalette(std::optional<TovaroKern::GepacktePalette> palette) {
    setze(gezeigtePalette_, std::move(palette), &Arbeitsstand::gezeigtePaletteGeaendert);
}
void Arbeitsstand::setzeCsvTabelle(std::shared_ptr<const TovaroKern::CSVImport::Tabelle> tabelle) {
    csvTabelle_ = std::move(tabelle);
    melde(&Arbeitsstand::csvTabelleGeaendert);
}
void Arbeitsstand::setzeCsvZuordnung(TovaroKern::CSVImport::Zuordnung zuordnung) {
    // The assignment is dropped without signal or message, as is that of the factor below.
    if (csvUebernahmeLaeuft())
        return;
    setze(csvZuordnung_, std::move(zuordnung), &Arbeitsstand::csvZuordnungGeaendert);
}
void Arbeitsstand::setzeCsvFaktor(double faktor) {
    if (csvUebernahmeLaeuft())
        return;
    setze(csvFaktor_, faktor, &Arbeitsstand::csvFaktorGeaendert);
}

// ---- QML forms ----

int Arbeitsstand::sichtbarFuerQml() const {
    // Tested before clamping, which would turn `alle` into 2147483647 instead of -1. Otherwise 12
    // stays 12, a negative count gives 0 and 3000000000 gives 2147483647.
    if (sichtbar_ == alle)
        return -1;
    return static_cast<int>(std::clamp<std::int64_t>(sichtbar_, 0, std::numeric_limits<int>::max()));
}
void Arbeitsstand::setzeSichtbarAusQml(int anzahl) {
    // 0 is a count of its own and hides every placement; only negative numbers mean all.
    setzeSichtbar(anzahl < 0 ? alle : anzahl);
}
int Arbeitsstand::gewaehlteKisteFuerQml() const {
    // An index too large for int becomes -1 and is not clamped as a count is, since a clamped
    // index would name a different placement.
    if (!gewaehlteKiste_ || *gewaehlteKiste_ < 0 || *gewaehlteKiste_ > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(*gewaehlteKiste_);
}
void Arbeitsstand::setzeGewaehlteKisteAusQml(int kiste) {
    setzeGewaehlteKiste(kiste < 0 ? std::nullopt : std::optional<std::int64_t>(kiste));
}
void Arbeitsstand::setzeBlickText(const QString& text) {
    // Unknown text leaves the view as it is and emits nothing; unit and colour mode below behave
    // alike.
    if (const auto b = blickAusText(text))
        setzeBlick(*b);
}
QString Arbeitsstand::gewaehlterTypText() const {
    return uuidText(gewaehlterTyp_);
}
void Arbeitsstand::setzeGewaehlterTypText(const QString& id) {
    // Text that gives no id clears the selection, unlike the enum texts, where unknown text
    // changes nothing.
    setzeGewaehlterTyp(uuidAusText(id));
}
QString Arbeitsstand::gewaehltesFahrzeugText() const {
    return uuidText(gewaehltesFahrzeug_);
}
void Arbeitsstand::setzeGewaehltesFahrzeugText(const QString& id) {
    setzeGewaehltesFahrzeug(uuidAusText(id));
}
void Arbeitsstand::setzeMeldungText(const QString& text) {
    // Stored as absent, because a present but empty message would still count as one for C++ code
    // that tests meldung().
    setzeMeldung(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}
void Arbeitsstand::setzeEinheitText(const QString& text) {
    if (const auto e = einheitAusText(text))
        setzeEinheit(*e);
}
void Arbeitsstand::setzeFarbmodusText(const QString& text) {
    if (const auto m = farbmodusAusText(text))
        setzeFarbmodus(*m);
}
void Arbeitsstand::setzeScrollZielText(const QString& text) {
    setzeScrollZiel(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void Arbeitsstand::typLoeschen(const QString& id) {
    // `*u` is a UUID, so this picks the C++ overload and does not call itself. Text that gives no
    // id deletes nothing.
    if (const auto u = uuidAusText(id))
        typLoeschen(*u);
}
void Arbeitsstand::fahrzeugLoeschen(const QString& id) {
    if (const auto u = uuidAusText(id))
        fahrzeugLoeschen(*u);
}

} // namespace TovaroApp

// The workspace's QML forms: records as QML value types in both directions. A record from QML is read back
// field by field and taken only when every field reads and a document holding it could be saved; otherwise
// the operation answers false and changes nothing.

#include "TovaroApp/Arbeitsstand/Arbeitsstand.hpp"
#include "TovaroApp/Arbeitsstand/Zeilentext.hpp"

#include <QPointF>

#include <algorithm>
#include <optional>
#include <vector>

namespace TovaroApp {

namespace {

// Whether a project holding only what `setze` puts into it could be saved (see Werte::speicherbar).
template <class F> bool speicherbarMit(F setze) {
    TovaroKern::Projekt probe;
    setze(probe);
    return Werte::speicherbar(probe);
}

// The first record of `liste` with `id`; null for none.
template <class T> const T* mitId(const std::vector<T>& liste, const TovaroKern::UUID& id) {
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const T& t) { return t.id == id; });
    return it == liste.end() ? nullptr : &*it;
}

// A record comes back from QML with its names and sources as the views showed them, a line each; a text that
// was not assigned stands for the stored one (Nutzertext.hpp), which is put back after the record is checked,
// so the check never writes out megabytes of a name the project already holds. Here for a type: what `wert`
// reads as, with the name of the stored type of its id where it stands for that one's (so a copy of a stored
// type added as a new one keeps the whole name too); none when it does not read or could not be saved.
std::optional<TovaroKern::Pakettyp> typAusQml(const PakettypWert& wert,
                                              const std::vector<TovaroKern::Pakettyp>& typen) {
    auto t = wert.kern();
    if (!t || !speicherbarMit([&](TovaroKern::Projekt& p) { p.typen = {*t}; }))
        return std::nullopt;
    if (const auto* alt = mitId(typen, t->id))
        wert.texteEinsetzen(*t, *alt);
    return t;
}

} // namespace

bool Arbeitsstand::typHinzufuegen(const PakettypWert& wert) {
    const auto t = typAusQml(wert, projekt_.typen);
    if (!t)
        return false;
    typHinzufuegen(*t);
    return true;
}

bool Arbeitsstand::typAendern(const PakettypWert& wert) {
    const auto t = typAusQml(wert, projekt_.typen);
    if (!t)
        return false;
    typAendern(*t);
    return true;
}

bool Arbeitsstand::fahrzeugAendern(const FahrzeugWert& wert) {
    auto f = wert.kern();
    if (!f || !speicherbarMit([&](TovaroKern::Projekt& p) { p.fahrzeuge = {*f}; }))
        return false;
    if (const auto* alt = mitId(projekt_.fahrzeuge, f->id))
        wert.texteEinsetzen(*f, *alt);
    fahrzeugAendern(*f);
    return true;
}

bool Arbeitsstand::regelnAendern(const RegelnWert& wert) {
    const auto r = wert.kern();
    if (!r || !speicherbarMit([&](TovaroKern::Projekt& p) { p.regeln = *r; }))
        return false;
    regelnAendern(*r);
    return true;
}

bool Arbeitsstand::paletteAendern(const PaletteWert& wert) {
    auto palette = wert.kern();
    if (!palette || !speicherbarMit([&](TovaroKern::Projekt& p) { p.palette = *palette; }))
        return false;
    if (projekt_.palette)
        wert.texteEinsetzen(*palette, *projekt_.palette);
    paletteAendern(*palette);
    return true;
}

bool Arbeitsstand::lsvaAendern(const LsvaWert& wert) {
    const auto l = wert.kern();
    if (!l || !speicherbarMit([&](TovaroKern::Projekt& p) { p.lsva = *l; }))
        return false;
    lsvaAendern(*l);
    return true;
}

void Arbeitsstand::vorlageAnwenden(const FahrzeugvorlageWert& vorlage) {
    vorlageAnwenden(vorlage.wert);
}

bool Arbeitsstand::ladungErsetzen(const LadungWert& ladung) {
    return ladungErsetzen(ladung.wert);
}

AchsenWert Arbeitsstand::rechtsprofilUebernehmen(const AchsenWert& achsen, bool kombinierterVerkehr) const {
    const auto a = achsen.kern();
    if (!rechtsprofil_ || !a)
        return achsen;
    return AchsenWert::aus(rechtsprofil_->uebernehmen(*a, kombinierterVerkehr));
}

QVariant Arbeitsstand::paletteFuer(qint64 typ, qint64 nr) const {
    const auto* e = ergebnis();
    const auto* g = e ? e->palette(TovaroKern::Stueck{typ, nr}) : nullptr;
    return g ? QVariant::fromValue(GepacktePaletteWert{*g}) : QVariant();
}

void Arbeitsstand::csvSpalteSetzen(const QString& feld, int spalte) {
    const auto f = TovaroKern::ausName<TovaroKern::CSVImport::Feld>(feld.toStdString());
    if (!f)
        return;
    auto zuordnung = csvZuordnung_;
    if (spalte < 0)
        zuordnung.erase(*f);
    else
        zuordnung[*f] = spalte;
    setzeCsvZuordnung(std::move(zuordnung));
}

PaletteWert Arbeitsstand::paletteKopie() const {
    return PaletteWert::aus(projekt_.palette.value_or(TovaroKern::Palettenvorlagen::alle().front()));
}

LsvaWert Arbeitsstand::lsvaKopie() const {
    return LsvaWert::aus(projekt_.lsva.value_or(TovaroKern::LSVA{}));
}

QVariant Arbeitsstand::anzeigeFuerQml() const {
    if (!anzeige_)
        return {};
    return QVariant::fromValue(AnzeigeWert{anzeige_->schranke, anzeige_->kennzahlen, anzeige_->bewiesen,
                                           anzeige_->fahrzeugkosten, anzeige_->iterationen, anzeige_->dauer,
                                           anzeige_->abgebrochen});
}

int Arbeitsstand::einfachLadungAnzahl() const {
    return einfachErgebnis_ ? static_cast<int>(einfachErgebnis_->ladungen.size()) : 0;
}

QVariant Arbeitsstand::gezeigtePaletteFuerQml() const {
    return gezeigtePalette_ ? QVariant::fromValue(GepacktePaletteWert{*gezeigtePalette_}) : QVariant();
}

void Arbeitsstand::setzeGezeigtePaletteAusQml(const QVariant& palette) {
    if (palette.metaType() == QMetaType::fromType<GepacktePaletteWert>())
        setzeGezeigtePalette(palette.value<GepacktePaletteWert>().wert);
    else if (Werte::abwesend(palette))
        setzeGezeigtePalette(std::nullopt);
}

QString Arbeitsstand::rechtsprofilHinweis() const {
    return rechtsprofil_ ? QString::fromStdString(rechtsprofil_->hinweis) : QString();
}

QString Arbeitsstand::csvTrenner() const {
    return csvTabelle_ ? QString(QLatin1Char(csvTabelle_->trenner)) : QString();
}

QVariantMap Arbeitsstand::csvZuordnungFuerQml() const {
    QVariantMap m;
    for (const auto& [feld, spalte] : csvZuordnung_)
        m.insert(QString::fromLatin1(TovaroKern::name(feld)), qint64(spalte));
    return m;
}

QStringList Arbeitsstand::csvFelder() {
    QStringList felder;
    for (const auto f : TovaroKern::alleFaelle<TovaroKern::CSVImport::Feld>())
        felder.append(QString::fromLatin1(TovaroKern::name(f)));
    return felder;
}

QVariantList Arbeitsstand::ladeTypenFuerQml() const {
    QVariantList liste;
    for (const auto& t : kennwerte().ladeTypen)
        liste.append(QVariant::fromValue(PakettypWert::aus(t)));
    return liste;
}

QVariant Arbeitsstand::aktuelleLadungFuerQml() const {
    const auto& l = kennwerte().ladung;
    return l ? QVariant::fromValue(LadungWert{*l}) : QVariant();
}

QVariant Arbeitsstand::aktuelleKennzahlenFuerQml() const {
    const auto& k = kennwerte().kennzahlen;
    return k ? QVariant::fromValue(KennzahlenWert{*k}) : QVariant();
}

bool Arbeitsstand::achslastenInOrdnung() const {
    const auto& a = aktuelleAchslasten();
    return a && a->inOrdnung();
}

QVariantList Arbeitsstand::kurveFuerQml() const {
    QVariantList punkte;
    for (const auto& p : kurve())
        punkte.append(QPointF(p.x, p.gmax));
    return punkte;
}

QVariantList Arbeitsstand::kistenMitVerstossFuerQml() const {
    QVariantList kisten;
    for (const auto i : kistenMitVerstoss())
        kisten.append(qint64(i));
    return kisten;
}

QVariant Arbeitsstand::lsvaVergleichFuerQml() const {
    const auto& v = lsvaVergleich();
    return v ? QVariant::fromValue(LsvaVergleichWert{v->gefunden, v->einfach, v->gespart}) : QVariant();
}

} // namespace TovaroApp

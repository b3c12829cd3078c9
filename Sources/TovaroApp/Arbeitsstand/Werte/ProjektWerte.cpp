/*
 * Carries the project's records from the core into QML values and back. Each `aus` copies a core
 * record field by field, while each `kern` passes the fields that can hold something unusable
 * through an `Umwandlung`, whose failure flag stays set once raised and is read at the end, so a
 * partly read record is never returned. Names and sources come out of `kern` as the value shows
 * them, perhaps cut; `texteEinsetzen` has to follow with the stored record to bring the whole text
 * back.
 */
#include "TovaroApp/Arbeitsstand/Werte/ProjektWerte.hpp"

#include <QVariantMap>

namespace TovaroApp {

using Werte::Nutzertext;
using Werte::optional;
using Werte::Umwandlung;

namespace {

// The name is decoded byte by byte as Latin-1, but `Umwandlung::fall` sends it back as UTF-8, so
// only ASCII case names survive the round trip.
template <class E> QString fallText(E e) {
    return QString::fromLatin1(TovaroKern::name(e));
}

// A missing key counts as a failure, not as 0. A key that is there but holds undefined or a text
// fails too, inside `ganzzahl`.
std::optional<std::int64_t> mapGanzzahl(const QVariantMap& m, const char* schluessel, Umwandlung& u) {
    const auto it = m.find(QString::fromLatin1(schluessel));
    if (it == m.end()) {
        u.fehler();
        return std::nullopt;
    }
    return u.ganzzahl(*it);
}

} // namespace

QuaderWert QuaderWert::aus(const TovaroKern::Quader& q) {
    return {q.x, q.y, q.z, q.dx, q.dy, q.dz};
}

// Zero or negative sizes pass here, since only the type and wholeness of the numbers are checked.
std::optional<TovaroKern::Quader> QuaderWert::lies(const QVariant& wert) {
    if (wert.metaType() == QMetaType::fromType<QuaderWert>())
        return wert.value<QuaderWert>().kern();
    if (wert.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap m = wert.toMap();
    Umwandlung u;
    TovaroKern::Quader q;
    // The 0 is just a filler: when a key is missing the flag is already set, and the box is
    // dropped after the last field.
    q.x = mapGanzzahl(m, "x", u).value_or(0);
    q.y = mapGanzzahl(m, "y", u).value_or(0);
    q.z = mapGanzzahl(m, "z", u).value_or(0);
    q.dx = mapGanzzahl(m, "dx", u).value_or(0);
    q.dy = mapGanzzahl(m, "dy", u).value_or(0);
    q.dz = mapGanzzahl(m, "dz", u).value_or(0);
    // An object with x, y, z, dx and dy but no dz ends here, and so does one with dx 12.5; dx
    // 1200.0 reads as 1200.
    if (!u.gelungen())
        return std::nullopt;
    return q;
}

PakettypWert PakettypWert::aus(const TovaroKern::Pakettyp& t) {
    PakettypWert w;
    w.id = QString::fromStdString(t.id.text());
    w.name_ = Nutzertext::aus(t.name);
    w.laenge = t.laenge;
    w.breite = t.breite;
    w.hoehe = t.hoehe;
    w.gewicht = t.gewicht;
    w.anzahl = t.anzahl;
    w.drehung = fallText(t.drehung);
    w.stapelbar = t.stapelbar;
    w.maxAuflast = optional(t.maxAuflast);
    w.nurBoden = t.nurBoden;
    w.abladestelle = t.abladestelle;
    w.palettieren = t.palettieren;
    w.farbe = optional(t.farbe);
    return w;
}

// Whole numbers and truth values are typed members, so they are copied without a check: a length
// of -5 passes here. Bounds are a matter for `speicherbar`.
std::optional<TovaroKern::Pakettyp> PakettypWert::kern() const {
    Umwandlung u;
    TovaroKern::Pakettyp t;
    t.id = u.id(id);
    // This is the shown line, which may be shorter than the stored name. Storing `t` without
    // `texteEinsetzen` would lose the rest.
    t.name = name().toStdString();
    t.laenge = laenge;
    t.breite = breite;
    t.hoehe = hoehe;
    // A double member can still hold NaN or infinity, hence the check on a field that is already a
    // number.
    t.gewicht = u.zahl(gewicht);
    t.anzahl = anzahl;
    t.drehung = u.fall<TovaroKern::Drehung>(drehung);
    t.stapelbar = stapelbar;
    t.maxAuflast = u.zahlOptional(maxAuflast);
    t.nurBoden = nurBoden;
    t.abladestelle = abladestelle;
    t.palettieren = palettieren;
    t.farbe = u.textOptional(farbe);
    if (!u.gelungen())
        return std::nullopt;
    return t;
}

// Call it on the result of `kern`, with the record stored under the same id. An assigned name
// stays as it is in `t`.
void PakettypWert::texteEinsetzen(TovaroKern::Pakettyp& t, const TovaroKern::Pakettyp& gespeichert) const {
    name_.einsetzen(t.name, gespeichert.name);
}

AchsgrenzeWert AchsgrenzeWert::aus(const TovaroKern::Achsen::Grenze& g) {
    return {optional(g.technisch), optional(g.gesetzlich)};
}

// Failures go into the caller's `u`, so one bad limit makes the whole axle record fail.
TovaroKern::Achsen::Grenze AchsgrenzeWert::kern(Umwandlung& u) const {
    return {u.zahlOptional(technisch), u.zahlOptional(gesetzlich)};
}

// Uses an `Umwandlung` of its own, because a property read has no record to fail. If either part
// is invalid the result is undefined, even when the other part is a good number: 11500 with the
// text "abc" gives undefined, not 11500.
QVariant AchsgrenzeWert::wirksam() const {
    Umwandlung u;
    const auto g = kern(u);
    return u.gelungen() ? optional(g.wirksam()) : QVariant();
}

AchsenWert AchsenWert::aus(const TovaroKern::Achsen& a) {
    AchsenWert w;
    w.art = fallText(a.art);
    w.vorderachse = a.vorderachse;
    w.hinterachse = a.hinterachse;
    w.koenigszapfen = a.koenigszapfen;
    w.aggregat = a.aggregat;
    w.radstand = a.radstand;
    w.sattelvormass = a.sattelvormass;
    w.leerVorne = a.leerVorne;
    w.leerHinten = a.leerHinten;
    w.leerZapfen = a.leerZapfen;
    w.leerAggregat = a.leerAggregat;
    w.achsenHinten = a.achsenHinten;
    w.achsenAggregat = a.achsenAggregat;
    w.grenzeVorne = AchsgrenzeWert::aus(a.grenzeVorne);
    w.grenzeHinten = AchsgrenzeWert::aus(a.grenzeHinten);
    w.grenzeAggregat = AchsgrenzeWert::aus(a.grenzeAggregat);
    w.grenzeSattellast = AchsgrenzeWert::aus(a.grenzeSattellast);
    w.grenzeGesamt = AchsgrenzeWert::aus(a.grenzeGesamt);
    w.mindestAnteilAntrieb = optional(a.mindestAnteilAntrieb);
    w.mindestAnteilLenkachse = optional(a.mindestAnteilLenkachse);
    w.kombinierterVerkehr = optional(a.kombinierterVerkehr);
    w.luftfederung = optional(a.luftfederung);
    w.achsabstand = optional(a.achsabstand);
    w.toleranzAchslast = optional(a.toleranzAchslast);
    return w;
}

std::optional<TovaroKern::Achsen> AchsenWert::kern() const {
    Umwandlung u;
    // The kind is needed to construct the core record, so it is read first. An unknown name builds
    // one with a default kind, which is discarded at the end.
    TovaroKern::Achsen a(u.fall<TovaroKern::Achsen::Art>(art));
    a.vorderachse = vorderachse;
    a.hinterachse = hinterachse;
    a.koenigszapfen = koenigszapfen;
    a.aggregat = aggregat;
    a.radstand = radstand;
    a.sattelvormass = sattelvormass;
    a.leerVorne = u.zahl(leerVorne);
    a.leerHinten = u.zahl(leerHinten);
    a.leerZapfen = u.zahl(leerZapfen);
    a.leerAggregat = u.zahl(leerAggregat);
    a.achsenHinten = achsenHinten;
    a.achsenAggregat = achsenAggregat;
    a.grenzeVorne = grenzeVorne.kern(u);
    a.grenzeHinten = grenzeHinten.kern(u);
    a.grenzeAggregat = grenzeAggregat.kern(u);
    a.grenzeSattellast = grenzeSattellast.kern(u);
    a.grenzeGesamt = grenzeGesamt.kern(u);
    a.mindestAnteilAntrieb = u.zahlOptional(mindestAnteilAntrieb);
    a.mindestAnteilLenkachse = u.zahlOptional(mindestAnteilLenkachse);
    a.kombinierterVerkehr = u.wahrheitOptional(kombinierterVerkehr);
    a.luftfederung = u.wahrheitOptional(luftfederung);
    a.achsabstand = u.ganzzahlOptional(achsabstand);
    a.toleranzAchslast = u.zahlOptional(toleranzAchslast);
    if (!u.gelungen())
        return std::nullopt;
    return a;
}

FahrzeugWert FahrzeugWert::aus(const TovaroKern::Fahrzeug& f) {
    FahrzeugWert w;
    w.id = QString::fromStdString(f.id.text());
    w.texte_ = Werte::NameUndQuelle::aus(f);
    w.laenge = f.laenge;
    w.breite = f.breite;
    w.hoehe = f.hoehe;
    w.nutzlast = f.nutzlast;
    w.tuerBreite = optional(f.tuerBreite);
    w.tuerHoehe = optional(f.tuerHoehe);
    w.zugang = fallText(f.zugang);
    // Wrapped as `QuaderWert`, so that an untouched obstacle takes the direct path in `lies`.
    for (const auto& q : f.hindernisse)
        w.hindernisse.append(QVariant::fromValue(QuaderWert::aus(q)));
    if (f.achsen)
        w.achsen = QVariant::fromValue(AchsenWert::aus(*f.achsen));
    w.anzahlVerfuegbar = optional(f.anzahlVerfuegbar);
    w.kostenJeFahrt = optional(f.kostenJeFahrt);
    w.massgebendesGewicht = optional(f.massgebendesGewicht);
    w.aufbau = optional(f.aufbau);
    return w;
}

// Plain `aus(neu)` would treat a cut line in `neu` as a complete stored text, and the link to the
// long original would be gone. The texts are therefore taken from `vorher`: a 5000-character name
// that the core function saw only as its line, and left alone, still stands for all 5000
// characters.
FahrzeugWert FahrzeugWert::aus(const TovaroKern::Fahrzeug& neu, const FahrzeugWert& vorher) {
    FahrzeugWert w = aus(neu);
    w.texte_ = vorher.texte_.danach(neu);
    return w;
}

std::optional<TovaroKern::Fahrzeug> FahrzeugWert::kern() const {
    Umwandlung u;
    TovaroKern::Fahrzeug f;
    f.id = u.id(id);
    f.name = name().toStdString();
    f.laenge = laenge;
    f.breite = breite;
    f.hoehe = hoehe;
    f.nutzlast = u.zahl(nutzlast);
    f.tuerBreite = u.ganzzahlOptional(tuerBreite);
    f.tuerHoehe = u.ganzzahlOptional(tuerHoehe);
    f.zugang = u.fall<TovaroKern::Zugang>(zugang);
    // One unreadable obstacle fails the whole vehicle instead of being dropped silently.
    for (const QVariant& h : hindernisse) {
        if (const auto q = QuaderWert::lies(h))
            f.hindernisse.push_back(*q);
        else
            u.fehler();
    }
    // Absent axle data is valid and leaves `f.achsen` as constructed. Unlike obstacles, a plain
    // object is not accepted here, only an `achsen` value. Its `kern` checks with a separate
    // `Umwandlung`, so its failure has to be passed on by hand.
    if (!Werte::abwesend(achsen)) {
        if (achsen.metaType() != QMetaType::fromType<AchsenWert>())
            u.fehler();
        else if (const auto a = achsen.value<AchsenWert>().kern())
            f.achsen = *a;
        else
            u.fehler();
    }
    f.anzahlVerfuegbar = u.ganzzahlOptional(anzahlVerfuegbar);
    f.kostenJeFahrt = u.zahlOptional(kostenJeFahrt);
    f.massgebendesGewicht = u.zahlOptional(massgebendesGewicht);
    f.aufbau = u.textOptional(aufbau);
    // `setzeQuelle` accepts whatever QML assigns, so the type is checked only now: a number as
    // source makes the record fail.
    f.quelle = u.textOptional(quelle());
    if (!u.gelungen())
        return std::nullopt;
    return f;
}

void FahrzeugWert::texteEinsetzen(TovaroKern::Fahrzeug& f, const TovaroKern::Fahrzeug& gespeichert) const {
    texte_.einsetzen(f, gespeichert);
}

RegelnWert RegelnWert::aus(const TovaroKern::Regeln& r) {
    // Filled by position in member order. The two truth values stand side by side, so swapping
    // them would still compile.
    return {r.mindestAuflage, r.abladestellenBeachten, r.ladbareReihenfolge, r.zugabe,
            fallText(r.verteilung)};
}

std::optional<TovaroKern::Regeln> RegelnWert::kern() const {
    Umwandlung u;
    // Also filled by position, so this list has to follow the member order of the core's `Regeln`.
    TovaroKern::Regeln r{u.zahl(mindestAuflage), abladestellenBeachten, ladbareReihenfolge, zugabe,
                         u.fall<TovaroKern::Verteilung>(verteilung)};
    if (!u.gelungen())
        return std::nullopt;
    return r;
}

PaletteWert PaletteWert::aus(const TovaroKern::Palette& p) {
    PaletteWert w;
    w.texte_ = Werte::NameUndQuelle::aus(p);
    w.laenge = p.laenge;
    w.breite = p.breite;
    w.eigenhoehe = p.eigenhoehe;
    w.eigengewicht = p.eigengewicht;
    w.maxHoehe = p.maxHoehe;
    w.maxGewicht = p.maxGewicht;
    w.ueberstand = p.ueberstand;
    w.verbund = p.verbund;
    return w;
}

// As for the vehicle: the numbers come from `neu`, and the texts keep their link to the stored
// ones through `vorher`.
PaletteWert PaletteWert::aus(const TovaroKern::Palette& neu, const PaletteWert& vorher) {
    PaletteWert w = aus(neu);
    w.texte_ = vorher.texte_.danach(neu);
    return w;
}

std::optional<TovaroKern::Palette> PaletteWert::kern() const {
    Umwandlung u;
    TovaroKern::Palette p;
    p.name = name().toStdString();
    p.laenge = laenge;
    p.breite = breite;
    p.eigenhoehe = eigenhoehe;
    p.eigengewicht = u.zahl(eigengewicht);
    p.maxHoehe = maxHoehe;
    p.maxGewicht = u.zahl(maxGewicht);
    p.ueberstand = ueberstand;
    p.verbund = verbund;
    p.quelle = u.textOptional(quelle());
    if (!u.gelungen())
        return std::nullopt;
    return p;
}

// Name and source are restored independently, so assigning one does not affect the other.
void PaletteWert::texteEinsetzen(TovaroKern::Palette& p, const TovaroKern::Palette& gespeichert) const {
    texte_.einsetzen(p, gespeichert);
}

LsvaWert LsvaWert::aus(const TovaroKern::LSVA& l) {
    LsvaWert w;
    w.kilometer = l.kilometer;
    w.kategorie = l.kategorie;
    w.tarife = QList<double>(l.tarife.begin(), l.tarife.end());
    return w;
}

std::optional<TovaroKern::LSVA> LsvaWert::kern() const {
    Umwandlung u;
    TovaroKern::LSVA l;
    l.kilometer = u.zahl(kilometer);
    l.kategorie = kategorie;
    // The loop appends, so anything the constructor put into the list has to go first. An empty
    // list in the value thus stays empty.
    l.tarife.clear();
    for (const double t : tarife)
        l.tarife.push_back(u.zahl(t));
    if (!u.gelungen())
        return std::nullopt;
    return l;
}

// Reads without the checks of `kern`, so a tariff shows even while `kilometer` is invalid. Only
// category and list are filled in, the rest stays at its defaults.
double LsvaWert::tarif() const {
    TovaroKern::LSVA l;
    l.kategorie = kategorie;
    l.tarife.assign(tarife.begin(), tarife.end());
    return l.tarif();
}

} // namespace TovaroApp

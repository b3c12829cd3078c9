#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroKern/TovaroKern.hpp"

#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace TovaroApp;
using TovaroKern::Projekt;

namespace {

// Every NOTIFY signal of the workspace, counted.
struct Zaehler {
    explicit Zaehler(Arbeitsstand& a)
        : projekt(&a, &Arbeitsstand::projektGeaendert), geaendert(&a, &Arbeitsstand::geaendertGeaendert),
          ladung(&a, &Arbeitsstand::gewaehlteLadungGeaendert), sichtbar(&a, &Arbeitsstand::sichtbarGeaendert),
          kiste(&a, &Arbeitsstand::gewaehlteKisteGeaendert), anzeige(&a, &Arbeitsstand::anzeigeGeaendert),
          einheit(&a, &Arbeitsstand::einheitGeaendert), farbmodus(&a, &Arbeitsstand::farbmodusGeaendert),
          zeitbudget(&a, &Arbeitsstand::zeitbudgetGeaendert), meldung(&a, &Arbeitsstand::meldungGeaendert) {}
    QSignalSpy projekt, geaendert, ladung, sichtbar, kiste, anzeige, einheit, farbmodus, zeitbudget, meldung;
};

// A workspace with a type, a second vehicle and a stored result with its naive plan on show.
std::unique_ptr<Arbeitsstand> mitErgebnis() {
    auto a = testArbeitsstand();
    Projekt p = a->projekt();
    p.typen = {kiste("A", 4)};
    p.fahrzeuge.push_back(Arbeitsstand::standardFahrzeug());
    p.ergebnis = ergebnisMit({0, 1});
    a->setzeProjekt(p);
    a->setzeAnzeige(Anzeige{});
    a->setzeEinfachErgebnis(ergebnisMit({0, 0, 0}));
    a->setzeVergleichEinfach(true);
    return a;
}

} // namespace

TEST(ArbeitsstandTest, neuerArbeitsstand) {
    auto a = testArbeitsstand();
    EXPECT_EQ(a->einheit(), Masseinheit::cm);
    EXPECT_EQ(a->farbmodus(), Farbmodus::typ);
    EXPECT_EQ(a->zeitbudget(), 10);
    EXPECT_EQ(a->blick(), Blick::schraeg);
    EXPECT_EQ(a->sichtbar(), Arbeitsstand::alle);
    EXPECT_EQ(a->csvFaktor(), 10);
    EXPECT_FALSE(a->geaendert());
    EXPECT_FALSE(a->meldung());
    EXPECT_FALSE(a->datei());

    const Projekt& p = a->projekt();
    EXPECT_EQ(p.version, 1);
    EXPECT_TRUE(p.typen.empty());
    EXPECT_FALSE(p.ergebnis || p.lsva || p.palette || p.palettenStapelbar);
    EXPECT_EQ(p.regeln, (TovaroKern::Regeln{0.8, false, true, 0, TovaroKern::Verteilung::ersteVoll}));
    ASSERT_EQ(p.fahrzeuge.size(), 1u);
    TovaroKern::Fahrzeug erwartet;
    erwartet.id = p.fahrzeuge[0].id;
    erwartet.name = "Laderaum (Beispielmasse)";
    erwartet.laenge = 7200;
    erwartet.breite = 2450;
    erwartet.hoehe = 2500;
    erwartet.nutzlast = 9000;
    EXPECT_EQ(p.fahrzeuge[0], erwartet);
    EXPECT_EQ(a->gewaehltesFahrzeug(), p.fahrzeuge[0].id);

    // The shipped data come from the application resources.
    EXPECT_TRUE(a->rechtsprofil());
    EXPECT_FALSE(a->fahrzeugvorlagen().empty());
}

TEST(ArbeitsstandTest, ohneDatendateienStillLeer) {
    kernanwendung();
    QTemporaryDir leer;
    Arbeitsstand a(umgebung(true), quellen(leer.path()));
    EXPECT_FALSE(a.rechtsprofil());
    EXPECT_TRUE(a.fahrzeugvorlagen().empty());
    EXPECT_FALSE(a.meldung());
}

// The settings as stored, and the test option of the budget winning over them; nothing is written back.
TEST(ArbeitsstandTest, einstellungenBeimStart) {
    kernanwendung();
    struct Fall {
        QVariant einheit, farbmodus, zeitbudget;
        std::optional<double> testBudget;
        Masseinheit e;
        Farbmodus f;
        double budget;
    };
    const Fall faelle[] = {
        {"mm", "abladestelle", 4.5, std::nullopt, Masseinheit::mm, Farbmodus::abladestelle, 4.5},
        {"zoll", "bunt", "7", std::nullopt, Masseinheit::cm, Farbmodus::typ, 10},
        {"in", {}, -1.0, std::nullopt, Masseinheit::in, Farbmodus::typ, 10},
        {{}, {}, 4.5, 3.0, Masseinheit::cm, Farbmodus::typ, 3},
    };
    for (const auto& fall : faelle) {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("Tovaro.json");
        {
            Einstellungen e(false, datei);
            e.setze(fall.einheit, "einheit");
            e.setze(fall.farbmodus, "farbmodus");
            e.setze(fall.zeitbudget, "zeitbudget");
        }
        Arbeitsstand a(umgebung(false, fall.testBudget), quellen(QStringLiteral(":/daten"), datei));
        EXPECT_EQ(a.einheit(), fall.e) << fall.einheit.toString().toStdString();
        EXPECT_EQ(a.farbmodus(), fall.f);
        EXPECT_EQ(a.zeitbudget(), fall.budget);
        EXPECT_EQ(a.einstellungen().string("einheit"),
                  fall.einheit.isValid() ? std::optional(fall.einheit.toString()) : std::nullopt);
    }
}

// Assigning a setting its current value notifies nobody, yet writes the store.
TEST(ArbeitsstandTest, einstellungenBeiJederZuweisungGeschrieben) {
    auto a = testArbeitsstand();
    Zaehler z(*a);
    a->einstellungen().setze(QVariant(), "einheit");
    a->einstellungen().setze(QVariant(), "farbmodus");
    a->einstellungen().setze(QVariant(), "zeitbudget");
    a->setzeEinheit(Masseinheit::cm);
    a->setzeFarbmodus(Farbmodus::typ);
    a->setzeZeitbudget(10);
    EXPECT_EQ(z.einheit.count() + z.farbmodus.count() + z.zeitbudget.count(), 0);
    EXPECT_EQ(a->einstellungen().string("einheit"), "cm");
    EXPECT_EQ(a->einstellungen().string("farbmodus"), "typ");
    EXPECT_EQ(a->einstellungen().zahl("zeitbudget"), 10);

    a->setzeEinheit(Masseinheit::in);
    a->setzeZeitbudget(std::numeric_limits<double>::quiet_NaN());
    a->setzeZeitbudget(std::numeric_limits<double>::quiet_NaN()); // NaN equals nothing: notifies again
    EXPECT_EQ(z.einheit.count(), 1);
    EXPECT_EQ(z.zeitbudget.count(), 2);
}

// Choosing the shown load again still shows all steps and clears the piece selection, without notifying the
// load's readers; switching the comparison to its current state still shows the first load.
TEST(ArbeitsstandTest, folgenAuchBeiGleichemWert) {
    auto a = testArbeitsstand();
    a->setzeSichtbar(3);
    a->setzeGewaehlteKiste(2);
    Zaehler z(*a);
    a->setzeGewaehlteLadung(0);
    EXPECT_EQ(z.ladung.count(), 0);
    EXPECT_EQ(a->sichtbar(), Arbeitsstand::alle);
    EXPECT_EQ(a->gewaehlteKiste(), std::nullopt);
    EXPECT_EQ(z.sichtbar.count(), 1);
    EXPECT_EQ(z.kiste.count(), 1);

    a->setzeGewaehlteLadung(2);
    a->setzeSichtbar(1);
    a->setzeVergleichEinfach(false);
    EXPECT_EQ(a->gewaehlteLadung(), 0);
    EXPECT_EQ(a->sichtbar(), Arbeitsstand::alle);
}

// Fields that cannot be compared notify on every assignment.
TEST(ArbeitsstandTest, unvergleichbareFelderMeldenImmer) {
    auto a = testArbeitsstand();
    QSignalSpy anzeige(a.get(), &Arbeitsstand::anzeigeGeaendert),
        zwischen(a.get(), &Arbeitsstand::zwischenGeaendert), csv(a.get(), &Arbeitsstand::csvTabelleGeaendert),
        laeuft(a.get(), &Arbeitsstand::laeuftGeaendert);
    for (int i = 0; i < 2; ++i) {
        a->setzeAnzeige(std::nullopt);
        a->setzeZwischen(std::nullopt);
        a->setzeCsvTabelle(nullptr);
        a->setzeLaeuft(false);
    }
    EXPECT_EQ(anzeige.count(), 2);
    EXPECT_EQ(zwischen.count(), 2);
    EXPECT_EQ(csv.count(), 2);
    EXPECT_EQ(laeuft.count(), 0);
}

// An edit whose value equals the stored one is dropped: nobody is notified, the stored result stays and the
// document stays unchanged.
TEST(ArbeitsstandTest, gleicheBearbeitungVerworfen) {
    const std::pair<const char*, std::function<void(Arbeitsstand&)>> faelle[] = {
        {"typAendern", [](Arbeitsstand& a) { a.typAendern(a.projekt().typen[0]); }},
        {"typAendern fremd", [](Arbeitsstand& a) { a.typAendern(kiste("fremd", 1)); }},
        {"fahrzeugAendern", [](Arbeitsstand& a) { a.fahrzeugAendern(a.projekt().fahrzeuge[1]); }},
        {"regelnAendern", [](Arbeitsstand& a) { a.regelnAendern(a.projekt().regeln); }},
        {"palettenStapelbar", [](Arbeitsstand& a) { a.palettenStapelbarAendern(false); }},
        {"paletteAendern",
         [](Arbeitsstand& a) { a.paletteAendern(TovaroKern::Palettenvorlagen::alle()[0]); }},
        {"lsvaAendern",
         [](Arbeitsstand& a) {
             a.lsvaAendern(TovaroKern::LSVA{0, 3, {3.26, 2.82, 2.39}});
         }},
    };
    for (const auto& [name, bearbeite] : faelle) {
        auto a = mitErgebnis();
        const Projekt vorher = a->projekt();
        Zaehler z(*a);
        bearbeite(*a);
        EXPECT_EQ(z.projekt.count(), 0) << name;
        EXPECT_EQ(a->projekt(), vorher) << name;
        EXPECT_FALSE(a->geaendert()) << name;
        EXPECT_TRUE(a->anzeige()) << name;
        EXPECT_TRUE(a->einfachErgebnis()) << name;
    }
}

// Every edit through the entry discards the stored result and what belongs to it, shows the first load and
// marks the document changed; the naive plan goes too, so the comparison never shows a plan of old lists.
TEST(ArbeitsstandTest, bearbeitungVerwirftErgebnis) {
    const std::pair<const char*, std::function<void(Arbeitsstand&)>> faelle[] = {
        {"typLoeschen unbekannt", [](Arbeitsstand& a) { a.typLoeschen(TovaroKern::UUID::zufaellig()); }},
        {"typHinzufuegen", [](Arbeitsstand& a) { a.typHinzufuegen(kiste("B", 1)); }},
        {"regelnAendern",
         [](Arbeitsstand& a) {
             auto r = a.projekt().regeln;
             r.zugabe = 5;
             a.regelnAendern(r);
         }},
        {"palettenStapelbar", [](Arbeitsstand& a) { a.palettenStapelbarAendern(true); }},
    };
    for (const auto& [name, bearbeite] : faelle) {
        auto a = mitErgebnis();
        a->setzeGewaehlteLadung(1);
        a->setzeSichtbar(1);
        Zaehler z(*a);
        bearbeite(*a);
        EXPECT_FALSE(a->projekt().ergebnis) << name;
        EXPECT_FALSE(a->anzeige()) << name;
        EXPECT_FALSE(a->zwischen()) << name;
        EXPECT_FALSE(a->einfachErgebnis()) << name;
        EXPECT_EQ(a->ergebnis(), nullptr) << name;
        EXPECT_EQ(a->gewaehlteLadung(), 0) << name;
        EXPECT_EQ(a->sichtbar(), Arbeitsstand::alle) << name;
        EXPECT_TRUE(a->geaendert()) << name;
        EXPECT_GE(z.projekt.count(), 1) << name;
        EXPECT_EQ(z.geaendert.count(), 1) << name;
    }
}

// An edit during a run ends it: the token is triggered, the run counter moves on so that later reports are
// dropped, and a new run could start at once.
TEST(ArbeitsstandTest, bearbeitungBeendetLauf) {
    auto a = testArbeitsstand();
    auto token = std::make_shared<TovaroKern::Abbruch>();
    a->setzeAbbruch(token);
    a->setzeLaeuft(true);
    const auto lauf = a->lauf();
    a->typHinzufuegen(kiste("A", 1));
    EXPECT_TRUE(token->ausgeloest());
    EXPECT_EQ(a->lauf(), lauf + 1);
    EXPECT_FALSE(a->laeuft());

    // Without a run the counter stays.
    a->typHinzufuegen(kiste("B", 1));
    EXPECT_EQ(a->lauf(), lauf + 1);
}

// The pieces of a project stay within the bound the engine can expand into memory; a sum beyond 64 bits
// does not wrap round into an accepted count.
TEST(ArbeitsstandTest, stueckzahlGrenze) {
    constexpr auto grenze = TovaroKern::Grenzen::maxStuecke;
    constexpr auto riesig = std::numeric_limits<std::int64_t>::max();
    struct Fall {
        const char* name;
        std::vector<std::int64_t> vorhanden;
        std::int64_t neu;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"genau die Grenze", {grenze - 10}, 10, true},
        {"eins darueber", {grenze - 10}, 11, false},
        {"riesig", {}, riesig, false},
        {"Summe ueber 64 Bit", {5}, riesig, false},
        {"negative zaehlen nicht", {-grenze}, grenze, true},
    };
    for (const auto& fall : faelle) {
        auto a = mitErgebnis();
        Projekt p = a->projekt();
        p.typen.clear();
        for (auto n : fall.vorhanden)
            p.typen.push_back(kiste("alt", n));
        a->setzeProjekt(p);
        const Projekt vorher = a->projekt();
        a->typHinzufuegen(kiste("neu", fall.neu));
        if (fall.angenommen) {
            EXPECT_EQ(a->projekt().typen.size(), vorher.typen.size() + 1) << fall.name;
            EXPECT_FALSE(a->meldung()) << fall.name;
        } else {
            EXPECT_EQ(a->projekt(), vorher) << fall.name;
            EXPECT_EQ(a->meldung(), QString::fromUtf8("Zu viele Stück: höchstens 100’000 zusammen."))
                << fall.name;
            EXPECT_FALSE(a->geaendert()) << fall.name;
        }
    }

    // Changing a type's count above the bound is refused the same way.
    auto a = testArbeitsstand();
    a->typHinzufuegen(kiste("A", 1));
    auto t = a->projekt().typen[0];
    t.anzahl = grenze + 1;
    a->typAendern(t);
    EXPECT_EQ(a->projekt().typen[0].anzahl, 1);
    EXPECT_TRUE(a->meldung());
}

TEST(ArbeitsstandTest, fahrzeugLoeschen) {
    // The last vehicle stays, with a message; nothing else changes.
    auto a = testArbeitsstand();
    const Projekt vorher = a->projekt();
    Zaehler z(*a);
    a->fahrzeugLoeschen(vorher.fahrzeuge[0].id);
    EXPECT_EQ(a->meldung(), "Mindestens ein Fahrzeug bleibt.");
    EXPECT_EQ(a->projekt(), vorher);
    EXPECT_EQ(a->gewaehltesFahrzeug(), vorher.fahrzeuge[0].id);
    EXPECT_EQ(z.projekt.count(), 0);

    // An unknown id with two vehicles: nothing removed, yet the entry runs and the first is selected.
    auto b = mitErgebnis();
    b->setzeGewaehltesFahrzeug(b->projekt().fahrzeuge[1].id);
    b->fahrzeugLoeschen(TovaroKern::UUID::zufaellig());
    EXPECT_EQ(b->projekt().fahrzeuge.size(), 2u);
    EXPECT_FALSE(b->projekt().ergebnis);
    EXPECT_EQ(b->gewaehltesFahrzeug(), b->projekt().fahrzeuge[0].id);

    // Removing the selected one of two selects the remaining one.
    b->fahrzeugLoeschen(b->projekt().fahrzeuge[0].id);
    ASSERT_EQ(b->projekt().fahrzeuge.size(), 1u);
    EXPECT_EQ(b->gewaehltesFahrzeug(), b->projekt().fahrzeuge[0].id);

    // Two vehicles sharing one id (as a file may hold them) would both go: refused like the last one.
    auto c = testArbeitsstand();
    Projekt p = c->projekt();
    p.fahrzeuge.push_back(p.fahrzeuge[0]);
    c->setzeProjekt(p);
    c->fahrzeugLoeschen(p.fahrzeuge[0].id);
    EXPECT_EQ(c->projekt().fahrzeuge.size(), 2u);
    EXPECT_EQ(c->meldung(), "Mindestens ein Fahrzeug bleibt.");
}

// The new vehicle copies the vehicle of the shown load, not the selected one, and is numbered by the count.
TEST(ArbeitsstandTest, fahrzeugHinzufuegen) {
    auto a = mitErgebnis();
    a->setzeVergleichEinfach(false);
    Projekt p = a->projekt();
    p.fahrzeuge[1].laenge = 13600;
    a->setzeProjekt(p);
    a->setzeGewaehltesFahrzeug(p.fahrzeuge[0].id);
    a->setzeGewaehlteLadung(1); // on vehicle 1
    a->fahrzeugHinzufuegen();
    const auto& fahrzeuge = a->projekt().fahrzeuge;
    ASSERT_EQ(fahrzeuge.size(), 3u);
    EXPECT_EQ(fahrzeuge[2].name, "Fahrzeug 3");
    EXPECT_EQ(fahrzeuge[2].laenge, 13600);
    EXPECT_NE(fahrzeuge[2].id, fahrzeuge[1].id);
    EXPECT_EQ(a->gewaehltesFahrzeug(), fahrzeuge[2].id);
    EXPECT_FALSE(a->projekt().ergebnis);
}

// A US template switches the unit to inches even when applying it changes nothing.
TEST(ArbeitsstandTest, vorlageAnwenden) {
    auto a = testArbeitsstand();
    TovaroKern::Fahrzeugvorlage v;
    v.region = "US-CA";
    v.name = "Trailer 53 ft";
    v.art = "sattelzug";
    v.laenge = 16000;
    v.breite = 2500;
    v.hoehe = 2700;
    a->fahrzeugAendern(v.anwenden(a->projekt().fahrzeuge[0]));
    a->setzeGeaendert(false);
    a->setzeEinheit(Masseinheit::mm);
    a->vorlageAnwenden(v);
    EXPECT_FALSE(a->geaendert());
    EXPECT_EQ(a->einheit(), Masseinheit::in);
    EXPECT_EQ(a->projekt().fahrzeuge[0].laenge, 16000);
}

// The fee settings bypass the entry: the stored result and its summary stay, the document is changed.
TEST(ArbeitsstandTest, lsvaAendernBehaeltErgebnis) {
    auto a = mitErgebnis();
    a->lsvaAendern(TovaroKern::LSVA{120, 3, {3.26, 2.82, 2.39}});
    ASSERT_TRUE(a->projekt().lsva);
    EXPECT_EQ(a->projekt().lsva->kilometer, 120);
    EXPECT_TRUE(a->projekt().ergebnis);
    EXPECT_TRUE(a->anzeige());
    EXPECT_TRUE(a->geaendert());
}

// A new document ends a run, moves the run counter on (also when idle), gets a fresh vehicle id and drops
// the naive plan of the old document.
TEST(ArbeitsstandTest, neu) {
    auto a = mitErgebnis();
    a->setzeDatei(QStringLiteral("/tmp/Tour.tovaro"));
    a->setzeGeaendert(true);
    const auto altesFahrzeug = a->projekt().fahrzeuge[0].id;
    const auto lauf = a->lauf();
    a->neu();
    EXPECT_EQ(a->lauf(), lauf + 1);
    EXPECT_EQ(a->projekt().fahrzeuge.size(), 1u);
    EXPECT_NE(a->projekt().fahrzeuge[0].id, altesFahrzeug);
    EXPECT_EQ(a->gewaehltesFahrzeug(), a->projekt().fahrzeuge[0].id);
    EXPECT_FALSE(a->datei());
    EXPECT_FALSE(a->geaendert());
    EXPECT_FALSE(a->anzeige());
    EXPECT_FALSE(a->einfachErgebnis());
    EXPECT_EQ(a->ergebnis(), nullptr);
    a->neu();
    EXPECT_EQ(a->lauf(), lauf + 2);
}

// QML holds numbers as doubles: the largest 64-bit integer would come back as the smallest. "All" crosses as
// -1, an absent selection as -1, and a round trip through JavaScript keeps both.
TEST(ArbeitsstandTest, qmlGrenzeHaeltSichtbarGenau) {
    auto a = testArbeitsstand();
    QJSEngine js;
    QJSEngine::setObjectOwnership(a.get(), QJSEngine::CppOwnership);
    js.globalObject().setProperty("stand", js.newQObject(a.get()));

    EXPECT_EQ(js.evaluate("stand.sichtbar").toInt(), -1);
    js.evaluate("stand.sichtbar = stand.sichtbar; stand.gewaehlteKiste = stand.gewaehlteKiste");
    EXPECT_EQ(a->sichtbar(), Arbeitsstand::alle);
    EXPECT_EQ(a->gewaehlteKiste(), std::nullopt);

    js.evaluate("stand.sichtbar = 4; stand.gewaehlteKiste = 2; stand.einheit = 'mm'; stand.blick = 'oben'");
    EXPECT_EQ(a->sichtbar(), 4);
    EXPECT_EQ(a->gewaehlteKiste(), 2);
    EXPECT_EQ(a->einheit(), Masseinheit::mm);
    EXPECT_EQ(a->blick(), Blick::oben);

    // Unknown texts change nothing; the alert's "OK" clears the message.
    a->setzeMeldung(QStringLiteral("x"));
    js.evaluate("stand.einheit = 'zoll'; stand.blick = 'unten'; stand.meldung = ''");
    EXPECT_EQ(a->einheit(), Masseinheit::mm);
    EXPECT_EQ(a->blick(), Blick::oben);
    EXPECT_FALSE(a->meldung());
    EXPECT_EQ(js.evaluate("stand.fahrzeuge.fahrzeug(0).name").toString(), "Laderaum (Beispielmasse)");
    EXPECT_EQ(js.evaluate("stand.fahrzeuge.anzahl").toInt(), 1);
    EXPECT_EQ(js.evaluate("stand.fenstertitel").toString(), "Ohne Titel");
}

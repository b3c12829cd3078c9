// Documents of the workspace: opening with its checks and messages, atomic saving, the save question, the
// example project; and the CSV import flow.

#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Arbeitsstand/Beispiele.hpp"
#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace TovaroApp;
using nlohmann::json;

namespace {

// Opening with WriteOnly truncates, so a longer earlier file at the same path leaves nothing
// behind. The ASSERT returns from this helper alone: the test that called it is marked as failed
// but goes on.
void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// this result does not tell the two apart.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A valid document with two types, one vehicle and a stored result, as JSON to be spoilt by a case.
json gueltigesDokument() {
    TovaroKern::Projekt p = Arbeitsstand::standardProjekt();
    p.typen = {kiste("A", 2), kiste("B", 1)};
    // The cases reach into ergebnis.ladungen[0].platzierungen[0], so the result needs at least one
    // load with one placement in it.
    p.ergebnis = ergebnisMit({0});
    return json::parse(p.daten());
}

// A case is either an edit of the valid document or a literal file. When `verderben` is set it
// decides the file's content and `bytes` stays null.
struct Fall {
    const char* name;
    std::function<void(json&)> verderben; // empty: the bytes below are the file
    const char* bytes;
    const char* meldung;
};

} // namespace

TEST(ArbeitsstandDokumenteTest, oeffnenMeldetJedenFehlerUndLaesstDasDokument) {
    // The document has types 0 and 1 and vehicle 0, so type 2 and vehicle 1 are the first indices
    // out of range. The edits are made in the JSON and each spoils one spot, so the message can be
    // traced to that one value.
    const Fall faelle[] = {
        {"neuere Version", [](json& d) { d["version"] = 2; }, nullptr,
         "Die Datei stammt aus einer neueren Tovaro-Version."},
        {"kein JSON", {}, "{nicht json", "Die Datei lässt sich nicht öffnen."},
        {"kein Projekt", {}, "[1, 2]", "Die Datei lässt sich nicht öffnen."},
        {"Höhe 0", [](json& d) { d["typen"][0]["hoehe"] = 0; }, nullptr, "Die Datei ist beschädigt."},
        {"kein Fahrzeug", [](json& d) { d["fahrzeuge"] = json::array(); }, nullptr,
         "Die Datei ist beschädigt."},
        {"Fahrzeugindex", [](json& d) { d["ergebnis"]["ladungen"][0]["fahrzeug"] = 1; }, nullptr,
         "Die Datei ist beschädigt."},
        {"negativer Fahrzeugindex", [](json& d) { d["ergebnis"]["ladungen"][0]["fahrzeug"] = -1; }, nullptr,
         "Die Datei ist beschädigt."},
        {"Typindex", [](json& d) { d["ergebnis"]["ladungen"][0]["platzierungen"][0]["stueck"]["typ"] = 2; },
         nullptr, "Die Datei ist beschädigt."},
        // Beyond the model's bounds: refused before the naive plan could try to expand 10^12 pieces.
        {"Anzahl ausser Grenzen", [](json& d) { d["typen"][0]["anzahl"] = 1000000000000LL; }, nullptr,
         "Die Datei ist beschädigt."},
        {"Länge ausser Grenzen", [](json& d) { d["typen"][0]["laenge"] = 100000000; }, nullptr,
         "Die Datei ist beschädigt."},
    };
    QTemporaryDir ordner;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto a = testArbeitsstand();
        // The unsaved type gives the workspace something to lose: if a refused file replaced the
        // project, set the file name or cleared the changed state, the checks below would show it.
        a->typHinzufuegen(kiste("offen", 1));
        const auto vorher = a->projekt();
        QByteArray bytes = fall.bytes ? QByteArray(fall.bytes) : QByteArray();
        if (fall.verderben) {
            json d = gueltigesDokument();
            fall.verderben(d);
            bytes = QByteArray::fromStdString(d.dump());
        }
        const QString pfad = ordner.filePath(QStringLiteral("fall.tovaro"));
        schreibe(pfad, bytes);
        a->oeffnen(pfad);
        EXPECT_EQ(a->meldung(), QString::fromUtf8(fall.meldung));
        EXPECT_EQ(a->projekt(), vorher);
        EXPECT_FALSE(a->datei());
        EXPECT_TRUE(a->geaendert());
    }
    // A path without a file gives the same message as a file that is not JSON.
    auto a = testArbeitsstand();
    a->oeffnen(ordner.filePath(QStringLiteral("fehlt.tovaro")));
    EXPECT_EQ(a->meldung(), QStringLiteral("Die Datei lässt sich nicht öffnen."));
}

TEST(ArbeitsstandDokumenteTest, oeffnenEinesGueltigenDokuments) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gut.tovaro"));
    // A palletized result: the loads refer to a result type list of 4, the packed pallet to the 2 own types.
    json d = gueltigesDokument();
    TovaroKern::Projekt p = TovaroKern::Projekt::lesen(d.dump());
    p.ergebnis->ladeTypen = std::vector{kiste("a", 1), kiste("b", 1), kiste("c", 1), kiste("d", 1)};
    // Index 3 is the last of the four result types but lies beyond the two own types. The document
    // therefore opens only if placements in loads are checked against `ladeTypen` when that list
    // is present.
    p.ergebnis->ladungen[0].platzierungen[0].stueck.typ = 3;
    TovaroKern::GepacktePalette palette;
    // The placement on the pallet uses type 1, the last valid index of the two own types.
    palette.platzierungen = {{{1, 0}, {0, 0, 0, 100, 100, 100}}};
    p.ergebnis->paletten = std::vector{palette};
    schreibe(pfad, QByteArray::fromStdString(p.daten()));

    auto a = testArbeitsstand();
    a->oeffnen(pfad);
    EXPECT_FALSE(a->meldung());
    // The comparison is with the project as it was written, and the selection below is compared by
    // id, so ids have to survive the way through the file.
    EXPECT_EQ(a->projekt(), p);
    EXPECT_EQ(a->datei(), pfad);
    EXPECT_FALSE(a->geaendert());
    EXPECT_EQ(a->gewaehlterTyp(), p.typen[0].id);
    EXPECT_EQ(a->gewaehltesFahrzeug(), p.fahrzeuge[0].id);
    ASSERT_TRUE(a->anzeige());
    // A stored result is displayed without a run: iterations and duration are zero, while the key
    // figures are there, one entry for the single load.
    EXPECT_EQ(a->anzeige()->iterationen, 0);
    EXPECT_EQ(a->anzeige()->dauer, 0);
    EXPECT_FALSE(a->anzeige()->abgebrochen);
    EXPECT_EQ(a->anzeige()->kennzahlen.size(), 1u);
    EXPECT_TRUE(a->einfachErgebnis());

    // A palletized pallet placement beyond the own types is refused.
    p.ergebnis->paletten->front().platzierungen[0].stueck.typ = 2;
    // Type 2 would still be valid among the four result types, so the refusal shows that pallets
    // are checked against the own types instead.
    schreibe(pfad, QByteArray::fromStdString(p.daten()));
    a->oeffnen(pfad);
    EXPECT_EQ(a->meldung(), QStringLiteral("Die Datei ist beschädigt."));
}

TEST(ArbeitsstandDokumenteTest, sichernErsetztDieDateiGanz) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("alt.tovaro"));
    // The old content is no document at all; if any of it outlived the save, the byte comparison
    // below would fail.
    schreibe(pfad, QByteArray(5000, 'x'));
    auto a = testArbeitsstand();
    a->beispielLaden();
    // Loading the example leaves the workspace unchanged, so this edit is needed for the later
    // check that saving clears the changed state to mean anything.
    a->typHinzufuegen(kiste("neu", 1));
    ASSERT_TRUE(a->sichern(pfad));
    EXPECT_EQ(lies(pfad), QByteArray::fromStdString(a->projekt().daten()));
    EXPECT_EQ(a->datei(), pfad);
    EXPECT_FALSE(a->geaendert());
    EXPECT_FALSE(a->meldung());
}

TEST(ArbeitsstandDokumenteTest, fehlgeschlagenesSichernLaesstDateiUndAenderung) {
    QTemporaryDir ordner;
    const QString gut = ordner.filePath(QStringLiteral("gut.tovaro"));
    auto a = testArbeitsstand();
    a->typHinzufuegen(kiste("A", 1));
    ASSERT_TRUE(a->sichern(gut));
    // From here on the file holds A alone and the workspace A and B, so a failed save has both a
    // file to spare and a change to keep.
    a->typHinzufuegen(kiste("B", 1));

    // A folder that does not exist, and a project that cannot be encoded.
    EXPECT_FALSE(a->sichern(ordner.filePath(QStringLiteral("fehlt/x.tovaro"))));
    EXPECT_EQ(a->meldung(), QStringLiteral("Sichern ist fehlgeschlagen."));
    EXPECT_EQ(a->datei(), gut);
    EXPECT_TRUE(a->geaendert());

    // Cleared so that the same text further down can only come from the second failure.
    a->setzeMeldung(std::nullopt);
    auto t = kiste("C", 1);
    // JSON has no notation for NaN. The target is the file that was written successfully before,
    // so this failure comes from the content and not from the path, and the file must keep its
    // bytes.
    t.gewicht = std::numeric_limits<double>::quiet_NaN();
    a->typHinzufuegen(t);
    const QByteArray vorher = lies(gut);
    EXPECT_FALSE(a->sichern(gut));
    EXPECT_EQ(a->meldung(), QStringLiteral("Sichern ist fehlgeschlagen."));
    EXPECT_EQ(lies(gut), vorher);
    EXPECT_TRUE(a->geaendert());
}

TEST(ArbeitsstandDokumenteTest, testordnerErsetztDiePanels) {
    QTemporaryDir ordner;
    auto t = umgebung(true);
    t.ordner = ordner.path();
    auto a = testArbeitsstand(t);
    a->beispielLaden();
    a->typHinzufuegen(kiste("X", 1));
    EXPECT_TRUE(a->sichernDialog(true));
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("klicktest.tovaro"));
    EXPECT_EQ(a->datei(), datei);
    const auto gesichert = a->projekt();
    // The workspace is emptied first, so the project found afterwards must have been read back
    // from the file in the test folder.
    a->neu();
    a->oeffnenDialog();
    EXPECT_EQ(a->projekt(), gesichert);
}

TEST(ArbeitsstandDokumenteTest, dieSicherungsfrage) {
    QTemporaryDir ordner;
    const auto q = quellen(QStringLiteral(":/daten"), ordner.filePath(QStringLiteral("einstellungen.ini")));
    kernanwendung();
    // Built without test mode, since test mode drops changes without a question and the fake
    // window would not be asked.
    Arbeitsstand a(umgebung(false), q);
    FalscheOberflaeche fenster;
    a.setzeOberflaeche(&fenster);
    EXPECT_TRUE(a.fragenUndSichern()); // unchanged: no question
    EXPECT_EQ(fenster.fragen, 0);

    a.typHinzufuegen(kiste("A", 1));
    fenster.antwort = Oberflaeche::Antwort::abbrechen;
    EXPECT_FALSE(a.fragenUndSichern());
    fenster.antwort = Oberflaeche::Antwort::nichtSichern;
    // Declining to save lets the caller go on but does not clear the changed state, which is why
    // the next call asks again without a new edit.
    EXPECT_TRUE(a.fragenUndSichern());
    // "Sichern" on an untitled document opens the save panel, which the fake cancels.
    fenster.antwort = Oberflaeche::Antwort::sichern;
    EXPECT_FALSE(a.fragenUndSichern());
    // One question each for the three answers; the unchanged document at the start added none.
    EXPECT_EQ(fenster.fragen, 3);
    // With a file, "Sichern" writes it without a panel.
    const QString pfad = ordner.filePath(QStringLiteral("d.tovaro"));
    ASSERT_TRUE(a.sichern(pfad));
    a.typHinzufuegen(kiste("B", 1));
    // The fake still answers "Sichern", and this is the fourth question. The count of 4 at the end
    // therefore means that test mode added none.
    EXPECT_TRUE(a.fragenUndSichern());
    EXPECT_FALSE(a.geaendert());

    // In test mode unsaved changes are dropped without asking.
    auto b = testArbeitsstand();
    b->setzeOberflaeche(&fenster);
    b->typHinzufuegen(kiste("A", 1));
    EXPECT_TRUE(b->fragenUndSichern());
    EXPECT_EQ(fenster.fragen, 4);
}

TEST(ArbeitsstandDokumenteTest, beispielprojekt) {
    const auto p = Beispiele::projekt();
    ASSERT_EQ(p.typen.size(), 5u);
    std::int64_t stuecke = 0;
    for (const auto& t : p.typen)
        stuecke += t.anzahl;
    EXPECT_EQ(stuecke, 119);
    ASSERT_EQ(p.fahrzeuge.size(), 1u);
    ASSERT_TRUE(p.fahrzeuge[0].achsen);
    EXPECT_FALSE(p.fahrzeuge[0].achsen->grenzeGesamt.gesetzlich);
    // Each call makes new ids, so two example projects can be compared by content but not by id.
    EXPECT_NE(Beispiele::projekt().typen[0].id, p.typen[0].id);

    auto a = testArbeitsstand();
    a->typHinzufuegen(kiste("A", 1));
    // Taken after the edit, so the difference of one below belongs to loading the example alone.
    const auto lauf = a->lauf();
    a->beispielLaden();
    EXPECT_EQ(a->lauf(), lauf + 1);
    EXPECT_FALSE(a->geaendert());
    EXPECT_FALSE(a->datei());
    EXPECT_EQ(a->gewaehlterTyp(), a->projekt().typen[0].id);
    EXPECT_EQ(a->gewaehltesFahrzeug(), a->projekt().fahrzeuge[0].id);
    // The shipped legal profile adds its legal limits.
    ASSERT_TRUE(a->rechtsprofil());
    // The example itself carries no legal total limit, as checked above. The expected axles are
    // therefore computed by applying the profile to the example's own axles, not by comparing with
    // them directly.
    EXPECT_EQ(a->projekt().fahrzeuge[0].achsen,
              a->rechtsprofil()->uebernehmen(*p.fahrzeuge[0].achsen, false));
}

// ---- CSV import ----

namespace {

// The order of the members matters: `pfad` is initialised from `ordner`, and `a` is destroyed
// before the folder that its environment points to is removed.
struct CsvFall {
    std::unique_ptr<QTemporaryDir> ordner = std::make_unique<QTemporaryDir>();
    std::unique_ptr<Arbeitsstand> a;
    QString pfad = ordner->filePath(QStringLiteral("import.csv"));

    // The folder in the environment takes the place of the file panel, so `csvDialog` finds the
    // import.csv written here.
    explicit CsvFall(const QByteArray& inhalt) {
        auto t = umgebung(true);
        t.ordner = ordner->path();
        a = testArbeitsstand(t);
        schreibe(pfad, inhalt);
    }
    // The menu command and the sheet's "Übernehmen", each until its work in the background is taken.
    void lies() const {
        a->csvDialog();
        warte();
    }
    void uebernimm() const {
        a->csvUebernehmen();
        warte();
    }
    // Reading and taking over run in the background and need the event loop to deliver their
    // outcome. On a timeout the test fails but continues.
    void warte() const { EXPECT_TRUE(QTest::qWaitFor([&] { return !a->csvLaeuft(); }, 20000)); }
};

} // namespace

// Lines that are blank or hold only spaces count as empty too. No table is kept, and the unit
// factor stays at 10.
TEST(ArbeitsstandCSVTest, leereDateienOeffnenKeinBlatt) {
    for (const char* inhalt : {"", "\n\n  \n"}) {
        CsvFall f(inhalt);
        f.lies();
        EXPECT_EQ(f.a->meldung(), QStringLiteral("Die CSV-Datei ist leer."));
        EXPECT_FALSE(f.a->csvTabelle());
        EXPECT_EQ(f.a->csvFaktor(), 10);
    }
}

TEST(ArbeitsstandCSVTest, fehlendeDatei) {
    CsvFall f("x");
    // The file is removed after the constructor has written it, so the failure is in reading and
    // gives a different message from that of an empty file.
    QFile::remove(f.pfad);
    f.lies();
    EXPECT_EQ(f.a->meldung(), QStringLiteral("Die CSV-Datei lässt sich nicht lesen."));
}

// A header without rows is still a table and opens the sheet. The take-over then closes it even
// though nothing was added, and the document does not count as changed.
TEST(ArbeitsstandCSVTest, nurKopfzeile) {
    CsvFall f("Name;Länge;Breite;Höhe\n");
    f.lies();
    ASSERT_TRUE(f.a->csvTabelle());
    f.uebernimm();
    EXPECT_FALSE(f.a->csvTabelle());
    EXPECT_EQ(f.a->meldung(),
              QStringLiteral("Keine Zeile liess sich übernehmen. Sind Länge, Breite und Höhe zugeordnet?"));
    EXPECT_TRUE(f.a->projekt().typen.empty());
    EXPECT_FALSE(f.a->geaendert());
}

TEST(ArbeitsstandCSVTest, latin1WieUtf8) {
    const QByteArray utf8 = "Name;Länge (mm);Breite;Höhe\nA;1200;800;500\n";
    // In Latin-1 the "ä" of "Länge" is a single byte that is not valid UTF-8 before an "n". Both
    // encodings must lead to the same header, or the columns would not be mapped alike.
    CsvFall u(utf8), l(QString::fromUtf8(utf8).toLatin1());
    for (auto* f : {&u, &l}) {
        f->lies();
        ASSERT_TRUE(f->a->csvTabelle());
    }
    EXPECT_EQ(*u.a->csvTabelle(), *l.a->csvTabelle());
    EXPECT_EQ(u.a->csvZuordnung(), l.a->csvZuordnung());
    // The "(mm)" in the header sets the factor to 1, where a header without a unit gives 10.
    EXPECT_EQ(l.a->csvFaktor(), 1);
}

TEST(ArbeitsstandCSVTest, uebernehmenMitUebersprungenenZeilen) {
    CsvFall f("Name;Länge;Breite;Höhe;Anzahl\n"
              "A;120;80;50;2\n"
              "B;60;40;40;1\n"
              "C;x;40;40;1\n"
              "D;30;20;10;5\n"
              ";;;;\n"
              "E;30;;10;1\n");
    f.a->typHinzufuegen(kiste("alt", 1));
    // Reset so that the changed state checked below can only come from the take-over.
    f.a->setzeGeaendert(false);
    f.lies();
    ASSERT_TRUE(f.a->csvTabelle());
    f.a->setzeCsvFaktor(100); // the sheet's unit choice is what counts
    f.uebernimm();
    EXPECT_EQ(f.a->meldung(), QStringLiteral("3 Pakettypen übernommen. Übersprungen: Zeile 4, 7."));
    const auto& typen = f.a->projekt().typen;
    ASSERT_EQ(typen.size(), 4u);
    EXPECT_EQ(typen[1].name, "A");
    // 120 times the chosen factor 100; with a factor of 10 it would be 1200.
    EXPECT_EQ(typen[1].laenge, 12000);
    // The selection moves to the first imported type, which follows "alt" at index 0.
    EXPECT_EQ(f.a->gewaehlterTyp(), typen[1].id);
    EXPECT_TRUE(f.a->geaendert());
    EXPECT_FALSE(f.a->csvTabelle());
    EXPECT_EQ(f.a->csvFaktor(), 100);

    // Accepting again does nothing.
    f.a->setzeMeldung(std::nullopt);
    // With the table gone no job starts, so the wait ends at once; the cleared message shows that
    // nothing is reported either.
    f.uebernimm();
    EXPECT_EQ(f.a->projekt().typen.size(), 4u);
    EXPECT_FALSE(f.a->meldung());
}

// One type taken over is counted in the singular, in German as in English; large counts keep their plain
// digits.
TEST(ArbeitsstandCSVTest, anzahlDerUebernommenenTypen) {
    struct Fall {
        const char* sprache;
        int zeilen;
        const char* meldung;
    };
    // Without a count column each row is one piece, so 12345 rows stay below the limit of 100’000
    // pieces.
    const Fall faelle[] = {
        {"", 1, "1 Pakettyp übernommen."},           {"", 2, "2 Pakettypen übernommen."},
        {"", 12345, "12345 Pakettypen übernommen."}, {"en", 1, "1 package type imported."},
        {"en", 2, "2 package types imported."},      {"en", 12345, "12345 package types imported."},
    };
    for (const auto& fall : faelle) {
        QByteArray text = "Name;Länge;Breite;Höhe\n";
        for (int i = 0; i < fall.zeilen; ++i)
            text += "Kiste;120;80;60\n";
        CsvFall f(text);
        // The language must be in place before the import runs, because the message is worded
        // during the take-over, and `sprache` stays in scope until the text has been compared.
        const Sprachwahl sprache{QString::fromLatin1(fall.sprache)};
        f.lies();
        f.uebernimm();
        EXPECT_EQ(f.a->meldung(), QString::fromUtf8(fall.meldung));
    }
}

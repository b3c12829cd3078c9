#include "TovaroKern/TovaroKern.hpp"

#include "CSVOrakel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <variant>

using namespace TovaroKern;
using namespace TovaroKern::CSVImport;

namespace {

const std::string masse = "Länge, Breite oder Höhe fehlt oder ist keine Zahl";
const std::string negativ = "Gewicht negativ";
const std::string schwer = "Gewicht zu gross";
const std::string anzahl = "Anzahl ausserhalb 1–10 000";

CSVImport::Ergebnis importiere(std::string_view text) {
    const Tabelle t = zerlege(text);
    const Zuordnung z = zuordnung(t.kopf);
    return typen(t, z, faktor(t.kopf, z));
}

} // namespace

TEST(CSVImport, FelderInDerReihenfolgeDesAbgleichs) {
    std::vector<std::string_view> namen;
    for (const Feld f : alleFaelle<Feld>())
        namen.push_back(name(f));
    EXPECT_EQ(namen, (std::vector<std::string_view>{"name", "laenge", "breite", "hoehe", "gewicht", "anzahl",
                                                    "abladestelle", "stapelbar", "drehung"}));
}

TEST(CSVImport, TrennerAusDerKopfzeile) {
    const std::pair<std::string, char> faelle[] = {
        {"Bezeichnung;Länge (cm);Breite (cm);Höhe (cm);Gewicht;Anzahl\n", ';'},
        {"a,b;c\n", ','},   // a tie with the semicolon goes to the comma
        {"a\tb;c\n", '\t'}, // and to the tab
        {"a;b;c,d\n", ';'},
        {"\"a;b;c\",d\n", ','},              // separators inside quotes do not count
        {"\r\n\n\"x\";y;z\nq,r,s,t\n", ';'}, // the first non-empty line is the header line
        {"a;b\x0B"
         "c,d,e\n",
         ';'}, // a vertical tab ends the header line
        {"a;b\xE2\x80\xA8"
         "c,d,e\n",
         ';'}, // and so does the line separator U+2028
        {"name\n", ','},
        {"", ','},
    };
    for (const auto& [text, trenner] : faelle)
        EXPECT_EQ(zerlege(text).trenner, trenner) << text;
}

TEST(CSVImport, ZeilenMitAnfuehrungUndZeilenenden) {
    // A quoted cell keeps separators and doubled quotes; a quote anywhere in a field switches quoting on.
    const Tabelle t = zerlege("Name;L\n\"Kiste \"\"gross\"\"; rot\";12\nab\"c;d\"e;f\n");
    EXPECT_EQ(t.kopf, (std::vector<std::string>{"Name", "L"}));
    EXPECT_EQ(CSVOrakel::schlicht(t).zeilen,
              (std::vector<std::vector<std::string>>{{"Kiste \"gross\"; rot", "12"}, {"abc;de", "f"}}));

    // CR LF, CR alone and a missing final line end give the same table as line feeds; blank lines vanish, a
    // row of separators and untrimmed cells stay; a byte-order mark is dropped.
    const Tabelle lf = zerlege(" Name ; L\na ;1\n\n  \n;\n\"x\ny\";2\n");
    EXPECT_EQ(lf.kopf, (std::vector<std::string>{"Name", "L"}));
    EXPECT_EQ(CSVOrakel::schlicht(lf).zeilen,
              (std::vector<std::vector<std::string>>{{"a ", "1"}, {"", ""}, {"x\ny", "2"}}));
    EXPECT_EQ(zerlege(" Name ; L\r\na ;1\r\n\r\n  \r\n;\r\n\"x\ny\";2"), lf);
    EXPECT_EQ(zerlege(" Name ; L\ra ;1\r\r  \r;\r\"x\ny\";2\r"), lf);
    EXPECT_EQ(zerlege("\xEF\xBB\xBF Name ; L\na ;1\n\n  \n;\n\"x\ny\";2"), lf);

    EXPECT_EQ(zerlege(""), Tabelle{});
    EXPECT_EQ(zerlege("\n \n\t\n"), Tabelle{});
}

TEST(CSVImport, Latin1WieSeinUTF8Zwilling) {
    const std::string utf8 = "Bezeichnung;Länge (cm);Breite;Höhe;Stück\nGrün;120;80;60;2\n";
    const std::string latin1 = "Bezeichnung;L\xE4nge (cm);Breite;H\xF6he;St\xFC"
                               "ck\nGr\xFCn;120;80;60;2\n";
    const Tabelle a = zerlege(utf8), b = zerlege(latin1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(
        zuordnung(b.kopf),
        (Zuordnung{
            {Feld::name, 0}, {Feld::laenge, 1}, {Feld::breite, 2}, {Feld::hoehe, 3}, {Feld::anzahl, 4}}));
    const CSVImport::Ergebnis e = importiere(latin1);
    ASSERT_EQ(e.typen.size(), 1u);
    EXPECT_EQ(e.typen[0].name, "Grün");
    EXPECT_EQ(e.typen[0].laenge, 1200);

    // One stray Latin-1 byte makes the whole file Latin-1, even where it also holds valid UTF-8 sequences;
    // the C1 control 0x85 then is the character U+0085.
    EXPECT_EQ(CSVOrakel::schlicht(zerlege("A;B\nC\xC3\xA4;\xE4\x85\n")).zeilen,
              (std::vector<std::vector<std::string>>{{"C\xC3\x83\xC2\xA4", "\xC3\xA4\xC2\x85"}}));
    // Broken UTF-8 (overlong form, surrogate, truncated sequence) is not valid UTF-8 either.
    for (const std::string s : {"\xC0\xAF", "\xED\xA0\x80", "\xE2\x82"})
        EXPECT_EQ(zerlege("x;" + s).kopf[1].size(), s.size() * 2) << "bytes read as Latin-1 take two each";
}

TEST(CSVImport, ZuordnungUndFaktorAusDenKopfnamen) {
    struct Fall {
        std::vector<std::string> kopf;
        Zuordnung zuordnung;
        double faktor;
    };
    const Fall faelle[] = {
        {{"Bezeichnung", "Länge (cm)", "Breite (cm)", "Höhe (cm)", "Gewicht", "Anzahl"},
         {{Feld::name, 0},
          {Feld::laenge, 1},
          {Feld::breite, 2},
          {Feld::hoehe, 3},
          {Feld::gewicht, 4},
          {Feld::anzahl, 5}},
         10},
        {{"L [mm]", "B [mm]", "H [mm]"}, {{Feld::laenge, 0}, {Feld::breite, 1}, {Feld::hoehe, 2}}, 1},
        {{"Länge (m)"}, {{Feld::laenge, 0}}, 1000},
        {{"LENGTH [M]"}, {{Feld::laenge, 0}}, 1000},
        // The first column with a field's name wins; a second one maps nothing.
        {{"LÄNGE", "length [mm]", "Länge"}, {{Feld::laenge, 0}}, 10},
        // Decomposed umlauts match, so do the French and Italian names.
        {{"La\xCC\x88nge", "HO\xCC\x88HE", "De\xCC\x81signation", "Quantità", "Arrêt", "Poids (kg)",
          "Rotazione", "Gerbable"},
         {{Feld::laenge, 0},
          {Feld::hoehe, 1},
          {Feld::name, 2},
          {Feld::anzahl, 3},
          {Feld::abladestelle, 4},
          {Feld::gewicht, 5},
          {Feld::drehung, 6},
          {Feld::stapelbar, 7}},
         10},
        // The note runs from the first opening to the last closing bracket on its line, spaces around it
        // included.
        {{"Länge (cm) [x]", "(x) breite", "Höhe (cm", "Menge (Stk.)\u00A0", "kg(netto)x"},
         {{Feld::laenge, 0}, {Feld::breite, 1}, {Feld::anzahl, 3}},
         10},
        {{"Länge", "x(\n)Höhe"}, {{Feld::laenge, 0}}, 10},
        {{"Name", "Gewicht"}, {{Feld::name, 0}, {Feld::gewicht, 1}}, 10},
        {{}, {}, 10},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zuordnung(f.kopf), f.zuordnung) << f.kopf.size();
        EXPECT_EQ(faktor(f.kopf, f.zuordnung), f.faktor) << f.kopf.size();
    }
    // A length column outside the header (a mapping changed by hand) gives centimetres.
    EXPECT_EQ(faktor({"L (mm)"}, {{Feld::laenge, 1}}), 10);
    EXPECT_EQ(faktor({"L (mm)"}, {{Feld::laenge, -1}}), 10);
}

TEST(CSVImport, ZahlLiestUnabhaengigVomGebietsschema) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<std::string, std::optional<double>> faelle[] = {
        {"2'500", 2500},
        {"2 500", 2500},
        {"2\xE2\x80\x99"
         "500",
         2500},
        {" \t0,5\t", 0.5},
        {"2,500.5", {}},
        {"", {}},
        {"abc", {}},
        {"12 kg", {}},
        {"+5", 5},
        {"--5", {}},
        {"+-5", {}},
        {"1.5e3", 1500},
        {"0x10", 16},
        {"0x1p9999", std::numeric_limits<double>::infinity()},
        {"0x1p-9999", 0},
        {"0x", {}},
        {"0xinf", {}},
        {"1e", {}},
        {"inf", inf},
        {"-Infinity", -inf},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {"1" + std::string(400, '0') + "e-50", inf},
        {"0." + std::string(400, '0') + "1e50", 0},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(zahl(text), erwartet) << text;
    ASSERT_TRUE(zahl("nan"));
    EXPECT_TRUE(std::isnan(*zahl("NaN")));
}

// One data row under a header of every field, in centimetres.
TEST(CSVImport, TypenJeZeile) {
    struct Erwartet {
        std::string name;
        std::int64_t l, b, h;
        double gewicht;
        std::int64_t anzahl, stelle;
        bool stapelbar;
        Drehung drehung;
    };
    struct Fall {
        std::string zeile;
        std::variant<Erwartet, std::string> erwartet;
    };
    using D = Drehung;
    const Fall faelle[] = {
        {" Kiste ;120,5;80;60;12,5;2,6;3,9;Nein;Kippen",
         Erwartet{"Kiste", 1205, 800, 600, 12.5, 3, 3, false, D::alle}},
        {";0,25;1;1;;;;ja;None", Erwartet{"Zeile 2", 3, 10, 10, 0, 1, 1, true, D::keine}},
        {"A;1;1;1;abc;abc;0; ;frei", Erwartet{"A", 10, 10, 10, 0, 1, 1, true, D::hochachse}},
        {"A;1;1;1;1e9;10000;12; NEIN ;Keine", Erwartet{"A", 10, 10, 10, 1e9, 10000, 9, false, D::keine}},
        {"A;1;1;1;-0;nan;1e30;x;alle", Erwartet{"A", 10, 10, 10, 0, 1, 1, true, D::alle}},
        {"A;2'500;10000;1;;0,5;-3", Erwartet{"A", 25000, 100000, 10, 0, 1, 1, true, D::hochachse}},
        {"A;1;1;0", masse},
        {"A;1;1;-5", masse},
        {"A;1;1;abc", masse},
        {"A;1;1", masse},
        {"A;1;1;nan", masse},
        {"A;1;1;1e999", masse},
        {"A;1;1;10000,1", masse},  // 100 001 mm: beyond what the model holds
        {"A;1;1;0,04", masse},     // 0.4 mm rounds to 0
        {"A;1;1;abc;-1;0", masse}, // the first check that applies
        {"A;1;1;1;-1;0", negativ},
        {"A;1;1;1;-inf", negativ},
        {"A;1;1;1;nan", negativ},
        {"A;1;1;1;inf", schwer},
        {"A;1;1;1;1e999", schwer},
        {"A;1;1;1;1000000001", schwer},
        {"A;1;1;1;1;0", anzahl},
        {"A;1;1;1;1;10001", anzahl},
        {"A;1;1;1;1;-2", anzahl},
        {"A;1;1;1;1;1e30", anzahl},
        {"A;1;1;1;1;inf", anzahl},
    };
    const std::string kopf = "Name;Länge (cm);Breite;Höhe;Gewicht;Anzahl;Stopp;Stapelbar;Drehung\n";
    for (const auto& f : faelle) {
        const CSVImport::Ergebnis e = importiere(kopf + f.zeile);
        if (const auto* meldung = std::get_if<std::string>(&f.erwartet)) {
            EXPECT_TRUE(e.typen.empty()) << f.zeile;
            EXPECT_EQ(e.fehler, (decltype(e.fehler){{2, *meldung}})) << f.zeile;
            continue;
        }
        const auto& x = std::get<Erwartet>(f.erwartet);
        ASSERT_EQ(e.typen.size(), 1u) << f.zeile;
        EXPECT_TRUE(e.fehler.empty()) << f.zeile;
        const Pakettyp& t = e.typen[0];
        EXPECT_EQ(t.name, x.name) << f.zeile;
        EXPECT_EQ((std::array{t.laenge, t.breite, t.hoehe}), (std::array{x.l, x.b, x.h})) << f.zeile;
        EXPECT_EQ(t.gewicht, x.gewicht) << f.zeile;
        EXPECT_EQ(t.anzahl, x.anzahl) << f.zeile;
        EXPECT_EQ(t.abladestelle, x.stelle) << f.zeile;
        EXPECT_EQ(t.stapelbar, x.stapelbar) << f.zeile;
        EXPECT_EQ(t.drehung, x.drehung) << f.zeile;
        EXPECT_FALSE(t.maxAuflast || t.nurBoden || t.palettieren || t.farbe) << f.zeile;
    }
}

TEST(CSVImport, JedeAbgelehnteZeileMitNummerInDateiReihenfolge) {
    // No name column; blank lines and a line break inside quotes do not count, a row of separators does.
    const CSVImport::Ergebnis e = importiere("L;B;H;Anzahl;Notiz\n"
                                             "1;2;3\n" // 2
                                             "\n"
                                             "1;2;0\n"            // 3: rejected
                                             ";;;\n"              // 4: skipped without a message
                                             "1;2;3;0;\"a\nb\"\n" // 5: rejected
                                             "\n\n"
                                             "1;2;3;4\n" // 6
                                             "x;2;3\n"); // 7: rejected
    EXPECT_EQ(e.fehler, (decltype(e.fehler){{3, masse}, {5, anzahl}, {7, masse}}));
    ASSERT_EQ(e.typen.size(), 2u);
    EXPECT_EQ(e.typen[0].name, "Zeile 2");
    EXPECT_EQ(e.typen[1].name, "Zeile 6");
    EXPECT_EQ(e.typen[1].anzahl, 4);
    EXPECT_NE(e.typen[0].id, e.typen[1].id);
}

TEST(CSVImport, FaktorUndZuordnungVonHand) {
    const Tabelle t = zerlege("a;b;c\n1,5;2;3\n0,0004;1;1\n");
    const Zuordnung z{{Feld::laenge, 0}, {Feld::breite, 1}, {Feld::hoehe, 2}, {Feld::name, 7}};
    const CSVImport::Ergebnis m = typen(t, z, 1000);
    ASSERT_EQ(m.typen.size(), 1u);
    EXPECT_EQ((std::array{m.typen[0].laenge, m.typen[0].breite, m.typen[0].hoehe}),
              (std::array<std::int64_t, 3>{1500, 2000, 3000}));
    EXPECT_EQ(m.fehler, (decltype(m.fehler){{3, masse}}));
    // A factor that is no positive number rejects every line instead of producing sizes the model cannot
    // hold.
    for (const double f : {0.0, -10.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(typen(t, z, f).fehler.size(), 2u) << f;
}

TEST(CSVImport, ZerlegenWieDieSchlichteForm) {
    // Short texts of the characters the split treats apart, with multi-byte characters and the other line
    // ends between them, against the split that goes one character at a time.
    const std::string_view teile[] = {"a", "b", " ", "\t", ";", ",", "\"", "\"\"", "\n", "\r", "\r\n",
                                      "ä", "\xE2\x80\xA8", "\v", "xyz", "12,5", ""};
    SplitMix64 zufall{4};
    for (int fall = 0; fall < 20000; ++fall) {
        std::string text;
        for (std::int64_t n = zufall.ganz(40); n > 0; --n)
            text += teile[zufall.ganz(std::size(teile))];
        ASSERT_EQ(CSVOrakel::schlicht(zerlege(text)), CSVOrakel::zerlege(text)) << text;
    }
}

TEST(CSVImport, TrennerreicheDateienWieDieSchlichteForm) {
    // Runs of separators, blank lines and cells whose lengths take one, two or three bytes in the compact
    // rows (127, 128, 16 383 and 16 384 bytes), against the plain split.
    const std::string teile[] = {";",
                                 std::string(16, ';'),
                                 std::string(300, ';'),
                                 "\n",
                                 "\r\n",
                                 ",",
                                 "\t",
                                 "\"\"",
                                 "\"",
                                 "a",
                                 " ",
                                 std::string(127, 'x'),
                                 std::string(128, 'y'),
                                 std::string(16'383, 'z'),
                                 "\"" + std::string(16'384, ';') + "\""};
    SplitMix64 zufall{9};
    for (int fall = 0; fall < 400; ++fall) {
        std::string text;
        for (std::int64_t n = zufall.ganz(30); n > 0; --n)
            text += teile[zufall.ganz(std::size(teile))];
        ASSERT_EQ(CSVOrakel::schlicht(zerlege(text)), CSVOrakel::zerlege(text)) << text.size() << " bytes";
    }
}

TEST(CSVImport, ZeilenSoKleinWieIhrText) {
    // A file of separators only: its rows take about as many bytes as the file, not a string for each of its
    // nine hundred thousand cells.
    std::string leer;
    for (int z = 0; z < 10; ++z)
        leer += std::string(100'000, ';') + "\n";
    const Tabelle t = zerlege(leer);
    EXPECT_EQ(t.kopf.size(), 100'001u);
    ASSERT_EQ(t.zeilen.size(), 9u);
    EXPECT_EQ(t.zeilen[8].size(), 100'001u);
    EXPECT_EQ(t.zeilen[8][100'000], "");
    EXPECT_LT(t.zeilen.speicher(), leer.size() + leer.size() / 4);

    // One cell of a megabyte takes a megabyte, and nothing once it is in the header; the rows made from plain
    // lists are the split's.
    const std::string lang(1'000'000, 'x');
    const Tabelle l = zerlege("Name;L\n\"" + lang + "\";1\n");
    EXPECT_LT(l.zeilen.speicher(), lang.size() + lang.size() / 4);
    EXPECT_EQ(l.zeilen, Zeilen({{lang, "1"}}));
    EXPECT_LT(zerlege("\"" + lang + "\";L\n1;2\n").zeilen.speicher(), 1000u);
}

TEST(CSVImport, FortgangUndAbbruch) {
    // A file of several megabytes: the split tells of its progress with rising shares below 1 and gives the
    // same table as without; stopped at the first report, it gives none.
    std::string text = "Name;Länge;Breite;Höhe;Anzahl;Notiz\n";
    const std::string notiz(200, 'n');
    for (int i = 0; text.size() < 2'200'000; ++i)
        text += "\"Kiste " + std::to_string(i) + "\";" + (i % 3 ? "120" : "x") + ";80;60;1;" + notiz + "\n";
    std::vector<double> anteile;
    const auto mitschreiben = [&](double a) { return anteile.push_back(a), true; };
    const auto tabelle = zerlege(text, mitschreiben);
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(*tabelle, zerlege(text));
    EXPECT_GE(anteile.size(), 2u);
    EXPECT_TRUE(std::is_sorted(anteile.begin(), anteile.end()));
    EXPECT_TRUE(anteile.front() > 0 && anteile.back() < 1);
    EXPECT_FALSE(zerlege(text, [](double) { return false; }));

    // The conversion likewise, by rows.
    const Zuordnung z = zuordnung(tabelle->kopf);
    anteile.clear();
    const auto ergebnis = typen(*tabelle, z, 10, mitschreiben);
    ASSERT_TRUE(ergebnis);
    const auto ohne = typen(*tabelle, z, 10);
    EXPECT_EQ(ergebnis->fehler, ohne.fehler);
    EXPECT_EQ(ergebnis->typen.size(), ohne.typen.size());
    EXPECT_GE(anteile.size(), 2u);
    EXPECT_TRUE(std::is_sorted(anteile.begin(), anteile.end()));
    EXPECT_TRUE(anteile.front() > 0 && anteile.back() < 1);
    EXPECT_FALSE(typen(*tabelle, z, 10, [](double) { return false; }));
}

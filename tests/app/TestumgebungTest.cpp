/*
 * Checks how the options of a test run are put together from environment variables and the JSON
 * text of a start file. The table cases pass plain maps and byte strings to Testumgebung::aus and
 * Testumgebung::startdatei, so they set up neither the process environment nor a file, while the
 * last test goes through Testumgebung::lesen and needs both. The first table compares whole option
 * sets, so an option set by mistake fails a case just as a missing one does.
 */
#include "TovaroApp/Arbeitsstand/Testumgebung.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>

namespace TovaroApp {
// Readable failures for whole option sets.
void PrintTo(const Testumgebung& t, std::ostream* os) {
    // An unset text prints as a bare - and a set one in quotes, so a failure shows the difference
    // between unset and "", which the cases below rely on.
    const auto text = [](const std::optional<QString>& w) {
        return w ? '"' + w->toStdString() + '"' : std::string("-");
    };
    *os << "{aktiv " << t.aktiv << ", ordner " << text(t.ordner) << ", beispiel " << t.beispiel
        << ", optimieren " << t.optimieren << ", zeitbudget "
        << (t.zeitbudget ? std::to_string(*t.zeitbudget) : "-") << ", erscheinung " << text(t.erscheinung)
        << ", sprache " << text(t.sprache) << ", pdf " << text(t.pdf) << ", vorfuehrung "
        << text(t.vorfuehrung) << "}";
}
} // namespace TovaroApp

using namespace TovaroApp;

namespace {

// Builds the expected set of a case in test mode: the defaults with aktiv on, then the changes of
// the callback. An empty callback therefore means "active and nothing else set", while cases
// outside test mode expect a plain {}.
Testumgebung testmodus(auto&& aendern) {
    Testumgebung t;
    t.aktiv = true;
    aendern(t);
    return t;
}

} // namespace

// Test mode comes from TOVARO_TEST being exactly "1", or from a start file holding an object with
// a member, even one that no option reads. An array or broken JSON does not switch it on, and
// outside test mode the other variables leave the defaults untouched.
TEST(Testumgebung, optionenAusUmgebungUndStartdatei) {
    const struct {
        const char* fall;
        Testumgebung::Umgebung umgebung;
        const char* datei;
        Testumgebung erwartet;
    } faelle[] = {
        {"TOVARO_TEST 1 without a start file",
         {{"TOVARO_TEST", "1"}, {"TOVARO_BEISPIEL", "true"}, {"TOVARO_OPTIMIEREN", "1"}},
         "",
         testmodus([](auto& t) { t.beispiel = t.optimieren = true; })},
        {"TOVARO_TEST true is not test mode", {{"TOVARO_TEST", "true"}, {"TOVARO_BEISPIEL", "1"}}, "", {}},
        {"TOVARO_TEST 0 with an empty object", {{"TOVARO_TEST", "0"}, {"TOVARO_BEISPIEL", "1"}}, "{}", {}},
        {"a start file with a member no option uses", {}, R"({"egal": null})", testmodus([](auto&) {})},
        {"a start file that is no object", {{"TOVARO_BEISPIEL", "1"}}, "[1, 2]", {}},
        {"a broken start file", {{"TOVARO_BEISPIEL", "1"}}, R"({"beispiel": )", {}},
        {"options are ignored outside test mode",
         {{"TOVARO_ORDNER", "/tmp/x"}, {"TOVARO_BEISPIEL", "1"}, {"TOVARO_ZEITBUDGET", "5"}},
         "",
         {}},
        {"yes only for 1 and true, case matters",
         {{"TOVARO_TEST", "1"}, {"TOVARO_BEISPIEL", "TRUE"}, {"TOVARO_OPTIMIEREN", "ja"}},
         "",
         testmodus([](auto&) {})},
        {"start-file booleans read as 1 and 0",
         {},
         R"({"beispiel": true, "optimieren": false})",
         testmodus([](auto& t) { t.beispiel = true; })},
        {"every option from the start file",
         {},
         R"({"ordner": "/tmp/t", "zeitbudget": 2.5, "erscheinung": "dunkel", "sprache": "en", "pdf": "plan.pdf",
             "vorfuehrung": "a", "optimieren": "true"})",
         testmodus([](auto& t) {
             t.ordner = "/tmp/t";
             t.zeitbudget = 2.5;
             t.erscheinung = "dunkel";
             t.sprache = "en";
             t.pdf = "plan.pdf";
             t.vorfuehrung = "a";
             // The file holds the text "true" here, not a JSON boolean; both count as yes.
             t.optimieren = true;
         })},
        {"non-text start-file values in their text form",
         {},
         R"({"sprache": 5, "erscheinung": 1.5, "vorfuehrung": null, "zeitbudget": "3"})",
         testmodus([](auto& t) {
             t.sprache = "5";
             t.erscheinung = "1.5";
             // A null member counts as present, so the option becomes the text "null" instead of
             // staying unset.
             t.vorfuehrung = "null";
             // The reverse conversion works too: the JSON text "3" gives the number 3.
             t.zeitbudget = 3;
         })},
        {"a set variable wins over the file, even when empty",
         {{"TOVARO_SPRACHE", ""},
          {"TOVARO_BEISPIEL", "0"},
          {"TOVARO_VORFUEHRUNG", "b"},
          {"TOVARO_ZEITBUDGET", "x"}},
         R"({"sprache": "fr", "beispiel": true, "vorfuehrung": "a", "zeitbudget": 4})",
         testmodus([](auto& t) {
             // Set to an empty text, not unset: the empty variable hides "fr". The other two
             // variables leave no trace here, as "0" beats the file's true and the unreadable "x"
             // leaves the budget unset without falling back to the file's 4.
             t.sprache = "";
             t.vorfuehrung = "b";
         })},
        {"an empty folder or PDF path means none, not the working directory",
         {{"TOVARO_TEST", "1"}, {"TOVARO_ORDNER", ""}, {"TOVARO_PDF", ""}},
         R"({"ordner": "/tmp/a", "pdf": "/tmp/a/plan.pdf"})",
         testmodus([](auto&) {})},
        {"an empty path in the start file is none too",
         {},
         R"({"ordner": "", "pdf": ""})",
         testmodus([](auto&) {})},
        {"paths are taken as they are",
         {{"TOVARO_TEST", "1"}, {"TOVARO_ORDNER", "~/klick"}, {"TOVARO_PDF", "a b/plan.pdf"}},
         "",
         testmodus([](auto& t) {
             // The tilde is not expanded and the relative path stays relative at this stage; lesen
             // is what makes paths absolute.
             t.ordner = "~/klick";
             t.pdf = "a b/plan.pdf";
         })},
    };
    // All rows fail on the same line, so the case text is what tells them apart.
    for (const auto& f : faelle)
        EXPECT_EQ(Testumgebung::aus(f.umgebung, QByteArray(f.datei)), f.erwartet) << f.fall;
}

// The whole text has to be a number, so blanks at either end, a unit, a decimal comma or a digit
// separator reject it. The upper bound lies between two rows: 18446744073 s still fits into 2^64
// ns, 18446744074 s does not.
TEST(Testumgebung, zeitbudgetNurAlsGanzeEndlicheZahlDieInNanosekundenPasst) {
    const struct {
        const char* text;
        // Empty means the text is rejected and the option stays unset.
        std::optional<double> sekunden;
    } faelle[] = {
        {"5", 5},
        {"0", 0},
        {"2.5", 2.5},
        {"1e1", 10},
        {"18446744073", 18446744073}, // 2^64 ns is 18446744073.709551616 s
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5 s", std::nullopt},
        {"5,5", std::nullopt},
        {"1'000", std::nullopt},
        {"-1", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e300", std::nullopt},
        {"18446744074", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& f : faelle) {
        // Without start file text the variable alone decides the result.
        const auto t = Testumgebung::aus({{"TOVARO_TEST", "1"}, {"TOVARO_ZEITBUDGET", f.text}}, {});
        EXPECT_EQ(t.zeitbudget, f.sekunden) << '"' << f.text << '"';
    }
    // Zero is the lowest valid budget, not a sign for "none".
    EXPECT_TRUE(zeitbudgetGueltig(0));
    EXPECT_FALSE(zeitbudgetGueltig(-0.001));
    EXPECT_FALSE(zeitbudgetGueltig(18446744073.709553)); // the first double above 2^64 ns
}

TEST(Testumgebung, startdateiImCacheOrdner) {
    const struct {
        Testumgebung::Umgebung umgebung;
        const char* pfad;
    } faelle[] = {
        {{{"XDG_CACHE_HOME", "/c"}, {"HOME", "/h"}}, "/c/tovaro-klick/start.json"},
        {{{"HOME", "/h"}}, "/h/.cache/tovaro-klick/start.json"},
        {{{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, "/h/.cache/tovaro-klick/start.json"},
        {{{"XDG_CACHE_HOME", "relativ"}, {"HOME", "/h"}}, "/h/.cache/tovaro-klick/start.json"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Testumgebung::startdatei(f.umgebung).toStdString(), f.pfad);
}

// The real reader: the process environment and the start file in
// $XDG_CACHE_HOME, relative paths made absolute.
TEST(Testumgebung, lesenAusProzessUndDatei) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    // QFile creates the file but not its folder, so the folder has to exist before the open.
    ASSERT_TRUE(QDir(cache.path()).mkpath("tovaro-klick"));
    QFile datei(cache.filePath("tovaro-klick/start.json"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(R"({"ordner": "klick", "beispiel": 1, "sprache": "fr"})");
    // Closing writes out what QFile still buffers; lesen opens the file on its own and might
    // otherwise find it incomplete.
    datei.close();

    const QByteArray vorher = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    // A set variable wins over the file, so values inherited from the shell would hide the ones
    // written above.
    for (const char* name :
         {"TOVARO_TEST", "TOVARO_ORDNER", "TOVARO_BEISPIEL", "TOVARO_SPRACHE", "TOVARO_PDF"})
        qunsetenv(name);
    // The PDF path comes from the environment and the folder from the file, so both sources go
    // through the step that makes paths absolute.
    qputenv("TOVARO_PDF", "plan.pdf");
    const Testumgebung t = Testumgebung::lesen();
    qunsetenv("TOVARO_PDF");
    qputenv("XDG_CACHE_HOME", vorher);

    // TOVARO_TEST is unset, so the start file alone switched test mode on.
    EXPECT_TRUE(t.aktiv);
    EXPECT_TRUE(t.beispiel);
    EXPECT_EQ(t.sprache, "fr");
    // The base is the working directory, not the folder of the start file.
    EXPECT_EQ(t.ordner, QDir::current().absoluteFilePath("klick"));
    EXPECT_EQ(t.pdf, QDir::current().absoluteFilePath("plan.pdf"));
}

#pragma once

// The test and automation options of a UI-automation harness, read once at
// start before the workspace exists: from environment variables first, else
// from the start file tovaro-klick/start.json in the user's cache folder. Only
// in test mode are the options other than `aktiv` read.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

namespace TovaroApp {

// A search time budget in seconds is usable when it is finite, not negative,
// and its nanoseconds fit an unsigned 64-bit count (the search counts the
// budget in nanoseconds). Both the test option and the stored setting pass it.
bool zeitbudgetGueltig(double sekunden);

struct Testumgebung {
    using Umgebung = QHash<QString, QString>;

    bool aktiv = false;                 // test mode: TOVARO_TEST "1", or a start file with a member
    std::optional<QString> ordner;      // test folder; its fixed files replace the file panels
    bool beispiel = false;              // load the example project at start
    bool optimieren = false;            // start an optimization when the window opens
    std::optional<double> zeitbudget;   // seconds; overrides the stored setting
    std::optional<QString> erscheinung; // "dunkel", "hell", anything else follows the system
    std::optional<QString> sprache;     // language code of the user interface for this run
    std::optional<QString> pdf;         // load plan written here after every finished run
    std::optional<QString> vorfuehrung; // demonstration scene to run when the window opens

    // The options from an environment and the start file's text (empty when there
    // is none). A variable that is set wins over the file even when empty; an
    // empty folder or PDF path means none, not the working directory.
    static Testumgebung aus(const Umgebung& umgebung, const QByteArray& startdatei);

    // Where the start file lies: tovaro-klick/start.json in $XDG_CACHE_HOME, or
    // ~/.cache when that is unset, empty or relative.
    static QString startdatei(const Umgebung& umgebung);

    // The process environment as a map.
    static Umgebung prozessumgebung();

    // Reads the process environment and the start file (never written; a missing
    // or unreadable one counts as empty) and returns the options, with relative
    // paths made absolute against the working directory. Never fails.
    static Testumgebung lesen();

    bool operator==(const Testumgebung&) const = default;
};

// The start-file key of the time-budget option.
inline constexpr QStringView startdateiZeitbudget = u"zeitbudget";

} // namespace TovaroApp

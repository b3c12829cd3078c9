#!/usr/bin/env python3
"""Decides whether the failed tests of a ctest run failed only by LeakSanitizer's own crash.

LeakSanitizer's check at exit now and then crashes by itself ("Tracer caught signal 11") in a process that
drew with the software renderer's threads, after its test had passed. Such a test may run once more; any
other failure must fail the run at once. Reads the failed tests' names from ctest's LastTestsFailed.log and
their output from the JUnit report of the same run (ctest --output-junit). Exits 0 when at least one test
failed and every failed test's output shows that crash and no failed test case ("[  FAILED  ]"), else 1,
naming the tests that failed otherwise.

Usage: sanitizerabsturz.py LastTestsFailed.log REPORT.xml
"""

import sys
import xml.etree.ElementTree as ET

ABSTURZ = "Tracer caught signal 11"
FEHLSCHLAG = "[  FAILED  ]"


def gescheitert(liste):
    """The failed tests' names, one per line "<number>:<name>"."""
    with open(liste, encoding="utf-8") as datei:
        return [zeile.split(":", 1)[1].strip() for zeile in datei if ":" in zeile]


def ausgaben(bericht):
    """Each test's output by its name."""
    return {
        fall.get("name"): fall.findtext("system-out") or ""
        for fall in ET.parse(bericht).getroot().iter("testcase")
    }


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    namen = gescheitert(sys.argv[1])
    ausgabe = ausgaben(sys.argv[2])
    echt = [n for n in namen if ABSTURZ not in ausgabe.get(n, "") or FEHLSCHLAG in ausgabe.get(n, "")]
    for name in echt:
        print(f"failed, not by LeakSanitizer's own crash: {name}", file=sys.stderr)
    if not namen or echt:
        return 1
    for name in namen:
        print(f"LeakSanitizer's own crash, runs once more: {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

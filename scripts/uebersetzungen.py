#!/usr/bin/env python3
"""Checks the translation tables against the application's sources.

lupdate collects every source text (qsTr, tr, QCoreApplication::translate, QT_TRANSLATE_NOOP) of
Sources/TovaroApp into a copy of each table; the check fails when a text has no finished translation there, or
when a translation drops a placeholder (%1, %2, ...) of its source text. A table in a folder "mehrzahl" holds
the plural forms of the source language only (the texts with a count, %n), so only those are collected for it.
The tables themselves are not changed: `cmake --build <build> --target update_translations` adds new source
texts to them.

Usage: uebersetzungen.py [--lupdate PATH] TABLE.ts ...
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

WURZEL = pathlib.Path(__file__).resolve().parent.parent
QUELLEN = WURZEL / "Sources" / "TovaroApp"
PLATZHALTER = re.compile(r"%L?\d+")


def texte(element):
    """The translation's texts: one, or one per plural form."""
    formen = element.findall("numerusform")
    return [f.text or "" for f in formen] if formen else [element.text or ""]


def maengel(tabelle):
    """(context, source text, what is wrong) for every message of the collected table that is not finished."""
    gefunden = []
    for kontext in ET.parse(tabelle).getroot().iter("context"):
        name = kontext.findtext("name", "")
        for nachricht in kontext.iter("message"):
            quelle = nachricht.findtext("source", "")
            uebersetzung = nachricht.find("translation")
            art = uebersetzung.get("type", "") if uebersetzung is not None else "unfinished"
            if art in ("vanished", "obsolete"):
                continue
            if art == "unfinished" or any(not t.strip() for t in texte(uebersetzung)):
                gefunden.append((name, quelle, "no finished translation"))
                continue
            noetig = set(PLATZHALTER.findall(quelle))
            for text in texte(uebersetzung):
                fehlend = noetig - set(PLATZHALTER.findall(text))
                if fehlend:
                    gefunden.append((name, quelle, "translation lacks " + ", ".join(sorted(fehlend))))
    return gefunden


# Seconds lupdate may take over all sources; it needs about one.
LUPDATE_FRIST = 120


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("tabellen", nargs="+", type=pathlib.Path)
    args = parser.parse_args()

    fehler = 0
    with tempfile.TemporaryDirectory() as ordner:
        for tabelle in args.tabellen:
            kopie = pathlib.Path(ordner) / tabelle.name
            shutil.copyfile(tabelle, kopie)
            # With the include folder, tr() of a class inside a namespace gets the qualified context
            # ("TovaroApp::Arbeitsstand") that the class carries at run time, as in the build's own lupdate.
            nur_mehrzahl = ["-pluralonly"] if tabelle.parent.name == "mehrzahl" else []
            # lupdate's C++ reader can loop for good on some expressions (a cast among a translate call's
            # arguments): a bound turns that into a failure that names the cause instead of a stalled run.
            try:
                lauf = subprocess.run(
                    [args.lupdate, *nur_mehrzahl, "-locations", "none", "-no-obsolete", "-I",
                     str(WURZEL / "Sources"), str(QUELLEN), "-ts", str(kopie)],
                    capture_output=True, text=True, timeout=LUPDATE_FRIST)
            except subprocess.TimeoutExpired:
                sys.stderr.write(f"lupdate did not finish within {LUPDATE_FRIST} s on {tabelle.name}; it loops on "
                                 "some expressions inside a translate call (a cast among its arguments).\n")
                return 2
            if lauf.returncode != 0:
                sys.stderr.write(lauf.stdout + lauf.stderr)
                return 2
            for kontext, quelle, was in maengel(kopie):
                print(f"{tabelle.name}: {kontext}: \"{quelle}\": {was}")
                fehler += 1
    if fehler:
        print(f"{fehler} source text(s) lack a translation; run the build target update_translations, "
              "then translate the new entries.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

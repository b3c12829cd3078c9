#!/usr/bin/env python3
"""Checks the layout of the core library Sources/TovaroKern/.

The core is one folder per layer, in the order below, lowest first (the README maps the planning pipeline onto
them). Three rules hold:
  1. No file of the core includes a core header of a layer above its own, and the core headers include each
     other without a cycle.
  2. Each .cpp has a header of the same name in its folder, and every function it defines outside an
     anonymous namespace is declared in that header (so a reader finds each function where its header is).
  3. Every file lies in a layer folder; only the umbrella header TovaroKern.hpp stands at the top.
Rule 2 reads the definitions and declarations with Universal Ctags. Prints each breach and exits with 1 when
there is one.
"""

import pathlib
import re
import shutil
import subprocess
import sys

SCHICHTEN = [
    "Modell",  # plain records: goods, vehicles, rules, results, pallets; ids, bounds, random numbers
    "Daten",  # JSON coding, the project document, vehicle templates, CSV import, legal profile
    "Laderaum",  # one load space: placement search, admissibility, grid, compaction
    "Aufbau",  # fleet filling, reasons of unplaced pieces, lower bounds, the prepared request
    "Regeln",  # judging a finished load: key figures, axle loads, rule checker, shift towards the door
    "Suche",  # candidate, cost, neighbour move, start candidate, annealing run, request and report
    "Reparatur",  # the repair passes on the best plan
    "Suchlauf",  # one search over all vehicle sequences, without palletizing; the parallel loop
    "Paletten",  # layer patterns and palletizing
    "Planer",  # the planner's entry: palletizing step, then the search
    "Nachbessern",  # services on a finished plan: re-planning from a step, moving by hand, what is missing
]
SCHIRM = "TovaroKern.hpp"

wurzel = pathlib.Path(__file__).resolve().parent.parent
kern = wurzel / "Sources" / "TovaroKern"
einbindung = re.compile(r'^\s*#\s*include\s+"TovaroKern/([^"]+)"', re.MULTILINE)
fehler = []


def schicht(pfad):
    """The layer index of a path relative to the core folder, or None."""
    teile = pathlib.PurePosixPath(pfad).parts
    if len(teile) == 2 and teile[0] in SCHICHTEN:
        return SCHICHTEN.index(teile[0])
    return None


dateien = sorted(p.relative_to(kern).as_posix() for p in kern.rglob("*") if p.suffix in (".hpp", ".cpp"))

# Rule 3: every file in a layer folder.
for datei in dateien:
    if datei != SCHIRM and schicht(datei) is None:
        fehler.append(f"{datei}: not in a layer folder ({', '.join(SCHICHTEN)})")

# Rule 1: includes point down or sideways, never up; headers without a cycle.
graph = {}
for datei in dateien:
    ziele = einbindung.findall((kern / datei).read_text(encoding="utf-8"))
    graph[datei] = ziele
    eigene = len(SCHICHTEN) if datei == SCHIRM else schicht(datei)
    for ziel in ziele:
        if not (kern / ziel).is_file():
            fehler.append(f"{datei}: includes TovaroKern/{ziel}, which does not exist")
            continue
        andere = len(SCHICHTEN) if ziel == SCHIRM else schicht(ziel)
        if eigene is not None and andere is not None and andere > eigene:
            fehler.append(f"{datei}: includes TovaroKern/{ziel} of the higher layer {SCHICHTEN[andere]}")

zustand = {}


def besuche(datei, weg):
    zustand[datei] = "offen"
    for ziel in graph.get(datei, []):
        if zustand.get(ziel) == "offen":
            fehler.append("include cycle: " + " -> ".join(weg[weg.index(ziel) :] + [ziel]))
        elif ziel in graph and ziel not in zustand:
            besuche(ziel, weg + [ziel])
    zustand[datei] = "fertig"


for datei in dateien:
    if datei.endswith(".hpp") and datei not in zustand:
        besuche(datei, [datei])

# Rule 2: each .cpp defines only what its same-named header declares.
ctags = shutil.which("ctags")
if not ctags:
    fehler.append("ctags (Debian package universal-ctags) is missing: definitions not checked")


def namen(datei, arten):
    """The qualified names of the tags of the given kinds in one file, without those in anonymous namespaces."""
    ausgabe = subprocess.run(
        [ctags, "-x", f"--kinds-C++={arten}", "--extras=+q", "--language-force=C++", "-f", "-", str(kern / datei)],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    ergebnis = set()
    for zeile in ausgabe.splitlines():
        name = zeile.split()[0]
        if "::" in name and "__anon" not in name:
            ergebnis.add(name)
    return ergebnis


if ctags:
    for datei in dateien:
        if not datei.endswith(".cpp"):
            continue
        kopf = datei[: -len(".cpp")] + ".hpp"
        if kopf not in dateien:
            fehler.append(f"{datei}: no header {kopf} beside it")
            continue
        erklaert = namen(kopf, "fp")
        for name in sorted(namen(datei, "f") - erklaert):
            fehler.append(f"{datei}: defines {name}, which {kopf} does not declare")

for f in fehler:
    print(f)
if fehler:
    sys.exit(1)
print(f"core layout: {len(dateien)} files in {len(SCHICHTEN)} layers, no include upwards, every definition in its header")

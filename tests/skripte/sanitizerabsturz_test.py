#!/usr/bin/env python3
"""./test.sh runs failed tests once more only when every one of them failed by LeakSanitizer's own crash."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SKRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "sanitizerabsturz.py"

ABSTURZ = (
    "[  PASSED  ] 1 test.\n"
    "Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2\n"
    "==7==LeakSanitizer has encountered a fatal error.\n"
)
GESCHEITERT = "[  FAILED  ] E2E.klick\n"


def bericht(faelle):
    """A JUnit report of ctest with these (name, failed, output) cases."""
    zeilen = ['<?xml version="1.0" encoding="UTF-8"?>', '<testsuite name="t">']
    for name, fehlgeschlagen, ausgabe in faelle:
        status = "fail" if fehlgeschlagen else "run"
        fehler = '<failure message=""/>' if fehlgeschlagen else ""
        zeilen.append(f'<testcase name="{name}" status="{status}">{fehler}')
        zeilen.append(f"<system-out>{ausgabe}</system-out></testcase>")
    zeilen.append("</testsuite>")
    return "\n".join(zeilen)


class Sanitizerabsturz(unittest.TestCase):
    def entscheide(self, faelle):
        with tempfile.TemporaryDirectory() as ordner:
            liste = pathlib.Path(ordner) / "LastTestsFailed.log"
            xml = pathlib.Path(ordner) / "tests.xml"
            liste.write_text("".join(f"{i}:{name}\n" for i, (name, f, _) in enumerate(faelle, 1) if f))
            xml.write_text(bericht(faelle))
            return subprocess.run([sys.executable, SKRIPT, liste, xml], capture_output=True).returncode

    def test_nurDerAbsturzDesSanitizersLaesstWiederholen(self):
        faelle = {
            "nur Abstürze": ([("a", True, ABSTURZ), ("b", True, ABSTURZ), ("c", False, "ok")], 0),
            "ein echter Fehlschlag": ([("a", True, ABSTURZ), ("b", True, GESCHEITERT)], 1),
            "Fehlschlag vor dem Absturz": ([("a", True, GESCHEITERT + ABSTURZ)], 1),
            "ohne Ausgabe": ([("a", True, "")], 1),
            "nichts gescheitert": ([("a", False, "ok")], 1),
        }
        for fall, (tests, erwartet) in faelle.items():
            with self.subTest(fall):
                self.assertEqual(self.entscheide(tests), erwartet)


if __name__ == "__main__":
    unittest.main()

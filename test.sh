#!/usr/bin/env bash
# Builds Tovaro with AddressSanitizer and UndefinedBehaviorSanitizer in build-test/ and runs every test
# under one virtual X display.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/bauen.sh
pakete_installieren

# The core's layout: no include runs up its layers, and each source defines what its header declares.
python3 scripts/kernordnung.py

tovaro_bauen build-test -DCMAKE_BUILD_TYPE=Debug -DTOVARO_SANITIZE=ON -DTOVARO_BENCH=OFF

# Fresh, private folders so the tests see no settings or caches of the user.
umgebung="$(mktemp -d)"
trap 'rm -rf "$umgebung"' EXIT
mkdir -p "$umgebung"/{laufzeit,konfiguration,cache,daten}
chmod 0700 "$umgebung/laufzeit"

# -noreset: every test is a process of its own, so the display would otherwise reset whenever the last one
# disconnects, and a test connecting in that moment would find no display.
pruefen() {
    env XDG_RUNTIME_DIR="$umgebung/laufzeit" \
        XDG_CONFIG_HOME="$umgebung/konfiguration" \
        XDG_CACHE_HOME="$umgebung/cache" \
        XDG_DATA_HOME="$umgebung/daten" \
        QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
        ctest --test-dir build-test --output-on-failure "$@"
}
# Every test runs once. LeakSanitizer's check at exit now and then crashes by itself ("Tracer caught signal
# 11") in a process that drew with the software renderer's threads, after its test had passed: only when
# every failed test failed so do those tests run once more; any other failure fails the run at once. The
# first failure stays in the log.
if ! pruefen -j "$(nproc)" --output-junit "$umgebung/tests.xml" --test-output-truncation middle; then
    python3 scripts/sanitizerabsturz.py build-test/Testing/Temporary/LastTestsFailed.log "$umgebung/tests.xml"
    pruefen --rerun-failed
fi

# The document and CSV readers under libFuzzer: a short run of each target in a separate clang build.
TOVARO_ZIEL="fuzz_projekt_fuzz fuzz_csv_fuzz" tovaro_bauen build-fuzz -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVARO_FUZZ=ON -DTOVARO_APP=OFF -DTOVARO_BENCH=OFF
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$(nproc)"

# The parallel planner under ThreadSanitizer: its planning tests in a core-only build.
TOVARO_ZIEL=kern_tests tovaro_bauen build-tsan -DCMAKE_BUILD_TYPE=Debug -DTOVARO_TSAN=ON -DTOVARO_APP=OFF \
    -DTOVARO_BENCH=OFF
ctest --test-dir build-tsan -L tsan --output-on-failure

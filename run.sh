#!/usr/bin/env bash
# Builds Tovaro in Release in build-release/ and starts it. Without a display it runs on a virtual X display
# in test mode with the example and a demonstration, which ends by itself and leaves its files in out/: the
# window's picture and the PDF load plan of the run (ladeplan.pdf).
set -euo pipefail
cd "$(dirname "$0")"

source scripts/bauen.sh
TOVARO_ZIEL=Tovaro tovaro_bauen build-release -DCMAKE_BUILD_TYPE=Release

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build-release/Tovaro
fi

mkdir -p out
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 0700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
TOVARO_TEST=1 TOVARO_BEISPIEL=1 TOVARO_VORFUEHRUNG=a TOVARO_ZEITBUDGET=2 TOVARO_ORDNER="$PWD/out" \
    TOVARO_PDF="$PWD/out/ladeplan.pdf" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" build-release/Tovaro
echo "Done; files in $PWD/out/"

#!/usr/bin/env bash
# Shared by ./run.sh and ./test.sh: installs missing packages, then configures and builds one build folder.
# Usage: tovaro_bauen BUILD-FOLDER [cmake option ...]; TOVARO_ZIEL="<target> ..." builds only those targets.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/pakete.sh"

tovaro_bauen() {
    local build="$1"
    shift
    pakete_installieren
    local generator=()
    # The generator can only be chosen when the folder is configured for the first time.
    if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    cmake -S . -B "$build" "${generator[@]}" "$@"
    local ziel=()
    if [[ -n "${TOVARO_ZIEL:-}" ]]; then
        read -r -a ziel <<<"$TOVARO_ZIEL"
        ziel=(--target "${ziel[@]}")
    fi
    cmake --build "$build" -j "$(nproc)" "${ziel[@]}"
}

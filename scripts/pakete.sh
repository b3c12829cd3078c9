#!/usr/bin/env bash
# The one list of Debian packages Tovaro needs to build, test and run. Source it and call
# pakete_installieren, or run it directly. Installs only what is missing; uses sudo only when not root.
set -euo pipefail

TOVARO_PAKETE=(
    # build
    cmake g++ ninja-build git
    # core
    nlohmann-json3-dev
    # tests and benchmarks
    libgtest-dev libbenchmark-dev
    # Qt 6 development
    qt6-base-dev qt6-declarative-dev qt6-quick3d-dev qt6-shadertools-dev qt6-charts-dev libqt6opengl6-dev
    # the translation tables: lupdate and lrelease, and the CMake targets of the linguist tools
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    # QML modules the application imports at run time
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtqml-workerscript qml6-module-qtquick-window qml6-module-qtquick-controls
    qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-quick3d
    qml6-module-qtcharts
    # Qt's own translation tables: the file dialogs and standard buttons in German (and English)
    qt6-translations-l10n
    # the SVG image plugin that draws the symbols
    libqt6svg6
    # software OpenGL, virtual display and fonts for running without a screen
    libgl1-mesa-dri xvfb xauth fonts-dejavu-core
    # PDF checks
    poppler-utils
    # libFuzzer targets of the document and CSV readers
    clang libclang-rt-14-dev
    # locale sources, so the number formatting tests can run under de_CH and de_DE
    locales
    # the check of the core's layers (scripts/kernordnung.py)
    python3 universal-ctags
)

pakete_installieren() {
    local fehlend=() paket
    for paket in "${TOVARO_PAKETE[@]}"; do
        if [[ "$(dpkg-query -W -f='${Status}' "$paket" 2>/dev/null || true)" != "install ok installed" ]]; then
            fehlend+=("$paket")
        fi
    done
    if ((${#fehlend[@]} == 0)); then
        return 0
    fi
    local sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${fehlend[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    pakete_installieren
fi

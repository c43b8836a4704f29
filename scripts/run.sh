#!/usr/bin/env bash
# Installs what is missing, builds the program in build/ and starts it.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh run

# Only the program (CMakePresets.json): a user's run needs neither the tests
# nor the benchmarks.
cmake --preset run
cmake --build build -j"$(nproc)"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run.sh: no DISPLAY or WAYLAND_DISPLAY is set; Amuletta needs a desktop session." >&2
fi

# build/src holds the program and its help.doc; starting there lets Help find it.
cd build/src
exec ./Amuletta

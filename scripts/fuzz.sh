#!/usr/bin/env bash
# Builds the yantra fuzz target with clang and runs it for a number of executions
# (default 300000) from a scratch copy of fuzz/corpus, so the committed seeds
# never grow. Exits non-zero when the target crashes; the crashing input is
# left in the build folder.
#   scripts/fuzz.sh [runs]        BUILD_DIR=... to build elsewhere (default build-fuzz)
set -euo pipefail

runs="${1:-300000}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-build-fuzz}")"

# The "fuzz" preset of CMakePresets.json, in the folder asked for.
(cd "$root" && cmake --preset fuzz -B "$build")
cmake --build "$build" --target yantra_fuzz -j2

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/* "$corpus"/

"$build/fuzz/yantra_fuzz" -runs="$runs" -dict="$root/fuzz/yantra.dict" \
    -artifact_prefix="$build/" -print_final_stats=1 "$corpus"

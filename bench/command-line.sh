#!/usr/bin/env bash
# Exec to exit of the program without a window: one amulet into a PDF file
# against --version, taking turns, and the card sheet benchmark (many cards
# into one PDF against a bare QPdfWriter loop) for a few batch sizes.
#
# usage: bench/command-line.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-20}
program=$build/src/Amuletta
sheet_bench=$build/bench/card_sheet_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CUPS_SERVER=/nonexistent/cups.sock
# The amulets made go into a client book of the run's own.
export XDG_DATA_HOME=$work/data
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); printf "%.1f ms (%.1f-%.1f)", v[m], v[1], v[NR] }'; }
elapsed_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / 1000000" | bc
}

for ((i = 0; i < runs; i++)); do
    elapsed_ms "$program" --version >>"$work/version"
    elapsed_ms "$program" --pdf "$work/a.pdf" --name Anna --date 12/5/1975 >>"$work/pdf"
done
echo "Amuletta --version:            $(median <"$work/version")"
echo "Amuletta --pdf (one amulet):   $(median <"$work/pdf")"

if [ -x "$sheet_bench" ]; then
    for rows in 100 1000 10000; do
        "$sheet_bench" bare "$rows" "$work/bare.pdf"
        "$sheet_bench" amuletta "$rows" "$work/cards.pdf"
    done
    # The pages' drawing data per card, and (with valgrind) the instructions
    # per card: the difference between 500 and 50 cards, over 450.
    for kind in bare amuletta; do
        "$sheet_bench" "$kind" 500 "$work/$kind.pdf" >/dev/null
        echo "$kind drawing: $(python3 "$(dirname "$0")/pdf-drawing.py" "$work/$kind.pdf" 500)"
        if command -v valgrind >/dev/null; then
            for rows in 50 500; do
                QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
                    --callgrind-out-file="$work/callgrind.$rows" \
                    "$sheet_bench" "$kind" "$rows" "$work/$kind.pdf" 2>"$work/log.$rows" >/dev/null
            done
            few=$(sed -n 's/.*Collected : //p' "$work/log.50")
            many=$(sed -n 's/.*Collected : //p' "$work/log.500")
            echo "$kind instructions per card: $(((many - few) / 450))"
        fi
    done
fi

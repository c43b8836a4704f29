#!/usr/bin/env bash
# Measures start-up: time and memory from exec to the first frame of the main
# window, for Amuletta and for a bare Qt window with the same menus and size
# (bench/startup/BareWindow.cpp), and prints a table of medians and ratios.
#
#   scripts/bench-startup.sh [RUNS]     RUNS of each program, 30 by default
#
# Builds in build-bench/ (Release) and starts its own Xvfb without a window
# manager. The programs run unchanged: bench/startup/startup_launch preloads a
# probe (bench/startup/FirstFrameProbe.c) that notes the first frame Qt hands
# to the X server, reads the peak resident size then and ends the process.
# The two programs take turns, in alternating order, so they share the noise
# of the machine; one run of each before the measured ones fills the caches.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
build=$root/build-bench
runs=${1:-30}
[[ $runs =~ ^[1-9][0-9]*$ ]] || {
    echo "usage: $0 [RUNS]" >&2
    exit 2
}
run_timeout=30

echo "bench-startup.sh: building in build-bench/ (Release)" >&2
# Warnings are not errors here: the figures need an optimised build, and
# scripts/test.sh is where the warnings are checked.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DAMULETTA_BENCHMARKS=ON -DAMULETTA_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" -j2 --target Amuletta bare_window first_frame_probe startup_launch \
    >/dev/null

amuletta=$build/src/Amuletta
bare=$build/bench/startup/bare_window
probe=$build/bench/startup/libfirst_frame_probe.so
launch=$build/bench/startup/startup_launch
for file in "$amuletta" "$bare" "$probe" "$launch"; do
    [[ -e $file ]] || {
        echo "bench-startup.sh: $file was not built" >&2
        exit 1
    }
done

work=$(mktemp -d /tmp/bench-startup.XXXXXX)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
if ! read -r -t 20 display <"$work/display" || [[ -z $display ]]; then
    cat "$work/xvfb.log" >&2
    echo "bench-startup.sh: Xvfb did not start" >&2
    exit 1
fi

mkdir -m 700 "$work/runtime"
# Both programs see the same environment; nothing in it is read by either
# program for the measurement (FIRST_FRAME_FILE is the probe's).
run_env=(env -u WAYLAND_DISPLAY -u SESSION_MANAGER DISPLAY=":$display" QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$work/runtime")

# One start of PROGRAM; the probe appends one line of figures to RESULTS.
run_once() {
    local program=$1 results=$2 before after status=0
    before=$(wc -l <"$results")
    # From build-bench/src, where Amuletta finds help.doc; the same for both.
    (cd "$build/src" && "${run_env[@]}" FIRST_FRAME_FILE="$results" \
        timeout "$run_timeout" "$launch" "$probe" "$program" \
        >>"$work/programs.log" 2>&1) || status=$?
    after=$(wc -l <"$results")
    if ((status != 0 || after != before + 1)); then
        tail -n 20 "$work/programs.log" >&2
        echo "bench-startup.sh: $program did not reach its first frame (status $status)" >&2
        exit 1
    fi
}

echo "bench-startup.sh: Xvfb on :$display, $runs runs of each program" >&2
touch "$work/warm-up.txt" "$work/amuletta.txt" "$work/bare.txt"
run_once "$amuletta" "$work/warm-up.txt"
run_once "$bare" "$work/warm-up.txt"
for ((i = 1; i <= runs; ++i)); do
    if ((i % 2)); then
        run_once "$amuletta" "$work/amuletta.txt"
        run_once "$bare" "$work/bare.txt"
    else
        run_once "$bare" "$work/bare.txt"
        run_once "$amuletta" "$work/amuletta.txt"
    fi
done
cp "$work/amuletta.txt" "$build/bench/startup/results-amuletta.txt"
cp "$work/bare.txt" "$build/bench/startup/results-bare.txt"

# Wall and CPU times move with whatever else the machine does; the count of
# instructions to the first frame does not. Callgrind counts user space only,
# and a fork (Qt's D-Bus autolaunch) leaves a second file with the counts up
# to the fork: the program's own file has the larger total.
instructions() {
    local program=$1 name=$2 total
    (cd "$build/src" && "${run_env[@]}" FIRST_FRAME_FILE="$work/callgrind-$name.txt" \
        timeout 600 "$launch" "$probe" "$valgrind" --tool=callgrind \
        --callgrind-out-file="$work/callgrind-$name.%p" "$program" \
        >>"$work/programs.log" 2>&1) || return 1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$work/callgrind-$name".[0-9]* | sort -n | tail -n 1)
    [[ -n $total ]] && echo "$total"
}
amuletta_instructions=
bare_instructions=
if valgrind=$(command -v valgrind); then
    echo "bench-startup.sh: counting instructions with callgrind" >&2
    amuletta_instructions=$(instructions "$amuletta" amuletta) || amuletta_instructions=
    bare_instructions=$(instructions "$bare" bare) || bare_instructions=
fi

# The values of one field (key=value) of every line of FILE, sorted.
values() {
    sed -n "s/.* $2=\([0-9]*\).*/\1/p; s/^$2=\([0-9]*\).*/\1/p" "$1" | sort -n
}

# "median min max" of sorted numbers, scaled by DIVISOR.
summary() {
    awk -v d="$1" '{ v[NR] = $1 / d }
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.6f %.6f %.6f\n", m, v[1], v[NR]
        }'
}

cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //; s/  */ /g')
qt=$(sed -n 's/^Version: //p' <(dpkg -s libqt6core6 2>/dev/null) || true)

echo
echo "Start-up from exec to the first frame of the main window: Release build,"
echo "Xvfb 1280x1024x24 without a window manager, $runs runs of each program taking"
echo "turns; median (min-max). $cpu, $(nproc) cores, Qt ${qt:-6}."
echo
printf '| %-34s | %-22s | %-22s | %-7s |\n' "" "Amuletta" "bare Qt window" "ratio"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..24})" \
    "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..9})"

row() {
    local label=$1 field=$2 divisor=$3 unit=$4 format=$5 a b
    read -r a_median a_min a_max < <(values "$work/amuletta.txt" "$field" | summary "$divisor")
    read -r b_median b_min b_max < <(values "$work/bare.txt" "$field" | summary "$divisor")
    a=$(printf "$format $unit ($format-$format)" "$a_median" "$a_min" "$a_max")
    b=$(printf "$format $unit ($format-$format)" "$b_median" "$b_min" "$b_max")
    printf '| %-34s | %-22s | %-22s | %-7s |\n' "$label" "$a" "$b" \
        "$(awk -v a="$a_median" -v b="$b_median" 'BEGIN { printf "%.2f", a / b }')"
}
row "time to first frame (wall)" frame_us 1000 ms %.1f
row "of which dynamic loading" loaded_us 1000 ms %.1f
row "CPU time to first frame" cpu_us 1000 ms %.1f
row "peak resident memory (VmHWM)" vmhwm_kb 1024 MiB %.1f
if [[ -n $amuletta_instructions && -n $bare_instructions ]]; then
    printf '| %-34s | %-22s | %-22s | %-7s |\n' "instructions to first frame (1 run)" \
        "$(awk -v n="$amuletta_instructions" 'BEGIN { printf "%.1f M", n / 1e6 }')" \
        "$(awk -v n="$bare_instructions" 'BEGIN { printf "%.1f M", n / 1e6 }')" \
        "$(awk -v a="$amuletta_instructions" -v b="$bare_instructions" \
            'BEGIN { printf "%.2f", a / b }')"
    echo
    echo "Instructions: user space only, counted by valgrind's callgrind."
else
    echo
    echo "Instructions: not counted (valgrind is not installed)."
fi

#!/usr/bin/env bash
# Measures Amuletta against the least a Qt program does for the same thing and
# prints a table of medians and ratios, ready for the README.
#
#   scripts/bench-startup.sh [RUNS]          start-up: RUNS starts of each (30)
#   scripts/bench-startup.sh --print [RUNS]  printing: RUNS processes of each
#                                            kind (5), each printing 6 jobs
#
# Start-up: time, CPU time and peak memory from exec to the first frame of the
# main window, against a bare Qt window with the same menus and size, and
# against a bare window with one label and two empty menus
# (bench/startup/BareWindow.cpp, with --label). The programs run unchanged:
# bench/startup/startup_launch preloads a probe (FirstFrameProbe.c) that notes
# the first frame Qt hands to the X server, reads the peak resident size then
# and ends the process. With valgrind installed, one more start of each under
# callgrind counts their instructions, a figure the machine's load leaves alone.
#
# Printing: time from pressing Print until CUPS has taken the job, and until
# Print returns (it keeps the amulet in the client book after the hand-over),
# against a QPrinter job of one blank page (bench/startup/PrintBench.cpp, where
# both are the return of QPainter::end()), both to the
# default queue of a private CUPS server, and the time Save as PDF takes from
# the command to the closed file (the save dialog answered at once; the
# default printer names the paper) (scripts/cups-test-server.sh, which runs
# the server with cups-pdf as root and with a Ghostscript stand-in for it
# otherwise). The first job of a process is reported apart: it loads print
# support and fonts.
#
# Builds in build-bench/ (Release) and starts its own Xvfb without a window
# manager. The two kinds take turns, in alternating order, so they share the
# noise of the machine; one run of each before the measured ones fills the caches.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
build=$root/build-bench

usage() {
    echo "usage: $0 [--print] [RUNS]" >&2
    exit 2
}
mode=startup
if [[ ${1:-} == --print ]]; then
    mode=print
    shift
fi
((${#} <= 1)) || usage
if [[ $mode == startup ]]; then runs=${1:-30}; else runs=${1:-5}; fi
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage
jobs_per_process=6
run_timeout=30

if [[ $mode == startup ]]; then
    targets=(Amuletta bare_window first_frame_probe startup_launch)
else
    targets=(print_bench)
fi
echo "bench-startup.sh: building in build-bench/ (Release)" >&2
# Warnings are not errors here: the figures need an optimised build, and
# scripts/test.sh is where the warnings are checked.
cmake --preset bench >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

amuletta=$build/src/Amuletta
bare=$build/bench/startup/bare_window
probe=$build/bench/startup/libfirst_frame_probe.so
launch=$build/bench/startup/startup_launch
print_bench=$build/bench/startup/print_bench
if [[ $mode == startup ]]; then built=("$amuletta" "$bare" "$probe" "$launch"); else built=("$print_bench"); fi
for file in "${built[@]}"; do
    [[ -e $file ]] || {
        echo "bench-startup.sh: $file was not built" >&2
        exit 1
    }
done

work=$(mktemp -d /tmp/bench-startup.XXXXXX)
xvfb_pid=
cups_dir=
cleanup() {
    if [[ -n $cups_dir ]]; then
        bash "$root/scripts/cups-test-server.sh" stop "$cups_dir" || true
    fi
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

mkdir -m 700 "$work/runtime" "$work/home"
# Both kinds see the same environment; nothing in it is read by the program
# for the measurement (FIRST_FRAME_FILE is the probe's). No one's own printer
# settings (~/.cups/lpoptions, PRINTER) take part. A German desktop, so that
# Amuletta starts with its translations loaded (BENCH_LANG chooses another).
run_env=(env -u WAYLAND_DISPLAY -u SESSION_MANAGER -u PRINTER -u LPDEST -u LANGUAGE -u LC_ALL
    -u LC_MESSAGES LANG="${BENCH_LANG:-de_DE.UTF-8}" DISPLAY=":$display"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home")

# "median min max" of numbers, one a line, scaled by DIVISOR.
summary() {
    sort -n | awk -v d="$1" '{ v[NR] = $1 / d }
        END {
            if (NR == 0) exit 1
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.6f %.6f %.6f\n", m, v[1], v[NR]
        }'
}

machine() {
    local cpu qt
    cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //; s/  */ /g')
    qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || true)
    echo "$cpu, $(nproc) cores, Qt ${qt:-6}."
}

header() {
    printf '| %-36s | %-22s | %-22s | %-7s |\n' "" "$1" "$2" "ratio"
    printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..38})" "$(printf -- '-%.0s' {1..24})" \
        "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..9})"
}

# One table row from two files of numbers, one a line.
row() {
    local label=$1 first=$2 second=$3 divisor=$4 unit=$5 a_median a_min a_max b_median b_min b_max
    read -r a_median a_min a_max < <(summary "$divisor" <"$first")
    read -r b_median b_min b_max < <(summary "$divisor" <"$second")
    printf '| %-36s | %-22s | %-22s | %-7s |\n' "$label" \
        "$(printf "%.1f $unit (%.1f-%.1f)" "$a_median" "$a_min" "$a_max")" \
        "$(printf "%.1f $unit (%.1f-%.1f)" "$b_median" "$b_min" "$b_max")" \
        "$(awk -v a="$a_median" -v b="$b_median" 'BEGIN { printf "%.2f", a / b }')"
}

# ---------------------------------------------------------------- start-up

# One start-up table: Amuletta against the baseline whose figures are
# $work/NAME.*, titled TITLE, with the two instruction counts when there are.
startup_table() {
    local name=$1 title=$2 baseline_instructions=$3
    header "Amuletta" "$title"
    row "time to first frame (wall)" "$work/amuletta.frame_us" "$work/$name.frame_us" 1000 ms
    row "of which dynamic loading" "$work/amuletta.loaded_us" "$work/$name.loaded_us" 1000 ms
    row "CPU time to first frame" "$work/amuletta.cpu_us" "$work/$name.cpu_us" 1000 ms
    row "peak resident memory (VmHWM)" "$work/amuletta.vmhwm_kb" "$work/$name.vmhwm_kb" 1024 MiB
    if [[ -n $amuletta_instructions && -n $baseline_instructions ]]; then
        printf '| %-36s | %-22s | %-22s | %-7s |\n' "instructions to first frame (1 run)" \
            "$(awk -v n="$amuletta_instructions" 'BEGIN { printf "%.1f M", n / 1e6 }')" \
            "$(awk -v n="$baseline_instructions" 'BEGIN { printf "%.1f M", n / 1e6 }')" \
            "$(awk -v a="$amuletta_instructions" -v b="$baseline_instructions" \
                'BEGIN { printf "%.2f", a / b }')"
    fi
}

# One start of PROGRAM [ARGUMENTS]; the probe appends one line of figures to
# RESULTS.
start_once() {
    local program=$1 results=$2 before after status=0
    shift 2
    before=$(wc -l <"$results")
    # From build-bench/src, where Amuletta finds help.doc; the same for all.
    (cd "$build/src" && "${run_env[@]}" FIRST_FRAME_FILE="$results" \
        timeout "$run_timeout" "$launch" "$probe" "$program" "$@" \
        >>"$work/programs.log" 2>&1) || status=$?
    after=$(wc -l <"$results")
    if ((status != 0 || after != before + 1)); then
        tail -n 20 "$work/programs.log" >&2
        echo "bench-startup.sh: $program did not reach its first frame (status $status)" >&2
        exit 1
    fi
}

# The values of one field (key=value) of every line of FILE.
field() {
    sed -n "s/.* $2=\([0-9]*\).*/\1/p; s/^$2=\([0-9]*\).*/\1/p" "$1"
}

# Wall and CPU times move with whatever else the machine does; the count of
# instructions to the first frame does not. Callgrind counts user space only,
# and a fork (Qt's D-Bus autolaunch) leaves a second file with the counts up
# to the fork: the program's own file has the larger total.
instructions() {
    local program=$1 name=$2 total
    shift 2
    (cd "$build/src" && "${run_env[@]}" FIRST_FRAME_FILE="$work/callgrind-$name.txt" \
        timeout 600 "$launch" "$probe" "$valgrind" --tool=callgrind \
        --callgrind-out-file="$work/callgrind-$name.%p" "$program" "$@" \
        >>"$work/programs.log" 2>&1) || return 1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$work/callgrind-$name".[0-9]* |
        sort -n | tail -n 1)
    [[ -n $total ]] && echo "$total"
}

measure_startup() {
    echo "bench-startup.sh: Xvfb on :$display, $runs starts of each program" >&2
    touch "$work/warm-up.txt" "$work/amuletta.txt" "$work/bare.txt" "$work/label.txt"
    start_once "$amuletta" "$work/warm-up.txt"
    start_once "$bare" "$work/warm-up.txt"
    start_once "$bare" "$work/warm-up.txt" --label
    local i
    for ((i = 1; i <= runs; ++i)); do
        if ((i % 2)); then
            start_once "$amuletta" "$work/amuletta.txt"
            start_once "$bare" "$work/bare.txt"
            start_once "$bare" "$work/label.txt" --label
        else
            start_once "$bare" "$work/label.txt" --label
            start_once "$bare" "$work/bare.txt"
            start_once "$amuletta" "$work/amuletta.txt"
        fi
    done
    cp "$work/amuletta.txt" "$build/bench/startup/results-amuletta.txt"
    cp "$work/bare.txt" "$build/bench/startup/results-bare.txt"
    cp "$work/label.txt" "$build/bench/startup/results-label.txt"

    local amuletta_instructions='' bare_instructions='' label_instructions=''
    if valgrind=$(command -v valgrind); then
        echo "bench-startup.sh: counting instructions with callgrind" >&2
        amuletta_instructions=$(instructions "$amuletta" amuletta) || amuletta_instructions=
        bare_instructions=$(instructions "$bare" bare) || bare_instructions=
        label_instructions=$(instructions "$bare" label --label) || label_instructions=
    fi

    local name key
    for name in amuletta bare label; do
        for key in frame_us loaded_us cpu_us vmhwm_kb; do
            field "$work/$name.txt" "$key" >"$work/$name.$key"
        done
    done

    echo
    echo "Start-up from exec to the first frame of the main window: Release build,"
    echo "Xvfb 1280x1024x24 without a window manager, $runs starts of each program"
    echo "taking turns; median (min-max). $(machine)"
    echo
    startup_table bare "bare Qt window" "$bare_instructions"
    echo
    startup_table label "one label, empty menus" "$label_instructions"
    echo
    if [[ -n $amuletta_instructions && -n $bare_instructions ]]; then
        echo "Instructions: user space only, counted by valgrind's callgrind."
    else
        echo "Instructions: not counted (valgrind is missing or did not finish)."
    fi
}

# ---------------------------------------------------------------- printing

# One process of KIND printing its jobs; its lines go to RESULTS.
print_process() {
    local kind=$1 results=$2 status=0
    "${run_env[@]}" timeout 600 "$print_bench" "$kind" "$jobs_per_process" \
        >"$work/process.txt" 2>>"$work/programs.log" || status=$?
    if ((status != 0)) || (($(wc -l <"$work/process.txt") != jobs_per_process)); then
        tail -n 20 "$work/programs.log" >&2
        echo "bench-startup.sh: print_bench $kind failed (status $status)" >&2
        exit 1
    fi
    cat "$work/process.txt" >>"$results"
}

# Every job must have reached the queue's end: one PDF file each.
check_jobs_printed() {
    local expected=$1 waited=0 count=0
    while ((waited < 1200)); do
        if [[ -z $(CUPS_SERVER=$cups_socket lpstat -W not-completed -o 2>/dev/null) ]]; then
            count=$(find "$cups_pdf_dir" -name '*.pdf' | wc -l)
            ((count >= expected)) && return 0
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    echo "bench-startup.sh: $count of $expected jobs came out of the printer" >&2
    exit 1
}

measure_print() {
    local settings status=0
    settings=$(bash "$root/scripts/cups-test-server.sh" start) || status=$?
    if ((status == 77)); then
        echo "bench-startup.sh: no private CUPS server can run here; printing not measured" >&2
        exit 77
    elif ((status != 0)); then
        echo "bench-startup.sh: the private CUPS server did not start" >&2
        exit 1
    fi
    cups_dir=$(sed -n 's/^AMULETTA_CUPS_DIR=//p' <<<"$settings")
    cups_socket=$(sed -n 's/^CUPS_SERVER=//p' <<<"$settings")
    cups_pdf_dir=$(sed -n 's/^AMULETTA_CUPS_PDF_DIR=//p' <<<"$settings")
    run_env+=(CUPS_SERVER="$cups_socket")

    echo "bench-startup.sh: Xvfb on :$display, CUPS in $cups_dir," \
        "$runs processes of each kind printing $jobs_per_process jobs" >&2
    touch "$work/warm-up.txt" "$work/amuletta.txt" "$work/blank.txt" "$work/pdf.txt"
    print_process amuletta "$work/warm-up.txt"
    print_process blank "$work/warm-up.txt"
    print_process pdf "$work/warm-up.txt"
    local i
    for ((i = 1; i <= runs; ++i)); do
        if ((i % 2)); then
            print_process amuletta "$work/amuletta.txt"
            print_process blank "$work/blank.txt"
            print_process pdf "$work/pdf.txt"
        else
            print_process pdf "$work/pdf.txt"
            print_process blank "$work/blank.txt"
            print_process amuletta "$work/amuletta.txt"
        fi
    done
    check_jobs_printed $(((runs + 1) * 2 * jobs_per_process))

    # us: until the handler returns; handed_us: until CUPS has taken the job.
    local name
    for name in amuletta blank pdf; do
        sed -n 's/^job=1 us=\([0-9]*\) handed_us=[0-9]*$/\1/p' "$work/$name.txt" \
            >"$work/$name.first"
        grep -v '^job=1 ' "$work/$name.txt" |
            sed -n 's/^job=[0-9]* us=\([0-9]*\) handed_us=[0-9]*$/\1/p' >"$work/$name.later"
        sed -n 's/^job=1 us=[0-9]* handed_us=\([0-9]*\)$/\1/p' "$work/$name.txt" \
            >"$work/$name.handed_first"
        grep -v '^job=1 ' "$work/$name.txt" |
            sed -n 's/^job=[0-9]* us=[0-9]* handed_us=\([0-9]*\)$/\1/p' >"$work/$name.handed_later"
    done

    echo
    echo "Printing, from pressing Print until CUPS has taken the job, and until Print"
    echo "returns (the notice hidden, the amulet kept in the client book): Release build,"
    echo "Xvfb, a private CUPS server with a cups-pdf queue, $runs processes of each"
    echo "kind printing $jobs_per_process jobs each, taking turns, the server idle before"
    echo "each job; median (min-max). $(machine)"
    echo
    header "Amuletta Print" "blank QPrinter page"
    row "first job of a process" "$work/amuletta.handed_first" "$work/blank.handed_first" 1000 ms
    row "later jobs" "$work/amuletta.handed_later" "$work/blank.handed_later" 1000 ms
    row "first job, until Print returns" "$work/amuletta.first" "$work/blank.first" 1000 ms
    row "later jobs, until Print returns" "$work/amuletta.later" "$work/blank.later" 1000 ms
    echo
    header "Amuletta Save as PDF" "Amuletta Print"
    row "first of a process" "$work/pdf.first" "$work/amuletta.first" 1000 ms
    row "later ones" "$work/pdf.later" "$work/amuletta.later" 1000 ms
}

if [[ $mode == startup ]]; then
    measure_startup
else
    measure_print
fi

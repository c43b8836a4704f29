#!/bin/sh
# The program's command line: --help and --version answer on standard output
# and exit 0 without opening a window (they run here with no display at all),
# a wrong option gives the usage on standard error and status 1, and Qt's own
# options are taken by Qt, not reported as wrong.
#
# usage: test_command_line.sh PROGRAM
set -u

program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/amuletta-cli.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run DISPLAY_KIND ARGS...: runs the program, leaving its status in $status and
# its output in $work/out and $work/err. With "none" nothing tells Qt where a
# display is, so opening a window could only fail.
run() {
    kind=$1
    shift
    if [ "$kind" = none ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" 2>"$work/err"
    else
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" "$@" >"$work/out" 2>"$work/err"
    fi
    status=$?
}

expect() {
    what=$1
    wanted_status=$2
    [ "$status" -eq "$wanted_status" ] || fail "$what: status $status, not $wanted_status; stderr: $(cat "$work/err")"
}

for option in --version -v; do
    run none "$option"
    expect "$option" 0
    [ "$(cat "$work/out")" = "Amuletta 2.0" ] || fail "$option printed '$(cat "$work/out")'"
    [ ! -s "$work/err" ] || fail "$option wrote to stderr: $(cat "$work/err")"
done

for option in --help -h; do
    run none "$option"
    expect "$option" 0
    for text in "Usage: " "--help" "--version" "yantra"; do
        grep -qF -e "$text" "$work/out" || fail "$option: no '$text' in: $(cat "$work/out")"
    done
    [ ! -s "$work/err" ] || fail "$option wrote to stderr: $(cat "$work/err")"
done

# Qt's options before --version do not stop it.
run none -platform offscreen -reverse --version
expect "Qt options and --version" 0
[ "$(cat "$work/out")" = "Amuletta 2.0" ] || fail "Qt options and --version printed '$(cat "$work/out")'"

run offscreen --no-such-option
expect "a wrong option" 1
[ ! -s "$work/out" ] || fail "a wrong option wrote to stdout: $(cat "$work/out")"
grep -qF "Unknown option 'no-such-option'" "$work/err" || fail "a wrong option: $(cat "$work/err")"
grep -qF "Usage: " "$work/err" || fail "a wrong option gives no usage: $(cat "$work/err")"

# A wrong option is found before a display is needed.
run none --bogus
expect "a wrong option without a display" 1
grep -qF "Unknown option 'bogus'." "$work/err" || fail "a wrong option without a display: $(cat "$work/err")"
grep -qF "Usage: " "$work/err" || fail "a wrong option without a display gives no usage: $(cat "$work/err")"

# Only the wrong option is named: Qt took its own.
run offscreen -platform offscreen -style Fusion -reverse --no-such-option
expect "a wrong option among Qt's" 1
grep -qF "Unknown option 'no-such-option'." "$work/err" ||
    fail "Qt's options were reported too: $(cat "$work/err")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "command line OK"

#!/usr/bin/env bash
# Prints through a private CUPS server: starts it with a cups-pdf queue as the
# default destination, runs the printing test against it and stops it again,
# however the test ends. Exit status 77 (a skip) only when the server cannot
# run here (scripts/cups-test-server.sh says why): no cupsd or cups-pdf driver,
# or, without root, no Ghostscript for the backend that stands in for cups-pdf.
#
# usage: test_print_cups.sh TEST_PROGRAM SERVER_SCRIPT
set -uo pipefail

program=$1
server_script=$2

for tool in pdfinfo pdftotext pdftocairo ss; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (poppler-utils or iproute2, see scripts/packages-test.txt)"
        exit 1
    fi
done

settings=$(bash "$server_script" start)
status=$?
if ((status == 77)); then
    echo "SKIP: the test CUPS server cannot run here (reason above)"
    exit 77
elif ((status != 0)); then
    echo "FAIL: the test CUPS server did not start"
    exit 1
fi
server_dir=$(sed -n 's/^AMULETTA_CUPS_DIR=//p' <<<"$settings")
home=$(mktemp -d /tmp/amprint.XXXXXX)
trap 'bash "$server_script" stop "$server_dir"; rm -rf "$home"' EXIT
trap 'exit 143' TERM INT HUP

while IFS='=' read -r name value; do
    export "$name=$value"
done <<<"$settings"
echo "test CUPS server: $AMULETTA_CUPS_DIR, backend $AMULETTA_CUPS_BACKEND"
# No one's own printer settings (~/.cups/lpoptions, PRINTER) may take part.
export HOME=$home QT_QPA_PLATFORM=offscreen
# Tests that kill a server start one of their own with the same script.
export AMULETTA_CUPS_SCRIPT=$server_script
unset PRINTER LPDEST

"$program"

#!/bin/sh
# A whole session with the installed program under a Wayland compositor: a
# private headless Weston, no X server at all. The program is driven and read
# through AT-SPI, as a screen reader would, and judged by what Weston says it
# shows, the files it writes and the jobs it prints.
#
# usage: test_wayland_session.sh BUILD_DIR BINDIR DATADIR PROGRAM_NAME CUPS_SERVER_SCRIPT
# CMAKE_COMMAND in the environment names the cmake to install with (default: cmake).
# Never skipped: a missing tool or a compositor that does not start fails it.
set -u

for tool in weston weston-debug weston-screenshooter dbus-daemon pdftotext python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is not installed (weston, dbus, poppler-utils, python3;" \
            "see scripts/packages-test.txt)"
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1; then
    echo "FAIL: /usr/bin/python3 cannot import pyatspi (python3-pyatspi, at-spi2-core)"
    exit 1
fi

exec python3 "$(dirname "$0")/test_wayland_session.py" "$@"

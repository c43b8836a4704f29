#!/bin/sh
# A whole session with the installed program on a real X display: installs the
# build into a scratch prefix, starts a private Xvfb and drives the window with
# xdotool as a person would, looking at it through screenshots, and reads it
# through AT-SPI as a screen reader would.
#
# usage: test_desktop_session.sh BUILD_DIR [BINDIR [DATADIR [PROGRAM_NAME]]]
# CMAKE_COMMAND in the environment names the cmake to install with (default: cmake).
# Exits 77 (skipped) when there is no Xvfb or xdotool to run it with.
set -u

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
for tool in python3 import xprop dbus-daemon; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is not installed (python3; import comes with imagemagick," \
            "xprop with x11-utils, dbus-daemon with dbus)"
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1; then
    echo "FAIL: /usr/bin/python3 cannot import pyatspi (python3-pyatspi, at-spi2-core)"
    exit 1
fi

exec python3 "$(dirname "$0")/test_desktop_session.py" "$@"

#!/bin/sh
# Stands in for the desktop's xdg-open in the window tests. It writes, next to
# itself, the folder it was started in, the number of arguments and each
# argument on its own line. The file appears whole or not at all, so a test
# that sees it can read it at once. It then exits with STAND_IN_EXIT_STATUS
# (0 when unset), as xdg-open does when it cannot show the document.
record="$(dirname "$0")/launched.txt"
{
    pwd -P
    echo "$#"
    for argument in "$@"; do
        printf '%s\n' "$argument"
    done
} >"$record.part"
mv "$record.part" "$record"
exit "${STAND_IN_EXIT_STATUS:-0}"

#!/usr/bin/env bash
# Ends PostgreSQL servers the tests started (tests/support/PostgresServer.h)
# that outlived their test: a test killed by its timeout or by a crash never
# stops its server. Run after a test run, when no test is running. Only
# processes working in a tests' temporary "amuletta-pg-" folder are touched
# (every server process works in its data folder), stopped ones (SIGSTOP)
# too; the folders are removed with them.
set -uo pipefail

declare -A folders=()
for proc in /proc/[0-9]*; do
    cwd=$(readlink "$proc/cwd" 2>/dev/null) || continue
    # " (deleted)" when the folder went first.
    if [[ $cwd =~ ^(.*/amuletta-pg-[A-Za-z0-9]+)/data( \(deleted\))?$ ]]; then
        kill -KILL "${proc#/proc/}" 2>/dev/null || true
        folders[${BASH_REMATCH[1]}]=1
    fi
done
tmp=${TMPDIR:-/tmp}
for folder in "${!folders[@]}" "$tmp"/amuletta-pg-*; do
    [[ -d $folder ]] || continue
    rm -rf -- "$folder"
    echo "stop-test-servers.sh: removed a test server's folder $folder"
done
exit 0

#!/usr/bin/env bash
# Installs the Debian packages that are missing for running Amuletta
# ("run", the default) or for building and running every test ("test").
# Uses sudo for apt only when not root; talks to nothing but Debian's archive.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mode=${1:-run}

case $mode in
run) lists=("$here/packages-run.txt") ;;
test) lists=("$here/packages-run.txt" "$here/packages-test.txt") ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

wanted=()
declare -A seen=()
for list in "${lists[@]}"; do
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%%#*}
        read -r pkg _ <<<"$line" || true
        if [[ -n ${pkg:-} && -z ${seen[$pkg]:-} ]]; then
            seen[$pkg]=1
            wanted+=("$pkg")
        fi
    done <"$list"
done

missing=()
for pkg in "${wanted[@]}"; do
    # A package removed but not purged reports "deinstall ok config-files",
    # and an unknown one makes dpkg-query fail: both count as missing.
    status=$(dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null || true)
    if ! grep -qx 'install ok installed' <<<"$status"; then
        missing+=("$pkg")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "setup.sh: all ${#wanted[@]} packages for '$mode' are installed."
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup.sh: missing packages: ${missing[*]}" >&2
    echo "setup.sh: run as root or install sudo to let this script install them." >&2
    exit 1
fi

echo "setup.sh: installing ${#missing[@]} missing package(s): ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup.sh: packages for '$mode' are installed."

#!/bin/sh
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry, icons, metainfo and help document land where a desktop looks
# for them, and that Help finds its document both when the program is started
# from the menu and when it is run from the build folder.
#
# usage: test_install_tree.sh BUILD_DIR SOURCE_DIR [BUILT_PROGRAM [BINDIR [DATADIR]]]
#   BUILT_PROGRAM  the program in the build folder (checked for help.doc beside it)
#   BINDIR DATADIR the install layout relative to the prefix (default bin, share)
# CMAKE_COMMAND in the environment names the cmake to install with (default: cmake).
set -u

build_dir=$1
source_dir=$2
built_program=${3:-}
bindir=${4:-bin}
datadir=${5:-share}
app_id=org.amuletta.Amuletta
component_id=org.amuletta.amuletta

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/amuletta-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! "${CMAKE_COMMAND:-cmake}" --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

program=$prefix/$bindir/Amuletta
desktop=$prefix/$datadir/applications/$app_id.desktop
icons=$prefix/$datadir/icons/hicolor
metainfo=$prefix/$datadir/metainfo/$component_id.metainfo.xml
help_dir=$prefix/$datadir/amuletta

if [ ! -f "$program" ] || [ ! -x "$program" ]; then
    fail "no executable program at $program"
elif command -v readelf >/dev/null 2>&1; then
    # Qt's project set-up would give it a RUNPATH of $ORIGIN; the installed
    # program takes its libraries from the system alone.
    runpath=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')
    [ -z "$runpath" ] || fail "the installed program has a search path: $runpath"
fi

# Installed files must be the ones in the source tree, not stale or mangled copies.
check_copy() {
    if [ ! -f "$1" ]; then
        fail "missing $1"
    elif ! cmp -s "$1" "$source_dir/$2"; then
        fail "$1 differs from $2"
    fi
}
check_copy "$help_dir/help.doc" resources/help.doc
check_copy "$icons/scalable/apps/$app_id.svg" "resources/$app_id.svg"
check_copy "$metainfo" "resources/$component_id.metainfo.xml"

# Each of the hicolor theme's size folders wants a PNG of its size: check the
# signature and the width and height in the IHDR chunk. The PNGs must be the
# ones make-icons.sh makes from the SVG now, not left from an older drawing.
for size in 16 32 48 64 128 256; do
    icon=$icons/${size}x${size}/apps/$app_id.png
    check_copy "$icon" "resources/icons/${size}x${size}/$app_id.png"
    [ -f "$icon" ] || continue
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    hex=$(printf '%08x' "$size")
    [ "$header" = "89504e470d0a1a0a0000000d49484452$hex$hex" ] ||
        fail "$icon is not a $size x $size PNG (header $header)"
    if ! command -v rsvg-convert >/dev/null 2>&1; then
        fail "rsvg-convert (librsvg2-bin) is not installed to check the icons against the SVG"
    elif ! rsvg-convert --width "$size" --height "$size" --format png \
        "$source_dir/resources/$app_id.svg" | cmp -s - "$icon"; then
        fail "$icon is not what make-icons.sh makes from the SVG"
    fi
done

entry_value() {
    sed -n "s/^$1=//p" "$desktop" | head -n 1
}

if [ ! -f "$desktop" ]; then
    fail "missing $desktop"
else
    exec_line=$(entry_value Exec)
    [ "${exec_line%% *}" = Amuletta ] || fail "Exec is '$exec_line', not the installed program"
    [ "$(entry_value TryExec)" = Amuletta ] || fail "TryExec is '$(entry_value TryExec)'"
    [ "$(entry_value Icon)" = "$app_id" ] || fail "Icon is '$(entry_value Icon)', not $app_id"
    # The desktop session test checks this against the windows' real WM_CLASS.
    [ "$(entry_value StartupWMClass)" = Amuletta ] ||
        fail "StartupWMClass is '$(entry_value StartupWMClass)', not Amuletta"
    # Help looks in the working folder first: the menu starts the program where help.doc is.
    path=$(entry_value Path)
    [ "$path" = "$help_dir" ] || fail "Path is '$path', not '$help_dir'"
    [ -f "$path/help.doc" ] || fail "no help.doc in the desktop entry's Path '$path'"
    if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
        fail "desktop-file-validate: $report"
    fi
fi

if [ -f "$metainfo" ]; then
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ "$launchable" = "$app_id.desktop" ] || fail "metainfo launches '$launchable'"
    appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
fi
# validate-tree also checks that metainfo, desktop entry and icon agree.
appstreamcli validate-tree --no-net --strict "$prefix" || fail "appstreamcli validate-tree"

if [ -n "$built_program" ]; then
    beside=$(dirname "$built_program")/help.doc
    cmp -s "$beside" "$source_dir/resources/help.doc" ||
        fail "help.doc beside the built program ($beside) is missing or stale"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install tree OK"

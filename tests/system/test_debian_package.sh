#!/usr/bin/env bash
# The Debian package from end to end, as a user of Debian would meet it: builds
# it with dpkg-buildpackage from a copy of the source tree, checks it with
# lintian, installs it with apt-get, looks at what dpkg says it installed,
# starts /usr/bin/Amuletta from its menu entry on a private Xvfb display, lets
# Help hand /usr/share/amuletta/help.doc to a stand-in viewer, and purges the
# package again. Whatever the test installs it removes, also when it fails.
#
# usage: test_debian_package.sh SOURCE_DIR BUILD_DIR
#   SOURCE_DIR  the source tree; its tracked and untracked files that git does
#               not ignore are copied (without git: all but build folders)
#   BUILD_DIR   a failing run keeps its logs in BUILD_DIR/test-artifacts/debian_package/
# Exits 77 (skipped) when not run as root or when a tool it needs is missing;
# fails without touching anything when the package is already installed.
set -u

source_dir=$(cd "$1" && pwd) || exit 1
build_dir=$(cd "$2" && pwd) || exit 1
artifacts=$build_dir/test-artifacts/debian_package
app_id=org.amuletta.Amuletta
package=amuletta
help_doc=/usr/share/amuletta/help.doc

# Each step has a time limit of its own, so that the test always reaches its
# clean-up before CTest's TIMEOUT (1800 s) would kill it: at the worst the
# build, two lintian runs, the install, the purge and a purge in the clean-up
# add up to about 1,600 s.
BUILD_TIMEOUT=600
LINTIAN_TIMEOUT=150
APT_TIMEOUT=240
START_TIMEOUT=60
STEP_TIMEOUT=20

if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing and purging a package needs root; run the tests as root to include it"
    exit 77
fi
for tool in dpkg-buildpackage dh lintian apt-get Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/setup.sh test installs it)"
        exit 77
    fi
done

status_of() {
    dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | tr -d ' '
}
for name in "$package" "$package-dbgsym"; do
    status=$(status_of "$name")
    if [[ -n $status && $status != un ]]; then
        echo "FAIL: $name is already on this machine (dpkg status '$status'). This test installs"
        echo "      and purges it, so it leaves an existing copy alone; remove it first with"
        echo "      apt-get purge $name"
        exit 1
    fi
done

started=$SECONDS
say() {
    printf '[%4ds] %s\n' $((SECONDS - started)) "$*"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/amuletta-deb.XXXXXX") || exit 1
# apt reads the local .deb as its unprivileged _apt user.
chmod 755 "$work"
mkdir -m 700 "$work/runtime"
mkdir "$work/viewer"
app_pid='' xvfb_pid='' installed=0 failed=0
before_packages=$work/packages-before.txt

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' |
        awk '$1 ~ /^[ih]i/ { print $2 }' | sort
}

apt_get() {
    timeout "$APT_TIMEOUT" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=120 -q "$@"
}

stop_process() {
    local pid=$1
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM HUP
    stop_process "$app_pid"
    stop_process "$xvfb_pid"
    if ((installed)); then
        # The package, and whatever apt brought in with it.
        local extra
        extra=$(comm -13 "$before_packages" <(installed_packages) | grep -v "^$package:")
        say "cleaning up: purging $package${extra:+ and }$(echo $extra)"
        if ! apt_get purge -y "$package" $extra >>"$work/purge.log" 2>&1; then
            echo "FAIL: apt-get purge in the clean-up; see $artifacts/purge.log"
            failed=1 status=1
        fi
    fi
    if ((failed)); then
        rm -rf "$artifacts"
        mkdir -p "$artifacts"
        cp "$work"/*.log "$work"/*.png "$artifacts"/ 2>/dev/null
        echo "logs kept in $artifacts"
    else
        rm -rf "$artifacts"
        rmdir "$(dirname "$artifacts")" 2>/dev/null
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted"; failed=1; exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*"
    failed=1
    exit 1
}

# A check that does not stop the test: everything dpkg -L is missing is named at once.
problems=0
problem() {
    echo "FAIL: $*"
    problems=$((problems + 1))
}
end_of_checks() {
    ((problems == 0)) || fail "$problems check(s) of $1 failed"
}

wait_for() { # seconds description command...
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up after $limit s waiting for $what"
        sleep 0.2
    done
}

# -- the source tree, as a clean clone would have it -------------------------

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version) ||
    fail "cannot read the version from debian/changelog"
upstream=${version%-*}
tree=$work/$package-$upstream
mkdir "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && while IFS= read -r -d '' f; do
            [[ -e $f || -L $f ]] && printf '%s\0' "$f"
        done) | tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf - ||
        fail "copying the source tree"
else
    tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' \
        --exclude=./.cache -cf - . | tar -C "$tree" -xf - || fail "copying the source tree"
fi
say "copied the source tree to $tree"

# Every lintian override says why, in a comment line right above it.
for overrides in "$tree"/debian/*lintian-overrides "$tree"/debian/source/lintian-overrides; do
    [[ -f $overrides ]] || continue
    previous=''
    while IFS= read -r line; do
        if [[ -n $line && $line != \#* && $previous != \#* ]]; then
            problem "${overrides#"$tree"/}: no reason above '$line'"
        fi
        previous=$line
    done <"$overrides"
done
end_of_checks "the lintian overrides"

# -- build ----------------------------------------------------------------

build_start=$SECONDS
say "dpkg-buildpackage -us -uc -b (DEB_BUILD_OPTIONS=nocheck parallel=2)"
if ! (cd "$tree" && timeout "$BUILD_TIMEOUT" env DEB_BUILD_OPTIONS="nocheck parallel=2" \
    dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    fail "dpkg-buildpackage (see build.log)"
fi
say "the package built in $((SECONDS - build_start)) s"

arch=$(dpkg --print-architecture)
deb=$work/${package}_${version}_$arch.deb
dbgsym=$work/${package}-dbgsym_${version}_$arch.deb
changes=$work/${package}_${version}_$arch.changes
for file in "$deb" "$dbgsym" "$changes"; do
    [[ -f $file ]] || problem "dpkg-buildpackage made no ${file##*/}"
done
end_of_checks "the build's output"

# -- lintian --------------------------------------------------------------

# The .changes takes in both .deb files. The verdict comes from a run without
# --show-overrides, which would count overridden warnings as warnings; the
# second run shows every tag, overridden ones with their reasons, in the log.
if ! timeout "$LINTIAN_TIMEOUT" lintian --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    fail "lintian reports errors or warnings (or did not run) on ${changes##*/}"
fi
timeout "$LINTIAN_TIMEOUT" lintian --display-level '>=info' --show-overrides "$changes" >"$work/lintian.log" 2>&1
sed 's/^/lintian: /' "$work/lintian.log"
say "lintian: no errors or warnings"

# -- install --------------------------------------------------------------

# dpkg would silently overwrite files that no package owns, for instance those
# of a `cmake --install --prefix /usr`: leave such a machine alone.
mapfile -t deb_paths < <(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep .)
for path in "${deb_paths[@]}"; do
    if [[ -e $path && ! -d $path ]]; then
        problem "$path is already on this machine and belongs to no package; not overwriting it"
    fi
done
end_of_checks "the machine before installing"
# Folders the package brings that were not there before; the purge must take them away.
new_dirs=()
for path in "${deb_paths[@]}"; do
    [[ -e $path ]] || new_dirs+=("$path")
done

installed_packages >"$before_packages"
installed=1
say "apt-get install ./${deb##*/}"
if ! (cd "$work" && apt_get install -y "./${deb##*/}") >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "apt-get install ./${deb##*/}"
fi
[[ $(status_of "$package") == ii ]] || fail "dpkg does not see $package installed after apt-get install"
brought=$(comm -13 "$before_packages" <(installed_packages) | grep -v "^$package:")
[[ -z $brought ]] || say "apt also installed: $(echo $brought)"

# -- what dpkg says the package installed ----------------------------------

dpkg -L "$package" >"$work/dpkg-L.log" || fail "dpkg -L $package"
listed() {
    grep -qxF "$1" "$work/dpkg-L.log"
}
for path in /usr/bin/Amuletta \
    "/usr/share/applications/$app_id.desktop" \
    /usr/share/metainfo/org.amuletta.amuletta.metainfo.xml \
    "$help_doc" \
    /usr/share/man/man1/Amuletta.1.gz \
    "/usr/share/doc/$package/copyright"; do
    if ! listed "$path"; then
        problem "dpkg -L does not list $path"
    elif [[ ! -f $path ]]; then
        problem "$path is listed but not on disk"
    fi
done
[[ -x /usr/bin/Amuletta ]] || problem "/usr/bin/Amuletta is not executable"
cmp -s "$help_doc" "$tree/resources/help.doc" || problem "$help_doc is not the source's help.doc"

# Icons in the hicolor theme: every size the program ships, each a PNG of its folder's size or
# an SVG in scalable/.
icons=$(grep -E "^/usr/share/icons/hicolor/[^/]+/apps/$app_id\.(png|svg)$" "$work/dpkg-L.log")
[[ -n $icons ]] || problem "dpkg -L lists no $app_id icon in the hicolor theme"
for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
    grep -q "/hicolor/$size/apps/" <<<"$icons" || problem "dpkg -L lists no $size icon"
done
for icon in $icons; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    case $size/${icon##*.} in
    scalable/svg) grep -q '<svg' "$icon" || problem "$icon is not an SVG picture" ;;
    [0-9]*x[0-9]*/png)
        # PNG signature and IHDR chunk with the width and height.
        header=$(od -An -tu1 -N24 "$icon" | tr -s ' \n' ' ')
        read -r -a bytes <<<"$header"
        width=$(((bytes[16] << 24) + (bytes[17] << 16) + (bytes[18] << 8) + bytes[19]))
        height=$(((bytes[20] << 24) + (bytes[21] << 16) + (bytes[22] << 8) + bytes[23]))
        if [[ ${bytes[*]:0:8} != "137 80 78 71 13 10 26 10" || ${width}x$height != "$size" ]]; then
            problem "$icon is not a $size PNG (${width}x$height)"
        fi
        ;;
    *) problem "$icon is in the wrong hicolor folder" ;;
    esac
done
end_of_checks "dpkg -L $package"
say "dpkg -L lists the program, desktop entry, $(echo "$icons" | wc -l) icon(s), metainfo," \
    "help.doc, manual page and copyright"

# -- the program from its menu entry, on a private X display ---------------

desktop=/usr/share/applications/$app_id.desktop
entry_value() {
    sed -n "s/^$1=//p" "$desktop" | head -n 1
}
# Field codes (%f, %U, ...) stand for files to open; there are none here.
read -r -a exec_words <<<"$(entry_value Exec | sed 's/ *%[fFuUdDnNickvm]//g')"
working_dir=$(entry_value Path)
((${#exec_words[@]} > 0)) || fail "the desktop entry has no Exec"
[[ -n $working_dir ]] || fail "the desktop entry has no Path"

# A stand-in for the desktop's viewer, first on PATH, records what Help asks for.
cp "$source_dir/tests/forms/xdg-open-stand-in.sh" "$work/viewer/xdg-open"
chmod 755 "$work/viewer/xdg-open"
session_path=$work/viewer:$PATH
program=$(PATH=$session_path command -v "${exec_words[0]}")
[[ $program == /usr/bin/Amuletta ]] ||
    fail "the desktop entry's Exec '${exec_words[*]}' starts '$program', not /usr/bin/Amuletta"

: >"$work/xvfb.display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset \
    5>"$work/xvfb.display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "$STEP_TIMEOUT" "Xvfb to start" grep -q '[0-9]' "$work/xvfb.display"
display=:$(tr -dc 0-9 <"$work/xvfb.display")
say "Xvfb on display $display"

# The program's environment: the private display, and nothing of the desktop
# this test happens to run in.
session_env=(env -u WAYLAND_DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE
    -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI
    DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" PATH="$session_path")
session() {
    "${session_env[@]}" "$@"
}

# As the desktop starts it: the entry's command, in the entry's working folder.
(cd "$working_dir" && exec "${session_env[@]}" "${exec_words[@]}" \
    </dev/null >"$work/program.log" 2>&1) &
app_pid=$!
say "started '${exec_words[*]}' in $working_dir"

main_window() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program exited before its window showed"
    window=$(session xdotool search --onlyvisible --name '^Amuletta 2\.0$' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}
wait_for "$START_TIMEOUT" "a visible window titled 'Amuletta 2.0'" main_window
owner=$(session xdotool getwindowpid "$window" 2>/dev/null)
[[ $owner == "$app_pid" ]] || fail "the window $window belongs to process '$owner', not to the program ($app_pid)"
say "the main window $window is up: $(session xwininfo -id "$window" | sed -n 's/^ *Width: //p;s/^ *Height: //p' | paste -sd x)"

# For the logs of a failing run; ImageMagick's import is optional.
screenshot() {
    ! command -v import >/dev/null || session import -silent -window root "$work/$1.png" 2>/dev/null
}

# Help > Help from the keyboard. There is no window manager to give the window
# the focus, so the test does what one would.
session xdotool windowfocus --sync "$window" || fail "xdotool windowfocus"
session xdotool key alt+h
sleep 0.5
screenshot help-menu
session xdotool key e
record=$work/viewer/launched.txt
wait_for "$STEP_TIMEOUT" "Help to start the viewer" test -f "$record"
mapfile -t launched <"$record"
# launched: the viewer's working folder, the number of arguments, the arguments.
if [[ ${launched[1]:-} != 1 ]]; then
    fail "Help started the viewer with ${launched[1]:-no} arguments: ${launched[*]:2}"
fi
asked=${launched[2]}
[[ $asked == /* ]] || asked=${launched[0]}/$asked
[[ $(realpath -e "$asked" 2>/dev/null) == "$help_doc" ]] ||
    fail "Help handed '${launched[2]}' (in ${launched[0]}) to the viewer, not $help_doc"
say "Help handed '${launched[2]}' in ${launched[0]} to the viewer: $help_doc"

session xdotool windowfocus --sync "$window" || fail "xdotool windowfocus"
session xdotool key alt+F4
wait_for "$STEP_TIMEOUT" "the program to end after Alt+F4" \
    bash -c "! kill -0 $app_pid 2>/dev/null"
wait "$app_pid"
status=$?
app_pid=''
((status == 0)) || fail "the program exited with status $status after Alt+F4"
say "Alt+F4 ended the program with status 0"
stop_process "$xvfb_pid"
xvfb_pid=''

# -- purge ----------------------------------------------------------------

say "apt-get purge $package"
if ! apt_get purge -y "$package" >"$work/purge.log" 2>&1; then
    cat "$work/purge.log"
    fail "apt-get purge $package"
fi
installed=0
status=$(status_of "$package")
[[ -z $status || $status == un ]] || problem "dpkg still knows $package after the purge (status '$status')"
for path in "${deb_paths[@]}"; do
    [[ -d $path ]] && continue
    [[ -e $path || -L $path ]] && problem "$path is left after the purge"
done
for path in "${new_dirs[@]}"; do
    [[ -e $path ]] && problem "the folder $path is left after the purge"
done
left=$(compgen -G "/var/lib/dpkg/info/$package.*" "/var/lib/dpkg/info/$package:*")
[[ -z $left ]] || problem "dpkg's records of $package are left: $left"
end_of_checks "the purge"
if [[ -n $brought ]]; then
    installed=1 # cleanup() purges what apt brought in
fi
say "the purge left nothing of $package behind"
echo "debian package OK (the whole test took $((SECONDS - started)) s)"

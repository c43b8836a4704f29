#!/usr/bin/env bash
# Makes the screenshots that software centres show beside the AppStream
# metainfo, from the real program on a private Xvfb display, in English,
# German and Hindi: the main window with a square, the Clients window with a
# few clients, the Print cards dialog with a sheet of cards in its preview,
# and How it works beside the main window. Builds nothing: it takes a built
# Amuletta. Everything the program keeps (settings, the client book) goes into
# a temporary home of its own; the user's stay untouched.
#
# usage: scripts/make-screenshots.sh [PROGRAM [FOLDER]]
#   PROGRAM  the built program (default build-test/src/Amuletta)
#   FOLDER   where the PNG files go (default resources/screenshots)
# Needs Xvfb, xdotool, xwininfo (x11-utils) and ImageMagick (import, convert).
# The language tables (people_en, ...) are read through namerefs.
# shellcheck disable=SC2034
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build-test/src/Amuletta}
folder=${2:-$root/resources/screenshots}
[[ -x $program ]] || {
    echo "make-screenshots.sh: no program at $program; build it first" >&2
    exit 1
}
program=$(realpath "$program")
for tool in Xvfb xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || {
        echo "make-screenshots.sh: $tool is not installed" >&2
        exit 1
    }
done
mkdir -p "$folder"
folder=$(realpath "$folder")

STEP_TIMEOUT=20 # seconds for a window to show or go
SETTLE=1        # seconds for a window to paint after it showed

work=$(mktemp -d "${TMPDIR:-/tmp}/amuletta-screenshots.XXXXXX")
mkdir -m 700 "$work/runtime"
xvfb_pid='' app_pid=''
stop() {
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

say() {
    echo "make-screenshots.sh: $*" >&2
}
die() {
    say "$*"
    if [[ -s $work/program.log ]]; then
        say "the program said:"
        tail -n 20 "$work/program.log" >&2
    fi
    exit 1
}

# start_xvfb: a display of its own, far above the ones other programs pick
# first. Xvfb writes the number once it accepts clients, and closes the pipe
# without a word when the display was taken after all. Each language gets a
# new server: on a server xdotool had already typed into for an earlier
# program, the next program lost its X connection partway through.
start_xvfb() {
    display=''
    local number
    for number in $(seq 300 399); do
        [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
        : >"$work/display"
        Xvfb ":$number" -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -noreset \
            3>"$work/display" >>"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq $((STEP_TIMEOUT * 10))); do
            grep -q '[0-9]' "$work/display" || ! kill -0 "$xvfb_pid" 2>/dev/null && break
            sleep 0.1
        done
        if [[ $(tr -dc 0-9 <"$work/display") == "$number" ]]; then
            display=:$number
            return 0
        fi
        stop "$xvfb_pid"
        xvfb_pid=''
    done
    die "no free display between :300 and :399, or Xvfb does not start"
}

# run LANGUAGE COMMAND...: the command in the language's private home, with
# nothing of the desktop this script runs in.
run() {
    local home=$work/$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u WAYLAND_DISPLAY -u XAUTHORITY \
        -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$work/runtime" \
        LANG="$locale" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
}

xdo() {
    DISPLAY=$display xdotool "$@"
}

# The program's visible windows, one id a line.
windows() {
    xdo search --onlyvisible --pid "$app_pid" --name . 2>/dev/null | sort || true
}

# wait_for_window KNOWN...: the id of a visible window of the program that is
# not among KNOWN, once it has shown and painted.
wait_for_window() {
    local known=" $* " id
    for _ in $(seq $((STEP_TIMEOUT * 10))); do
        kill -0 "$app_pid" 2>/dev/null || die "the program ended"
        for id in $(windows); do
            if [[ $known != *" $id "* ]]; then
                sleep "$SETTLE"
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    die "no new window of the program after $STEP_TIMEOUT s"
}

wait_until_gone() {
    for _ in $(seq $((STEP_TIMEOUT * 10))); do
        windows | grep -qx "$1" || return 0
        sleep 0.1
    done
    die "window $1 is still there after $STEP_TIMEOUT s"
}

# There is no window manager: give a window the focus and raise it as one would.
focus() {
    xdo windowraise "$1"
    xdo windowfocus --sync "$1"
}

keys() {
    local key
    for key in "$@"; do
        xdo key --clearmodifiers "$key"
        sleep 0.2
    done
}

type_text() {
    xdo type --delay 100 "$1"
    sleep 0.2
}

# geometry ID: x y width height of the window on the screen.
geometry() {
    DISPLAY=$display xwininfo -id "$1" |
        sed -n 's/^ *Absolute upper-left X: *//p; s/^ *Absolute upper-left Y: *//p;
                s/^ *Width: *//p; s/^ *Height: *//p' | paste -sd ' '
}

# shoot NAME ID...: the windows as they lie on the screen, each taken on its
# own, on the first window's background colour where none covers the screen,
# as an 8-bit palette PNG.
shoot() {
    local name=$1 id x y w h left=1000000 top=1000000 right=0 bottom=0 n=0
    shift
    local parts=()
    for id in "$@"; do
        read -r x y w h < <(geometry "$id")
        xdo windowraise "$id"
        DISPLAY=$display import -silent -window "$id" "$work/part$n.png"
        parts+=("$work/part$n.png" "$x" "$y")
        n=$((n + 1))
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + w > right)) && right=$((x + w))
        ((y + h > bottom)) && bottom=$((y + h))
    done
    local background
    background=$(convert "$work/part0.png" -gravity southwest -crop 1x1+0+0 -format '%[pixel:p]' info:)
    local layers=(-size "$((right - left))x$((bottom - top))" "xc:$background")
    for ((n = 0; n < ${#parts[@]}; n += 3)); do
        layers+=("${parts[n]}" -geometry "+$((parts[n + 1] - left))+$((parts[n + 2] - top))"
            -composite)
    done
    convert "${layers[@]}" -strip +dither -colors 256 "PNG8:$folder/$name.png"
    say "$name.png: $(identify -format '%wx%h' "$folder/$name.png"), $(stat -c %s "$folder/$name.png") bytes"
}

# The people of each language's screenshots: name, date, partner, partner's
# date (a partner makes the amulet composite).
people_en=("Anna Weber|12/5/1975||" "Ben Carter|3/11/1982|Clara Carter|24/7/1984"
    "David Miller|30/1/1990||" "Emma Stone|8/9/1968||" "Farid Khan|17/2/1979||")
people_de=("Anna Schmidt|12/5/1975||" "Jonas Becker|3/11/1982|Lena Becker|24/7/1984"
    "Karl Wagner|30/1/1990||" "Sophie Hoffmann|8/9/1968||" "Mehmet Yılmaz|17/2/1979||")
people_hi=("अनीता शर्मा|12/5/1975||" "राहुल वर्मा|3/11/1982|प्रिया वर्मा|24/7/1984"
    "सुरेश पटेल|30/1/1990||" "कविता सिंह|8/9/1968||" "अरुण मेहता|17/2/1979||")
# The first person's phone, e-mail and notes on the client's page.
details_en=("+44 20 7946 0321" "anna.weber@example.org"
    "Wants a wallet card for her sister's wedding.")
details_de=("+49 30 1234 5678" "anna.schmidt@example.org"
    "Möchte eine Karte für die Hochzeit ihrer Schwester.")
details_hi=("+91 98765 43210" "anita.sharma@example.org"
    "बहन की शादी के लिए एक वॉलेट कार्ड चाहती हैं।")
# The Clients window's keys in the language (the mnemonics of its labels and
# buttons): Search, Phone, E-mail, Notes and the window's Print cards...
mnemonics_en=(s h m n p)
mnemonics_de=(s f m n d)
mnemonics_hi=(s h m n p)
practitioner_en=("Maya Joshi" "Readings by appointment, +44 20 7946 0123")
practitioner_de=("Maya Joshi" "Termine nach Vereinbarung, +49 30 901820")
practitioner_hi=("माया जोशी" "मिलने का समय लेकर, +91 22 2345 6789")

shoot_language() {
    local lang=$1
    locale=$2
    local home=$work/$lang person name date partner partner_date
    local -n people=people_$lang practitioner=practitioner_$lang details=details_$lang mnemonic=mnemonics_$lang
    mkdir -p "$home/config/Amuletta" "$home/data"
    start_xvfb

    # Print cards opens on wallet cards, ten to an A4 sheet, two of each, with
    # the practitioner's backs. (Quoted: a comma would make a list.)
    cat >"$home/config/Amuletta/Amuletta.conf" <<EOF
[cards]
stock=a4-10
layout=wallet
copies=2
back=duplex

[practitioner]
name="${practitioner[0]}"
contact="${practitioner[1]}"
EOF

    # The client book, filled as the command line fills it. The first person
    # comes twice, last, so they head the list with two amulets.
    for person in "${people[@]}" "${people[0]}"; do
        IFS='|' read -r name date partner partner_date <<<"$person"
        local options=(--pdf "$home/$name.pdf" --name "$name" --date "$date")
        [[ -z $partner ]] || options+=(--partner "$partner" --partner-date "$partner_date")
        run "$lang" "$program" "${options[@]}" >>"$work/jobs.log" 2>&1 ||
            die "Amuletta ${options[*]} failed (see $work/jobs.log)"
    done

    run "$lang" "$program" </dev/null >"$work/program.log" 2>&1 &
    app_pid=$!
    local main
    main=$(wait_for_window)
    IFS='|' read -r name date partner partner_date <<<"${people[0]}"
    IFS=/ read -r day month year <<<"$date"
    focus "$main"
    type_text "$name"
    keys Tab
    type_text "$day"
    keys Tab
    type_text "$month"
    keys Tab
    type_text "$year"
    keys Return
    sleep "$SETTLE"
    shoot "main-window-$lang" "$main"

    # How it works beside the main window, with the first diagonal (the ninth
    # group) marked on the square.
    keys F3
    local how
    how=$(wait_for_window "$main")
    focus "$how"
    keys Tab Down Down Down Down Down Down Down Down
    sleep "$SETTLE"
    shoot "how-it-works-$lang" "$main" "$how"
    keys Escape
    wait_until_gone "$how"

    focus "$main"
    keys ctrl+l
    local clients
    clients=$(wait_for_window "$main")
    xdo windowsize "$clients" 1180 560
    focus "$clients"
    # The first client (from the search box into the list, down and up
    # again), with a phone number, e-mail address and notes.
    keys "alt+${mnemonic[0]}" Tab Down Up
    keys "alt+${mnemonic[1]}"
    type_text "${details[0]}"
    keys "alt+${mnemonic[2]}"
    type_text "${details[1]}"
    keys "alt+${mnemonic[3]}"
    type_text "${details[2]}"
    sleep "$SETTLE"
    shoot "clients-$lang" "$clients"

    # Every client selected, then Print cards...
    keys "alt+${mnemonic[0]}" Tab ctrl+a "alt+${mnemonic[4]}"
    local cards
    cards=$(wait_for_window "$main" "$clients")
    xdo windowsize "$cards" 1000 860
    xdo windowmove "$cards" 100 60
    focus "$cards"
    sleep "$SETTLE"
    shoot "print-cards-$lang" "$cards"

    stop "$app_pid"
    app_pid=''
    stop "$xvfb_pid"
    xvfb_pid=''
}

shoot_language en en_GB.UTF-8
shoot_language de de_DE.UTF-8
shoot_language hi hi_IN.UTF-8
say "done: $folder"

#!/usr/bin/env bash
# A private CUPS server for the printing tests: its own cupsd with its own
# configuration, spool, logs and socket in a folder under /tmp, with a cups-pdf
# queue as the default destination whose PDF files land in that folder. The
# system's CUPS configuration is only read, never changed.
#
# cups-pdf's backend only runs as root. Without root the server runs as the
# user, with its own backend folder: a small stand-in that writes each job as a
# PDF file with Ghostscript, as cups-pdf does, and a copy of the serial backend
# (the system's runs only as root). The rest of the way, the program, CUPS and
# its filters, is the same.
#
#   cups-test-server.sh start [DIR]  starts the server and prints, one a line,
#                                    the variables a test needs:
#                                      CUPS_SERVER=DIR/cups.sock
#                                      AMULETTA_CUPS_DIR=DIR
#                                      AMULETTA_CUPS_QUEUE=<default queue>
#                                      AMULETTA_CUPS_PDF_DIR=<where PDFs land>
#                                      AMULETTA_CUPS_BACKEND=cups-pdf|stand-in
#   cups-test-server.sh stop DIR     stops that server and removes DIR
#
# Exit status 77 means the server cannot run here (cupsd or the cups-pdf driver
# missing, or, without root, Ghostscript); tests pass it on as a skip.
set -euo pipefail

queue=AmulettaPDF
cupsd=/usr/sbin/cupsd
backend=/usr/lib/cups/backend/cups-pdf
ppd_source=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
start_timeout=30

die() {
    echo "cups-test-server.sh: $*" >&2
    exit 1
}

skip() {
    echo "cups-test-server.sh: $*; cannot start a CUPS server for the tests" >&2
    exit 77
}

# Bounded wait until the server answers on its socket.
wait_for_server() {
    local dir=$1 pid=$2 waited=0
    # lpstat -r succeeds either way; only its answer tells.
    until [[ $(CUPS_SERVER=$dir/cups.sock lpstat -r 2>/dev/null) == "scheduler is running" ]]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            cat "$dir/log/error_log" "$dir/log/cupsd.out" >&2 2>/dev/null || true
            die "cupsd ended while starting (see above)"
        fi
        if ((waited >= start_timeout * 10)); then
            die "cupsd did not answer on $dir/cups.sock within $start_timeout s"
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

# The backend that stands in for cups-pdf: the job (PostScript) on stdin or in
# the file named by the sixth argument, written as DIR/pdf/job_<id>-<title>.pdf
# like cups-pdf names its files. Complete files only: written aside, then moved.
write_stand_in_backend() {
    cat >"$1" <<'END'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file amuletta-pdf "Unknown" "PDF files (test stand-in for cups-pdf)"'
    exit 0
fi
out=${DEVICE_URI#amuletta-pdf:}
title=$(printf '%s' "$3" | tr -c 'A-Za-z0-9._-' '_')
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dAutoRotatePages=/PageByPage \
    -sOutputFile="$out/.job_$1.part" -f "${6:--}" || exit 1
mv "$out/.job_$1.part" "$out/job_$1-$title.pdf"
END
    chmod 755 "$1"
}

write_config() {
    local dir=$1
    mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" \
        "$dir/pdf" "$dir/spool-pdf"
    # Filters run as lp and read the job files below this folder.
    chmod 755 "$dir"

    cat >"$dir/etc/cups-files.conf" <<END
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
FileDevice Yes
END
    if ((EUID == 0)); then
        printf 'SystemGroup root\nUser lp\nGroup lp\n' >>"$dir/etc/cups-files.conf"
    else
        # Runs as the user, with the system's filters and a backend folder of its own.
        printf 'SystemGroup %s\nUser %s\nGroup %s\nServerBin %s\n' "$(id -gn)" "$(id -un)" \
            "$(id -gn)" "$dir/lib" >>"$dir/etc/cups-files.conf"
        mkdir -p "$dir/lib/backend"
        local sub
        for sub in cgi-bin daemon driver filter monitor notifier; do
            ln -s "/usr/lib/cups/$sub" "$dir/lib/$sub"
        done
        write_stand_in_backend "$dir/lib/backend/amuletta-pdf"
        install -m 755 /usr/lib/cups/backend/serial "$dir/lib/backend/serial"
    fi

    cat >"$dir/etc/cupsd.conf" <<END
Listen $dir/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
END

    # The packaged cups-pdf driver description with two changes. cups-pdf
    # reads its settings from /etc/cups/cups-pdf.conf and then from the
    # defaults of options named after them, so that file stays as it is. A
    # default cannot hold a "/": the folders are relative to the working
    # folder cupsd was started in, which its backends inherit (see start).
    # And A4 gets an unprintable border like a real printer's: 1/4 inch at the
    # sides, 1/2 inch at top and bottom.
    sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "18 36 577 806"|' \
        "$ppd_source" >"$dir/amuletta-pdf.ppd"
    local setting value
    for setting in Out Spool Log Grp Label; do
        case $setting in
        Out) value=pdf ;;
        Spool) value=spool-pdf ;;
        Log) value=log ;;
        Grp) value=root ;;
        Label) value=1 ;; # file names begin with job_<id>-
        esac
        printf '\n*OpenUI *%s/%s: PickOne\n*OrderDependency: 100 AnySetup *%s\n' \
            "$setting" "$setting" "$setting" >>"$dir/amuletta-pdf.ppd"
        printf '*Default%s: %s\n*%s %s/%s: ""\n*CloseUI: *%s\n' \
            "$setting" "$value" "$setting" "$value" "$value" "$setting" >>"$dir/amuletta-pdf.ppd"
    done
}

start() {
    [[ -x $cupsd ]] || skip "$cupsd is missing"
    [[ -e $ppd_source ]] || skip "the cups-pdf driver description ($ppd_source) is missing"
    command -v lpadmin >/dev/null || skip "lpadmin is missing"
    local device_uri kind
    if ((EUID == 0)); then
        [[ -e $backend ]] || skip "the cups-pdf backend ($backend) is missing"
        kind=cups-pdf
    else
        command -v gs >/dev/null || skip "not root, and no Ghostscript (gs) for the stand-in backend"
        [[ -r /usr/lib/cups/backend/serial ]] || skip "not root, and the serial backend is missing"
        kind=stand-in
    fi

    local dir=${1:-}
    if [[ -z $dir ]]; then
        # A short name keeps the socket path well inside its limit.
        dir=$(mktemp -d /tmp/amcups.XXXXXX)
    else
        mkdir -p "$dir"
        dir=$(cd "$dir" && pwd)
    fi

    write_config "$dir"
    # Neither this server nor its children take the system's default printer.
    unset PRINTER LPDEST
    # In the foreground cupsd stays in the folder it was started in, and its
    # backends start there too: cups-pdf finds its relative folders from it.
    (cd "$dir" && exec "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1) &
    local pid=$!
    echo "$pid" >"$dir/cupsd.pid"
    # A server that cannot be set up is stopped again, not left behind.
    trap 'stop "$dir"' EXIT
    wait_for_server "$dir" "$pid"

    export CUPS_SERVER=$dir/cups.sock
    if [[ $kind == cups-pdf ]]; then
        device_uri=cups-pdf:/
    else
        device_uri=amuletta-pdf:$dir/pdf
    fi
    # lpadmin warns that drivers are deprecated; the queue works all the same.
    # Rendered to PostScript by pdftocairo, the text keeps its characters on
    # the way through cups-pdf, so the test can read the printed numbers.
    lpadmin -p "$queue" -E -v "$device_uri" -P "$dir/amuletta-pdf.ppd" \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null ||
        die "could not add the cups-pdf queue"
    lpadmin -d "$queue" || die "could not make $queue the default destination"

    trap - EXIT
    echo "CUPS_SERVER=$dir/cups.sock"
    echo "AMULETTA_CUPS_DIR=$dir"
    echo "AMULETTA_CUPS_QUEUE=$queue"
    echo "AMULETTA_CUPS_PDF_DIR=$dir/pdf"
    echo "AMULETTA_CUPS_BACKEND=$kind"
}

# Alive and not a zombie (nobody may reap it: its parent, this script, is gone).
running() {
    local state
    state=$(sed -e 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ ${state:0:1} != Z ]]
}

stop() {
    local dir=${1:-}
    [[ -n $dir && -d $dir ]] || return 0
    [[ -f $dir/etc/cupsd.conf ]] || die "$dir is not a test server folder"
    if [[ -f $dir/cupsd.pid ]]; then
        local pid waited=0
        pid=$(<"$dir/cupsd.pid")
        # Only our own cupsd: the number may have been reused since.
        if [[ $(cat "/proc/$pid/comm" 2>/dev/null) == cupsd ]]; then
            kill -TERM "$pid" 2>/dev/null || true
            while running "$pid" && ((waited < 100)); do
                sleep 0.1
                waited=$((waited + 1))
            done
            if running "$pid"; then
                kill -KILL "$pid" 2>/dev/null || true
            fi
        fi
    fi
    rm -rf "$dir"
}

case ${1:-} in
start) start "${2:-}" ;;
stop) stop "${2:-}" ;;
*)
    echo "usage: $0 start [DIR] | stop DIR" >&2
    exit 2
    ;;
esac

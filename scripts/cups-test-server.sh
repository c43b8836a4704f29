#!/usr/bin/env bash
# A private CUPS server for the printing tests: its own cupsd with its own
# configuration, spool, logs and socket in a folder under /tmp, with a cups-pdf
# queue as the default destination whose PDF files land in that folder. The
# system's CUPS configuration is only read, never changed.
#
#   cups-test-server.sh start [DIR]  starts the server and prints, one a line,
#                                    the variables a test needs:
#                                      CUPS_SERVER=DIR/cups.sock
#                                      AMULETTA_CUPS_DIR=DIR
#                                      AMULETTA_CUPS_QUEUE=<default queue>
#                                      AMULETTA_CUPS_PDF_DIR=<where PDFs land>
#   cups-test-server.sh stop DIR     stops that server and removes DIR
#
# Exit status 77 means the server cannot run here (cupsd or cups-pdf missing,
# or not root: cups-pdf only runs as root); tests pass it on as a skip.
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
SystemGroup root
FileDevice Yes
User lp
Group lp
END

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
    [[ -e $backend ]] || skip "the cups-pdf backend ($backend) is missing"
    [[ -e $ppd_source ]] || skip "the cups-pdf driver description ($ppd_source) is missing"
    [[ $(id -u) -eq 0 ]] || skip "not root (cups-pdf only runs as root)"
    command -v lpadmin >/dev/null || skip "lpadmin is missing"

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
    # lpadmin warns that drivers are deprecated; the queue works all the same.
    # Rendered to PostScript by pdftocairo, the text keeps its characters on
    # the way through cups-pdf, so the test can read the printed numbers.
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$dir/amuletta-pdf.ppd" \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null ||
        die "could not add the cups-pdf queue"
    lpadmin -d "$queue" || die "could not make $queue the default destination"

    trap - EXIT
    echo "CUPS_SERVER=$dir/cups.sock"
    echo "AMULETTA_CUPS_DIR=$dir"
    echo "AMULETTA_CUPS_QUEUE=$queue"
    echo "AMULETTA_CUPS_PDF_DIR=$dir/pdf"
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

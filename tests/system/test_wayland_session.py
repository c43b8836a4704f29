#!/usr/bin/env python3
"""A whole session with the installed program under a private headless Weston.

Installs the build into a scratch prefix, starts Weston with its headless
backend on a socket of its own in a private XDG_RUNTIME_DIR (no Xwayland, no
DISPLAY anywhere), a private session bus and a private CUPS server, and runs
the installed program there with QT_QPA_PLATFORM=wayland. The same program
with a WAYLAND_DISPLAY that names no compositor must fail to start: there is
no other display it could reach.

xdotool cannot drive a Wayland client, so the session goes through AT-SPI
(atspi_probe.py): it types a name and a birth date into the fields, presses
Calculate and reads the square, prints to the default printer, saves the
square as a PDF through the file dialog, opens the Clients window (the client
is listed with both amulets, the printed one and the one just saved), opens
the Help menu and How it works from it, answers a message box, opens the
customisation dialog, the preferences and the about box and ends with
Options > Exit. What the compositor shows is read from Weston's own scene graph
(weston --debug): every window, dialog, menu and box of the program must be
mapped there by the program's process, under the desktop entry's name, which
is how a Wayland desktop finds the program's icon.
The program's Wayland requests (WAYLAND_DEBUG) show that every window but the
main one names the window it belongs to.

usage: test_wayland_session.py BUILD_DIR BINDIR DATADIR PROGRAM_NAME CUPS_SERVER_SCRIPT

On failure the screenshots, scene graphs and logs are kept in
BUILD_DIR/test-artifacts/wayland_session/; on success that folder is removed.
"""

import glob
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import time

from session_support import Failure, Session, die_with_parent, main

APP_ID = "org.amuletta.Amuletta"
MAIN_WINDOW = "Amuletta 2.0"
BOX_TITLE = "Amuletta"
PERSON = {"Name": "Anna", "Day": "12", "Month": "5", "Year": "75"}
PERSONAL_SQUARE = [["5", "12", "75", "3"], ["73", "5", "3", "14"],
                   ["4", "76", "11", "4"], ["13", "2", "6", "74"]]
SCREEN_W, SCREEN_H = 1024, 768
# Dialogs: the title Weston shows, the probe's command that opens it and the
# button that closes it. The about box has no title of its own and no button.
DIALOGS = [
    ("Costumize...", ("press-box-4",), "Cancel"),
    ("Preferences", ("menu", MAIN_WINDOW, "Options", "Preferences..."), "Cancel"),
    (BOX_TITLE, ("menu", MAIN_WINDOW, "Help", "About"), None),
]

START_TIMEOUT = 30  # a sanitizer build on a busy machine starts slowly
STEP_TIMEOUT = 15
PRINT_TIMEOUT = 60

# One view of Weston's scene graph: its role, the client's PID and what the
# shell says it is ("top-level window 'TITLE' of APP_ID" for a window).
VIEW_RE = re.compile(r"View \d+ \(role ([^,]*), PID (\d+), surface ID (\d+), (.*), 0x[0-9a-f]+\):")
TOPLEVEL_RE = re.compile(r"^top-level window '(.*)' of (.*)$")
# The program's own requests, as WAYLAND_DEBUG writes them.
REQUEST_RE = re.compile(r"^\[[\d. ]+\]\s+-> (xdg_surface|xdg_toplevel)@(\d+)\.(\w+)\((.*)\)$")


def toplevels_requested(log_text):
    """The program's xdg toplevels in the order it made them, each a dict with
    its title, app id and the title of the toplevel it named as its parent
    (None for none), from the WAYLAND_DEBUG lines of its log."""
    live, made = {}, []
    for line in log_text.splitlines():
        match = REQUEST_RE.match(line.strip())
        if not match:
            continue
        kind, number, request, args = match.groups()
        if kind == "xdg_surface" and request == "get_toplevel":
            new = re.search(r"new id xdg_toplevel@(\d+)", args)
            if new:
                live[new.group(1)] = {"title": None, "app_id": None, "parent": None}
                made.append(live[new.group(1)])
        elif kind == "xdg_toplevel" and number in live:
            toplevel = live[number]
            if request == "destroy":
                del live[number]
            elif request == "set_title":
                toplevel["title"] = json.loads(args)
            elif request == "set_app_id":
                toplevel["app_id"] = json.loads(args)
            elif request == "set_parent":
                parent = re.match(r"xdg_toplevel@(\d+)", args)
                toplevel["parent"] = live[parent.group(1)]["title"] if parent else None
    return made


class WaylandSession(Session):
    NAME = "wayland_session"
    STEP_TIMEOUT = STEP_TIMEOUT
    SESSION_TIMEOUT = 400
    POLL_INTERVAL = 0.2
    KEPT_LOGS = ("install.log", "weston.log", "dbus.log", "program.log", "scene-graphs.txt")

    def __init__(self, build_dir, bindir, datadir, program_name, cups_script):
        super().__init__(build_dir, bindir, datadir, program_name)
        self.cups_script = cups_script
        self.cups_dir = None
        self.shots = 0

    @staticmethod
    def arguments(argv):
        return argv[1:] if len(argv) == 6 else None

    # -- set-up -----------------------------------------------------------

    def base_environment(self):
        """What every process of the session sees: nothing of the user's
        display, desktop, settings or printers."""
        env = self.private_environment((
            "DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "QT_WAYLAND_SHELL_INTEGRATION",
            "QT_WAYLAND_DECORATION", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
            "DESKTOP_SESSION", "PRINTER", "LPDEST", "CUPS_SERVER"))
        env.update(HOME=os.path.join(self.work, "home"),
                   XDG_DATA_DIRS=os.path.join(self.prefix, self.datadir) + ":/usr/share")
        os.mkdir(env["HOME"])
        return env

    def start_weston(self):
        self.env = self.base_environment()
        self.socket_name = f"amuletta-{os.getpid()}"
        log = self.open_log("weston.log")
        self.server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={SCREEN_W}",
             f"--height={SCREEN_H}", f"--socket={self.socket_name}", "--idle-time=0",
             "--no-config", "--debug"],
            env=self.env, cwd=self.work, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            preexec_fn=die_with_parent)
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], self.socket_name)
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            if self.server.poll() is not None:
                tail = "\n".join(self.read_log("weston.log").splitlines()[-15:])
                raise Failure(f"Weston exited with status {self.server.returncode} while "
                              f"starting:\n{tail}")
            if os.path.exists(path):
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                    try:
                        probe.connect(path)
                        break
                    except OSError:
                        pass
            if time.monotonic() > deadline:
                raise Failure(f"Weston did not open its socket {path} within {STEP_TIMEOUT} s "
                              "(see weston.log)")
            time.sleep(0.1)
        self.env["WAYLAND_DISPLAY"] = self.socket_name
        self.say(f"Weston (headless) runs on {path}")

    def start_cups(self):
        """A private CUPS server whose default queue writes PDF files."""
        result = subprocess.run(["bash", self.cups_script, "start"], capture_output=True,
                                text=True, timeout=120)
        if result.returncode != 0:
            raise Failure(f"the test CUPS server did not start (status {result.returncode}): "
                          f"{result.stderr.strip()}")
        settings = dict(line.split("=", 1) for line in result.stdout.splitlines() if "=" in line)
        self.cups_dir = settings["AMULETTA_CUPS_DIR"]
        self.pdf_dir = settings["AMULETTA_CUPS_PDF_DIR"]
        self.env["CUPS_SERVER"] = settings["CUPS_SERVER"]
        self.say(f"CUPS server in {self.cups_dir}, queue {settings['AMULETTA_CUPS_QUEUE']}")

    def program_environment(self, **changes):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(changes)
        return env

    def check_no_other_display(self):
        """With no compositor behind WAYLAND_DISPLAY the program must not
        start: the session offers it nothing else to show its windows on."""
        env = self.program_environment(WAYLAND_DISPLAY=f"amuletta-none-{os.getpid()}")
        try:
            result = subprocess.run([self.program], cwd=self.help_dir, env=env,
                                    stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                    timeout=START_TIMEOUT, preexec_fn=die_with_parent)
        except subprocess.TimeoutExpired:
            raise Failure("the program ran on without a Wayland compositor to show it")
        if result.returncode == 0:
            raise Failure("the program ended with status 0 without a Wayland compositor")
        self.say(f"without a compositor the program ends with status {result.returncode}")

    def start_program(self):
        # WAYLAND_DEBUG writes every request the program makes to standard error.
        super().start_program(self.program_environment(WAYLAND_DEBUG="client"))

    def stop_services(self):
        if self.cups_dir is not None:
            subprocess.run(["bash", self.cups_script, "stop", self.cups_dir],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    # -- what the compositor shows ----------------------------------------

    def scene_graph(self):
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.env,
                                capture_output=True, text=True, timeout=STEP_TIMEOUT)
        if result.returncode != 0:
            raise Failure(f"weston-debug scene-graph: {result.stderr.strip()}")
        with open(os.path.join(self.work, "scene-graphs.txt"), "a", encoding="utf-8") as kept:
            kept.write(result.stdout + "\n")
        return result.stdout

    def mapped(self):
        """The program's views in the compositor, top first: (role, what the
        shell calls it)."""
        return [(role, what) for role, pid, _, what in VIEW_RE.findall(self.scene_graph())
                if int(pid) == self.app.pid]

    def windows_mapped(self):
        """Title and app id of each of the program's toplevels on show."""
        return [TOPLEVEL_RE.match(what).groups() for role, what in self.mapped()
                if role == "xdg_toplevel" and TOPLEVEL_RE.match(what)]

    def wait_mapped(self, title):
        self.wait_for(f"Weston to show the window '{title}'",
                      lambda: title in [t for t, _ in self.windows_mapped()])

    def wait_unmapped(self, title):
        self.wait_for(f"Weston to hide the window '{title}'",
                      lambda: title not in [t for t, _ in self.windows_mapped()])

    def screenshot(self, name):
        """What Weston shows, kept for the artifacts."""
        shots = os.path.join(self.work, "shots")
        os.makedirs(shots, exist_ok=True)
        before = set(os.listdir(shots))
        subprocess.run(["weston-screenshooter"], cwd=shots, env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=STEP_TIMEOUT)
        for new in sorted(set(os.listdir(shots)) - before):
            self.shots += 1
            os.rename(os.path.join(shots, new),
                      os.path.join(shots, f"{self.shots:02d}-{name}.png"))

    # -- artifacts --------------------------------------------------------

    def keep_screenshots(self):
        for shot in glob.glob(os.path.join(self.work, "shots", "*.png")):
            shutil.copy(shot, self.artifacts)

    def on_failure(self):
        try:
            self.screenshot("failure")
        except (subprocess.SubprocessError, OSError):
            pass

    # -- the session ------------------------------------------------------

    def check_desktop_entry(self, app_id):
        """A Wayland desktop takes a window's icon from the desktop entry named
        after the window's app id, and that entry's icon from the theme."""
        entry_path = os.path.join(self.prefix, self.datadir, "applications", app_id + ".desktop")
        if not os.path.isfile(entry_path):
            raise Failure(f"the windows' app id is '{app_id}', but there is no installed "
                          f"desktop entry {entry_path}")
        with open(entry_path, encoding="utf-8") as entry:
            icons = re.findall(r"^Icon=(.*)$", entry.read(), re.MULTILINE)
        if len(icons) != 1:
            raise Failure(f"{entry_path} names the icons {icons}")
        theme = os.path.join(self.prefix, self.datadir, "icons", "hicolor")
        found = sorted(glob.glob(os.path.join(theme, "*", "apps", icons[0] + ".png")) +
                       glob.glob(os.path.join(theme, "*", "apps", icons[0] + ".svg")))
        if not found:
            raise Failure(f"the desktop entry's icon '{icons[0]}' is not installed in {theme}")
        self.say(f"app id {app_id}: desktop entry found, icon in "
                 f"{len(found)} sizes")

    def run(self):
        self.install()
        self.start_weston()
        self.start_session_bus()
        self.start_cups()
        self.check_no_other_display()
        self.start_program()

        # Start: the main window, mapped by the program itself under the
        # desktop entry's name.
        self.wait_for(f"Weston to show '{MAIN_WINDOW}'",
                      lambda: MAIN_WINDOW in [t for t, _ in self.windows_mapped()],
                      START_TIMEOUT)
        app_ids = {app_id for _, app_id in self.windows_mapped()}
        if app_ids != {APP_ID}:
            raise Failure(f"the program's windows have the app ids {sorted(app_ids)}, "
                          f"not {APP_ID}")
        self.check_desktop_entry(APP_ID)
        self.screenshot("start")

        # Name and birth date, Calculate, and the square as a screen reader reads it.
        for field, text in PERSON.items():
            self.atspi("set-text", MAIN_WINDOW, field, text)
        self.atspi("press", MAIN_WINDOW, "Calculate")
        cells = self.wait_for(
            "the square", lambda: (lambda cells: cells if cells == PERSONAL_SQUARE else None)(
                self.atspi("read")["table"]["cells"]))
        self.say(f"Calculate filled the square: {cells}")
        self.screenshot("calculated")

        # Print: a job on the default queue, which writes it as a PDF file.
        self.atspi("press", MAIN_WINDOW, "Print")
        printed = self.wait_for(
            "the printed job", lambda: glob.glob(os.path.join(self.pdf_dir, "*.pdf")),
            PRINT_TIMEOUT)
        self.wait_for("the printed job's text",
                      lambda: PERSON["Name"] in self.pdf_text(printed[0]), PRINT_TIMEOUT)
        self.say(f"Print sent a job with the name in it: {os.path.basename(printed[0])}")

        # Save as PDF through the file dialog.
        target = os.path.join(self.work, "saved", "Anna's amulet.pdf")
        os.makedirs(os.path.dirname(target))
        self.atspi("menu", MAIN_WINDOW, "Options", "Save as PDF...")
        self.wait_mapped("Save as PDF")
        self.screenshot("save-dialog")
        self.atspi("set-text", "Save as PDF", "File name", target)
        self.atspi("press", "Save as PDF", "Save")
        self.wait_unmapped("Save as PDF")
        self.wait_for("the saved file", lambda: os.path.exists(target))
        with open(target, "rb") as saved:
            if saved.read(5) != b"%PDF-":
                raise Failure(f"{target} is not a PDF file")
        text = self.pdf_text(target)
        if PERSON["Name"] not in text or "Personal Yantra" not in text:
            raise Failure(f"the saved PDF does not hold the name and title: {text!r}")
        self.say("Save as PDF wrote a PDF file with the name and title in it")

        # The Clients window lists the client with both amulets, the printed
        # one and the one just saved.
        self.atspi("menu", MAIN_WINDOW, "Options", "Clients...")
        self.wait_mapped("Clients")
        clients = self.atspi("table", "Clients", "Clients")
        listed = [dict(zip(clients["headers"], row)) for row in clients["rows"]]
        if [(row.get("Name"), row.get("Amulets")) for row in listed] != [(PERSON["Name"], "2")]:
            raise Failure(f"the Clients window does not list {PERSON['Name']} with 2 amulets: "
                          f"{clients}")
        self.screenshot("clients")
        self.atspi("press", "Clients", "Close")
        self.wait_unmapped("Clients")
        self.say("the Clients window listed the client and closed")

        # The Help menu opens as a surface of its own; How it works from it.
        # The headless Weston has no seat, so no input event a popup could be
        # anchored to: Qt then shows a menu as a toplevel owned by its window.
        known = self.mapped()
        self.atspi("menu", MAIN_WINDOW, "Help")
        self.wait_for("Weston to show the Help menu",
                      lambda: len(self.mapped()) > len(known))
        self.screenshot("help-menu")
        self.atspi("menu", MAIN_WINDOW, "Help", "How it works...")
        self.wait_mapped("How it works")
        self.wait_for("the Help menu to close",
                      lambda: len([v for v in self.mapped() if v not in known]) == 1)
        steps = " ".join(node["text"] or "" for node in self.atspi("texts", "How it works"))
        if "The date root is 3." not in steps:
            raise Failure(f"How it works does not explain the square on show: {steps[:300]!r}")
        self.screenshot("how-it-works")
        self.say("the Help menu opened and How it works explains the square")

        # A message box: Calculate without a name.
        self.atspi("set-text", MAIN_WINDOW, "Name", "")
        self.atspi("press", MAIN_WINDOW, "Calculate")
        self.wait_mapped(BOX_TITLE)
        said = [node["name"] for node in self.atspi("texts", BOX_TITLE)
                if node["role"] == "label"]
        if "Please enter name." not in said:
            raise Failure(f"the message box says {said}")
        self.screenshot("message-box")
        self.atspi("press", BOX_TITLE, "OK")
        self.wait_unmapped(BOX_TITLE)
        self.say("the message box appeared and OK closed it")

        # The dialogs, opened and closed as a screen reader user would. The
        # about box has no button: it stays until the program ends.
        for name, how_to_open, button in DIALOGS:
            self.atspi(*how_to_open)
            self.wait_mapped(name)
            self.screenshot(name.strip("."))
            if button is None:
                continue
            self.atspi("press", name, button)
            self.wait_unmapped(name)
        self.say(f"the dialogs {[name for name, _, _ in DIALOGS]} appeared")

        # Options > Exit ends the program.
        self.atspi("menu", MAIN_WINDOW, "Options", "Exit")
        self.expect_exit("Exit")

        self.check_toplevels()

    def check_toplevels(self):
        """Every toplevel the program made carries the desktop entry's name,
        and every one but the main window names the window it belongs to, so
        the compositor keeps it with that window."""
        made = toplevels_requested(self.read_log("program.log"))
        titles = [toplevel["title"] for toplevel in made]
        for wanted in (MAIN_WINDOW, "Save as PDF", "Clients", "How it works", BOX_TITLE,
                       *[name for name, _, _ in DIALOGS]):
            if wanted not in titles:
                raise Failure(f"the program's Wayland requests show no toplevel '{wanted}' "
                              f"(WAYLAND_DEBUG): {titles}")
        problems = []
        for toplevel in made:
            if toplevel["app_id"] != APP_ID:
                problems.append(f"'{toplevel['title']}' has the app id {toplevel['app_id']}")
            if toplevel["title"] != MAIN_WINDOW and toplevel["parent"] is None:
                problems.append(f"'{toplevel['title']}' belongs to no window")
        if problems:
            raise Failure("of the program's toplevels " + "; ".join(problems))
        self.say(f"{len(made)} toplevels, each with the app id, each but the main window "
                 "with its parent")

    def pdf_text(self, path):
        result = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True,
                                timeout=STEP_TIMEOUT)
        return result.stdout if result.returncode == 0 else ""


if __name__ == "__main__":
    sys.exit(main(WaylandSession, sys.argv, __doc__))

#!/usr/bin/env python3
"""A whole session with the installed program on a private Xvfb display.

Installs the build into a scratch prefix, starts Xvfb on a free display, runs
the installed program from the folder its help document is installed in, and
drives it from outside with xdotool as a person would: types a birth date,
switches to the composite square, provokes a validation message and closes the
window with Alt+F4. On a private session bus the program also speaks AT-SPI:
the square's table and the input boxes' names are read from the bus as a
screen reader reads them (atspi_probe.py), box 4 is pressed through its
accessible action and the dialog it opens is closed with Esc. The windows'
WM_CLASS must be the desktop entry's StartupWMClass. What the window shows is
judged from root-window
screenshots: the grid lines where the layout puts them, and the digits in the
boxes compared with each other, box against box and state against state, since
two boxes showing the same text look pixel for pixel the same.

usage: test_desktop_session.py BUILD_DIR [BINDIR [DATADIR [PROGRAM_NAME]]]

On failure the screenshots and logs are kept in
BUILD_DIR/test-artifacts/desktop_session/; on success that folder is removed.
"""

import collections
import os
import re
import select
import struct
import subprocess
import sys
import time
import zlib

from session_support import Failure, Session, die_with_parent, main, stop

SCREEN_W, SCREEN_H = 1024, 768
MAIN_TITLE_RE = r"^Amuletta 2\.0$"
# Every window of the program, popup menus too, has this class.
APP_CLASS_RE = r"^Amuletta$"
APP_TITLE = "Amuletta"

# The layout, in pixels. The panel sits at (7, 5) in the client area below the
# menu bar; everything else is in panel coordinates.
PANEL_LEFT, PANEL_TOP, PANEL_W, PANEL_H = 7, 5, 464, 313
GRID_LEFT, GRID_TOP, GRID_STEP, GRID_LEN = 27, 34, 49, 197
MENU_BAR_MIN, MENU_BAR_MAX = 15, 40
ADDED_RECT = (238, 46, 22, 21)
NAME_RECT = (294, 46, 129, 21)
PARTNER_NAME_RECT = (293, 156, 129, 21)
TITLE_RECT = (28, 9, 194, 16)
# The square, its title and "Added": the part of the panel that shows results
# and holds no text cursor or button, so it stays still between two
# screenshots and does not change with the window's focus.
RESULT_RECT = (0, 0, 270, GRID_TOP + GRID_LEN + 10)

PERSON = ("Anna", "12", "5", "75")
PARTNER = ("Bob", "1", "1", "80")
# Box 1 to box 16 of the two squares for these dates.
PERSONAL_SQUARE = ("5", "12", "75", "3", "73", "5", "3", "14",
                   "4", "76", "11", "4", "13", "2", "6", "74")
COMPOSITE_SQUARE = ("6", "13", "155", "5", "151", "9", "2", "17",
                    "7", "157", "11", "4", "15", "0", "11", "153")

START_TIMEOUT = 30  # a sanitizer build on a busy machine starts slowly
STEP_TIMEOUT = 10
KEY_PAUSE = 0.15
APP_ID = "org.amuletta.Amuletta"
DIALOG_TITLE_RE = r"^Costumize\.\.\.$"
PERSON_FIELDS = ["Added", "Name", "Day", "Month", "Year"]
PARTNER_FIELDS = ["Partners Name", "Day", "Month", "Year"]


# --------------------------------------------------------------------------
# Screenshots


class Shot:
    """A root-window screenshot as 8-bit RGB."""

    def __init__(self, name, ppm_path):
        self.name = name
        with open(ppm_path, "rb") as f:
            data = f.read()
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not fields or int(fields.group(3)) != 255:
            raise Failure(f"screenshot {name}: not an 8-bit binary PPM")
        self.w, self.h = int(fields.group(1)), int(fields.group(2))
        self.rgb = data[fields.end():fields.end() + self.w * self.h * 3]
        if len(self.rgb) != self.w * self.h * 3:
            raise Failure(f"screenshot {name}: truncated")

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def dark(self, x, y, limit):
        i = (y * self.w + x) * 3
        return max(self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]) < limit

    def region(self, x, y, w, h):
        return b"".join(self.rgb[((y + r) * self.w + x) * 3:((y + r) * self.w + x + w) * 3]
                        for r in range(h))

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[y * self.w * 3:(y + 1) * self.w * 3]
                        for y in range(self.h))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body)))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def longest_run(flags):
    """(start index, length) of the longest run of true values."""
    best_start, best_len, start = 0, 0, None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            if i - start > best_len:
                best_start, best_len = start, i - start
            start = None
    return best_start, best_len


def find_grid(shot, win):
    """Finds the square's black grid lines inside the window and checks that
    there are five each way, 1 px wide, 197 px long, 49 px apart, meeting at a
    common top-left corner. Returns that corner in screen coordinates."""
    wx, wy, ww, wh = win
    black = 64
    long_enough = GRID_LEN * 3 // 4
    columns = []
    for x in range(wx, wx + ww):
        start, length = longest_run([shot.dark(x, y, black) for y in range(wy, wy + wh)])
        if length >= long_enough:
            columns.append((x, wy + start, length))
    rows = []
    for y in range(wy, wy + wh):
        start, length = longest_run([shot.dark(x, y, black) for x in range(wx, wx + ww)])
        if length >= long_enough:
            rows.append((y, wx + start, length))
    if len(columns) != 5 or len(rows) != 5:
        raise Failure(f"{shot.name}: expected 5 vertical and 5 horizontal grid lines, found "
                      f"vertical {columns} and horizontal {rows} (x, start, length)")
    x0, y0 = columns[0][0], rows[0][0]
    problems = []
    for k, (x, start, length) in enumerate(columns):
        if (x, start, length) != (x0 + k * GRID_STEP, y0, GRID_LEN):
            problems.append(f"vertical line {k + 1} at x={x} from y={start} is {length} px long")
    for k, (y, start, length) in enumerate(rows):
        if (y, start, length) != (y0 + k * GRID_STEP, x0, GRID_LEN):
            problems.append(f"horizontal line {k + 1} at y={y} from x={start} is {length} px long")
    if problems:
        raise Failure(f"{shot.name}: the grid with its corner at ({x0}, {y0}) is not "
                      f"{GRID_STEP} px squares of {GRID_LEN} px lines: " + "; ".join(problems))
    return x0, y0


def check_layout(shot, win):
    """The grid and the panel stand where the layout puts them, below a menu bar
    of a plausible height; the grid and the panel's bevel must agree on that
    height. Returns the panel's top-left corner in screen coordinates."""
    wx, wy, _, _ = win
    x0, y0 = find_grid(shot, win)
    if x0 - wx != PANEL_LEFT + GRID_LEFT:
        raise Failure(f"{shot.name}: the grid starts {x0 - wx} px from the window's left "
                      f"edge, not {PANEL_LEFT + GRID_LEFT}")
    menu_bar = y0 - wy - PANEL_TOP - GRID_TOP
    if not MENU_BAR_MIN <= menu_bar <= MENU_BAR_MAX:
        raise Failure(f"{shot.name}: the grid starts {y0 - wy} px below the window's top, "
                      f"which leaves {menu_bar} px for the menu bar")
    px, py = wx + PANEL_LEFT, wy + menu_bar + PANEL_TOP
    bevel = [top for top in range(wy + MENU_BAR_MIN + PANEL_TOP, wy + MENU_BAR_MAX + PANEL_TOP + 1)
             if is_panel_at(shot, px, top)]
    if bevel != [py]:
        raise Failure(f"{shot.name}: the grid puts the panel's top at window y={py - wy}, "
                      f"but a {PANEL_W} x {PANEL_H} bevel is found at window y="
                      f"{[top - wy for top in bevel]}")
    return px, py


def is_panel_at(shot, px, py):
    """A raised bevel of exactly the panel's size with its corner at (px, py):
    light top and left edges, dark bottom and right edges, the panel's size and
    no wider."""
    right, bottom = px + PANEL_W - 1, py + PANEL_H - 1
    if bottom + 1 >= shot.h or px < 1 or py < 1:
        return False
    top_edge = {shot.pixel(x, py) for x in range(px + 1, right)}
    left_edge = {shot.pixel(px, y) for y in range(py + 1, bottom)}
    bottom_edge = {shot.pixel(x, bottom) for x in range(px + 1, right)}
    right_edge = {shot.pixel(right, y) for y in range(py + 1, bottom)}
    if len(top_edge | left_edge) != 1 or len(bottom_edge | right_edge) != 1:
        return False
    light, dark = top_edge.pop(), bottom_edge.pop()
    mid_x, mid_y = px + PANEL_W // 2, py + PANEL_H // 2
    return (light != dark and shot.pixel(mid_x, py - 1) != light and
            shot.pixel(px - 1, mid_y) != light and shot.pixel(mid_x, bottom + 1) != dark and
            shot.pixel(right + 1, mid_y) != dark)


def box_inks(shot, panel):
    """The dark pixels inside each of the sixteen boxes, moved to their own top
    left corner: the same text in any box gives the same set."""
    px, py = panel
    inks = []
    for box in range(16):
        left = px + GRID_LEFT + GRID_STEP * (box % 4)
        top = py + GRID_TOP + GRID_STEP * (box // 4)
        points = [(x, y) for y in range(1, GRID_STEP) for x in range(1, GRID_STEP)
                  if shot.dark(left + x, top + y, 128)]
        if points:
            mx, my = min(p[0] for p in points), min(p[1] for p in points)
            points = [(x - mx, y - my) for x, y in points]
        inks.append(frozenset(points))
    return inks


def check_box_texts(shown):
    """shown: (where, expected text, ink). Boxes that should read alike must look
    alike, and boxes that should read differently must look different."""
    by_text, by_ink, problems = {}, {}, []
    for where, text, ink in shown:
        if not ink:
            problems.append(f"{where} is empty, should read {text}")
            continue
        if text in by_text and by_text[text][1] != ink:
            problems.append(f"{where} and {by_text[text][0]} should both read {text} "
                            "but look different")
        by_text.setdefault(text, (where, ink))
        if ink in by_ink and by_ink[ink][1] != text:
            problems.append(f"{where} looks like {by_ink[ink][0]}, but should read {text} "
                            f"where that one reads {by_ink[ink][1]}")
        by_ink.setdefault(ink, (where, text))
    if problems:
        raise Failure("the boxes do not show the expected numbers: " + "; ".join(problems))


def marks_in(shot, panel, rect):
    """The places inside an input box (its frame left out) whose pixels stand
    out from the box's background: typed or shown text, or the text cursor."""
    px, py = panel
    x, y, w, h = rect
    pixels = {(dx, dy): shot.pixel(px + x + dx, py + y + dy)
              for dy in range(3, h - 3) for dx in range(3, w - 3)}
    background = collections.Counter(pixels.values()).most_common(1)[0][0]
    return [place for place, p in pixels.items()
            if max(abs(a - b) for a, b in zip(p, background)) >= 24]


def holds_text(shot, panel, rect):
    """More than a text cursor's width of marks."""
    return len({dx for dx, _ in marks_in(shot, panel, rect)}) > 3


def panel_region(shot, panel, rect):
    px, py = panel
    x, y, w, h = rect
    return shot.region(px + x, py + y, w, h)


def is_plain(shot, panel, rect):
    return len(set(panel_region(shot, panel, rect)[i:i + 3]
                   for i in range(0, rect[2] * rect[3] * 3, 3))) == 1


# --------------------------------------------------------------------------
# The session


class DesktopSession(Session):
    NAME = "desktop_session"
    STEP_TIMEOUT = STEP_TIMEOUT
    SESSION_TIMEOUT = 240
    KEPT_LOGS = ("install.log", "xvfb.log", "dbus.log", "program.log")

    def __init__(self, build_dir, bindir, datadir, program_name):
        super().__init__(build_dir, bindir, datadir, program_name)
        self.shots = []
        self.display = None

    @staticmethod
    def arguments(argv):
        if not 2 <= len(argv) <= 5:
            return None
        return argv[1:] + ["bin", "share", "Amuletta"][len(argv) - 2:]

    # -- processes --------------------------------------------------------

    def check_installed(self):
        self.desktop_entry = os.path.join(self.prefix, self.datadir, "applications",
                                          APP_ID + ".desktop")
        if not os.path.isfile(os.path.join(self.help_dir, "help.doc")):
            raise Failure(f"no help.doc in {self.help_dir}")

    def start_xvfb(self):
        log = self.open_log("xvfb.log")
        for number in range(90, 200):
            if (os.path.exists(f"/tmp/.X11-unix/X{number}") or
                    os.path.exists(f"/tmp/.X{number}-lock")):
                continue
            ready_r, ready_w = os.pipe()
            proc = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
                 "-dpi", "96", "-nolisten", "tcp", "-noreset", "-displayfd", str(ready_w)],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(ready_w,),
                preexec_fn=die_with_parent)
            os.close(ready_w)
            # Xvfb writes the display number once it accepts clients, and
            # closes the pipe without a word when the display was taken after all.
            answer, deadline = b"", time.monotonic() + STEP_TIMEOUT
            while b"\n" not in answer and time.monotonic() < deadline:
                if select.select([ready_r], [], [], 0.2)[0]:
                    part = os.read(ready_r, 64)
                    if not part:
                        break
                    answer += part
            os.close(ready_r)
            if answer.strip() == str(number).encode():
                self.server, self.display = proc, f":{number}"
                break
            stop(proc)
        else:
            raise Failure("no free X display between :90 and :199, or Xvfb does not start")
        self.env = self.private_environment()
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.say(f"Xvfb runs on display {self.display}")

    def check_atspi(self, square, partner_showing):
        """The square as a screen reader reads it, and the names of the input
        boxes on show; the partner's are described as the partner's."""
        tree = self.atspi("read")
        table = tree["table"]
        if (table["rows"], table["columns"]) != (4, 4):
            raise Failure(f"the square reads as a table of {table['rows']} rows and "
                          f"{table['columns']} columns")
        cells = [text for row in table["cells"] for text in row]
        if tuple(cells) != square:
            raise Failure(f"the square's cells read {cells}, not {list(square)}")
        showing = [field for field in tree["fields"] if field["showing"]]
        names = [field["name"] for field in showing]
        wanted = PERSON_FIELDS + (PARTNER_FIELDS if partner_showing else [])
        if names != wanted:
            raise Failure(f"the input boxes on show are named {names}, not {wanted}")
        for field in showing[len(PERSON_FIELDS):]:
            if "partner" not in field["description"]:
                raise Failure(f"the partner's box '{field['name']}' is described as "
                              f"'{field['description']}'")
        return table["name"]

    def check_window_class(self, window):
        """A desktop matches a window to its menu entry by StartupWMClass."""
        with open(self.desktop_entry, encoding="utf-8") as entry:
            wanted = re.findall(r"^StartupWMClass=(.*)$", entry.read(), re.MULTILINE)
        answer = subprocess.run(["xprop", "-id", str(window), "WM_CLASS"], env=self.env,
                                capture_output=True, text=True, timeout=STEP_TIMEOUT).stdout
        found = re.findall(r'"([^"]*)"', answer)
        if len(wanted) != 1 or len(found) != 2 or found[1] != wanted[0]:
            raise Failure(f"the window's WM_CLASS is {found}, the desktop entry's "
                          f"StartupWMClass {wanted}")
        self.say(f"WM_CLASS {found} matches StartupWMClass")

    def check_start_up(self, window):
        """The window icon is set, and no image plugin was loaded to read it."""
        answer = subprocess.run(["xprop", "-id", str(window), "_NET_WM_ICON"], env=self.env,
                                capture_output=True, text=True, timeout=STEP_TIMEOUT).stdout
        size = re.findall(r"Icon \((\d+) x (\d+)\)", answer)
        if size != [("32", "32")]:
            raise Failure(f"the window icon is not the program's 32 x 32 one: {answer[:200]!r}")
        with open(f"/proc/{self.app.pid}/maps", encoding="utf-8") as maps:
            plugins = sorted({line.split()[-1] for line in maps if "/imageformats/" in line})
        if plugins:
            raise Failure(f"image plugins loaded by the first frame: {plugins}")
        self.say("the window icon is 32 x 32 and no image plugin is loaded")

    # -- X tools ----------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                                text=True, timeout=STEP_TIMEOUT)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} exited with {result.returncode}: "
                          f"{result.stderr.strip()}")
        return result.stdout

    def visible(self, pattern, by="--name"):
        # search exits 1 when it finds nothing
        return [int(w) for w in self.xdotool("search", "--onlyvisible", by, pattern,
                                             check=False).split()]

    def program_windows(self):
        return self.visible(APP_CLASS_RE, "--class")

    def title(self, window):
        return self.xdotool("getwindowname", window).rstrip("\n")

    def geometry(self, window):
        fields = dict(line.split("=", 1) for line in
                      self.xdotool("getwindowgeometry", "--shell", window).split())
        return tuple(int(fields[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def focused(self):
        return self.xdotool("getwindowfocus", check=False).strip()

    def keys(self, *names):
        for name in names:
            self.xdotool("key", name)
            time.sleep(KEY_PAUSE)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)
        time.sleep(KEY_PAUSE)

    def screenshot(self, name):
        path = os.path.join(self.work, f"{len(self.shots) + 1:02d}-{name}.ppm")
        subprocess.run(["import", "-silent", "-display", self.display, "-window", "root",
                        "-depth", "8", f"ppm:{path}"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=STEP_TIMEOUT)
        shot = Shot(name, path)
        os.remove(path)
        self.shots.append(shot)
        return shot

    # -- waiting ----------------------------------------------------------

    def wait_for_shot(self, name, what, condition, still_rect=None, timeout=STEP_TIMEOUT):
        """Screenshots until one meets the condition; with still_rect (screen
        coordinates), also until that part of the screen has stopped changing,
        so a half-painted window is never judged. A condition may raise
        Failure to say what is wrong; the last such word is reported if the
        wait gives up."""
        previous, complaint = [None], [None]

        def attempt():
            shot = self.screenshot(name)
            if len(self.shots) > 1 and self.shots[-2].name == name:
                del self.shots[-2]  # keep only the last try of each wait
            try:
                met = condition(shot)
            except Failure as failure:
                complaint[0], met = failure, False
            if not met:
                previous[0] = None
                return None
            if still_rect is not None:
                region = shot.region(*still_rect)
                if region != previous[0]:
                    previous[0] = region
                    return None
            return shot

        try:
            return self.wait_for(what, attempt, timeout)
        except Failure as failure:
            if complaint[0] is None:
                raise
            raise Failure(f"{failure}; the last screenshot: {complaint[0]}") from None

    def wait_for_new_window(self, what, known):
        return self.wait_for(what, lambda: [w for w in self.program_windows() if w not in known])

    def wait_until_gone(self, what, window):
        self.wait_for(what, lambda: window not in self.program_windows())

    # -- artifacts --------------------------------------------------------

    def keep_screenshots(self):
        for number, shot in enumerate(self.shots, 1):
            shot.save_png(os.path.join(self.artifacts, f"{number:02d}-{shot.name}.png"))

    # -- the session ------------------------------------------------------

    def run(self):
        self.install()
        self.start_xvfb()
        self.start_session_bus()
        self.start_program()

        # Start: the window appears, centred, with an empty square.
        main_window = self.wait_for("a visible window titled 'Amuletta 2.0'",
                             lambda: self.visible(MAIN_TITLE_RE), START_TIMEOUT)
        if len(main_window) != 1:
            raise Failure(f"{len(main_window)} visible windows titled 'Amuletta 2.0'")
        main_window = main_window[0]
        win = self.geometry(main_window)
        self.say(f"main window {main_window} at {win[:2]}, {win[2]} x {win[3]}")
        self.check_window_class(main_window)
        if abs(2 * win[0] + win[2] - SCREEN_W) > 1 or abs(2 * win[1] + win[3] - SCREEN_H) > 1:
            raise Failure(f"the window at {win} is not centred on the {SCREEN_W} x {SCREEN_H} "
                          "screen")

        def window_rect(shot_panel):
            px, py = shot_panel
            return (px + RESULT_RECT[0], py + RESULT_RECT[1], RESULT_RECT[2], RESULT_RECT[3])

        start = self.wait_for_shot("start", "the empty square to be painted",
                                   lambda shot: check_layout(shot, win))
        panel = check_layout(start, win)
        result_area = window_rect(panel)
        if any(box_inks(start, panel)) or marks_in(start, panel, ADDED_RECT):
            raise Failure("the square or 'Added' is not empty at start")
        self.say(f"grid and panel in place; the menu bar is {panel[1] - win[1] - PANEL_TOP} px")
        self.check_start_up(main_window)

        # There is no window manager to give the new window the keyboard focus;
        # do what one would. Inside the window the name box has the focus.
        self.focus(main_window)
        name, day, month, year = PERSON
        self.type(name)
        self.keys("Tab")
        self.type(day)
        self.keys("Tab")
        self.type(month)
        self.keys("Tab")
        self.type(year)
        self.keys("Return")
        personal = self.wait_for_shot(
            "personal", "the personal square",
            lambda shot: all(box_inks(shot, panel)) and holds_text(shot, panel, ADDED_RECT),
            still_rect=result_area)
        if check_layout(personal, win) != panel:
            raise Failure("the panel moved after Calculate")
        personal_inks = box_inks(personal, panel)
        check_box_texts([(f"box {i + 1}", text, ink)
                         for i, (text, ink) in enumerate(zip(PERSONAL_SQUARE, personal_inks))])
        self.say("the personal square is filled, its boxes read alike where they should")
        title = self.check_atspi(PERSONAL_SQUARE, partner_showing=False)
        if title != "Personal Yantra":
            raise Failure(f"the square's table is named '{title}', not after the title")
        self.say("AT-SPI reads the square as a 4 x 4 table and names the input boxes")

        # Options > Composite Yantra from the keyboard; the partner's inputs
        # follow the year in the Tab order.
        self.keys("alt+o")
        menu = self.wait_for_new_window("the Options menu to open", [main_window])
        self.screenshot("options-menu")
        self.keys("c")
        self.wait_until_gone("the Options menu to close", menu[0])
        self.wait_for_shot("composite-mode", "the partner's inputs to appear",
                           lambda shot: not is_plain(shot, panel, PARTNER_NAME_RECT))
        name, day, month, year = PARTNER
        self.keys("Tab")
        self.type(name)
        self.keys("Tab")
        self.type(day)
        self.keys("Tab")
        self.type(month)
        self.keys("Tab")
        self.type(year)
        self.keys("Return")
        composite = self.wait_for_shot(
            "composite", "the composite square",
            lambda shot: box_inks(shot, panel) != personal_inks, still_rect=result_area)
        if check_layout(composite, win) != panel:
            raise Failure("the panel moved after Calculate in composite mode")
        composite_inks = box_inks(composite, panel)
        check_box_texts(
            [(f"personal box {i + 1}", text, ink)
             for i, (text, ink) in enumerate(zip(PERSONAL_SQUARE, personal_inks))] +
            [(f"composite box {i + 1}", text, ink)
             for i, (text, ink) in enumerate(zip(COMPOSITE_SQUARE, composite_inks))])
        for what, rect in (("'Added'", ADDED_RECT), ("the title", TITLE_RECT)):
            if panel_region(composite, panel, rect) == panel_region(personal, panel, rect):
                raise Failure(f"{what} did not change for the composite square")
        self.say("the composite square differs from the personal one where it should")
        title = self.check_atspi(COMPOSITE_SQUARE, partner_showing=True)
        if title != "Composite Yantra":
            raise Failure(f"the composite square's table is named '{title}'")
        self.say("AT-SPI reads the composite square and the partner's boxes")

        # Back to Options > Personal Yantra: Calculate shows the first square
        # again, pixel for pixel.
        self.keys("alt+o")
        menu = self.wait_for_new_window("the Options menu to open again", [main_window])
        self.keys("p")
        self.wait_until_gone("the Options menu to close", menu[0])
        self.wait_for_shot("personal-mode", "the partner's inputs to go",
                           lambda shot: is_plain(shot, panel, PARTNER_NAME_RECT))
        self.keys("Return")
        again = self.wait_for_shot(
            "personal-again", "the personal square again",
            lambda shot: box_inks(shot, panel) == personal_inks, still_rect=result_area)
        if panel_region(again, panel, RESULT_RECT) != panel_region(personal, panel, RESULT_RECT):
            raise Failure("back in personal mode, the square, its title or 'Added' look "
                          "different from the first personal square")
        self.say("back in personal mode the first square is shown again")

        # Box 4 pressed as a screen reader presses it opens the customisation
        # dialog; Esc closes it again as Cancel does, leaving the square.
        self.atspi("press-box-4")
        dialog = self.wait_for("the customisation dialog", lambda: self.visible(DIALOG_TITLE_RE))
        self.focus(dialog[0])
        self.keys("Escape")
        self.wait_until_gone("the customisation dialog to close on Esc", dialog[0])
        self.wait_for_shot("after-dialog", "the square as it was before the dialog",
                           lambda shot: panel_region(shot, panel, RESULT_RECT) ==
                           panel_region(personal, panel, RESULT_RECT))
        self.focus(main_window)
        self.say("box 4's press action opened the dialog and Esc closed it")

        # An empty name: Calculate answers with a message box, which Enter closes.
        self.xdotool("mousemove", panel[0] + NAME_RECT[0] + NAME_RECT[2] // 2,
                     panel[1] + NAME_RECT[1] + NAME_RECT[3] // 2)
        self.xdotool("click", 1)
        time.sleep(KEY_PAUSE)
        self.keys("ctrl+a", "BackSpace")
        # The square no longer stands for the fields: it is drawn out of date.
        cleared = self.wait_for_shot(
            "name-cleared", "the name box to be empty and the square out of date",
            lambda shot: not holds_text(shot, panel, NAME_RECT) and
            panel_region(shot, panel, RESULT_RECT) != panel_region(personal, panel, RESULT_RECT))
        self.keys("Return")
        box = self.wait_for_new_window("a message box", [main_window])
        if len(box) != 1:
            raise Failure(f"{len(box)} new windows after Return")
        box = box[0]
        if self.title(box) != APP_TITLE:
            raise Failure(f"the message box is titled '{self.title(box)}', not '{APP_TITLE}'")
        bx, by, bw, bh = self.geometry(box)
        self.say(f"message box {box} at ({bx}, {by}), {bw} x {bh}; "
                 f"X input focus on {self.focused()}")
        self.screenshot("message-box")
        self.focus(box)
        self.keys("Return")
        self.wait_until_gone("the message box to close", box)
        if self.visible(MAIN_TITLE_RE) != [main_window] or self.geometry(main_window) != win:
            raise Failure("the main window is not there as before after the message box")
        # Where the box stood the window has to paint again.
        shown = panel_region(cleared, panel, RESULT_RECT)
        self.wait_for_shot("after-message", "the square as it was before the message",
                           lambda shot: panel_region(shot, panel, RESULT_RECT) == shown)
        self.say(f"the message box closed on Return; X input focus on {self.focused()}")

        # Alt+F4 ends the program. The main window gets the focus back from the
        # closed box, as a window manager would give it.
        self.focus(main_window)
        self.keys("alt+F4")
        self.expect_exit("Alt+F4")


if __name__ == "__main__":
    sys.exit(main(DesktopSession, sys.argv, __doc__))

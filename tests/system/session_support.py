"""What the desktop sessions have in common: the installed program in a
scratch prefix, a private environment and session bus, the AT-SPI probe,
waiting, the logs and artifacts a failing run keeps, and the run itself with
its signals and its last-resort alarm.

A session extends Session with its display server and its own steps (run),
and hands its class to main().
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

# Debian's python3-pyatspi is built for Debian's own Python.
ATSPI_PYTHON = "/usr/bin/python3"
ATSPI_PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")

# What no session may take over from the user's environment: the display, the
# scaling and look of Qt, and the user's session bus.
USER_SETTINGS = ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                 "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                 "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "DBUS_SESSION_BUS_ADDRESS")


class Failure(Exception):
    pass


def die_with_parent():
    """Run in a child before exec: the child gets SIGTERM when this script dies,
    so not even a killed test leaves a display server or a window behind."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def stop(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class Session:
    """One run of the installed program on a display server of its own.

    A session sets NAME (its artifacts folder, and its name in the last line
    of a passing run), the timeouts, the logs a failing run keeps
    (KEPT_LOGS), and self.server to its display server once started."""

    NAME = "session"
    STEP_TIMEOUT = 10
    SESSION_TIMEOUT = 240  # the whole run, as a last resort against a hang
    POLL_INTERVAL = 0.1
    EXIT_TIMEOUT = 10
    KEPT_LOGS = ("install.log", "dbus.log", "program.log")

    def __init__(self, build_dir, bindir, datadir, program_name):
        self.build_dir = os.path.abspath(build_dir)
        self.bindir, self.datadir, self.program_name = bindir, datadir, program_name
        self.artifacts = os.path.join(self.build_dir, "test-artifacts", self.NAME)
        self.work = tempfile.mkdtemp(prefix=f"amuletta-{self.NAME.split('_')[0]}.")
        self.server = self.app = self.bus = None
        self.env = None
        self.logs = []
        self.started = time.monotonic()

    @staticmethod
    def arguments(argv):
        """The constructor's arguments from the command line, or None when it
        does not fit the usage."""
        return argv[1:] if len(argv) == 5 else None

    def say(self, text):
        print(f"[{time.monotonic() - self.started:6.2f}s] {text}", flush=True)

    # -- logs -------------------------------------------------------------

    def open_log(self, name):
        log = open(os.path.join(self.work, name), "ab")
        self.logs.append(log)
        return log

    def read_log(self, name):
        path = os.path.join(self.work, name)
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as log:
            return log.read()

    # -- set-up -----------------------------------------------------------

    def install(self):
        prefix = os.path.join(self.work, "prefix")
        cmake = os.environ.get("CMAKE_COMMAND", "cmake")
        with open(os.path.join(self.work, "install.log"), "wb") as log:
            result = subprocess.run([cmake, "--install", self.build_dir, "--prefix", prefix],
                                    stdout=log, stderr=subprocess.STDOUT, timeout=120)
        if result.returncode != 0:
            raise Failure(f"cmake --install exited with {result.returncode} (see install.log)")
        self.prefix = prefix
        self.program = os.path.join(prefix, self.bindir, self.program_name)
        self.help_dir = os.path.join(prefix, self.datadir, "amuletta")
        if not os.access(self.program, os.X_OK):
            raise Failure(f"no installed program at {self.program}")
        self.check_installed()
        self.say(f"installed into {prefix}")

    def check_installed(self):
        """What a session needs installed beside the program."""

    def private_environment(self, also_dropped=()):
        """The environment without the user's display, Qt settings and session
        bus (and also_dropped), with a runtime folder, settings and data of
        the test's own: the program remembers its mode and keeps a client
        book there, not in the user's folders."""
        env = dict(os.environ)
        for name in USER_SETTINGS + tuple(also_dropped):
            env.pop(name, None)
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                   XDG_DATA_HOME=os.path.join(self.work, "data"))
        return env

    def start_session_bus(self):
        """A session bus of the test's own: Qt's AT-SPI bridge and the probe
        find the accessibility bus through it, which D-Bus starts on demand
        (at-spi2-core) and which ends with it."""
        log = self.open_log("dbus.log")
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--print-address=1"], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=log, preexec_fn=die_with_parent)
        if not select.select([self.bus.stdout], [], [], self.STEP_TIMEOUT)[0]:
            raise Failure("the session bus did not say its address")
        address = self.bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("the session bus did not start (see dbus.log)")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.say(f"session bus at {address}")

    def start_program(self, env=None):
        """The installed program, run from the folder its help document is in."""
        log = self.open_log("program.log")
        self.app = subprocess.Popen([self.program], cwd=self.help_dir,
                                    env=self.env if env is None else env,
                                    stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                    preexec_fn=die_with_parent)

    def cleanup(self):
        for proc in (self.app, self.bus, self.server):
            if proc is not None:
                stop(proc)
        self.stop_services()
        for log in self.logs:
            log.close()
        shutil.rmtree(self.work, ignore_errors=True)

    def stop_services(self):
        """Ends what a session started besides its processes."""

    # -- AT-SPI -----------------------------------------------------------

    def atspi(self, *args):
        """Runs the probe; what it prints, as JSON, or None when it prints nothing."""
        result = subprocess.run([ATSPI_PYTHON, ATSPI_PROBE, *args], env=self.env,
                                capture_output=True, text=True, timeout=self.STEP_TIMEOUT * 3)
        if result.returncode != 0:
            raise Failure(f"atspi_probe.py {' '.join(args)}: {result.stderr.strip()}")
        return json.loads(result.stdout) if result.stdout.strip() else None

    # -- waiting ----------------------------------------------------------

    def wait_for(self, what, condition, timeout=None):
        timeout = self.STEP_TIMEOUT if timeout is None else timeout
        deadline = time.monotonic() + timeout
        while True:
            if self.app is not None and self.app.poll() is not None:
                raise Failure(f"the program exited with status {self.app.returncode} while "
                              f"waiting for {what}")
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"gave up after {timeout} s waiting for {what}")
            time.sleep(self.POLL_INTERVAL)

    def expect_exit(self, how):
        """The program ends with status 0 soon after the user's last step, how."""
        try:
            status = self.app.wait(self.EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program is still running {self.EXIT_TIMEOUT} s after {how}")
        if status != 0:
            raise Failure(f"the program exited with status {status} after {how}")
        self.say(f"{how} ended the program with status 0")

    # -- artifacts --------------------------------------------------------

    def keep_artifacts(self):
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.keep_screenshots()
        for log in self.KEPT_LOGS:
            if os.path.exists(os.path.join(self.work, log)):
                shutil.copy(os.path.join(self.work, log), self.artifacts)
        print(f"screenshots and logs kept in {self.artifacts}", flush=True)

    def keep_screenshots(self):
        """Copies the session's screenshots into self.artifacts."""

    def on_failure(self):
        """What a session still gathers when a run has failed."""

    def run(self):
        raise NotImplementedError


def main(session_class, argv, usage):
    """Runs one session; 0 when it passed, 1 when it failed, 2 for a wrong
    command line. A failing run keeps its artifacts; a passing one removes
    them."""
    args = session_class.arguments(argv)
    if args is None:
        print(usage)
        return 2

    def interrupted(signum, _frame):
        raise Failure(f"interrupted by signal {signum}")

    def timed_out(_signum, _frame):
        raise Failure(f"the whole session took longer than {session_class.SESSION_TIMEOUT} s")

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, interrupted)
    signal.signal(signal.SIGALRM, timed_out)
    signal.alarm(session_class.SESSION_TIMEOUT)

    session = session_class(*args)
    try:
        session.run()
    except (Failure, subprocess.SubprocessError, OSError) as error:
        print(f"FAIL: {error}", flush=True)
        if session.app is not None and session.app.poll() is not None:
            print(f"(the program had exited with status {session.app.returncode})")
        session.on_failure()
        session.keep_artifacts()
        return 1
    finally:
        signal.alarm(0)
        session.cleanup()
    shutil.rmtree(session.artifacts, ignore_errors=True)
    try:
        os.rmdir(os.path.dirname(session.artifacts))  # only if no other test keeps any
    except OSError:
        pass
    print(f"{session_class.NAME.replace('_', ' ')} OK", flush=True)
    return 0

"""A real screen reader listening to a program on a private desktop.

OrcaSession starts, with a fresh home and XDG folders of its own, Speech
Dispatcher with its dummy output module, Orca with its debug log, and the
program; it presses keys through the XTEST extension as a user's keyboard
would, and ends everything it started. It expects a display and a D-Bus
session with the AT-SPI bus (tools/with-atspi-bus gives both).

Orca writes its debug log through a buffer, in blocks; the log goes to a
pseudo-terminal instead, which Python writes line by line, so that the
session can wait for what Orca says rather than sleep. Each line carries
Orca's own time stamp, which ties it to the step that caused it.
"""

import os
import pty
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import tty
from datetime import datetime, timedelta

from Xlib import X, XK, display
from Xlib.ext import xtest

# A line of speech in Orca's debug log: its time stamp and the text spoken.
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*)'\s*[\[{]")
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


class Spoken:
    """One utterance: when Orca spoke it and what it said."""

    def __init__(self, at, text):
        self.at = at
        self.text = text

    def __repr__(self):
        return f"{self.at:%H:%M:%S.%f} {self.text!r}"


class OrcaSession:
    def __init__(self, program, workdir=None):
        self.home = workdir or tempfile.mkdtemp(prefix="pondrel-orca-")
        self.env = self._fresh_environment()
        self.lines = []
        self.lock = threading.Lock()
        self.processes = []
        self.watched = []  # Orca and the program, whose waits for a CPU do not count as quiet
        self.program = program
        self.x = None
        self.terminal = None
        self.start_day = datetime.now().date()

    def _fresh_environment(self):
        env = dict(os.environ)
        for variable, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"),
                                 ("XDG_DATA_HOME", "home/.local/share"),
                                 ("XDG_CACHE_HOME", "home/.cache"), ("XDG_RUNTIME_DIR", "run")):
            path = os.path.join(self.home, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[variable] = path
        env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(self.home, "run", "speechd.sock")
        return env

    def log_path(self, name):
        return os.path.join(self.home, name)

    def _start(self, command, log, env=None):
        process = subprocess.Popen(command, env=env or self.env, start_new_session=True,
                                   stdin=subprocess.DEVNULL, stdout=open(self.log_path(log), "w"),
                                   stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def start_speech(self, timeout):
        """Starts Speech Dispatcher and waits until it takes clients: Orca
        connects to it once, as it starts."""
        config = self.log_path("speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        # The dummy module plays a recorded message, and a module whose audio
        # output does not open fails the whole server; libao's null driver
        # opens on any machine, with or without a sound server.
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "libao"\n')
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        path = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        server = self._start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                              config, "--socket-path", path, "--log-dir", config, "--log-level", "1"],
                             "speech-dispatcher.out")
        if not self.wait_until(lambda: server.poll() is not None or self._listens(path), timeout) \
                or server.poll() is not None:
            said = [self._read(os.path.join(config, "speech-dispatcher.log")),
                    self._read(self.log_path("speech-dispatcher.out"))]
            raise RuntimeError("Speech Dispatcher did not start: " + " ".join(filter(None, said)))

    @staticmethod
    def _read(path):
        try:
            with open(path, errors="replace") as file:
                return file.read().strip()
        except OSError:
            return ""

    @staticmethod
    def _listens(path):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            try:
                client.connect(path)
            except OSError:
                return False
        return True

    def start_orca(self, timeout):
        master, slave = pty.openpty()
        tty.setraw(slave)
        threading.Thread(target=self._read_log, args=(master,), daemon=True).start()
        # The session keeps its end of the terminal open: with no writer left
        # the reader would see its end, before Orca has opened it.
        self.terminal = slave
        # Orca will not start while another Orca of the same user runs anywhere
        # on the machine, which it asks pgrep; this one speaks to its own buses
        # and its own speech server, so its pgrep finds none.
        shims = self.log_path("shims")
        os.makedirs(shims, exist_ok=True)
        with open(os.path.join(shims, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(shims, "pgrep"), 0o755)
        env = dict(self.env, PATH=shims + os.pathsep + self.env.get("PATH", ""))
        self.watched.append(self._start(["/usr/bin/orca", "--debug-file=" + os.ttyname(slave)],
                                        "orca.out", env))
        if not self.wait_for_line(lambda line: "ORCA: Starting ATSPI registry" in line, timeout):
            raise RuntimeError("Orca did not start: " + self._read(self.log_path("orca.out")))

    def _read_log(self, master):
        pending = b""
        with open(self.log_path("orca-debug.out"), "wb") as copy:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    break
                if not data:
                    break
                copy.write(data)
                pending += data
                *complete, pending = pending.split(b"\n")
                with self.lock:
                    self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def start_program(self):
        self.x = display.Display(self.env["DISPLAY"])
        self.watched.append(self._start([self.program], "program.out"))

    @staticmethod
    def wait_until(condition, timeout):
        """Polls condition() until it holds, at most `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.05)
        return True

    def wait_for_line(self, accept, timeout, start=0):
        def seen():
            with self.lock:
                return any(accept(line) for line in self.lines[start:])
        return self.wait_until(seen, timeout)

    def line_count(self):
        with self.lock:
            return len(self.lines)

    def speech(self, start=0):
        """What Orca has said, from the log line `start` on."""
        with self.lock:
            lines = self.lines[start:]
        spoken = []
        for line in lines:
            match = SPEECH.match(line)
            if match:
                spoken.append(Spoken(self._time(match), match.group(5)))
        return spoken

    def _time(self, match):
        hours, minutes, seconds, fraction = match.groups()[:4]
        at = datetime.combine(self.start_day, datetime.min.time()) + timedelta(
            hours=int(hours), minutes=int(minutes), seconds=int(seconds),
            microseconds=int(fraction.ljust(6, "0")[:6]))
        # A session that runs past midnight.
        return at + timedelta(days=1) if at < datetime.now() - timedelta(hours=12) else at

    def wait_until_quiet(self, start, quiet, timeout):
        """Waits until Orca has written nothing for `quiet` seconds, at most
        `timeout`. Time that Orca or the program spent waiting for a CPU does
        not count: on a busy machine a silence may be only a wait for one."""
        deadline = time.monotonic() + timeout
        count = self.line_count()
        still_since, starved_since = time.monotonic(), self._cpu_wait()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.line_count()
            if now != count:
                count, still_since, starved_since = now, time.monotonic(), self._cpu_wait()
            elif time.monotonic() - still_since - (self._cpu_wait() - starved_since) >= quiet:
                return True
        return False

    def _cpu_wait(self):
        """Seconds that the main threads of Orca and of the program have
        waited, runnable, for a CPU (the kernel's schedstat)."""
        waited = 0
        for process in self.watched:
            try:
                with open(f"/proc/{process.pid}/schedstat") as stat:
                    waited += int(stat.read().split()[1])
            except (OSError, IndexError, ValueError):  # ended, or a kernel without schedstat
                pass
        return waited / 1e9

    def press(self, chord):
        """Presses a key or a chord ("Tab", "ctrl+z", "shift+Tab") as a hand
        would, and keeps the chord's modifiers down; returns them for release()."""
        names = chord.split("+")
        codes = [self.x.keysym_to_keycode(XK.string_to_keysym(MODIFIERS.get(name, name)))
                 for name in names]
        if 0 in codes:
            raise ValueError("no key for " + chord)
        *modifiers, key = codes
        for code in modifiers:
            xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyPress, key)
        xtest.fake_input(self.x, X.KeyRelease, key)
        self.x.sync()
        return modifiers

    def release(self, modifiers):
        """Lets go of the modifiers that press() kept down."""
        for code in reversed(modifiers):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def stop(self):
        """Ends what the session started, the program first, then waits for each."""
        for process in reversed(self.processes):
            self._signal(process, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            # Its group too: Speech Dispatcher's output module, anything Orca began.
            self._signal(process, signal.SIGKILL)
            process.wait()
        if self.x:
            self.x.close()
        if self.terminal is not None:
            os.close(self.terminal)

    @staticmethod
    def _signal(process, number):
        try:
            os.killpg(process.pid, number)
        except ProcessLookupError:
            pass

    def remove(self):
        shutil.rmtree(self.home, ignore_errors=True)

"""The program under test as the X server sees it: its process, started with
the sanitizers writing to files; its top-level windows, found through the
window manager's client list by _NET_WM_PID and watched for unmaps; its
popups; and _NET_WM_PING round trips that its event loop must answer."""

import glob
import os
import signal
import subprocess
import time

from Xlib import X, Xatom, error

SANITIZER_LOG = "sanitizer"
# What the sanitizers' reports start with. UBSan built in beside ASan writes
# to stderr whatever log_path says, so stderr is read as well.
SANITIZER_MARKS = (b"runtime error:", b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer",
                   b"AddressSanitizer:DEADLYSIGNAL", b"SUMMARY: UndefinedBehaviorSanitizer")


class Program:
    def __init__(self, screen, path, log_dir, extra_env):
        self.screen = screen
        self.path = path
        self.log_dir = log_dir
        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        **extra_env)
        # Each report goes to sanitizer.PID in the log folder, whatever the
        # program's stderr holds, and the first one ends the process.
        prefix = os.path.join(log_dir, SANITIZER_LOG)
        self.env["ASAN_OPTIONS"] = ":".join(filter(None, [
            os.environ.get("ASAN_OPTIONS", ""), f"log_path={prefix}", "halt_on_error=1"]))
        self.env["UBSAN_OPTIONS"] = ":".join(filter(None, [
            os.environ.get("UBSAN_OPTIONS", ""), f"log_path={prefix}", "halt_on_error=1",
            "print_stacktrace=1"]))
        self.process = None
        self.reported_on_stderr = False
        self.starts = 0
        self.windows = {}    # X id -> Window of each managed top-level window
        self.popups = set()  # X ids of mapped override-redirect windows
        self.vanished = []   # (X id, time) of windows unmapped or destroyed
        self.pongs = {}      # ping serial -> time answered
        self.serial = 0
        screen.listeners.append(self.handle)

    def start(self):
        self.starts += 1
        self.windows.clear()
        self.popups.clear()
        self.vanished.clear()
        self.stderr_path = os.path.join(self.log_dir, f"stderr.{self.starts}")
        self.stderr_read = 0
        stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen([self.path], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=stderr, cwd=self.log_dir)
        stderr.close()

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def cpu_wait(self):
        """Seconds that the program's main thread, the one that answers
        pings, has waited runnable for a CPU (the kernel's schedstat); 0
        once it has ended."""
        try:
            with open(f"/proc/{self.process.pid}/schedstat") as stat:
                return int(stat.read().split()[1]) / 1e9
        except (AttributeError, OSError, IndexError, ValueError):
            return 0.0

    def backtrace(self):
        """Every thread's stack of the running program, for a hang's report;
        None when gdb is missing or the process is gone."""
        if not self.alive():
            return None
        try:
            out = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-ex", "thread apply all bt"],
                                 capture_output=True, text=True, timeout=60).stdout
        except (OSError, subprocess.TimeoutExpired):
            return None
        path = os.path.join(self.log_dir, f"backtrace.{self.starts}")
        with open(path, "w") as file:
            file.write(out)
        return path

    def sanitizer_reports(self):
        """The files that hold a report: the sanitizers' own logs, and the
        stderr of the current start once a report shows in it."""
        reports = sorted(glob.glob(os.path.join(self.log_dir, SANITIZER_LOG + ".*")))
        if self.process is not None:
            with open(self.stderr_path, "rb") as stderr:
                stderr.seek(max(0, self.stderr_read - 200))  # a mark cut in two at the last read
                new = stderr.read()
                self.stderr_read = stderr.tell()
            if any(mark in new for mark in SANITIZER_MARKS):
                self.reported_on_stderr = True
            if self.reported_on_stderr:
                reports.append(self.stderr_path)
        return reports


    def _pid_of(self, window):
        try:
            reply = window.get_full_property(self.screen.atom("_NET_WM_PID"), Xatom.CARDINAL)
        except (error.BadWindow, error.BadDrawable):
            return None
        return reply.value[0] if reply and len(reply.value) else None

    def refresh_windows(self):
        """Takes in the windows that the manager lists and that are the
        program's; a window leaves only by an unmap or destroy seen on it."""
        if not self.alive():
            return
        root = self.screen.root
        reply = root.get_full_property(self.screen.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        for window_id in (reply.value if reply else []):
            if window_id in self.windows or any(v == window_id for v, _ in self.vanished):
                continue
            window = self.screen.x.create_resource_object("window", window_id)
            if self._pid_of(window) != self.process.pid:
                continue
            try:
                window.change_attributes(event_mask=X.StructureNotifyMask)
                attributes = window.get_attributes()
            except (error.BadWindow, error.BadDrawable):
                continue
            if attributes.map_state != X.IsUnmapped or self.iconic(window):
                self.windows[window_id] = window

    def listed(self):
        """What the manager lists, as (X id, pid), for a report."""
        reply = self.screen.root.get_full_property(self.screen.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        ids = reply.value if reply else []
        return [(f"{i:#x}", self._pid_of(self.screen.x.create_resource_object("window", i))) for i in ids]

    def iconic(self, window):
        try:
            reply = window.get_full_property(self.screen.atom("WM_STATE"), X.AnyPropertyType)
        except (error.BadWindow, error.BadDrawable):
            return False
        return bool(reply and len(reply.value) and reply.value[0] == 3)

    def handle(self, event):
        if event.type in (X.UnmapNotify, X.DestroyNotify):
            window_id = event.window.id
            if window_id in self.windows and not self._minimised(event):
                del self.windows[window_id]
                self.vanished.append((window_id, time.monotonic()))
            self.popups.discard(window_id)
        elif event.type == X.MapNotify and event.override and self.alive():
            if self._pid_of(event.window) == self.process.pid:
                self.popups.add(event.window.id)
        elif event.type == X.ClientMessage and event.client_type == self.screen.atom("WM_PROTOCOLS"):
            values = event.data[1]
            if values[0] == self.screen.atom("_NET_WM_PING") and values[1] in self.pongs:
                if self.pongs[values[1]] is None:
                    self.pongs[values[1]] = time.monotonic()

    # A window that the manager iconifies is unmapped but stays the program's.
    def _minimised(self, event):
        return event.type == X.UnmapNotify and self.iconic(event.window)

    def keep_minimised(self):
        """An unmap read before the manager marked the window iconic: by the
        time the action's pings are answered it has, and the window stays."""
        for window_id, when in list(self.vanished):
            window = self.screen.x.create_resource_object("window", window_id)
            if self.iconic(window):
                self.vanished.remove((window_id, when))
                self.windows[window_id] = window

    def ping_all(self, hang_seconds):
        """Pings every window and waits for the answers. Returns the slowest
        answer in seconds, the number of answers, and the windows that neither answered nor went
        away in hang_seconds of the program's own time: a wait for a CPU on a busy machine is no
        hang."""
        sent = {}
        started = time.monotonic()
        for window_id, window in list(self.windows.items()):
            self.serial = (self.serial + 1) & 0x7FFFFFFF
            self.pongs[self.serial] = None
            sent[self.serial] = window_id
            try:
                self.screen.ping(window, self.serial)
            except (error.BadWindow, error.BadDrawable):
                pass

        def answered(serial):
            return self.pongs[serial] is not None or sent[serial] not in self.windows

        self.screen.pump(hang_seconds, until=lambda: all(answered(s) for s in sent),
                         waited=self.cpu_wait)
        slowest, answers, silent = 0.0, 0, []
        for serial, window_id in sent.items():
            when = self.pongs.pop(serial)
            if when is not None:
                slowest, answers = max(slowest, when - started), answers + 1
            elif window_id in self.windows and self.alive():
                silent.append(window_id)
        return slowest, answers, silent

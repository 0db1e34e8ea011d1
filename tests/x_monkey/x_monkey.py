#!/usr/bin/python3
"""Random real input, from a numbered start, to the program on a private X server.

Starts Xvfb, openbox and the AT-SPI bus, then the program with Qt's bridge on,
and for the given minutes does what a user and a hostile desktop do: clicks
on its controls and in its box, drags, double, triple and middle clicks, key
shortcuts, typing, access keys, menus from F10, closes, resizes and moves
through the window manager, and clipboard and primary-selection texts that
this client owns and serves (digits, invalid UTF-8, NULs, right-to-left text,
emoji, now and then 1 to 20 MB). After every action each window must answer a
_NET_WM_PING, and now and then the bridge a walk of the controls, within the
hang limit, in which the program's waits for a CPU on a busy machine do not
count. When the program ends after an action that may end it, it starts
again. It fails on any sanitizer report, a crash, a hang, or a window (or the
whole program) gone after an action that cannot close it.

Usage: x_monkey.py --program build/asan/ui/pondrel [--minutes M] [--start N]
                   [--hang-seconds S] [--log-dir DIR]
PONDREL_MONKEY_MINUTES and PONDREL_MONKEY_START, when set, win over the
options, so that the CTest entry can take another start, or run up to the
ten minutes its timeout allows. Needs the Debian
packages xvfb, openbox, dbus, at-spi2-core, python3-xlib and python3-dbus.
"""

import argparse
import collections
import os
import random
import sys
import tempfile
import threading
import time

# The modules beside this script load from the source tree, which stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from actions import ACTIONS, DEFERRED, OVERLAP  # noqa: E402
from report import Figures  # noqa: E402

# How many actions between two walks of the controls through the bridge.
WALK_EVERY = 25
# A walk of a few dozen calls, each with the hang limit, ends well within this.
WALK_SECONDS = 120
# A program with windows that the bridge does not show for this long has
# left the accessibility bus, and the monkey would go on blind.
OFF_THE_BUS_SECONDS = 30
TRACE_LINES = 40
SLOW_PING_SECONDS = 1  # worth a line in the trace
FIRST_WINDOW_SECONDS = 60  # a sanitizer build starts slowly on a busy machine
# An access key clicks its button after a 100 ms animation, and a menu may
# flash its entry before it acts: after such an action the monkey waits this
# long and pings again, so that what it does happens within its own step.
DEFERRED_SECONDS = 0.25


class Failure(Exception):
    pass


class Hang(Failure):
    """The program runs but does not answer; its stacks are worth a look."""


class Monkey:
    def __init__(self, args, desktop):
        from accessible import Controls
        from program import Program
        from screen import Screen
        from selections import Selections

        self.desktop = desktop
        self.rng = random.Random(args.start)
        self.hang_seconds = args.hang_seconds
        self.screen = Screen(desktop.name)
        self.selections = Selections(self.screen)
        self.screen.listeners.append(self.selections.handle)
        self.program = Program(self.screen, args.program, args.log_dir, {})
        self.accessible = Controls(desktop.bus_address, args.hang_seconds)
        self.controls = []
        self.controls_stale = True
        self.walks_due = 0  # walks still to come after the windows changed
        self.seen_on_bus = time.monotonic()
        self.figures = Figures()
        self.trace = collections.deque(maxlen=TRACE_LINES)
        self.trace_file = open(os.path.join(args.log_dir, "trace.txt"), "w", buffering=1)
        self.started = time.monotonic()
        self.weights = [row[0] for row in ACTIONS]

    def note(self, line):
        entry = f"{time.monotonic() - self.started:9.3f} #{self.figures.actions} {line}"
        self.trace.append(entry)
        self.trace_file.write(entry + "\n")

    def random_window(self):
        windows = list(self.program.windows.values())
        return self.rng.choice(windows) if windows else None

    def geometry(self, window):
        try:
            geometry = window.get_geometry()
            place = window.translate_coords(self.screen.root, 0, 0)
        except Exception:  # gone meanwhile
            return 0, 0, 1, 1
        return -place.x, -place.y, geometry.width, geometry.height

    def settle_briefly(self):
        self.screen.pump(0.02)


    def start_program(self):
        self.program.start()
        self.seen_on_bus = time.monotonic()
        self.note(f"start {self.program.starts}: pid {self.program.process.pid}")
        self.screen.pump(FIRST_WINDOW_SECONDS, until=self._has_window)
        if not self.program.alive():
            self.check_sanitizers()
            raise Failure(f"start {self.program.starts} ended with status {self.program.process.wait()} "
                          "before it showed a window")
        if not self.program.windows:
            raise Hang(f"no window within {FIRST_WINDOW_SECONDS} s of start {self.program.starts} "
                       f"(pid {self.program.process.pid}); the manager lists {self.program.listed()}")
        self.controls_stale = True

    def _has_window(self):
        self.program.refresh_windows()
        return bool(self.program.windows) or not self.program.alive()

    def run(self, seconds):
        self.start_program()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.step()
        self.check_sanitizers()


    def step(self):
        if self.desktop.manager_ended():
            raise Failure("the window manager ended; see openbox.log")
        if self.controls_stale or self.walks_due or self.figures.actions % WALK_EVERY == 0:
            self.walks_due = max(0, self.walks_due - 1)
            self.walk_controls()
        self.restore_if_all_minimised()
        _, may_close, action = self.rng.choices(ACTIONS, weights=self.weights)[0]
        if may_close == OVERLAP:
            may_close = len(self.program.windows) > 1
        if self.program.popups:  # any key or click may pick a menu entry
            may_close = DEFERRED
        before = set(self.program.windows)
        self.program.vanished.clear()
        line = action(self)
        self.figures.count(line)
        self.note(line)
        self.screen.pump(0.01)
        self.ping()
        if may_close == DEFERRED:
            self.screen.pump(DEFERRED_SECONDS)
            self.ping()
        if set(self.program.windows) != before:
            # A window just opened may join the bridge's tree a little later.
            self.controls_stale, self.walks_due = True, 2
        self.check_windows(bool(may_close))

    # As a user would from a task bar: with every window minimised, nothing
    # is left to click.
    def restore_if_all_minimised(self):
        windows = list(self.program.windows.values())
        if windows and all(self.program.iconic(window) for window in windows):
            window = self.rng.choice(windows)
            self.screen.activate_window(window)
            self.note(f"activate {window.id:#x}, every window being minimised")
            self.controls_stale = True
            self.ping()

    def ping(self):
        self.program.refresh_windows()
        slowest, answers, silent = self.program.ping_all(self.hang_seconds)
        self.figures.ping(slowest, answers)
        if slowest >= SLOW_PING_SECONDS:
            self.note(f"slow ping: {slowest * 1000:.0f} ms")
        self.check_sanitizers()
        if silent:
            raise Hang(f"no answer to a ping in {self.hang_seconds} s from "
                       + ", ".join(f"{w:#x}" for w in silent))
        self.program.refresh_windows()

    def check_windows(self, may_close):
        """After an action and its pings: a window gone, or the program
        ended, only where the action may do that."""
        if not self.program.alive():
            return self.ended(may_close)
        if self.program.vanished and not may_close:
            self.program.keep_minimised()
        if self.program.vanished and not may_close:
            gone = ", ".join(f"{w:#x}" for w, _ in self.program.vanished)
            raise Failure(f"window {gone} gone after an action that cannot close it")
        if not self.program.windows:
            self.screen.pump(self.hang_seconds, until=self._has_window, waited=self.program.cpu_wait)
            if self.program.alive() and not self.program.windows:
                raise Hang(f"the program runs with no window {self.hang_seconds} s after its last closed")
            if not self.program.alive():
                return self.ended(may_close)

    def ended(self, may_close):
        code = self.program.process.wait()
        self.check_sanitizers()
        if code != 0:
            raise Failure(f"the program ended with status {code}")
        if not may_close:
            raise Failure("the program ended after an action that cannot end it")
        self.note("ended")
        self.figures.restarts += 1
        self.start_program()

    def walk_controls(self):
        from accessible import NoAnswer

        walked = time.monotonic()
        try:
            found = self.find_controls()
        except NoAnswer as silent:
            # The program is hung only if its windows do not answer either;
            # otherwise it is the bus that stalled.
            self.ping()
            self.note(f"no answer through the accessibility bus in {self.hang_seconds} s ({silent}), "
                      "but the windows answer")
            self.figures.bus_stalls += 1
            found = None
        took = time.monotonic() - walked
        self.figures.walk(took)
        if took >= SLOW_PING_SECONDS:
            slowest, call = self.accessible.slowest
            self.note(f"slow walk: {took * 1000:.0f} ms in {self.accessible.calls} calls, the slowest "
                      f"{slowest * 1000:.0f} ms: {call}")
        self.controls = found or []
        # Until the program joins the bus, walk again at every step (but not
        # at every step while the bus stalls).
        self.controls_stale = found is None and took < self.hang_seconds
        if found is not None or not self.program.windows:
            self.seen_on_bus = time.monotonic()
        elif time.monotonic() - self.seen_on_bus > OFF_THE_BUS_SECONDS:
            self.start_again_on_the_bus()

    # Now and then a start never shows on the registry (a race between the
    # bridge and at-spi2-registryd, not a fault of the program's own code):
    # such a start is counted, and the monkey starts the program again rather
    # than going on blind.
    def start_again_on_the_bus(self):
        self.note(f"off the accessibility bus for {OFF_THE_BUS_SECONDS} s: {self.accessible.last_failure}")
        self.figures.off_the_bus += 1
        self.program.stop()
        self.check_sanitizers()
        self.start_program()

    # The walk's calls block, and the program may be waiting meanwhile for
    # this client's answer to its request for the clipboard: so the walk runs
    # on a thread of its own while this one serves the X events.
    def find_controls(self):
        outcome = {}

        def walk():
            try:
                outcome["found"] = self.accessible.find(self.program.process.pid)
            except Exception as failure:  # handed to the monkey's thread
                outcome["failure"] = failure

        walker = threading.Thread(target=walk, daemon=True)
        walker.start()
        self.screen.pump(WALK_SECONDS, until=lambda: not walker.is_alive())
        if walker.is_alive():
            raise Hang(f"a walk of the controls through the accessibility bus took over {WALK_SECONDS} s")
        if "failure" in outcome:
            raise outcome["failure"]
        return outcome["found"]

    def check_sanitizers(self):
        reports = self.program.sanitizer_reports()
        if reports:
            raise Failure("sanitizer report in " + ", ".join(reports))


def in_session(argv):
    """Runs this script again inside a D-Bus session of its own."""
    if os.environ.get("PONDREL_MONKEY_SESSION"):
        return
    os.environ["PONDREL_MONKEY_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
              + argv)


def parse(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--minutes", type=float, default=3)
    parser.add_argument("--start", type=int, default=None)
    parser.add_argument("--hang-seconds", type=float, default=5)
    parser.add_argument("--log-dir", default=None)
    args = parser.parse_args(argv)
    args.minutes = float(os.environ.get("PONDREL_MONKEY_MINUTES", args.minutes))
    start = os.environ.get("PONDREL_MONKEY_START", args.start)
    args.start = int(start) if start is not None else random.SystemRandom().randrange(1 << 31)
    args.program = os.path.abspath(args.program)
    args.log_dir = os.path.abspath(args.log_dir or tempfile.mkdtemp(prefix="x-monkey-"))
    os.makedirs(args.log_dir, exist_ok=True)
    for old in os.listdir(args.log_dir):
        if old.startswith(("sanitizer.", "stderr.", "backtrace.", "trace.txt")):
            os.remove(os.path.join(args.log_dir, old))
    return args


def main(argv):
    in_session(argv)
    args = parse(argv)
    print(f"x_monkey: start {args.start}, {args.minutes:g} minutes, logs in {args.log_dir}", flush=True)
    from desktop import Desktop

    desktop = Desktop(args.log_dir).start()
    monkey = None
    try:
        monkey = Monkey(args, desktop)
        monkey.run(args.minutes * 60)
        outcome = 0
    except Failure as failure:
        outcome = 1
        print(f"x_monkey: FAILED with start {args.start}: {failure}", flush=True)
        if monkey is not None and isinstance(failure, Hang):
            print(f"the program's stacks: {monkey.program.backtrace()}")
        if monkey is not None:
            print("the last actions:\n  " + "\n  ".join(monkey.trace))
            for report in monkey.program.sanitizer_reports():
                print(f"--- {report}\n" + open(report, errors="replace").read())
    finally:
        if monkey is not None:
            monkey.program.stop()
            print(monkey.figures.summary(monkey.selections, monkey.program.starts))
        desktop.stop()
    return outcome


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

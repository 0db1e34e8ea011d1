"""Where to aim: the program's controls as its AT-SPI bridge lists them, with
their places on the screen. Each walk is also a round trip through the
program's event loop with a time limit, as a screen reader's would be."""

import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
ROOT = "/org/a11y/atspi/accessible/root"
AIMED_ROLES = {"push button", "text", "label", "menu item", "check box", "radio button", "page tab",
               "icon", "image"}
SCREEN_COORDINATES = dbus.UInt32(0)
# A control of a window that is closing, or of a page not shown, is not
# SHOWING (bit 25 of AT-SPI's state set); a click on its place hits another.
SHOWING = 1 << 25


class NoAnswer(Exception):
    """The program's bridge did not answer in time."""


class Controls:
    def __init__(self, bus_address, seconds):
        self.bus = self._connect(bus_address)
        self.seconds = seconds
        self.calls = 0
        self.slowest = (0.0, "")  # of the last walk: seconds and the call
        self.last_failure = None  # why the last walk found nothing

    # On a busy machine the bus may take longer than libdbus waits to greet.
    @staticmethod
    def _connect(address, attempts=3):
        for attempt in range(attempts):
            try:
                return dbus.bus.BusConnection(address)
            except dbus.exceptions.DBusException:
                if attempt == attempts - 1:
                    raise
                time.sleep(1)

    def _timed(self, what, call):
        started = time.monotonic()
        try:
            return call()
        finally:
            self.calls += 1
            took = time.monotonic() - started
            if took > self.slowest[0]:
                self.slowest = (took, what)

    def _call(self, name, path, interface, method, *args):
        try:
            target = self.bus.get_object(name, path, introspect=False)
            return self._timed(f"{method} on {name} {path}", lambda: getattr(target, method)(
                *args, dbus_interface=interface, timeout=self.seconds))
        except dbus.exceptions.DBusException as failure:
            if failure.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply":
                raise NoAnswer(f"{method} on {path}") from failure
            raise

    def _application(self, pid):
        for name, _ in self._call("org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren"):
            try:
                owner = self._timed(f"GetConnectionUnixProcessID of {name}", lambda: self.bus.call_blocking(
                    "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "GetConnectionUnixProcessID", "s", (name,), timeout=self.seconds))
            except dbus.exceptions.DBusException:
                continue
            if owner == pid:
                return str(name)
        return None

    def find(self, pid):
        """Every control of the program on show worth a click: (role, name,
        x, y, width, height) in screen pixels; None when the program is not
        on the bus (not yet, or no more)."""
        self.calls, self.slowest = 0, (0.0, "")
        try:
            name = self._application(pid)
            if name is None:
                self.last_failure = (f"pid {pid} not among the registry's {self.registered()} applications; "
                                     f"its connections to the bus: {self.connections(pid)}")
                return None
            found = []
            self._walk(name, ROOT, found, 0)
            return found
        except dbus.exceptions.DBusException as failure:
            self.last_failure = f"{failure.get_dbus_name()}: {failure.get_dbus_message()}"
            return None

    def connections(self, pid):
        """The unique names that the process holds on the bus, to tell a
        bridge that never connected from one the registry does not list."""
        names = []
        try:
            for name in self.bus.list_names():
                if not name.startswith(":"):
                    continue
                try:
                    owner = self.bus.call_blocking("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                   "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                                   "s", (name,), timeout=self.seconds)
                except dbus.exceptions.DBusException:
                    continue
                if owner == pid:
                    names.append(str(name))
        except dbus.exceptions.DBusException as failure:
            return f"? ({failure.get_dbus_name()})"
        return names

    def registered(self):
        try:
            return len(self._call("org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren"))
        except dbus.exceptions.DBusException as failure:
            return f"? ({failure.get_dbus_name()})"

    def _showing(self, name, path):
        states = self._call(name, path, ACCESSIBLE, "GetState")
        return bool(states and int(states[0]) & SHOWING)

    def _walk(self, name, path, found, depth):
        if depth > 12:
            return
        for child_name, child_path in self._call(name, path, ACCESSIBLE, "GetChildren"):
            role = str(self._call(child_name, child_path, ACCESSIBLE, "GetRoleName"))
            if role in AIMED_ROLES and self._showing(child_name, child_path):
                x, y, width, height = self._call(child_name, child_path, COMPONENT, "GetExtents",
                                                 SCREEN_COORDINATES)
                if width > 0 and height > 0:
                    label = self._call(child_name, child_path, "org.freedesktop.DBus.Properties", "Get",
                                       ACCESSIBLE, "Name")
                    found.append((role, str(label), int(x), int(y), int(width), int(height)))
            if role not in ("menu", "popup menu"):  # a closed menu's entries have no place
                self._walk(str(child_name), str(child_path), found, depth + 1)

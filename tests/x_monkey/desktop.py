"""A private desktop: an Xvfb server of its own, a small window manager on it,
and the AT-SPI accessibility bus in the D-Bus session that the caller runs in.
Everything it starts ends with stop()."""

import os
import subprocess
import time

# The server and the window manager get this long to come up.
START_SECONDS = 20


class Desktop:
    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.processes = []
        self.name = None
        self.bus_address = None
        self.manager = None

    def start(self):
        self.name = self._start_server()
        os.environ["DISPLAY"] = self.name
        self._start_window_manager()
        self.bus_address = self._start_accessibility_bus()
        return self

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def _log(self, name):
        return open(os.path.join(self.log_dir, name), "wb")

    # -displayfd lets the server pick a free display itself and write its
    # number to the pipe once it accepts clients.
    def _start_server(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self._log("xvfb.log"))
        os.close(write_end)
        self.processes.append(server)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it named its display")
                number += chunk
        return ":" + number.decode().strip()

    def manager_ended(self):
        return self.manager.poll() is not None

    # Openbox sets _NET_SUPPORTING_WM_CHECK on the root once it manages the
    # screen; windows mapped before that would go unmanaged.
    def _start_window_manager(self):
        from Xlib import X, display  # noqa: E402

        config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openbox.xml")
        manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", config],
                                   stdout=subprocess.DEVNULL, stderr=self._log("openbox.log"))
        self.processes.append(manager)
        self.manager = manager
        screen = display.Display(self.name)
        check = screen.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + START_SECONDS
        try:
            while screen.screen().root.get_full_property(check, X.AnyPropertyType) is None:
                if manager.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("openbox did not take the screen")
                time.sleep(0.05)
        finally:
            screen.close()

    # Qt's bridge joins an accessibility bus that is already running and never
    # starts one; asking the session for its address starts it.
    def _start_accessibility_bus(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            check=True, capture_output=True, text=True, timeout=START_SECONDS)
        return reply.stdout.strip()

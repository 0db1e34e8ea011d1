"""The monkey's connection to the X server: real input through XTEST, the
window manager's requests (close, resize, move, maximise), and one event
pump that hands every event to whoever listens."""

import select
import time

from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}


class Screen:
    def __init__(self, name):
        self.x = display.Display(name)
        # Windows come and go under the monkey: a request that names one just
        # gone fails, and that is no fault of anybody's.
        self.x.set_error_handler(self._ignore)
        self.ignored_errors = 0
        self.root = self.x.screen().root
        self.size = (self.x.screen().width_in_pixels, self.x.screen().height_in_pixels)
        # Map and unmap of override-redirect popups (Substructure), the
        # window manager's client list (Property), and the replies to
        # _NET_WM_PING, which the program sends to the root (Structure).
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask
                                    | X.PropertyChangeMask)
        self.atoms = {}
        self.listeners = []
        self.x.sync()

    def _ignore(self, failure, request):
        self.ignored_errors += 1

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.x.intern_atom(name)
        return self.atoms[name]

    def pump(self, seconds, until=None, waited=None):
        """Handles events for up to seconds, or until until() is true. Given
        waited, the seconds that a process has so far waited for a CPU, the
        time it waits meanwhile does not count: a bound on how long it takes
        holds on a busy machine."""
        started = time.monotonic()
        waited_before = waited() if waited else 0.0
        while True:
            while self.x.pending_events():
                event = self.x.next_event()
                for listener in self.listeners:
                    listener(event)
            if until is not None and until():
                return True
            starved = max(0.0, waited() - waited_before) if waited else 0.0
            left = seconds - (time.monotonic() - started - starved)
            if left <= 0:
                return False
            select.select([self.x], [], [], min(left, 0.05))


    def keycode(self, name):
        return self.x.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, name, *modifiers):
        held = [self.keycode(MODIFIERS[m]) for m in modifiers]
        for code in held:
            xtest.fake_input(self.x, X.KeyPress, code)
        code = self.keycode(name)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        for code in reversed(held):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.flush()

    def move_pointer(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=int(x), y=int(y))
        self.x.flush()

    def press(self, button):
        xtest.fake_input(self.x, X.ButtonPress, button)
        self.x.flush()

    def release(self, button):
        xtest.fake_input(self.x, X.ButtonRelease, button)
        self.x.flush()

    def click(self, x, y, button=1, count=1):
        self.move_pointer(x, y)
        for _ in range(count):
            xtest.fake_input(self.x, X.ButtonPress, button)
            xtest.fake_input(self.x, X.ButtonRelease, button)
        self.x.flush()


    def _to_manager(self, window, kind, data):
        message = xevent.ClientMessage(window=window, client_type=self.atom(kind),
                                       data=(32, (data + [0] * 5)[:5]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def close_window(self, window):
        self._to_manager(window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])

    def activate_window(self, window):
        self._to_manager(window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime])

    def toggle_maximised(self, window):
        self._to_manager(window, "_NET_WM_STATE", [2, self.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                                   self.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2])

    def minimise(self, window):
        message = xevent.ClientMessage(window=window, client_type=self.atom("WM_CHANGE_STATE"),
                                       data=(32, [3, 0, 0, 0, 0]))  # IconicState
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def configure(self, window, **geometry):
        window.configure(**geometry)  # redirected to the window manager, which decides
        self.x.flush()

    def ping(self, window, serial):
        message = xevent.ClientMessage(window=window, client_type=self.atom("WM_PROTOCOLS"),
                                       data=(32, [self.atom("_NET_WM_PING"), serial, window.id, 0, 0]))
        window.send_event(message, event_mask=0)
        self.x.flush()

"""Another X client's side of the clipboard and the primary selection: it owns
CLIPBOARD and PRIMARY with texts of its choosing and answers the program's
requests for them, big ones incrementally (INCR), and it reads what the
program offers when the program owns them, as any other application would."""

import time

from Xlib import X, Xatom
from Xlib.protocol import event as xevent

# Above this a text goes in pieces of this size: one X request holds at most
# 256 kB, and the requestor deletes each piece to ask for the next.
PIECE = 128 * 1024
# A transfer whose requestor stops asking is dropped after this long.
STALLED_SECONDS = 30


class Selections:
    def __init__(self, screen):
        self.screen = screen
        self.x = screen.x
        self.window = screen.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                                event_mask=X.PropertyChangeMask)
        self.atom = screen.atom
        self.texts = {}          # selection atom -> the bytes we own it with
        self.outgoing = {}       # (requestor, property) -> [data, offset, last activity]
        self.incoming = None     # the transfer we read from the program
        self.offered_sizes = []  # bytes of every text offered
        self.served_sizes = []   # bytes of each text served to a requestor
        self.read_sizes = []     # bytes read from the program's selections


    def offer(self, name, data):
        selection = self.atom(name)
        self.window.set_selection_owner(selection, X.CurrentTime)
        self.x.flush()
        self.texts[selection] = data
        self.offered_sizes.append(len(data))

    def owned_by_us(self, name):
        return self.x.get_selection_owner(self.atom(name)) == self.window

    def handle(self, event):
        if event.type == X.SelectionRequest and event.owner == self.window:
            self._answer(event)
        elif event.type == X.SelectionClear and event.window == self.window:
            self.texts.pop(event.atom, None)
        elif event.type == X.PropertyNotify:
            if event.state == X.PropertyDelete and (event.window, event.atom) in self.outgoing:
                self._next_piece(event.window, event.atom)
            elif self.incoming and event.window == self.window and event.state == X.PropertyNewValue:
                self._read_piece(event.atom)
        elif event.type == X.SelectionNotify and event.requestor == self.window:
            self._received(event)

    def _targets(self):
        return [self.atom(name) for name in ("TARGETS", "TIMESTAMP", "UTF8_STRING", "STRING", "TEXT",
                                             "text/plain;charset=utf-8", "text/plain")]

    def _answer(self, request):
        data = self.texts.get(request.selection)
        target_name = self.x.get_atom_name(request.target)
        prop = request.property or request.target  # an obsolete client names none
        requestor = request.requestor
        if data is None or (prop == X.NONE):
            return self._notify(request, X.NONE)
        try:
            if target_name == "TARGETS":
                requestor.change_property(prop, Xatom.ATOM, 32, self._targets())
            elif target_name == "TIMESTAMP":
                requestor.change_property(prop, Xatom.INTEGER, 32, [0])
            elif request.target in self._targets():
                self._send_text(requestor, prop, request.target, data)
                self.served_sizes.append(len(data))
            else:
                return self._notify(request, X.NONE)
        except Exception:  # the requestor is gone; nothing to answer
            return
        self._notify(request, prop)

    def _send_text(self, requestor, prop, target, data):
        kind = self.atom("UTF8_STRING") if self.x.get_atom_name(target) in ("TEXT", "UTF8_STRING") \
            else target
        if len(data) <= PIECE:
            requestor.change_property(prop, kind, 8, data)
            return
        requestor.change_attributes(event_mask=X.PropertyChangeMask)
        requestor.change_property(prop, self.atom("INCR"), 32, [len(data)])
        self.outgoing[(requestor, prop)] = [data, 0, time.monotonic(), kind]

    def _next_piece(self, requestor, prop):
        transfer = self.outgoing[(requestor, prop)]
        data, offset, _, kind = transfer
        piece = data[offset:offset + PIECE]
        try:
            requestor.change_property(prop, kind, 8, piece)
        except Exception:
            piece = b""
        self.x.flush()
        if not piece:  # the empty piece that ends the transfer is written
            del self.outgoing[(requestor, prop)]
            return
        transfer[1] = offset + len(piece)
        transfer[2] = time.monotonic()

    def _notify(self, request, prop):
        notify = xevent.SelectionNotify(time=request.time, requestor=request.requestor,
                                        selection=request.selection, target=request.target,
                                        property=prop)
        try:
            request.requestor.send_event(notify)
            self.x.flush()
        except Exception:
            pass

    def drop_stalled(self):
        now = time.monotonic()
        for key, transfer in list(self.outgoing.items()):
            if now - transfer[2] > STALLED_SECONDS:
                del self.outgoing[key]


    def request(self, name):
        """Asks the owner of the selection for its text; the answer comes as
        events, and done() tells when it is in."""
        prop = self.atom("X_MONKEY_READ")
        self.window.delete_property(prop)
        self.window.convert_selection(self.atom(name), self.atom("UTF8_STRING"), prop, X.CurrentTime)
        self.x.flush()
        self.incoming = {"data": bytearray(), "incremental": False, "done": False,
                         "started": time.monotonic()}

    def reading(self):
        return self.incoming is not None and not self.incoming["done"]

    def finish_reading(self):
        if self.incoming and self.incoming["done"]:
            self.read_sizes.append(len(self.incoming["data"]))
        self.incoming = None

    def _received(self, event):
        if not self.incoming:
            return
        if event.property == X.NONE:
            self.incoming["done"] = True
            return
        reply = self.window.get_full_property(event.property, X.AnyPropertyType, sizehint=PIECE)
        self.window.delete_property(event.property)
        self.x.flush()
        if reply is not None and reply.property_type == self.atom("INCR"):
            self.incoming["incremental"] = True
            return
        if reply is not None:
            self.incoming["data"] += bytes(reply.value)
        self.incoming["done"] = True

    def _read_piece(self, prop):
        if not self.incoming["incremental"]:
            return
        reply = self.window.get_full_property(prop, X.AnyPropertyType, sizehint=PIECE)
        self.window.delete_property(prop)
        self.x.flush()
        if reply is None:
            return
        if len(reply.value) == 0:
            self.incoming["done"] = True
        else:
            self.incoming["data"] += bytes(reply.value)

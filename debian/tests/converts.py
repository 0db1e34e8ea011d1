"""The installed program under Qt's accessibility bridge: its window appears
on the bus, a number set into the box and a conversion button pressed through
the bus leave the converted value in the box, which the next conversion takes
as its input. Run by debian/tests/converts inside a session with the bus."""

import subprocess
import sys
import time

import pyatspi

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "/usr/bin/pondrel"
# Generous: a loaded machine may take long to start the bus and the program.
SECONDS = 60
# Button, what the box holds before, what it must hold after. Each step
# starts from the last one's result, as a user's next press does.
STEPS = [
    ("oz to g", "10", "283.5"),
    ("kg to lbs", "1", "2.20462262184878"),
    ("lbs to kg", None, "1"),  # 2.20462262184878 lbs: back to one kilogram
    ("lbs to oz", "2.5", "40"),
]


def fail(message):
    print(f"converts: {message}", file=sys.stderr)
    sys.exit(1)


def until(what, probe, why=None):
    """probe()'s first true result within SECONDS, polling; otherwise fails
    with why(), or with what was not found."""
    deadline = time.monotonic() + SECONDS
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under a walk while it builds
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail(why() if why else f"no {what} after {SECONDS} s")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application(pid):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.get_process_id() == pid and candidate.childCount:
            return candidate
    return None


def control(app, role, name):
    for node in walk(app):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    return None


def text_of(box):
    text = box.queryText()
    return text.getText(0, text.characterCount)


def main():
    program = subprocess.Popen([PROGRAM])
    try:
        app = until("Pondrel on the accessibility bus", lambda: application(program.pid))
        until("window titled Pondrel", lambda: control(app, "frame", "Pondrel"))
        box = until("box named Value", lambda: control(app, "text", "Value"))
        for button_name, before, expected in STEPS:
            if before is not None:
                box.queryEditableText().setTextContents(before)
                until(f"text {before!r} in the box", lambda: text_of(box) == before)
            button = until(f"button {button_name!r}", lambda: control(app, "push button", button_name))
            button.queryAction().doAction(0)
            until(f"{expected!r} after {button_name!r}", lambda: text_of(box) == expected,
                  lambda: f"{button_name!r} left {text_of(box)!r} in the box, not {expected!r}")
            print(f"converts: {button_name}: {expected}")
        if program.poll() is not None:
            fail(f"the program ended with status {program.returncode}")
    finally:
        program.terminate()
        program.wait(timeout=SECONDS)


main()

#!/usr/bin/python3
"""What Orca says to a user of Pondrel's keyboard, step by step.

Runs the real program under a real Orca (orca_session.py), presses the keys
of each step in STEPS, and once Orca has stopped, ties each line it spoke to
the step whose keys came last before it, by the log's time stamps. Each step
says what must be spoken (each phrase in some utterance of the step), what
must be spoken exactly once, and what must not be spoken. Prints the table of
what Orca said at each step, and exits non-zero if any step fails.

Usage: orca_test.py PONDREL [--keep DIR]. Needs a display and a D-Bus session
with the AT-SPI bus (tools/with-atspi-bus), and the Debian packages orca,
speech-dispatcher and python3-xlib.
"""

import argparse
import sys
import time
from dataclasses import dataclass, field
from datetime import datetime

from orca_session import OrcaSession

# Bounds, never the measure of a result: how long a step may wait for its
# speech, and how long Orca must stay silent before the next step's keys.
SPEECH_TIMEOUT = 15
QUIET = 0.7
QUIET_TIMEOUT = 8
ORCA_START_TIMEOUT = 60
SPEECH_SERVER_TIMEOUT = 60


@dataclass
class Step:
    name: str
    keys: list
    speaks: list = field(default_factory=list)   # each in some utterance
    once: list = field(default_factory=list)     # in exactly one utterance
    never: list = field(default_factory=list)    # in none


def tab_to(caption, description=None, key="Tab"):
    """A step that moves the focus onto a push button, which is then read whole."""
    speaks = [f"{caption} push button."] + ([description] if description else [])
    return Step(f"{key} to {caption}", [key], speaks, never=["notification"])


# The mass window's buttons in tab order after the box, and what each says
# after its name and role.
MASS_BUTTONS = [
    ("oz to lbs", "Divides by 16."),
    ("lbs to oz", "Multiplies by 16."),
    ("capacity conversions", None),
    ("Clear", None),
    ("Exit", None),
    ("kg to lbs", "Divides by 0.45359237."),
    ("lbs to kg", "Multiplies by 0.45359237."),
    ("oz to g", "Multiplies by 28.35."),
    ("g to oz", "Divides by 28.35."),
    ("ton to metric ton", "Multiplies by 0.907."),
    ("metric ton to ton", "Divides by 0.907."),
    ("ton to lbs", "Multiplies by 2000."),
    ("lbs to ton", "Divides by 2000."),
    ("length conversions", None),
]

# The box read whole, its name and role with it, once; a line edit selects
# its text when the keyboard brings the focus.
BOX_WITH_5 = dict(speaks=["Value text.", "5 selected."], once=["Value text.", "5", "selected"])

STEPS = [
    Step("opening", [], speaks=["Pondrel frame", "Value text."], never=["selected"]),
    Step("typing", ["5"], speaks=["5"], never=["Value text."]),
    *[tab_to(caption, description) for caption, description in MASS_BUTTONS],
    Step("Tab into the box", ["Tab"], **BOX_WITH_5),
    tab_to("oz to lbs", "Divides by 16."),
    Step("a conversion", ["space"], speaks=["0.3125"], once=["0.3125"],
         never=["Value text.", "push button"]),
    Step("undo from a button", ["ctrl+z"], speaks=["5"], once=["5"], never=["0.3125", "Value"]),
    Step("redo from a button", ["ctrl+y"], speaks=["0.3125"], once=["0.3125"], never=["Value"]),
    Step("Shift+Tab into the box", ["shift+Tab"], speaks=["Value text.", "0.3125 selected."],
         once=["Value text.", "0.3125", "selected"], never=["0.312 selected"]),
    Step("undo in the box", ["ctrl+z"], speaks=["undo", "5"], once=["5"], never=["0.3125"]),
    Step("redo in the box", ["ctrl+shift+z"], speaks=["redo", "0.3125"], never=["notification"]),
    tab_to("oz to lbs", "Divides by 16."),
    tab_to("lbs to oz", "Multiplies by 16."),
    tab_to("capacity conversions"),
    tab_to("Clear"),
    Step("Clear", ["space"], speaks=["notification space."], once=["space."],
         never=["Value text.", "push button"]),
    Step("undo of Clear from its button", ["ctrl+z"], speaks=["0.3125"], once=["0.3125"]),
    Step("redo of Clear from its button", ["ctrl+shift+z"], speaks=["notification space."]),
    tab_to("capacity conversions", key="shift+Tab"),
    tab_to("lbs to oz", "Multiplies by 16.", key="shift+Tab"),
    tab_to("oz to lbs", "Divides by 16.", key="shift+Tab"),
    # A single blank: its name and role are spoken, and the blank with them.
    Step("Shift+Tab into the cleared box", ["shift+Tab"], speaks=["Value text.", "  selected."],
         once=["Value text.", "selected"]),
    Step("F10", ["F10"], speaks=["New"], never=["Value text.", "unselected"]),
    Step("Right to the Help menu", ["Right"], speaks=["Help."], never=["Value text.", "selected"]),
    Step("Left to the File menu", ["Left"], speaks=["New"], never=["Value text.", "selected"]),
    Step("File New", ["Return"], speaks=["blank"], once=["blank"]),
    Step("undo of New in the box", ["ctrl+z"], speaks=["undo"]),
    tab_to("oz to lbs", "Divides by 16."),
    Step("F10 again", ["F10"], speaks=["New"], never=["Value text."]),
    Step("File New from the menu", ["Return"], speaks=["notification blank."], once=["blank"]),
    Step("undo of New from a button", ["ctrl+z"], speaks=["notification space."]),
    tab_to("lbs to oz", "Multiplies by 16."),
    tab_to("capacity conversions"),
    # The capacity window opens with the focus on its first control.
    Step("switching windows", ["space"], speaks=["Pondrel frame", "mass conversions push button."],
         never=["capacity conversions push button"]),
    Step("F10 in the capacity window", ["F10"], speaks=["New"]),
    Step("Right to Help", ["Right"], speaks=["Help."], never=["Value text."]),
    Step("Down to About", ["Down"], speaks=["About."], never=["Value text."]),
    Step("the About window", ["Return"], speaks=["About Pondrel frame", "Exit push button."]),
]


@dataclass
class Outcome:
    step: Step
    start: datetime
    spoken: list = field(default_factory=list)
    faults: list = field(default_factory=list)
    waited: float = 0.0  # seconds from the keys until what the step speaks


def run(session):
    """Presses each step's keys, waiting for its speech and then for quiet.
    A chord's modifiers stay down until then, as a hand holds them until it
    has heard what the chord did: Orca takes Ctrl+Z for undo only while Ctrl
    is still down when the box's change reaches it, however late that is."""
    outcomes = []
    for number, step in enumerate(STEPS):
        first_line = session.line_count()
        outcome = Outcome(step, datetime.now())
        outcomes.append(outcome)
        if number == 0:
            session.start_program()
        held = []
        for key in step.keys:
            session.release(held)
            held = session.press(key)
        pressed = time.monotonic()
        wanted = lambda: all(any(phrase in said.text for said in session.speech(first_line))
                             for phrase in step.speaks)
        deadline = pressed + SPEECH_TIMEOUT
        while not wanted() and time.monotonic() < deadline:
            time.sleep(0.05)
        outcome.waited = time.monotonic() - pressed
        session.wait_until_quiet(first_line, QUIET, QUIET_TIMEOUT)
        if held:
            session.release(held)
            session.wait_until_quiet(first_line, QUIET, QUIET_TIMEOUT)
    return outcomes


def judge(outcomes, spoken):
    """Gives each utterance to its step by time stamp, then checks every step."""
    for index, outcome in enumerate(outcomes):
        end = outcomes[index + 1].start if index + 1 < len(outcomes) else None
        outcome.spoken = [said for said in spoken
                          if said.at >= outcome.start and (end is None or said.at < end)]
        texts = [said.text for said in outcome.spoken]
        for phrase in outcome.step.speaks:
            if not any(phrase in text for text in texts):
                outcome.faults.append(f"did not say {phrase!r}")
        for phrase in outcome.step.once:
            count = sum(text.count(phrase) for text in texts)
            if count != 1:
                outcome.faults.append(f"said {phrase!r} {count} times")
        for phrase in outcome.step.never:
            if any(phrase in text for text in texts):
                outcome.faults.append(f"said {phrase!r}")
    return outcomes


def report(outcomes):
    width = max(len(outcome.step.name) for outcome in outcomes)
    for outcome in outcomes:
        keys = " ".join(outcome.step.keys) or "-"
        said = " | ".join(said.text.strip() for said in outcome.spoken)
        mark = "FAIL" if outcome.faults else "ok  "
        print(f"{mark} {outcome.step.name:<{width}}  [{keys}]  {said}")
        for fault in outcome.faults:
            print(f"       {fault}")
    slowest = max(outcomes, key=lambda outcome: outcome.waited)
    print(f"the slowest step, {slowest.step.name!r}, waited {slowest.waited:.1f} s "
          f"of the {SPEECH_TIMEOUT} s it may wait for its speech")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--keep", help="a folder to keep the session's logs in")
    args = parser.parse_args()
    session = OrcaSession(args.program, args.keep)
    try:
        session.start_speech(SPEECH_SERVER_TIMEOUT)
        session.start_orca(ORCA_START_TIMEOUT)
        outcomes = run(session)
        stopped = datetime.now()  # what Orca says as it stops belongs to no step
    finally:
        session.stop()
    outcomes = judge(outcomes, [said for said in session.speech() if said.at < stopped])
    report(outcomes)
    failed = sum(1 for outcome in outcomes if outcome.faults)
    print(f"{len(outcomes) - failed} passed, {failed} failed")
    if not args.keep:
        session.remove()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

"""What the monkey does, one table: each action's weight, whether it may
legitimately close a window or end the program, and how it is done. Actions
take the monkey (its random source, screen, program, selections and the
controls in view) and return a short line for the trace."""

import texts

# Keys that type something, as keysym names; digits weigh most, since the
# box is for numbers. No space: on a focused button it is a click.
TYPED = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] * 3 + [
    "period", "comma", "minus", "plus", "e", "x", "a", "h", "k", "g"]
SHORTCUTS = [("a", "ctrl"), ("c", "ctrl"), ("x", "ctrl"), ("v", "ctrl"), ("z", "ctrl"), ("y", "ctrl"),
             ("z", "ctrl", "shift"), ("Insert", "shift"), ("Insert", "ctrl"), ("Delete", "shift")]
MOVES = ["Left", "Right", "Home", "End", "Up", "Down"]
# Letters that are, or might be, access keys of the windows' controls.
ACCESS_LETTERS = ["x", "c", "l", "e", "a", "h", "f", "o", "n", "m", "b"]
MENU_KEYS = ["Down", "Down", "Up", "Right", "Left", "Down"]


def _box(monkey):
    boxes = [c for c in monkey.controls if c[0] == "text"]
    return monkey.rng.choice(boxes) if boxes else None


def _inside(monkey, rect):
    _, _, x, y, width, height = rect
    return x + monkey.rng.randint(0, width - 1), y + monkey.rng.randint(0, height - 1)


# Controls that end the program or close their window are clicked less, so
# that a run keeps its windows and their histories for a while.
ENDING = ("Exit", "Close", "OK")


def click_control(monkey):
    aimed = [c for c in monkey.controls if c[0] != "text"]
    if not aimed:
        return click_anywhere(monkey)
    control = monkey.rng.choice(aimed)
    if any(word in control[1] for word in ENDING) and monkey.rng.random() < 0.85:
        control = monkey.rng.choice(aimed)
    monkey.screen.click(*_inside(monkey, control))
    return f"click {control[0]} {control[1]!r}"


def click_anywhere(monkey):
    window = monkey.random_window()
    if window is None:
        return "click: no window"
    left, top, width, height = monkey.geometry(window)
    x, y = left + monkey.rng.randint(0, max(0, width - 1)), top + monkey.rng.randint(0, max(0, height - 1))
    monkey.screen.click(x, y)
    return f"click at {x},{y}"


def click_box(monkey, count=1, button=1):
    box = _box(monkey)
    if box is None:
        return click_anywhere(monkey)
    x, y = _inside(monkey, box)
    monkey.screen.click(x, y, button=button, count=count)
    return f"click x{count} button {button} in the box at {x},{y}"


def drag(monkey):
    box = _box(monkey)
    if box is None:
        return click_anywhere(monkey)
    start = _inside(monkey, box)
    roll = monkey.rng.random()
    if roll < 0.6:
        end = _inside(monkey, box)
    elif roll < 0.9 and monkey.random_window() is not None:
        left, top, width, height = monkey.geometry(monkey.random_window())
        end = (left + monkey.rng.randint(0, max(0, width - 1)), top + monkey.rng.randint(0, max(0, height - 1)))
    else:
        end = (monkey.rng.randint(0, monkey.screen.size[0] - 1), monkey.rng.randint(0, monkey.screen.size[1] - 1))
    screen = monkey.screen
    screen.move_pointer(*start)
    screen.press(1)
    steps = monkey.rng.randint(2, 8)
    for step in range(1, steps + 1):
        screen.move_pointer(start[0] + (end[0] - start[0]) * step / steps,
                            start[1] + (end[1] - start[1]) * step / steps)
        monkey.settle_briefly()
    screen.release(1)
    return f"drag {start} -> {end} in {steps} steps"


def shortcut(monkey):
    key, *modifiers = monkey.rng.choice(SHORTCUTS)
    monkey.screen.key(key, *modifiers)
    return "key " + "+".join(modifiers + [key])


def move(monkey):
    modifiers = [m for m in ("shift", "ctrl") if monkey.rng.random() < 0.5]
    key = monkey.rng.choice(MOVES)
    for _ in range(monkey.rng.choice([1, 1, 1, 3, 10])):
        monkey.screen.key(key, *modifiers)
    return "key " + "+".join(modifiers + [key])


def erase(monkey):
    key = monkey.rng.choice(["BackSpace", "Delete"])
    modifiers = ["ctrl"] if monkey.rng.random() < 0.3 else []
    monkey.screen.key(key, *modifiers)
    return "key " + "+".join(modifiers + [key])


def type_text(monkey):
    keys = [monkey.rng.choice(TYPED) for _ in range(monkey.rng.randint(1, 8))]
    for key in keys:
        monkey.screen.key(key)
    return "type " + " ".join(keys)


def tab(monkey):
    modifiers = ["shift"] if monkey.rng.random() < 0.4 else []
    monkey.screen.key("Tab", *modifiers)
    return "key " + "+".join(modifiers + ["Tab"])


def activate(monkey):
    key = monkey.rng.choice(["Return", "space", "KP_Enter"])
    monkey.screen.key(key)
    return "key " + key


def access_key(monkey):
    letter = monkey.rng.choice(ACCESS_LETTERS)
    monkey.screen.key(letter, "alt")
    return "key alt+" + letter


def menus(monkey):
    monkey.screen.key("F10")
    keys = [monkey.rng.choice(MENU_KEYS) for _ in range(monkey.rng.randint(0, 4))]
    keys.append(monkey.rng.choice(["Return", "Escape", "Escape"]))
    for key in keys:
        monkey.settle_briefly()
        monkey.screen.key(key)
    return "key F10 " + " ".join(keys)


def escape(monkey):
    monkey.screen.key("Escape")
    return "key Escape"


def offer(monkey, selection):
    """Offers a text, and half the time pastes it at once into a box."""
    data, kind = texts.offered(monkey.rng)
    monkey.selections.offer(selection, data)
    line = f"offer {selection} {kind} {len(data)} bytes {data[:24]!r}"
    if monkey.rng.random() < 0.5:
        return line
    if selection == "PRIMARY":
        return line + "; " + click_box(monkey, button=2)
    box = _box(monkey)
    if box is not None:
        monkey.screen.click(*_inside(monkey, box))
    monkey.screen.key("v", "ctrl")
    return line + "; then key ctrl+v"


def read_selection(monkey):
    name = monkey.rng.choice(["CLIPBOARD", "PRIMARY"])
    if monkey.selections.owned_by_us(name):
        return f"read {name}: ours"
    monkey.selections.request(name)
    monkey.screen.pump(monkey.hang_seconds * 6, until=lambda: not monkey.selections.reading())
    timed_out = monkey.selections.reading()
    got = len(monkey.selections.incoming["data"])
    monkey.selections.finish_reading()
    return f"read {name}: {got} bytes" + (" (no answer)" if timed_out else "")


def close_window(monkey):
    window = monkey.random_window()
    if window is None:
        return "close: no window"
    monkey.screen.close_window(window)
    # The request goes through the manager to the program, which closes the
    # window, and may end, some time later: wait for that, so that neither is
    # put down to the next action.
    program = monkey.program
    monkey.screen.pump(monkey.hang_seconds, waited=program.cpu_wait,
                       until=lambda: window.id not in program.windows or not program.alive())
    return f"close window {window.id:#x} through the manager"


def resize(monkey):
    window = monkey.random_window()
    if window is None:
        return "resize: no window"
    width, height = monkey.rng.randint(1, 1400), monkey.rng.randint(1, 1100)
    monkey.screen.configure(window, width=width, height=height)
    monkey.controls_stale = True
    return f"resize {window.id:#x} to {width}x{height}"


def move_window(monkey):
    window = monkey.random_window()
    if window is None:
        return "move: no window"
    x, y = monkey.rng.randint(-200, 1100), monkey.rng.randint(-100, 900)
    monkey.screen.configure(window, x=x, y=y)
    monkey.controls_stale = True
    return f"move {window.id:#x} to {x},{y}"


def window_state(monkey):
    window = monkey.random_window()
    if window is None:
        return "state: no window"
    monkey.controls_stale = True
    change = monkey.rng.choice(["maximise", "maximise", "minimise", "activate", "activate"])
    {"maximise": monkey.screen.toggle_maximised, "minimise": monkey.screen.minimise,
     "activate": monkey.screen.activate_window}[change](window)
    return f"{change} {window.id:#x}"


# A click meant for the box may land on a window above it.
OVERLAP = "when windows overlap"
# It may close a window, a little after it is done.
DEFERRED = "a little later"

# Weight, whether it may close a window or end the program, and the action.
# Any action may, a little later, while a menu is open.
ACTIONS = [
    (20, True, click_control),
    (3, True, click_anywhere),
    (8, OVERLAP, click_box),
    (3, OVERLAP, lambda m: click_box(m, count=2)),
    (3, OVERLAP, lambda m: click_box(m, count=3)),
    (5, OVERLAP, lambda m: click_box(m, button=2)),
    (1, OVERLAP, lambda m: click_box(m, button=3)),
    (5, OVERLAP, drag),
    (14, False, shortcut),
    (10, False, move),
    (5, False, erase),
    (10, False, type_text),
    (4, False, tab),
    (4, True, activate),
    (3, DEFERRED, access_key),
    (3, DEFERRED, menus),
    (2, True, escape),
    (6, False, lambda m: offer(m, "CLIPBOARD")),
    (4, False, lambda m: offer(m, "PRIMARY")),
    (2, False, read_selection),
    (0.2, True, close_window),
    (2, False, resize),
    (1, False, move_window),
    (1.5, False, window_state),
]

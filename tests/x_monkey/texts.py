"""The texts that another program offers on the clipboard and the primary
selection: what a user pastes and what a hostile or broken client sends."""

DIGITS = "0123456789"
# Hebrew and Arabic letters and digits, with the marks that turn direction.
RIGHT_TO_LEFT = "\u05d0\u05d1\u05d2 \u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u0661\u0662\u0663\u200f\u202e"
# Astral characters (two UTF-16 units each), a joined family and a flag.
EMOJI = "\U0001f600\U0001f4a9\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f1e9\U0001f1ea\U0001d400"
# Byte runs that no UTF-8 decoder may accept as they stand: lone continuation
# bytes, a truncated sequence, an overlong NUL, a surrogate and a code point
# past U+10FFFF.
INVALID_UTF8 = [b"\x80", b"\xbf\xbf", b"\xe2\x82", b"\xc0\x80", b"\xed\xa0\x80", b"\xf4\x90\x80\x80",
                b"\xff\xfe"]

KINDS = ("digits", "number", "invalid", "nul", "rtl", "emoji", "mixed")


def number(rng):
    sign = rng.choice(["", "-", "+"])
    whole = "".join(rng.choice(DIGITS) for _ in range(rng.randint(1, 8)))
    fraction = rng.choice(["", "." + "".join(rng.choice(DIGITS) for _ in range(rng.randint(1, 6)))])
    exponent = rng.choice(["", "", "e" + str(rng.randint(-320, 320))])
    return sign + whole + fraction + exponent


def small(rng, kind):
    """A text of up to a few hundred bytes, as UTF-8 bytes (not always valid)."""
    if kind == "digits":
        return "".join(rng.choice(DIGITS) for _ in range(rng.randint(0, 40))).encode()
    if kind == "number":
        return number(rng).encode()
    if kind == "invalid":
        return b"".join(rng.choice(INVALID_UTF8 + [b"7", b"."]) for _ in range(rng.randint(1, 12)))
    if kind == "nul":
        return number(rng).encode() + b"\0" * rng.randint(1, 3) + number(rng).encode()
    if kind == "rtl":
        return (number(rng) + RIGHT_TO_LEFT[: rng.randint(1, len(RIGHT_TO_LEFT))]).encode()
    if kind == "emoji":
        return "".join(rng.choice(EMOJI) for _ in range(rng.randint(1, 30))).encode()
    pieces = [small(rng, rng.choice(KINDS[:-1])) for _ in range(rng.randint(2, 5))]
    return b"".join(pieces)


def big(rng, size):
    """About size bytes: digits with a point, or a repeated mixed pattern
    with astral characters, invalid bytes and NULs in it."""
    if rng.random() < 0.6:
        head = number(rng).encode()
        return head + (DIGITS.encode() * (size // 10 + 1))[: max(0, size - len(head))]
    unit = small(rng, "mixed") or b"1"
    return (unit * (size // len(unit) + 1))[:size]


def offered(rng):
    """The next text to offer and a word that names its kind."""
    if rng.random() < 0.04:
        size = rng.randint(1, 20) * 1_000_000
        return big(rng, size), "big"
    kind = rng.choice(KINDS)
    return small(rng, kind), kind

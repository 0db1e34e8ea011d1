#!/usr/bin/env python3
"""Clicks at a point of the screen as a user does, through the X server's
XTEST extension: the program under the pointer gets a real button event, with
the server's time on it.

    x_click.py X Y BUTTON
"""

import sys

from Xlib import X, display
from Xlib.ext import xtest


def main():
    x, y, button = (int(value) for value in sys.argv[1:4])
    screen = display.Display()
    xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
    xtest.fake_input(screen, X.ButtonPress, button)
    xtest.fake_input(screen, X.ButtonRelease, button)
    screen.sync()


if __name__ == "__main__":
    main()

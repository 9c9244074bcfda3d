"""The texts of one shown window of the book as a screen reader that has just started meets
them over AT-SPI, with nothing kept from before: every label, picture, choice item, check box
and button with a name, in the order the window gives its children (its reading order).

Run inside the session bus of a screen-reader test:
    texts.py WINDOW-NAME
Prints them as JSON, a [role, name] pair each; exits 1 where no shown window has that name."""

import json
import sys

import pyatspi

from tree import walk

ROLES = {"label", "image", "radio button", "check box", "push button"}

window_name = sys.argv[1]
for application in pyatspi.Registry.getDesktop(0):
    if application is None or application.name != "zummarit":
        continue
    for window in application:
        if (window is not None and window.name == window_name
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            print(json.dumps([[n.getRoleName(), n.name] for n in walk(window)
                              if n.getRoleName() in ROLES and n.name.strip()],
                             ensure_ascii=False))
            sys.exit(0)
sys.exit(1)

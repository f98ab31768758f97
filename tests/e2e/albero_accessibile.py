#!/usr/bin/python3
"""Reads the game's accessibility tree from outside, as a screen reader does (AT-SPI).

    albero_accessibile.py dump          prints every named node: role, name, description
    albero_accessibile.py check         checks a freshly opened board, prints what it found

Run it with Debian's own python3 (python3-pyatspi), on the session bus the game uses.
"""
import sys
import time

import pyatspi


def game():
    """The game on the accessibility bus, waited for up to 30 s (a loaded machine is slow)."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in desktop:
            if app is not None and app.name in ("trevalo", "trevalo_seminato"):
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the game is not on the accessibility bus")


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node[i] for i in range(node.childCount - 1, -1, -1))
        except Exception:  # a node that went away while it was read
            pass


def named(app):
    out = []
    for n in nodes(app):
        try:
            if n.name or n.description:
                out.append((n.getRoleName(), n.name, n.description,
                            n.getState().contains(pyatspi.STATE_SHOWING)))
        except Exception:
            pass
    return out


def check():
    found = named(game())
    by_name = {name: (role, desc, showing) for role, name, desc, showing in found}
    squares = [name for role, name, desc, showing in found
               if name.startswith("Casella ") and name[8:].split(":")[0].isdigit()]
    failures = []
    numbers = sorted(int(s[8:].split(":")[0]) for s in squares)
    if numbers != list(range(1, 31)):
        failures.append(f"squares named: {numbers}")
    if any(len(s.split(": ", 1)) != 2 or not s.split(": ", 1)[1] for s in squares):
        failures.append("a square without its picture's name")
    for name in ("Dado del segno", "Dado del numero", "Lancia i dadi", "HO VINTO",
                 "Casella di partenza", "Pedina rossa", "Pedina verde"):
        if name not in by_name:
            failures.append(f"no control named {name!r}")
    # The menu's items by their words alone: the blanks that pad them on the screen would be
    # cells of a braille display.
    menu = [name for role, name, desc, showing in found if role == "menu item" and showing]
    print("menu items: " + " ".join(repr(name) for name in menu))
    if menu != ["Nuovo", "Informazioni", "Esci"]:
        failures.append(f"menu items named {menu!r}")
    for role, name, desc, showing in found:
        if name.startswith("Dado del"):
            print(f"{name}: {desc}")
    print(f"{len(squares)} squares, e.g. {sorted(squares, key=lambda s: int(s[8:].split(':')[0]))[6]!r}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["dump"]:
        for row in named(game()):
            print(" | ".join(map(str, row)))
        sys.exit(0)
    sys.exit(check())

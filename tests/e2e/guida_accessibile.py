#!/usr/bin/python3
"""Drives the game from outside through its accessibility tree (AT-SPI), where no pointer or
keyboard can: on a Wayland compositor without a seat.

    guida_accessibile.py press NAME...   presses the first control on show named NAME (the
                                         next NAME if there is none), without waiting for
                                         the game to answer: a press that opens a box is
                                         answered only when the box closes
    guida_accessibile.py showing NAME    succeeds if a control named NAME is on show
    guida_accessibile.py play            plays the race from the board's first roll until a
                                         player passes 30 and presses HO VINTO; prints the
                                         winner

Every wait has a deadline of its own (TREVALO_E2E_DEADLINE seconds, 60 unless told). Run it
with Debian's own python3 (python3-pyatspi), on the session bus the game uses.
"""
import os
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

DEADLINE = float(os.environ.get("TREVALO_E2E_DEADLINE", "60"))


def until(what, probe):
    """The first true answer of probe(), polled until the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            answer = probe()
        except Exception:  # a node that went away while it was read
            answer = None
        if answer:
            return answer
        time.sleep(0.05)
    sys.exit(f"FAIL: timed out waiting for {what}")


def game():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name in ("trevalo", "trevalo_seminato"):
                return app
        return None
    return until("the game on the accessibility bus", find)


def showing(root):
    """Every node on show, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            if node is not root and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            yield node
            stack.extend(node[i] for i in range(node.childCount - 1, -1, -1))
        except Exception:
            pass


def named(app, name):
    for node in showing(app):
        if node.name.strip() == name or node.name.startswith(name + ":"):
            return node
    return None


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, None, Gio.DBusCallFlags.NONE, -1, None)
    return Gio.DBusConnection.new_for_address_sync(
        reply.unpack()[0],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


BUS = None


def press(app, *names):
    """Sends the control's first action and returns at once: the call is on its way."""
    global BUS
    node = until(" or ".join(names),
                 lambda: next((n for n in map(lambda x: named(app, x), names) if n), None))
    BUS = BUS or accessibility_bus()
    message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    BUS.send_message(message, Gio.DBusSendMessageFlags.NONE)
    BUS.flush_sync(None)


def dice(app):
    sign, number = named(app, "Dado del segno"), named(app, "Dado del numero")
    return sign.description, number.description


def play(app):
    """One roll and its move after the other. The first move is the same square whoever makes
    it (both tokens start at 0); the square then says whose it is, and turns alternate."""
    where = {"rosso": 0, "verde": 0}
    mover = None
    for turn in range(1, 500):
        press(app, "Lancia i dadi")
        sign, number = until("the roll on the dice", lambda: (
            lambda d: d if d[0] in ("più", "meno") and d[1].isdigit() else None)(dice(app)))
        start = where[mover] if mover else 0
        target = start + int(number) if sign == "più" else start - int(number)
        if target > 30:
            press(app, "HO VINTO")
            print(f"{mover} passes 30 on turn {turn}")
            return 0
        press(app, "Casella di partenza" if target == 0 else f"Casella {target}")
        until(f"the move to {target}", lambda: dice(app) == ("vuoto", "vuoto"))
        if mover is None:
            owner = named(app, f"Casella {target}").description
            mover = {"del rosso": "rosso", "del verde": "verde"}[owner]
        where[mover] = target
        mover = "verde" if mover == "rosso" else "rosso"
    sys.exit("FAIL: nobody passed 30 in 500 turns")


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    app = game()
    if command == "press":
        press(app, *args)
    elif command == "showing":
        sys.exit(0 if named(app, args[0]) else 1)
    elif command == "play":
        sys.exit(play(app))
    else:
        sys.exit(__doc__)

#!/usr/bin/python3
"""Starts Debian's Orca as /usr/bin/orca does, with no voice: every line it would say goes to its
debug log ("SPEECH OUTPUT: '...'"), written line by line, and nothing to a speech server.

    orca_senza_voce.py LOG PREFS_DIR

Run it on the test's own display, session bus and accessibility bus. PREFS_DIR holds its
settings, new on each run, so that nobody's own settings change what it says. Another Orca of
the same user (a developer's own, on the desktop's buses) does not stop this one.
"""
import importlib.machinery
import importlib.util
import sys

from orca import debug, settings

log, prefs = sys.argv[1:3]

# No speech server: Orca still logs each utterance before it would hand it to one. No braille
# display or sounds either, which change nothing of what it says.
settings.speechServerFactory = None
settings.speechFactoryModules = []
settings.enableBraille = False
settings.enableSound = False

# The lines Orca says, and why it says them or not ("lacks state active"); no event dumps.
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
sys.argv = ["orca", "--user-prefs", prefs]
sys.exit(launcher.main())

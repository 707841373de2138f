#!/usr/bin/python3
"""What the screen reader Orca speaks of the page's controls whose value is
a word, read from its own debug log (the desktop and Orca as in tst_orca.py).

The test moves the focus and steps the controls through AT-SPI, as Orca's
user would with keys, and waits for Orca to speak:
  - the tremor filter when it takes the focus, with its value in words
    ("Tremor filter: Medium slider 2."); a step is spoken as the bare number
    ("3"): Orca 43 rejects Qt 6.4's name change as "bad content", so the new
    word ("Tremor filter: High") comes when the slider next takes the focus;
  - the performance slider with its value in words;
  - the wearing side as its side ("Wearing side: Left push button.", not a
    check box), and after a press the other side when it next takes the
    focus;
  - the battery with its level, the low warning and the firmware; the
    unit's name, then its address, firmware and battery.

  tst_orca_semantics.py --session PATH --program PATH
"""

import sys

import tst_orca
from desktop import run_window, write_world
from tst_announcements import find_in_window
from tst_semantics import WORLD, do_action


def grab(pyatspi, predicate, what):
    """Gives the focus to the first object for which `predicate` holds."""
    found = find_in_window(pyatspi, predicate)
    if found is None:
        raise AssertionError("%s: not in the accessible tree" % what)
    if not found.queryComponent().grabFocus():
        do_action(found, "setfocus")
    return found


def worded_values(args, speech, processes, workdir):
    import pyatspi
    start = len(speech.lines())
    run_window(args, processes, write_world(workdir, "device.json", WORLD), workdir)
    loaded = speech.wait_for("settings loaded",
                             lambda line: line.startswith("Horizontal speed slider"), since=start)

    tremor = grab(pyatspi, lambda o: o is not None and o.getRoleName() == "slider"
                  and o.name.startswith("Tremor filter"), "tremor filter")
    focused = speech.wait_for("tremor filter focused",
                              lambda line: line.startswith("Tremor filter: Medium slider"),
                              since=loaded + 1)
    # A step: Qt 6.4 gives Orca the value as a number, and Orca 43 speaks a
    # name change from it as "bad content"; the page says the new word, and
    # the focus back on the slider names it too.
    do_action(tremor, "increase")
    speech.wait_for("tremor filter stepped", lambda line: line == "3", since=focused + 1)
    speech.wait_for("tremor filter's new word", lambda line: line == "notification High.",
                    since=focused + 1)

    grab(pyatspi, lambda o: o is not None and o.getRoleName() == "slider"
         and o.name.startswith("Performance"), "performance")
    performance = speech.wait_for(
        "performance focused",
        lambda line: line.startswith("Performance: Balanced slider"),
        since=focused + 1)
    grab(pyatspi, lambda o: o is not None and o.getRoleName() == "slider"
         and o.name.startswith("Tremor filter"), "tremor filter")
    speech.wait_for("tremor filter focused again",
                    lambda line: line.startswith("Tremor filter: High slider"),
                    since=performance + 1)

    side = grab(pyatspi, lambda o: o is not None and o.getRoleName() == "push button"
                and o.name.startswith("Wearing side"), "wearing side")
    sided = speech.wait_for("wearing side focused",
                            lambda line: line.startswith("Wearing side: Left push button"),
                            since=performance + 1)
    do_action(side, "press")
    speech.wait_for("wearing side's new side", lambda line: line == "notification Right.",
                    since=sided + 1)

    grab(pyatspi, lambda o: o is not None and o.name.startswith("Battery 12 percent"), "battery")
    battery = speech.wait_for(
        "battery focused",
        lambda line: line.startswith("Battery 12 percent. Battery low: charge Vuno X soon. "
                                     "Firmware version 1.4.2"),
        since=sided + 1)
    grab(pyatspi, lambda o: o is not None and o.getRoleName() == "heading", "unit")
    unit = speech.wait_for("unit focused", lambda line: line.startswith("Vuno X \u20263B:01 heading"),
                           since=battery + 1)
    explained = speech.wait_for(
        "unit explained",
        lambda line: line.startswith("Address F4:12:FA:6C:3B:01. Firmware 1.4.2. Battery 12 percent"),
        since=unit)

    grab(pyatspi, lambda o: o is not None and o.getRoleName() == "push button"
         and o.name.startswith("Wearing side"), "wearing side")
    speech.wait_for("wearing side focused again",
                    lambda line: line.startswith("Wearing side: Right push button"),
                    since=explained + 1)


if __name__ == "__main__":
    sys.exit(tst_orca.main((worded_values,)))

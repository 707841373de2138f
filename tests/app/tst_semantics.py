#!/usr/bin/python3
"""What a screen reader finds on the loaded page, and where the focus is
after the page went and came back by itself.

Runs the real program against the emulated device on an X screen, session bus
and accessibility bus of its own, and reads the page through AT-SPI:
  - the focus stays put: the user moves to the tremor filter; the link drops
    (focus on the banner) and the window loads the unit again by itself; the
    focus comes back to the tremor filter, not to the first setting;
  - a stepped slider is named with its value in words, and a step changes
    the name ("Tremor filter: Medium", then "Tremor filter: High");
  - the wearing side is a push button named by its side, not a check box; a
    press names the other side;
  - the battery is reached by the focus and says its level, the low warning
    and the firmware.

  tst_semantics.py --session PATH --program PATH
"""

import sys
import time

import tst_announcements
from desktop import DEVICE, STEP_TIMEOUT, drop_link, run_window, write_world
from tst_announcements import press, wait_for_object

# Tremor filter at 2 ("Medium"), the battery low, its firmware known.
WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
         '"firmware": {"replyLatencyMs": 20, "settings": {"29": 2}}, '
         '"gatt": {"batteryLevel": 12, "firmwareRevision": "1.4.2"}}]}' % DEVICE)


def do_action(accessible, wanted):
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == wanted:
            actions.doAction(index)
            return
    raise AssertionError("no %s action on %r" % (wanted, accessible.name))


def focus(listener, accessible, what, since):
    """Gives `accessible` the focus as a screen reader's user would, and
    waits for the focus event that says so."""
    name = accessible.name
    if not accessible.queryComponent().grabFocus():
        do_action(accessible, "setfocus")
    return listener.wait_for(what, lambda role, heard: heard == name, since=since)


def wait_for_name(listener, accessible, name):
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        if accessible.name == name:
            print("named: %s %r" % (accessible.getRoleName(), name), flush=True)
            return
        listener.listen(0.1)
    raise AssertionError("named %r, not %r" % (accessible.name, name))


def is_tremor(o):
    return o is not None and o.getRoleName() == "slider" and o.name.startswith("Tremor filter")


def focus_stays_put(args, listener, processes, workdir):
    start = len(listener.focused)
    system_bus = run_window(args, processes, write_world(workdir, "device.json", WORLD), workdir)
    loaded = listener.wait_for("settings loaded", lambda role, name: role == "slider",
                               since=start)
    tremor = wait_for_object(listener, "tremor filter", is_tremor)
    moved = focus(listener, tremor, "user on the tremor filter", loaded + 1)
    drop_link(system_bus)
    dropped = listener.wait_for(
        "link dropped", lambda role, name: role == "push button" and name == "Disconnected",
        since=moved + 1)
    # No key pressed: the window searches again by itself and loads the unit.
    back = listener.wait_for("page back", lambda role, name: role == "slider", since=dropped + 1)
    role, name, _ = listener.focused[back]
    if name != "Tremor filter: Medium":
        raise AssertionError("focus came back to %s %r, not to the tremor filter" % (role, name))


def named_by_value(args, listener, processes, workdir):
    start = len(listener.focused)
    run_window(args, processes, write_world(workdir, "device.json", WORLD), workdir)
    listener.wait_for("settings loaded", lambda role, name: role == "slider", since=start)
    tremor = wait_for_object(listener, "tremor filter", is_tremor)
    wait_for_name(listener, tremor, "Tremor filter: Medium")
    names = len(listener.changes)
    do_action(tremor, "increase")
    wait_for_name(listener, tremor, "Tremor filter: High")
    listener.listen(0.3)
    if ("object:property-change:accessible-name", "Tremor filter: High") \
            not in listener.changes[names:]:
        raise AssertionError("no name change heard for the step: %s" % listener.changes[names:])

    side = wait_for_object(listener, "wearing side",
                           lambda o: o is not None and o.name.startswith("Wearing side")
                           and o.getRoleName() != "label")
    if side.getRoleName() != "push button" or side.name != "Wearing side: Left":
        raise AssertionError("wearing side is %s %r" % (side.getRoleName(), side.name))
    states = side.getState()
    import pyatspi
    if states.contains(pyatspi.STATE_CHECKABLE) or states.contains(pyatspi.STATE_CHECKED):
        raise AssertionError("wearing side is checkable or checked")
    press(side)
    wait_for_name(listener, side, "Wearing side: Right")

    battery = wait_for_object(listener, "battery",
                              lambda o: o is not None and o.name.startswith("Battery 12 percent"))
    focus(listener, battery, "battery", len(listener.focused))
    if battery.name != "Battery 12 percent. Battery low: charge Vuno X soon. " \
                       "Firmware version 1.4.2":
        raise AssertionError("the battery says %r" % battery.name)


if __name__ == "__main__":
    sys.exit(tst_announcements.main((focus_stays_put, named_by_value)))

#!/usr/bin/python3
"""What a screen reader is told when the window's status changes.

Runs the real program against the emulated device on an X screen, session bus
and accessibility bus of its own, and listens to the AT-SPI events that a
screen reader acts on: a change is heard when the object that takes the focus
names it. Checks, each within a bound:
  - the settings arrive: focus on the first setting, whose value comes with
    its real range (0 to 100);
  - the link drops: focus on the banner, named by the message;
  - the banner is pressed: focus on what names the search, then on the first
    setting again once the page is back;
  - a change the device refuses: focus on the banner, named by a message
    that names the setting and the value it keeps, with the slider already
    back at that value;
  - several units in range: focus on the banner that says so; each unit is a
    button named by its name and last bytes, with the whole address in its
    description; pressing one loads it, and the page names it with its
    address and firmware;
  - no device in range: focus on the banner with the message, no key pressed;
    then, while the countdown runs and the window searches again by itself
    with the same outcome, nothing new is heard (no focus, no new name, no
    text change).

  tst_announcements.py --session PATH --program PATH
"""

import argparse
import sys
import time

from desktop import (DEVICE, STEP_TIMEOUT, WORLD, Processes, drop_link, run_cases, run_window,
                     start_desktop, wait_for_accessibility_bus, write_world)


class Listener:
    """Every object that takes the focus, in order, as (role, name, object)."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.focused = []
        # Other events a screen reader may speak: (event type, source's name).
        self.changes = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_change,
                                               "object:property-change:accessible-name",
                                               "object:property-change:accessible-description",
                                               "object:text-changed")

    def on_change(self, event):
        try:
            self.changes.append((event.type, event.source.name))
        except Exception:  # the object went away before it was asked
            self.changes.append((event.type, None))

    def listen(self, seconds):
        """Runs the event loop for `seconds`, recording whatever comes."""
        from gi.repository import GLib

        def stop():
            self.pyatspi.Registry.stop()
            return False

        GLib.timeout_add(int(seconds * 1000), stop)
        self.pyatspi.Registry.start()

    def on_focus(self, event):
        if event.detail1:
            source = event.source
            try:
                self.focused.append((source.getRoleName(), source.name, source))
            except Exception:  # the object went away before it was asked
                pass

    def wait_for(self, what, predicate, since=0):
        """Runs the event loop until a focus event from index `since` on
        satisfies `predicate`; returns its index."""
        from gi.repository import GLib
        deadline = time.monotonic() + STEP_TIMEOUT
        found = []

        def check():
            for index in range(since, len(self.focused)):
                if predicate(*self.focused[index][:2]):
                    found.append(index)
                    self.pyatspi.Registry.stop()
                    return False
            if time.monotonic() > deadline:
                self.pyatspi.Registry.stop()
                return False
            return True

        GLib.timeout_add(50, check)
        self.pyatspi.Registry.start()
        if not found:
            heard = [(role, name) for role, name, _ in self.focused[since:]]
            raise AssertionError("%s: not heard within %.0f s; focus went to %s"
                                 % (what, STEP_TIMEOUT, heard))
        role, name, _ = self.focused[found[0]]
        print("heard: %s -> focus on %s %r" % (what, role, name), flush=True)
        return found[0]


def press(accessible):
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == "press":
            actions.doAction(index)
            return
    raise AssertionError("no press action on %r" % accessible.name)


def is_slider(role, name):
    return role == "slider" and bool(name)


def link_drop_and_reconnection(args, listener, processes, workdir):
    system_bus = run_window(args, processes, write_world(workdir, "device.json", WORLD), workdir)
    loaded = listener.wait_for("settings loaded", is_slider)
    first_control = listener.focused[loaded][1]
    value = listener.focused[loaded][2].queryValue()
    if (value.minimumValue, value.maximumValue) != (0, 100):
        raise AssertionError("%s ranges from %s to %s, not 0 to 100"
                             % (first_control, value.minimumValue, value.maximumValue))
    print("heard: %s ranges from 0 to 100" % first_control, flush=True)

    drop_link(system_bus)
    dropped = listener.wait_for(
        "link dropped", lambda role, name: role == "push button" and name == "Disconnected",
        since=loaded + 1)

    press(listener.focused[dropped][2])
    searching = listener.wait_for(
        "search from the banner", lambda role, name: name == "Connecting to Vuno X",
        since=dropped + 1)
    listener.wait_for("page back",
                      lambda role, name: role == "slider" and name == first_control,
                      since=searching + 1)


# Holds 55 for the horizontal speed and refuses every change of it.
REFUSING_WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
                  '"firmware": {"replyLatencyMs": 20, "settings": {"27": 55}}, '
                  '"faults": {"commands": [{"match": "set 27 .*", "status": 5}]}}]}' % DEVICE)


def refused_change(args, listener, processes, workdir):
    start = len(listener.focused)
    run_window(args, processes, write_world(workdir, "refusing.json", REFUSING_WORLD), workdir)
    loaded = listener.wait_for("settings loaded", is_slider, since=start)
    slider = listener.focused[loaded][2]
    value = slider.queryValue()
    if value.currentValue != 55:
        raise AssertionError("the slider shows %r, not the device's 55" % value.currentValue)
    actions = slider.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == "increase":
            actions.doAction(index)
            break
    else:
        raise AssertionError("no increase action on the slider")
    message = "The Vuno X did not take the new horizontal speed setting; it stays at 55."
    listener.wait_for("change refused",
                      lambda role, name: role == "push button" and name == message,
                      since=loaded + 1)
    if value.currentValue != 55:
        raise AssertionError("after the refusal the slider shows %r, not 55" % value.currentValue)
    banner = listener.focused[-1][2]
    if banner.description != "Press to try again.":
        raise AssertionError("the banner offers %r" % banner.description)


OTHER = "C0:FF:EE:00:00:02"
TWO_UNITS = ('{"devices": [{"kind": "vuno", "address": "%s", "firmware": {"replyLatencyMs": 20}},'
             ' {"kind": "vuno", "address": "%s", "firmware": {"replyLatencyMs": 20},'
             ' "gatt": {"firmwareRevision": "2.0.1"}}]}' % (DEVICE, OTHER))


def find_in_window(pyatspi, predicate):
    """The first object of the program's accessible tree for which
    `predicate` holds, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is None:
            continue
        found = pyatspi.findDescendant(application, predicate)
        if found is not None:
            return found
    return None


def wait_for_object(listener, what, predicate):
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        found = find_in_window(listener.pyatspi, predicate)
        if found is not None:
            print("found: %s: %s %r" % (what, found.getRoleName(), found.name), flush=True)
            return found
        listener.listen(0.2)
    raise AssertionError("%s: not in the accessible tree within %.0f s" % (what, STEP_TIMEOUT))


def several_units(args, listener, processes, workdir):
    start = len(listener.focused)
    run_window(args, processes, write_world(workdir, "units.json", TWO_UNITS), workdir)
    listed = listener.wait_for(
        "several units in range",
        lambda role, name: role == "push button"
        and name == "Several Vuno X are in range. Choose one.",
        since=start)
    for address in (DEVICE, OTHER):
        unit = wait_for_object(
            listener, "unit " + address,
            lambda o, a=address: o is not None and o.getRoleName() == "push button"
            and o.name == "Vuno X \u2026" + a[-5:])
        if not unit.description.startswith("Address " + address):
            raise AssertionError("unit %s described as %r" % (address, unit.description))
    press(find_in_window(listener.pyatspi,
                         lambda o: o is not None and o.name == "Vuno X \u2026" + OTHER[-5:]
                         and o.getRoleName() == "push button"))
    listener.wait_for("chosen unit loaded", is_slider, since=listed + 1)
    wait_for_object(
        listener, "loaded unit named with its firmware",
        lambda o: o is not None and o.name == "Vuno X \u2026" + OTHER[-5:]
        and o.getRoleName() == "heading" and "Firmware 2.0.1" in (o.description or ""))


def no_device(args, listener, processes, workdir):
    start = len(listener.focused)
    run_window(args, processes, write_world(workdir, "empty.json", '{"devices": []}'), workdir)
    listener.wait_for(
        "no device in range",
        lambda role, name: role == "push button" and name == "Could not find Vuno X",
        since=start)
    # Seven seconds: the countdown's ticks and the first search the window
    # makes by itself (3 s after the outcome, two seconds long), which ends
    # with the same message.
    focused, changes = len(listener.focused), len(listener.changes)
    listener.listen(7.0)
    heard = [(role, name) for role, name, _ in listener.focused[focused:]]
    if heard or listener.changes[changes:]:
        raise AssertionError("heard while waiting: focus %s, changes %s"
                             % (heard, listener.changes[changes:]))
    print("heard nothing new while the window waited and searched again", flush=True)


def main(cases=(link_drop_and_reconnection, refused_change, several_units, no_device)):
    """Runs `cases` (by default this file's own) against windows of their own."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--session", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()

    processes = Processes()
    try:
        start_desktop(processes)
        wait_for_accessibility_bus()
        import pyatspi  # connects to the accessibility bus started above
        listener = Listener(pyatspi)
        run_cases(cases, args,
                  listener)
    finally:
        processes.end_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""What a screen reader is told when the window's status changes.

Runs the real program against the emulated device on an X screen, session bus
and accessibility bus of its own, and listens to the AT-SPI events that a
screen reader acts on: a change is heard when the object that takes the focus
names it, or when a notification named by it shows. Checks, each within a
bound:
  - the settings arrive: focus on the first setting, whose value comes with
    its real range (0 to 100);
  - the link drops: focus on the banner, named by the message;
  - the banner is pressed: focus on what names the search, then on the first
    setting again once the page is back;
  - a change the device refuses: a notification shows with the message,
    which names the setting and the value it keeps, with the slider already
    back at that value and still focused; the banner says the message too;
  - several units in range: focus on the banner that says so; each unit is a
    button named by its name and last bytes, with the whole address in its
    description; pressing one loads it, and the page names it with its
    address and firmware;
  - no device in range: focus on the banner with the message, no key pressed;
    then, while the countdown runs and the window searches again by itself
    with the same outcome, nothing new is heard (no focus, no new name, no
    text change, no notification).

  tst_announcements.py --session PATH --program PATH
"""

import argparse
import sys
import time

from desktop import (DEVICE, OTHER, REFUSING_WORLD, STEP_TIMEOUT, TWO_UNITS, WORLD, Processes,
                     do_action, drop_link, find_in_window, run_cases, run_window, start_desktop,
                     wait_for_accessibility_bus, write_world)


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
                                               "object:text-changed",
                                               "object:state-changed:showing")

    def on_change(self, event):
        if event.type == "object:state-changed:showing" and not event.detail1:
            return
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
    do_action(accessible, "press")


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


def refused_change(args, listener, processes, workdir):
    start = len(listener.focused)
    run_window(args, processes, write_world(workdir, "refusing.json", REFUSING_WORLD), workdir)
    loaded = listener.wait_for("settings loaded", is_slider, since=start)
    slider = listener.focused[loaded][2]
    value = slider.queryValue()
    if value.currentValue != 55:
        raise AssertionError("the slider shows %r, not the device's 55" % value.currentValue)
    changes = len(listener.changes)
    do_action(slider, "increase")
    message = "The Vuno X did not take the new horizontal speed setting; it stays at 55."
    deadline = time.monotonic() + STEP_TIMEOUT
    while ("object:state-changed:showing", message) not in listener.changes[changes:]:
        if time.monotonic() > deadline:
            raise AssertionError("change refused: no notification within %.0f s; changes %s"
                                 % (STEP_TIMEOUT, listener.changes[changes:]))
        listener.listen(0.2)
    print("heard: change refused -> notification %r" % message, flush=True)
    if value.currentValue != 55:
        raise AssertionError("after the refusal the slider shows %r, not 55" % value.currentValue)
    moved = [(role, name) for role, name, _ in listener.focused[loaded + 1:]]
    if moved:
        raise AssertionError("the focus left the slider for %s" % moved)
    banner = find_in_window(listener.pyatspi,
                            lambda o: o is not None and o.getRoleName() == "push button"
                            and o.name == message)
    if banner is None or banner.description != "Press to try again.":
        raise AssertionError("the banner offers %r" % (banner and banner.description))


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

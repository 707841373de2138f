#!/usr/bin/python3
"""What the screen reader Orca speaks of the window, read from its own
debug log.

Runs Orca and the real program against the emulated device on a desktop of
their own (an X screen with a window manager, a session bus and an
accessibility bus), with speech-dispatcher's generic module speaking through
a command that makes no sound. Orca writes each utterance to its debug log as
"SPEECH OUTPUT: '...'". Each case starts a window, does what a user or the
device does (nobody moves the focus), and checks that each status of the case
is spoken once: exactly one utterance names it, and it is the line expected,
also after a wait in which the countdown steps and the window searches again
by itself.

  tst_orca.py --session PATH --program PATH
"""

import argparse
import datetime
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

from desktop import (DEVICE, OTHER, REFUSING_WORLD, STEP_TIMEOUT, TWO_UNITS, WORLD, Processes,
                     do_action, drop_link, find_in_window, run_cases, run_window,
                     set_battery_level, start_desktop, wait_for_accessibility_bus, write_world)

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\{")

# The generic module runs a command to speak each text, and that command
# plays nothing.
SPEECH_CONFIG = """\
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule "silent"
"""
SILENT_MODULE = """\
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
"""


# Orca will not start while another Orca of the same user runs anywhere on
# the machine (it looks for one by its process name), so two of these tests
# at once, or a user's own screen reader, would keep it silent. In a process
# namespace of its own it sees only itself; the namespace ends with it.
ALONE = ["unshare", "--pid", "--fork", "--mount-proc"] + (
    [] if os.geteuid() == 0 else ["--user", "--map-root-user"])


def start_orca(processes, home):
    """Orca with a configuration, a runtime folder and a speech-dispatcher of
    its own; returns what it speaks."""
    config = os.path.join(home, "config")
    modules = os.path.join(config, "speech-dispatcher", "modules")
    os.makedirs(modules)
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write(SPEECH_CONFIG)
    with open(os.path.join(modules, "silent.conf"), "w") as conf:
        conf.write(SILENT_MODULE)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    speech = Speech(os.path.join(home, "orca-debug.log"))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime)
    processes.start(ALONE + ["orca", "--debug-file=" + speech.terminal], env=env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return speech


class Speech:
    """What Orca has spoken so far, in order. Orca writes its debug log to a
    terminal of ours: a file it opens is written in blocks, a terminal line
    by line, so each utterance is read as soon as it is spoken. The whole
    log is kept in `copy`."""

    def __init__(self, copy):
        self.spoken = []
        self.lock = threading.Lock()
        self.master, slave = os.openpty()
        self.terminal = os.ttyname(slave)
        self.copy = copy
        threading.Thread(target=self.read, args=(slave,), daemon=True).start()

    def read(self, slave):
        pending = b""
        with open(self.copy, "wb") as copy:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:  # the terminal's last writer has gone
                    break
                if not chunk:
                    break
                copy.write(chunk)
                copy.flush()
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    match = SPOKEN.search(line.decode(errors="replace"))
                    if match:
                        with self.lock:
                            self.spoken.append(match.group(1))
        os.close(slave)

    def lines(self):
        with self.lock:
            return list(self.spoken)

    def wait_for(self, what, predicate, since=0):
        """Waits until an utterance from index `since` on satisfies
        `predicate`; returns its index."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            spoken = self.lines()
            for index in range(since, len(spoken)):
                if predicate(spoken[index]):
                    print("spoken: %s -> %r" % (what, spoken[index]), flush=True)
                    return index
            time.sleep(0.1)
        raise AssertionError("%s: not spoken within %.0f s; Orca said %s (its log: %s)"
                             % (what, STEP_TIMEOUT, self.lines()[since:], self.copy))


UNIT = "Vuno X \u2026" + DEVICE[-5:]
OTHER_UNIT = "Vuno X \u2026" + OTHER[-5:]
LOW_BATTERY_WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
                     '"firmware": {"replyLatencyMs": 20}, "gatt": {"batteryLevel": 12}}]}'
                     % DEVICE)
# Every write of a horizontal speed fails on the link: the change never
# reaches the unit, which keeps its 50.
FAILING_WRITE_WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
                       '"firmware": {"replyLatencyMs": 20}, "faults": {"commands": [{"match": '
                       '"set 27 .*", "writeError": {"name": "org.bluez.Error.Failed", '
                       '"message": "Operation failed with ATT error: 0x0e"}}]}}]}' % DEVICE)
# The day the window saw the unit, as it writes it in English: the day the
# run starts, or the next one for a run that goes past midnight.
SEEN_DAYS = tuple("{0.day} {0:%b} {0.year}".format(datetime.date.today() + datetime.timedelta(days))
                  for days in (0, 1))
# The horizontal speed moved away from the 50 the window saw last time.
MOVED_WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
               '"firmware": {"replyLatencyMs": 20, "settings": {"27": 70}}}]}' % DEVICE)


def loaded(speech, since):
    return speech.wait_for("settings loaded",
                           lambda line: line.startswith("Horizontal speed slider"), since=since)


def nothing(context):
    pass


def link_drop(context):
    loaded(context.speech, context.start)
    drop_link(context.system_bus)


def increase_horizontal_speed(context):
    loaded(context.speech, context.start)
    import pyatspi
    slider = find_in_window(pyatspi, lambda o: o is not None and o.getRoleName() == "slider"
                            and o.name == "Horizontal speed")
    do_action(slider, "increase")


def battery_runs_low_twice(context):
    """Low at the start, lower, charged, low again: two charges."""
    speech = context.speech
    first = speech.wait_for("first low battery", lambda line: "Battery low" in line,
                            since=context.start)
    for percent in (11, 80):
        set_battery_level(context.system_bus, percent)
        time.sleep(1.0)
    set_battery_level(context.system_bus, 10)
    speech.wait_for("second low battery", lambda line: "Battery low" in line, since=first + 1)


def offer_after_a_change_elsewhere(context):
    """A first window sees the unit at 50 and ends; the second finds 70."""
    loaded(context.speech, context.start)
    context.processes.end_all()
    context.start = len(context.speech.lines())
    run_window(context.args, context.processes,
               write_world(context.workdir, "moved.json", MOVED_WORLD), context.workdir)


# (case, world, what is done once it runs, the statuses: each a text and the
# utterances that contain it, each said once; a tuple is one utterance that
# may be any of its lines)
CASES = (
    ("unit loads", WORLD, nothing,
     ((UNIT, ["notification %s." % UNIT]),)),
    ("link lost, then back", WORLD, link_drop,
     (("Disconnected", ["Disconnected push button."]),
      ("Searching again in", ["notification Searching again in 3 s."]),
      ("connected again", ["notification Vuno X connected again."]))),
    ("nothing in range", '{"devices": []}', nothing,
     (("Could not find Vuno X", ["Could not find Vuno X push button."]),
      ("Searching again in", ["notification Searching again in 3 s."]))),
    ("change refused", REFUSING_WORLD, increase_horizontal_speed,
     (("did not take",
       ["notification The Vuno X did not take the new horizontal speed setting; it stays at 55."]),)),
    ("change not written", FAILING_WRITE_WORLD, increase_horizontal_speed,
     (("did not reach",
       ["notification The new horizontal speed setting did not reach the Vuno X; it stays at 50."]),)),
    ("battery low once per charge", LOW_BATTERY_WORLD, battery_runs_low_twice,
     (("Battery low", ["notification Battery low: charge Vuno X soon. Battery 12 percent.",
                       "notification Battery low: charge Vuno X soon. Battery 10 percent."]),)),
    ("restore offer", WORLD, offer_after_a_change_elsewhere,
     (("Restore the settings",
       [tuple("Restore the settings from %s: horizontal speed 50, now 70 push button." % day
              for day in SEEN_DAYS)]),)),
    ("several units in range", TWO_UNITS, nothing,
     (("Several Vuno X are in range", ["Several Vuno X are in range. Choose one. push button."]),
      # In the order they were found, which is the list's.
      ("\u2026" + OTHER[-5:], [tuple("notification %s, near. %s, near. Searching again in 5 s." % pair
                                      for pair in ((UNIT, OTHER_UNIT), (OTHER_UNIT, UNIT)))]))),
)


class Context:
    """What an action works with; `start` is where the case's speech begins."""

    def __init__(self, **parts):
        self.__dict__.update(parts)


# Long enough for the countdown's steps and the window's first search of its
# own (3 s after an outcome, two seconds long) with the same outcome.
QUIET_AFTER = 7.0


def spoken_once(speech, since, statuses):
    """Waits for each status, then for QUIET_AFTER more, and checks that the
    utterances that name each are the ones expected, each said once."""
    for key, _ in statuses:
        speech.wait_for(key, lambda spoken, key=key: key in spoken, since=since)
    time.sleep(QUIET_AFTER)
    spoken = speech.lines()[since:]
    for key, lines in statuses:
        naming = [utterance for utterance in spoken if key in utterance]
        if len(naming) != len(lines) or any(
                utterance not in (line if isinstance(line, tuple) else (line,))
                for utterance, line in zip(naming, lines)):
            raise AssertionError("%r: spoken as %s, not as %s; Orca said %s"
                                 % (key, naming, lines, spoken))
        for utterance in naming:
            print("spoken once: %r" % utterance, flush=True)


def make_case(name, world, action, statuses):
    def case(args, speech, processes, workdir):
        context = Context(args=args, speech=speech, processes=processes, workdir=workdir,
                          start=len(speech.lines()))
        context.system_bus = run_window(args, processes,
                                        write_world(workdir, "world.json", world), workdir)
        action(context)
        spoken_once(speech, context.start, statuses)
    case.__name__ = name
    return case


def main(cases=None):
    """Runs `cases` (by default this file's own table) against windows of their own."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--session", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()

    processes = Processes()
    with tempfile.TemporaryDirectory() as home:
        try:
            start_desktop(processes, window_manager=True)
            wait_for_accessibility_bus()
            speech = start_orca(processes, home)
            speech.wait_for("Orca started", lambda line: line == "Screen reader on.")
            if cases is None:
                cases = [make_case(*row) for row in CASES]
            run_cases(cases, args, speech)
        finally:
            processes.end_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""What the screen reader Orca speaks of the window, read from its own
debug log.

Runs Orca and the real program against the emulated device on a desktop of
their own (an X screen with a window manager, a session bus and an
accessibility bus), with speech-dispatcher's generic module speaking through
a command that makes no sound. Orca writes each utterance to its debug log as
"SPEECH OUTPUT: '...'"; the test waits for each status to be spoken:
  - the settings arrive: the first setting, a slider, by its name;
  - the link drops: "Disconnected";
  - no device in range: "Could not find Vuno X".

  tst_orca.py --session PATH --program PATH
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

from desktop import (STEP_TIMEOUT, WORLD, Processes, drop_link, run_cases, run_window,
                     start_desktop, wait_for_accessibility_bus, write_world)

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
    processes.start(["orca", "--debug-file=" + speech.terminal], env=env,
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


def link_drop(args, speech, processes, workdir):
    start = len(speech.lines())
    system_bus = run_window(args, processes, write_world(workdir, "device.json", WORLD), workdir)
    loaded = speech.wait_for("settings loaded",
                             lambda line: line.startswith("Horizontal speed slider"), since=start)
    drop_link(system_bus)
    speech.wait_for("link dropped", lambda line: "Disconnected" in line, since=loaded + 1)


def no_device(args, speech, processes, workdir):
    start = len(speech.lines())
    run_window(args, processes, write_world(workdir, "empty.json", '{"devices": []}'), workdir)
    speech.wait_for("no device in range", lambda line: "Could not find Vuno X" in line,
                    since=start)


def main(cases=(link_drop, no_device)):
    """Runs `cases` (by default this file's own) against windows of their own."""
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
            run_cases(cases, args, speech)
        finally:
            processes.end_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The desktop a screen reader runs on, for the tests that listen to the
window as one would: an X screen, a session bus and an accessibility bus of
their own, and the real window against the emulated device."""

import os
import signal
import subprocess
import tempfile
import time

DEVICE = "F4:12:FA:6C:3B:01"
# Found as soon as the search starts, so that a slow start (a loaded
# machine, the sanitizers) cannot outlast the program's two-second search.
WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
         '"firmware": {"replyLatencyMs": 20}}]}' % DEVICE)
STEP_TIMEOUT = 30.0

# Holds 55 for the horizontal speed and refuses every change of it.
REFUSING_WORLD = ('{"devices": [{"kind": "vuno", "address": "%s", "appearAfterMs": 0, '
                  '"firmware": {"replyLatencyMs": 20, "settings": {"27": 55}}, '
                  '"faults": {"commands": [{"match": "set 27 .*", "status": 5}]}}]}' % DEVICE)

OTHER = "C0:FF:EE:00:00:02"
TWO_UNITS = ('{"devices": [{"kind": "vuno", "address": "%s", "firmware": {"replyLatencyMs": 20}},'
             ' {"kind": "vuno", "address": "%s", "firmware": {"replyLatencyMs": 20},'
             ' "gatt": {"firmwareRevision": "2.0.1"}}]}' % (DEVICE, OTHER))


class Processes:
    """Started processes, each in a group of its own, ended together."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.started):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            # Whatever the group left behind (the accessibility bus, the
            # registry it started) goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def start_desktop(processes, window_manager=False):
    """An X screen, a session bus and an accessibility bus, as a desktop
    with a screen reader has them, and with `window_manager` one that makes
    the window active when it opens (a screen reader speaks only for the
    active window); returns their environment."""
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                     "-screen", "0", "800x900x24"], pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_pipe:
        display = display_pipe.readline().strip()
    if not display:
        raise RuntimeError("Xvfb did not start")
    env = dict(os.environ, DISPLAY=":" + display)
    if window_manager:
        processes.start(["matchbox-window-manager", "-use_titlebar", "no"], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True, env=env)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    env["NO_AT_BRIDGE"] = "0"
    # The messages are compared as the English catalogue words them.
    env["LANGUAGE"] = "en"
    env["LANG"] = "C.UTF-8"
    env.pop("LC_ALL", None)
    os.environ.update(env)
    return env


def wait_for_accessibility_bus():
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        try:
            # Not started by the call: a loaded machine's launcher may not
            # have taken the name yet, and the bus would start a second one.
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                              1000, None)
            return
        except GLib.Error:
            time.sleep(0.1)
    raise RuntimeError("the accessibility bus did not come up")


def control_emulator(system_bus_address, method, arguments):
    """Calls a method of the emulator's control channel."""
    from gi.repository import Gio
    bus = Gio.DBusConnection.new_for_address_sync(
        system_bus_address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    bus.call_sync("org.vuno.Emulator", "/org/vuno/Emulator", "org.vuno.Emulator1", method,
                  arguments, None, Gio.DBusCallFlags.NONE, 5000, None)


def drop_link(system_bus_address):
    from gi.repository import GLib
    control_emulator(system_bus_address, "DropLink", GLib.Variant("(s)", (DEVICE,)))


def set_battery_level(system_bus_address, percent):
    from gi.repository import GLib
    control_emulator(system_bus_address, "SetBatteryLevel",
                     GLib.Variant("(say)", (DEVICE, bytes([percent]))))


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


def do_action(accessible, name):
    """Does the accessible's action of that name, as a screen reader would."""
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == name:
            actions.doAction(index)
            return
    raise AssertionError("no %s action on %r" % (name, accessible.name))


def run_window(args, processes, scenario, workdir):
    """Starts the window against the emulated world; returns the address of
    the world's system bus, for its control channel."""
    address_file = os.path.join(workdir, "system-bus")
    processes.start([args.session, "--scenario", scenario, "--",
                     "sh", "-c", 'echo "$DBUS_SYSTEM_BUS_ADDRESS" > "$0"; exec "$1"',
                     address_file, args.program])
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        if os.path.exists(address_file) and open(address_file).read().strip():
            return open(address_file).read().strip()
        time.sleep(0.05)
    raise RuntimeError("the emulated session did not start")


def write_world(workdir, name, text):
    path = os.path.join(workdir, name)
    with open(path, "w") as scenario:
        scenario.write(text)
    return path


def run_cases(cases, args, observer):
    """Runs each case against a window of its own, all of them even after a
    failure, and fails with the cases that failed; a case is called as
    case(args, observer, window_processes, workdir)."""
    failed = []
    for case in cases:
        with tempfile.TemporaryDirectory() as workdir:
            # The program keeps each device's settings in the user's
            # configuration folder: a fresh one per case, so that no case is
            # offered what another left.
            os.environ["XDG_CONFIG_HOME"] = workdir
            window = Processes()
            try:
                case(args, observer, window, workdir)
                print("PASS: %s" % case.__name__, flush=True)
            except AssertionError as failure:
                print("FAIL: %s: %s" % (case.__name__, failure), flush=True)
                failed.append(case.__name__)
            finally:
                window.end_all()
    if failed:
        raise AssertionError("failed: %s" % ", ".join(failed))

#!/usr/bin/python3
"""The program's window under a Wayland compositor: sway's headless backend,
against the emulated device. The window must carry the menu entry's id as its
app id, and the page must load. Skips (77) where no compositor can start."""

import argparse
import glob
import json
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

APP_ID = "io.github.vunoconf.VunoConf"
SKIP = 77
STEP_TIMEOUT = 20


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def wait_for(what, check):
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def compositor_user():
    """sway refuses to run as root: under root it runs as nobody."""
    if os.getuid() != 0:
        return None
    try:
        return pwd.getpwnam("nobody")
    except KeyError:
        skip("running as root and there is no user 'nobody' to run sway as")


def start_sway(runtime, log):
    user = compositor_user()
    config = os.path.join(runtime, "sway.config")
    with open(config, "w") as f:
        f.write("output HEADLESS-1 resolution 1024x768\n")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WLR_BACKENDS="headless",
               WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
    for name in ("WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK"):
        env.pop(name, None)
    command = ["sway", "-c", config]
    if user:
        os.chown(runtime, user.pw_uid, user.pw_gid)
        os.chmod(config, 0o644)
        env["HOME"] = runtime
        command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                   "--clear-groups"] + command
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True)


def sway_views(swaysock):
    out = subprocess.run(["swaymsg", "-s", swaysock, "-t", "get_tree"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        return []
    views, nodes = [], [json.loads(out.stdout)]
    while nodes:
        node = nodes.pop()
        if node.get("type") in ("con", "floating_con") and "app_id" in node:
            views.append(node)
        nodes += node.get("nodes", []) + node.get("floating_nodes", [])
    return views


def stop(process):
    if process and process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--session", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True)
    args = parser.parse_args()
    for tool in ("sway", "swaymsg", "setpriv"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed (scripts/setup.sh installs it)")

    sway = app = None
    with tempfile.TemporaryDirectory(prefix="vuno-wayland-") as runtime, \
            tempfile.TemporaryDirectory(prefix="vuno-wayland-app-") as app_runtime, \
            tempfile.TemporaryFile("w+") as sway_log, \
            tempfile.TemporaryFile("w+") as app_log:
        try:
            sway = start_sway(runtime, sway_log)
            try:
                socket = wait_for("sway's Wayland socket",
                                  lambda: sway.poll() is None and
                                  (glob.glob(os.path.join(runtime, "wayland-*[0-9]")) or None))[0]
                swaysock = wait_for("sway's IPC socket",
                                    lambda: glob.glob(os.path.join(runtime, "sway-ipc.*.sock")))[0]
            except AssertionError as error:
                sway_log.seek(0)
                skip(f"sway could not start ({error}): {sway_log.read()[-2000:]}")

            # The socket by its absolute path: the program keeps a runtime
            # folder of its own.
            env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket,
                       XDG_RUNTIME_DIR=app_runtime)
            env.pop("DISPLAY", None)
            app = subprocess.Popen([args.session, "--scenario", args.scenario, "--",
                                    args.program], env=env, stdout=app_log,
                                   stderr=subprocess.STDOUT, start_new_session=True)

            def app_output():
                app_log.seek(0)
                return app_log.read()

            try:
                views = wait_for("the window in sway's tree",
                                 lambda: [v for v in sway_views(swaysock) if v.get("app_id")])
                assert [v["app_id"] for v in views] == [APP_ID], \
                    f"windows' app ids: {[v['app_id'] for v in views]}"
                assert views[0]["rect"]["width"] > 0 and views[0]["rect"]["height"] > 0, views[0]
                # The page has its nine settings and the busy indicator is off.
                wait_for("the page to load",
                         lambda: "spinner 0 scan 0 conn 0 load 1 connected 1" in app_output())
                output = app_output()
                assert "qrc:/" not in output, f"document errors:\n{output}"
                assert app.poll() is None, f"the program ended with {app.returncode}"
            except AssertionError:
                print(app_output()[-4000:])
                raise
        finally:
            stop(app)
            stop(sway)
    print("PASS: the window shows under Wayland as", APP_ID, "and loads the page")


if __name__ == "__main__":
    main()

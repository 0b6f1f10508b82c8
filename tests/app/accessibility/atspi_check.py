#!/usr/bin/python3
"""What a screen reader finds in the running game, read over AT-SPI.

Starts a private Xvfb, a private D-Bus session with the AT-SPI bus, and the game with Qt's
accessibility bridge always on; then walks the accessibility tree: the play area and its
status text, the menu items, the players dialog and the about box, plays a stroke with the
keyboard alone, and checks what changes. Prints the trees it reads (with --dump, whole).

Usage: atspi_check.py GAME [--dump]
Exit 0 when everything holds, 1 on a fault, 77 (skipped) when a tool is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(reason):
    print(f"SKIPPED: {reason}; scripts/install-deps installs it", flush=True)
    sys.exit(SKIP)


def missing_tool():
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if shutil.which(tool) is None:
            return tool
    if not os.access(BUS_LAUNCHER, os.X_OK):
        return "at-spi2-core (" + BUS_LAUNCHER + ")"
    import importlib.util
    # Found, not imported: pyatspi must first see the private session bus.
    if importlib.util.find_spec("pyatspi") is None:
        return "python3-pyatspi"
    return None


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        print(("ok    " if condition else "FAIL  ") + message, flush=True)
        if not condition:
            self.messages.append(message)


def wait_for(what, timeout=20.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = what()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(step)
    return None


def start_display(env):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    env["DISPLAY"] = ":" + number
    return xvfb


def start_session_bus(env):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True, env=env)
    address = bus.stdout.readline().strip()
    if not address:
        raise RuntimeError("dbus-daemon did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus


def describe(node, depth, lines, whole):
    import pyatspi
    role = node.getRoleName()
    states = node.getState()
    marks = [name for name, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                      ("focused", pyatspi.STATE_FOCUSED))
             if states.contains(state)]
    text = f"{'  ' * depth}[{role}] {node.name!r}"
    if node.description:
        text += f" description={node.description!r}"
    if marks:
        text += " (" + ", ".join(marks) + ")"
    lines.append(text)
    # Closed menus are long and alike: their items are shown only in a whole dump.
    if role == "menu" and not whole:
        return
    for child in node:
        if child is not None:
            describe(child, depth + 1, lines, whole)


def tree_text(node, whole):
    lines = []
    describe(node, 0, lines, whole)
    return "\n".join(lines)


def find_all(node, predicate, found=None):
    found = [] if found is None else found
    if predicate(node):
        found.append(node)
    for child in node:
        if child is not None:
            find_all(child, predicate, found)
    return found


def find(node, role, name=None):
    hits = find_all(node, lambda n: n.getRoleName() == role and (name is None or n.name == name))
    return hits[0] if hits else None


def focus_main_window(env):
    """Gives the main window the keyboard, as a window manager would when it comes back on
    top; Xvfb has none."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Quelvane$"], env=env, capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env)


def key(env, *names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], env=env, check=True)


def run(game, whole):
    import pyatspi

    failures = Failures()
    # A sanitizer build starting beside other tests on two cores may take well over the
    # 11 s it takes alone; ctest's own limit for the whole check is 180 s.
    app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                 if a is not None and a.name.lower() == "quelvane"), None), 90)
    if app is None:
        failures.check(False, "the game shows up on the accessibility bus")
        return failures
    main = wait_for(lambda: next((w for w in app if w is not None and w.name == "Quelvane"
                                  and find(w, "status bar") is not None), None))
    failures.check(main is not None, "the main window is on the bus")
    if main is None:
        return failures
    # The splash hands over after its 130 ticks.
    play_area = find(main, "filler", "Play area") or find(main, "panel", "Play area")
    wait_for(lambda: play_area.getState().contains(pyatspi.STATE_ENABLED))
    print("--- the main window ---\n" + tree_text(main, whole), flush=True)

    status = find(main, "status bar")
    failures.check(play_area is not None, "the play area is named \"Play area\"")
    failures.check(status is not None and "Select players and start!" in status.name,
                   "the status bar reads its prompt")
    failures.check(play_area is not None and play_area.getState().contains(pyatspi.STATE_FOCUSABLE),
                   "the play area takes the keyboard")
    failures.check(status is not None and "Space" in status.description,
                   "the status bar tells the aim keys")
    items = find_all(main, lambda n: n.getRoleName() in ("menu item", "check menu item"))
    names = sorted(item.name for item in items)
    failures.check(bool(items) and all("\t" not in n and "&" not in n for n in names),
                   "no menu item is read with its tab, key text or '&': " + ", ".join(names))
    failures.check("Players..." in names and "Course..." in names,
                   "the Options items are read as \"Players...\" and \"Course...\"")

    # From here on the keyboard alone: the menus, the players dialog, the stroke.
    env = dict(os.environ)
    focus_main_window(env)
    failures.check(bool(wait_for(lambda: play_area.getState().contains(pyatspi.STATE_FOCUSED),
                                 5)), "the play area has the keyboard focus")
    key(env, "alt+o", "p")
    dialog = wait_for(lambda: next((w for w in app if w is not None and w.name == "Players"
                                    and find(w, "text") is not None), None))
    failures.check(dialog is not None, "Alt+O, P opens the players dialog")
    if dialog is None:
        return failures
    print("--- the players dialog ---\n" + tree_text(dialog, whole), flush=True)
    fields = find_all(dialog, lambda n: n.getRoleName() in ("text", "entry"))
    failures.check([f.name for f in fields] == [f"Player {n} name" for n in range(1, 9)],
                   "the name fields are named \"Player 1 name\" ... \"Player 8 name\": "
                   + ", ".join(repr(f.name) for f in fields))
    unnamed = find_all(dialog, lambda n: n.getRoleName() in ("push button", "radio button",
                                                             "check box", "text")
                       and not n.name)
    failures.check(not unnamed, "every control of the players dialog has a name")
    wait_for(lambda: fields[0].getState().contains(pyatspi.STATE_FOCUSED), 5)
    subprocess.run(["xdotool", "type", "--delay", "60", "Anna"], env=env, check=True)
    key(env, "Return")
    wait_for(lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING))
    focus_main_window(env)
    wait_for(lambda: play_area.getState().contains(pyatspi.STATE_FOCUSED), 5)

    key(env, "F2")
    hit = wait_for(lambda: "Hit the ball!" in find(main, "status bar").name)
    status = find(main, "status bar")
    failures.check(bool(hit) and "Player 1" in status.name and "Anna" in status.name
                   and "Hole 1" in status.name and "hits: 0" in status.name,
                   "after F2 the status text reads: " + repr(status.name))
    failures.check(play_area.description == status.name,
                   "the play area tells the same: " + repr(play_area.description))

    # The stroke of the help page: Up five times and Space.
    key(env, "Up", "Up", "Up", "Up", "Up", "space")
    rolled = wait_for(lambda: "hits: 1" in find(main, "status bar").name, 10)
    failures.check(bool(rolled), "Up five times and Space strike the ball: "
                   + repr(find(main, "status bar").name))

    # The about box: its address is a link reached with Tab.
    key(env, "alt+h", "a")
    about = wait_for(lambda: next((w for w in app if w is not None
                                   and w.name == "About Quelvane"
                                   and find(w, "push button") is not None), None))
    failures.check(about is not None, "Help > About opens the about box")
    if about is not None:
        print("--- the about box ---\n" + tree_text(about, whole), flush=True)
        address = find_all(about, lambda n: n.name.startswith("http")
                           and n.getState().contains(pyatspi.STATE_FOCUSABLE))
        failures.check(bool(address), "the home-page address is named and takes the focus")
        key(env, "Tab")
        failures.check(bool(address) and bool(wait_for(
            lambda: address[0].getState().contains(pyatspi.STATE_FOCUSED), 5)),
            "Tab takes the focus to the address")
        key(env, "Escape")
        failures.check(bool(wait_for(lambda: not about.getState().contains(
            pyatspi.STATE_SHOWING), 5)), "Esc closes the about box")
    return failures


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    game = sys.argv[1]
    whole = "--dump" in sys.argv[2:]
    tool = missing_tool()
    if tool:
        skip(tool + " is missing")

    env = dict(os.environ)
    processes = []
    home = tempfile.TemporaryDirectory(prefix="quelvane-atspi-")
    try:
        processes.append(start_display(env))
        processes.append(start_session_bus(env))
        env.pop("AT_SPI_BUS_ADDRESS", None)
        processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_ACCESSIBILITY": "1", "XDG_CONFIG_HOME": home.name,
                    "XDG_DATA_HOME": home.name, "XDG_RUNTIME_DIR": home.name,
                    "SDL_AUDIODRIVER": "dummy"})
        processes.append(subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        failures = run(game, whole)
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        home.cleanup()
    if failures.messages:
        print(f"{len(failures.messages)} fault(s)", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

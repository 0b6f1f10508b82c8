#!/usr/bin/env python3
"""What the start screen costs, against what presenting its frames costs with nothing drawn.

Usage: bench/measure_start_screen.py GAME PRESENT_FLOOR [--runs 5] [--seconds 20]

Each run, on a private Xvfb screen and one after the other, reads the CPU (percent of one
core, from /proc) of:
  floor    present_floor's "attract" case (bench/present_floor.cpp): a 540 x 385 box
           presented 50 times a second with nothing drawn
  shown    the game's start screen once the splash has gone, without an audio device
  hidden   the same game after its main window has been unmapped
Prints the medians of the runs; "shown - floor" is what the attract animation's drawing and
frame loop add to presenting.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

from measure_audio_cpu import cpu_seconds, game_window, start_xvfb, xdotool
from measure_present_floor import CASES


def share(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / seconds


def run(game, floor, seconds):
    xvfb, display = start_xvfb()
    home = tempfile.TemporaryDirectory()
    # A home of its own: the game finds no settings, records or tournament of the user's.
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="none", HOME=home.name,
               XDG_CONFIG_HOME=f"{home.name}/config", XDG_DATA_HOME=f"{home.name}/data")
    env.pop("QT_QPA_PLATFORM", None)
    try:
        present = subprocess.Popen([floor, *CASES["attract"]], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        floor_share = share(present.pid, seconds)
        present.terminate()
        present.wait()

        played = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            time.sleep(10)  # the splash screen goes
            window = game_window(display)
            shown = share(played.pid, seconds)
            xdotool(display, "windowunmap", window)
            time.sleep(1)
            hidden = share(played.pid, seconds)
        finally:
            played.terminate()
            played.wait()
        return floor_share, shown, hidden
    finally:
        xvfb.terminate()
        xvfb.wait()
        home.cleanup()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("floor")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20)
    args = parser.parse_args()
    results = [run(os.path.abspath(args.game), os.path.abspath(args.floor), args.seconds)
               for _ in range(args.runs)]
    for index, name in enumerate(("floor", "shown", "hidden")):
        values = [result[index] for result in results]
        print(f"{name:<7} {statistics.median(values):5.2f} % of one core"
              f"  (runs: {' '.join(f'{value:.2f}' for value in values)})", flush=True)


if __name__ == "__main__":
    main()

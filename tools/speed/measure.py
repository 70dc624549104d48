#!/usr/bin/env python3
"""Measures the real window beside an empty one, on a virtual display with software GL. Needs Xvfb."""

import argparse
import mmap
import os
import statistics
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

# On a desktop of this height the game opens at 540x960.
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1067
BYTES_PER_PIXEL = 4
STARTS = 9
STILL_SECONDS = 10
PATIENCE_SECONDS = 10
SCENARIOS = ["fight", "menus", "run"]


@contextmanager
def running(*command, **options):
    with subprocess.Popen(command, stderr=subprocess.DEVNULL, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextmanager
def virtual_display(folder):
    """Starts a display for all later programs, and gives a function that tells whether it shows anything."""
    options = f"-displayfd 1 -noreset -nocursor -screen 0 {SCREEN_WIDTH}x{SCREEN_HEIGHT}x24".split()
    with running("Xvfb", *options, "-fbdir", folder, stdout=subprocess.PIPE, text=True) as server:
        os.environ.update(DISPLAY=f":{int(server.stdout.readline())}", SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null")
        with open(folder / "Xvfb_screen0", "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        middle = len(screen) - (SCREEN_HEIGHT // 2 * SCREEN_WIDTH + SCREEN_WIDTH // 2) * BYTES_PER_PIXEL
        yield lambda: any(screen[middle : middle + 3])


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the screen did not change")
        time.sleep(0.001)


def seconds_to_first_picture(command, is_lit):
    wait_until(lambda: not is_lit())
    start = time.monotonic()
    with running(*command):
        wait_until(is_lit)
        return time.monotonic() - start


def processor_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def peak_megabytes(process):
    """Waits for the process to end."""
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise subprocess.CalledProcessError(os.waitstatus_to_exitcode(status), process.args)
    return usage.ru_maxrss / 1024


def measure_starts(programs, is_lit):
    # In turns, so that whatever else the machine does weighs on both alike.
    rounds = [[seconds_to_first_picture(command, is_lit) for command in programs.values()] for _ in range(STARTS)]
    for name, times in zip(programs, zip(*rounds)):
        print(f"{name}: first picture after {statistics.median(times):.3f} s")


def measure_rest(name, command):
    with running(*command) as process:
        time.sleep(3)
        before = processor_seconds(process)
        time.sleep(STILL_SECONDS)
        share = (processor_seconds(process) - before) / STILL_SECONDS
        process.terminate()
        print(f"{name}: {share:.1%} of a core when left alone, peak memory {peak_megabytes(process):.0f} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="an optimised build with the development tools")
    parser.add_argument("--only", nargs="+", choices=["start", *SCENARIOS], default=["start", *SCENARIOS])
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, virtual_display(Path(folder)) as is_lit:
        if "start" in options.only:
            programs = {
                "empty window": [options.build / "quorvane-empty-window"],
                "title screen": [options.build / "quorvane", "--data-dir", Path(folder) / "saves"],
            }
            measure_starts(programs, is_lit)
            for name, command in programs.items():
                measure_rest(name, command)
        for scenario in filter(options.only.__contains__, SCENARIOS):
            print(f"{scenario}:", flush=True)
            with running(options.build / "quorvane-frames", scenario) as process:
                print(f"  peak memory {peak_megabytes(process):.0f} MB")


if __name__ == "__main__":
    main()

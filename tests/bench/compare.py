"""compare.py PROGRAM YARDSTICK: starts the two in turn and prints the medians and their ratios.

Runs under support/on-desktop. A window counts as drawn when the caption of its exit button is in the frame buffer, so
neither program knows that it is being measured.
"""

import mmap
import os
import re
import statistics
import struct
import subprocess
import sys
import time
from pathlib import Path

ROUNDS = 41
CAPTION_LEFT, CAPTION_ROW, CAPTION_WIDTH = 855, 438, 60


def caption_reader(screen_file):
    """A function that gives the pixels of one row through the caption."""
    with open(screen_file, "rb") as file:
        screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
    header = struct.unpack_from(">20I", screen)
    header_size, bytes_per_row, colours = header[0], header[12], header[19]
    start = header_size + 12 * colours + CAPTION_ROW * bytes_per_row + 4 * CAPTION_LEFT
    return lambda: screen[start : start + 4 * CAPTION_WIDTH]


def wait_until(condition):
    deadline = time.monotonic() + 10
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("The screen did not change as expected.")
        time.sleep(0.0002)


def measure(program, caption):
    """Milliseconds from start to drawn window, and resident MiB a moment later."""
    desktop = caption()
    started = time.perf_counter()
    with subprocess.Popen([program], stderr=subprocess.DEVNULL) as process:
        try:
            wait_until(lambda: len(set(caption())) > 8)  # Letters have many shades; an unpainted window has one.
            milliseconds = 1000 * (time.perf_counter() - started)
            time.sleep(0.2)
            status = Path(f"/proc/{process.pid}/status").read_text()
        finally:
            process.terminate()
    wait_until(lambda: caption() == desktop)
    return milliseconds, int(re.search(r"VmRSS:\s*(\d+)", status)[1]) / 1024


def main(program, yardstick):
    caption = caption_reader(os.environ["SCREEN_FILE"])
    rounds = [(measure(program, caption), measure(yardstick, caption)) for _ in range(ROUNDS)]
    print(f"{f'median of {ROUNDS}':22}{'Tavrenik':>10}{'empty':>10}{'ratio':>10}")
    for index, quantity in enumerate(["start to drawn, ms", "resident memory, MiB"]):
        ours, empty = (statistics.median(run[index] for run in runs) for runs in zip(*rounds))
        print(f"{quantity:22}{ours:10.1f}{empty:10.1f}{ours / empty:10.2f}")


if __name__ == "__main__":
    main(*sys.argv[1:])

#!/usr/bin/python3
"""Makes the game's sounds from their recipes and scores, and measures the files. See README.md."""

import argparse
import fnmatch
import shutil
import subprocess
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import ambience
import effects
import murmurs
import music
import sampler
from dsp import RATE, burst_loudness, frames, loudness

SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"
RECIPES = effects.recipes() | murmurs.recipes() | ambience.recipes() | music.recipes()
LOOPS = ("music/", "ambience/", "effects/line_flow")
RAW = f"-t f32 -r {RATE} -c 2".split()
QUALITY = 4
CUTS = range(0, 2000, 53)

HIGHEST_PEAK = -3
LOUDEST_EDGE = -40
LARGEST_SEAM = 1
# Music and ambience are heard for a long time, so a short loop soon gives itself away.
SHORTEST_LOOP = 60


def file_of(name):
    return SOUNDS / f"{name}.ogg"


def encode(signal, file, serial):
    samples = np.round(np.clip(signal, -1, 1) * 32767).astype("<i2")
    options = f"--quiet --raw --raw-rate {RATE} --quality {QUALITY} --serial {serial}".split()
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", *options, "-o", file, "-"], input=samples.tobytes(), check=True)


def decode(file):
    raw = subprocess.run(["sox", file, *RAW, "-"], check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, 2).astype(float)


def make(name):
    # Chance and the stream's serial number both come from the name, so the same recipe gives the same file.
    seed = zlib.crc32(name.encode()) >> 1
    signal = RECIPES[name](np.random.default_rng(seed))
    # The encoder rounds the two ends of a loop separately, so the cut is moved along until they happen to agree.
    for cut in CUTS:
        encode(np.roll(signal, -cut, axis=0), file_of(name), seed)
        if not name.startswith(LOOPS) or seam(decode(file_of(name))) <= LARGEST_SEAM:
            break


def decibels(samples):
    return 20 * np.log10(max(np.abs(samples).max(), 1e-6))


def seam(signal):
    """The kink where the end meets the start, against the sharpest one in the tenth of a second around it."""
    half = frames(0.05)
    kinks = np.abs(np.diff(np.concatenate((signal[-half:], signal[:half])), 2, axis=0)).max(axis=1)
    join = np.arange(half - 2, half)
    return kinks[join].max() / np.delete(kinks, join).max()


def measure(name):
    """A line of figures for the file as it decodes, and whether they are all within bounds."""
    signal = decode(file_of(name))
    if name.startswith(LOOPS):
        level, ends, clean = loudness(signal), f"seam {seam(signal):.2f}", seam(signal) <= LARGEST_SEAM
        clean = clean and (name.startswith("effects/") or len(signal) >= frames(SHORTEST_LOOP))
    else:
        edge = decibels(signal[[0, -1]])
        level, ends, clean = burst_loudness(signal), f"ends {edge:.0f} dB", edge <= LOUDEST_EDGE
    peak = decibels(signal)
    line = f"{name:42} {len(signal) / RATE:6.2f} s  {level:6.1f} LUFS  peak {peak:5.1f} dB  {ends}"
    return line, clean and peak <= HIGHEST_PEAK


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="which sounds, such as 'music/*' (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    parser.add_argument("--jobs", type=int, default=2, help="how many sounds to work on at once")
    options = parser.parse_args()

    names = [name for name in RECIPES if any(fnmatch.fnmatch(name, pattern) for pattern in options.patterns)]
    if not names:
        sys.exit("No sound has such a name.")
    if not all(map(shutil.which, ("fluidsynth", "sox", "oggenc"))) or not sampler.SOUNDFONT.exists():
        sys.exit("Install the packages that tools/sounds/README.md lists.")

    with ProcessPoolExecutor(options.jobs) as pool:
        if not options.check:
            list(pool.map(make, names))
        results = list(pool.map(measure, names))
    for line, good in results:
        print(line if good else f"{line}  <- out of bounds")
    return 0 if all(good for _, good in results) else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (ValueError, subprocess.CalledProcessError) as error:
        sys.exit(str(error))

"""Plays notes on the General MIDI soundfont, dry, through FluidSynth."""

import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np

from dsp import RATE, one_shot_band

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RELEASE = 4.0
# The samples are recorded so wide that they would hollow out on a single speaker.
WIDTH = 0.5

Note = namedtuple("Note", "start length key velocity")

# The General MIDI program, and the frequency above which the instrument is muffled.
INSTRUMENTS = {
    "felt-piano": (0, 2200),
    "electric-piano": (4, 2600),
    "celesta": (8, 5000),
    "music-box": (10, 4500),
    "vibraphone": (11, 4000),
    "marimba": (12, 3200),
    "guitar": (24, 2600),
    "bass": (32, 600),
    "harp": (46, 3600),
    "strings": (49, 1900),
}

# At MIDI's default tempo a quarter note lasts half a second, which makes a tick a millisecond.
_TICKS_PER_QUARTER = 500
_NOTE_OFF, _NOTE_ON, _CONTROL, _PROGRAM = 0x80, 0x90, 0xB0, 0xC0
_END_OF_TRACK = b"\x00\xff\x2f\x00"


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _events(notes):
    """A key that is struck again is let go first, so that the earlier note's end does not cut the later one."""
    next_strike = {}
    for note in sorted(notes, reverse=True):
        start = round(note.start * 1000)
        end = min(start + round(note.length * 1000), next_strike.get(note.key, np.inf))
        next_strike[note.key] = start
        yield start, bytes((_NOTE_ON, note.key, note.velocity))
        yield end, bytes((_NOTE_OFF, note.key, 0))


def _midi(program, notes):
    events = sorted(_events(notes))
    # FluidSynth stops at the last event, so one that does nothing is put after the last note has died.
    events.append((events[-1][0] + round(RELEASE * 1000), bytes((_CONTROL, 1, 0))))
    track, now = bytes((0, _PROGRAM, program)), 0
    for tick, message in events:
        track += _variable_length(tick - now) + message
        now = tick
    track += _END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_QUARTER, b"MTrk", len(track)) + track


def play(instrument, notes):
    program, muffle = INSTRUMENTS[instrument]
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi.write_bytes(_midi(program, notes))
        options = f"-niq -R 0 -C 0 -g 1 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUNDFONT, midi], check=True, capture_output=True)
        samples = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    middle = samples.mean(axis=1, keepdims=True)
    return one_shot_band(middle + WIDTH * (samples - middle), 40, muffle)

"""Reads a score (the notation is in README.md) and performs it as a seamless loop."""

from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

import sampler
import synth
from dsp import add_to_loop, band, frames, gain, in_room, key_of, levelled, panned
from sampler import Note

SCORES = Path(__file__).parent / "scores"
LOUDNESS = -22
# The loop is cut just before its first beat, where no note is being struck.
LEAD_IN = 0.08
PAD_RISE, PAD_FALL = 1.2, 1.8


@dataclass
class Track:
    instrument: str
    level: float = 0
    pan: float = 0
    octave: float = 0
    touch: float = 60
    pedal: float = 0
    notes: list = field(default_factory=list)


class Score:
    """A parsed score. Its notes are timed in bars."""

    def __init__(self, path):
        self.bar_seconds = 3.0
        self.room = (3.0, 0.4)
        self.bars = 0
        self.tracks = {}
        self._voicings = {}
        self._phrases = {}
        self._section = []
        self._read(SCORES / "common.txt")
        self._read(path)

    def _read(self, path):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                try:
                    self._obey(*self._expand(line.split()))
                except (KeyError, IndexError, TypeError, ValueError) as error:
                    raise ValueError(f"{path.name}:{number}: cannot read this line ({error})") from error

    def _expand(self, words):
        return [part for word in words for part in (self._phrases[word[1:]] if word[0] == "$" else [word])]

    def _obey(self, command, *words):
        match command:
            case "bar":
                self.bar_seconds = float(words[0])
            case "room":
                self.room = (float(words[0]), float(words[1]))
            case "chord":
                self._voicings[words[0]] = [key_of(note) for note in words[1:]]
            case "phrase":
                self._phrases[words[0]] = words[1:]
            case "track":
                settings = {name: float(value) for name, value in (word.split("=") for word in words[2:])}
                self.tracks[words[0]] = Track(words[1], **settings)
            case "section":
                self._section = [self._voicings[chord] for chord in words]
                self.bars += len(words)
            case _:
                self._write(self.tracks[command], [bar.split() for bar in " ".join(words).split("|")])

    def _write(self, track, bars):
        if len(self._section) % len(bars):
            raise ValueError(f"{len(bars)} bars do not fit a section of {len(self._section)}")
        held = 0
        for index, chord in enumerate(self._section):
            steps = bars[index % len(bars)]
            length = 1 / len(steps)
            for step, word in enumerate(steps):
                if word == "-":
                    for back in range(1, held + 1):
                        track.notes[-back] = track.notes[-back]._replace(length=track.notes[-back].length + length)
                    continue
                names = [] if word == "." else word.split("+")
                keys = [chord[int(name) - 1] if name.isdigit() else key_of(name) for name in names]
                start = self.bars - len(self._section) + index + step * length
                track.notes += [Note(start, length, key + 12 * int(track.octave), 0) for key in keys]
                held = len(keys)


def _interpret(track, bar_seconds, rng):
    """Times the notes in seconds and plays them as a person would: leaning on the bar, breathing every four."""
    for note in track.notes:
        in_bar = note.start % 1
        length = max(note.length, 1 - in_bar) if track.pedal else note.length
        emphasis = (5 if in_bar == 0 else -2) + 5 * np.sin(np.pi * (note.start % 4) / 4) + rng.normal(0, 2)
        start = LEAD_IN + note.start * bar_seconds + rng.uniform(0, 0.018)
        yield Note(start, length * bar_seconds + 0.04, note.key, round(track.touch + emphasis))


def _tied(notes):
    """Joins each note to the one before it on the same key, where that one is still held."""
    tied = []
    for note in sorted(notes, key=lambda note: (note.key, note.start)):
        last = tied[-1] if tied else None
        if last and last.key == note.key and last.start + last.length >= note.start:
            tied[-1] = last._replace(length=note.start + note.length - last.start)
        else:
            tied.append(note)
    return tied


def _perform(track, score, seconds, rng):
    loop = np.zeros((frames(seconds), 2))
    notes = list(_interpret(track, score.bar_seconds, rng))
    if track.instrument == "pad":
        for note in _tied(notes):
            add_to_loop(loop, note.start - PAD_RISE / 3, synth.pad(note.key, note.length + 1, PAD_RISE, PAD_FALL))
    else:
        add_to_loop(loop, 0, sampler.play(track.instrument, notes))
    return panned(levelled(loop, LOUDNESS), track.pan) * gain(track.level)


def render(path, rng):
    score = Score(path)
    seconds = score.bars * score.bar_seconds
    dry = sum(_perform(track, score, seconds, rng) for track in score.tracks.values())
    return levelled(in_room(band(dry, 55, 12000), *score.room), LOUDNESS)


def recipes():
    return {f"music/{path.stem}": lambda rng, path=path: render(path, rng) for path in sorted(SCORES.glob("*.score"))}

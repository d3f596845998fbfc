"""The characters' voices: wordless syllables that, played in turn, rise and fall like a sentence."""

from dataclasses import dataclass

import numpy as np

import synth
from dsp import TAU, hertz, smoothstep, swell, timeline
from effects import finished

LOUDNESS = -29

VOWELS = {"a": (800, 1250), "e": (520, 1900), "i": (340, 2300), "o": (480, 850), "u": (330, 750)}


@dataclass
class Voice:
    syllables: str
    seconds: float
    slope: float
    # Semitones from which each syllable slides on to its note.
    scoop: float
    # Rate in hertz, and depth from 0 to 1.
    tremor: tuple

    def say(self, syllable):
        vowel, note = syllable.split(":")
        t = timeline(self.seconds)
        pitch = hertz(note) * 2 ** (self.scoop * (1 - smoothstep(2 * t / self.seconds)) / 12)
        rate, depth = self.tremor
        shake = 1 - depth * np.sin(TAU * rate * t / 2) ** 2
        shape = swell(self.seconds, 0.15 * self.seconds, 0.6 * self.seconds)
        return finished(synth.vowel(pitch, VOWELS[vowel], self.slope) * shake * shape, LOUDNESS, room=(0.3, 0.12))


VOICES = {
    # Light and quick, every syllable lifting a little.
    "mira": Voice("a:A4 i:B4 o:A4 e:D5 a:B4 u:F#4 e:A4", 0.095, 2.0, -1.5, (0, 0)),
    # A heron: reedy, with a rattle, and always coming down on the point.
    "tace": Voice("a:F#3 e:A3 a:E3 o:F#3 e:B3 a:A3 o:D3", 0.105, 1.0, 3, (55, 0.55)),
    # Low, round and unhurried, with a slight quaver.
    "odile": Voice("o:D4 u:E4 a:D4 o:B3 u:D4 e:F#4 o:A3", 0.15, 1.9, -0.6, (13, 0.3)),
}


def recipes():
    return {
        f"murmurs/{name}_{number}": lambda rng, voice=voice, syllable=syllable: voice.say(syllable)
        for name, voice in VOICES.items()
        for number, syllable in enumerate(voice.syllables.split(), 1)
    }

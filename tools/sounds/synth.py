"""Instruments that are computed rather than sampled. Each gives one mono note that peaks near 1, unless it says so."""

import numpy as np

from dsp import TAU, band, hertz, noise, normalised, scaled, sine, smoothstep, swell, timeline

HIGHEST_PARTIAL = 12000


def _struck(note, ring, attack, modes):
    """Something hit. A mode is (frequency ratio, strength, share of the ring); `ring` is the time to fall 60 dB."""
    t = timeline(ring)
    tone = sum(
        strength * np.sin(TAU * hertz(note) * ratio * t) * np.exp(-6.9 * t / (ring * share))
        for ratio, strength, share in modes
        if hertz(note) * ratio < HIGHEST_PARTIAL
    )
    return normalised(tone * swell(ring, attack, ring / 5))


def wood(note, ring=0.45):
    """A wooden bar under a yarn mallet."""
    return _struck(note, ring, 0.003, ((1, 1, 1), (4, 0.22, 0.3), (9.9, 0.04, 0.1)))


def tine(note, ring=0.9):
    """A plucked metal tongue."""
    return _struck(note, ring, 0.002, ((1, 1, 1), (2, 0.12, 0.6), (3, 0.05, 0.35), (5.9, 0.14, 0.09)))


def glass(note, ring=1.2):
    return _struck(note, ring, 0.004, ((1, 1, 1), (1.003, 0.3, 0.9), (2, 0.16, 0.5), (4.01, 0.06, 0.25)))


def bell(note, ring=2.5):
    modes = ((0.5, 0.22, 1), (1, 1, 0.9), (1.002, 0.3, 0.9), (2, 0.35, 0.55), (3, 0.16, 0.35), (4.2, 0.07, 0.18))
    return _struck(note, ring, 0.004, modes)


def knock(note, ring=0.09):
    """A small hollow block."""
    return _struck(note, ring, 0.001, ((1, 1, 1), (1.58, 0.45, 0.6), (2.6, 0.25, 0.4), (4.1, 0.1, 0.25)))


def glide(start, end, seconds, bend=0.25):
    """A round tone that slides to its second note within the first `bend` of its length, and dies away."""
    t = timeline(seconds)
    pitch = hertz(start) * (hertz(end) / hertz(start)) ** smoothstep(t / (seconds * bend))
    return (sine(pitch) + 0.12 * sine(2 * pitch)) * np.exp(-3.5 * t / seconds) * swell(seconds, 0.005, seconds / 3)


def pad(note, seconds, rise, fall):
    """A warm held tone, in stereo: three slightly mistuned voices of a few soft harmonics."""
    t = timeline(seconds)
    tone = np.zeros((len(t), 2))
    for cents, sides in ((-6, (0.5, 0.1)), (0, (1, 1)), (5, (0.1, 0.5))):
        phase = TAU * hertz(note) * 2 ** (cents / 1200) * t
        voice = sum(np.sin(n * phase + n * cents) / n**1.9 for n in range(1, 7))
        tone += np.outer(voice, sides)
    return scaled(normalised(tone), swell(seconds, rise, fall))


def air(rng, seconds, start, end, peak=0.5):
    """A breath in stereo whose colour moves from one frequency to another, loudest `peak` of the way through."""
    centre = np.log2(start) + np.log2(end / start) * timeline(seconds) / seconds
    octaves = np.arange(centre.min() - 0.5, centre.max() + 1, 0.5)
    breath = sum(
        scaled(noise(rng, seconds, 2**octave / 1.2, 2**octave * 1.2), np.exp(-(((centre - octave) / 0.45) ** 2)))
        for octave in octaves
    )
    return scaled(normalised(band(breath, 80, 7000)), swell(seconds, seconds * peak, seconds * (1 - peak)))


def paper(rng, seconds, start, end):
    """A sheet that slides: a breath with a grain."""
    grain = np.abs(band(rng.standard_normal(len(timeline(seconds))), 15, 70))
    return scaled(air(rng, seconds, start, end, 0.35), 0.5 + normalised(grain))


def vowel(pitch, formants, slope):
    """A sung vowel that follows a pitch given for every frame. The higher `slope` is, the softer the voice."""
    voice = np.zeros(len(pitch))
    for n in range(1, int(4500 / pitch.max())):
        resonance = 0.12 + sum(1 / (1 + ((n * pitch - centre) / (0.16 * centre)) ** 2) for centre in formants)
        voice += resonance * sine(n * pitch) / n**slope
    return normalised(voice)

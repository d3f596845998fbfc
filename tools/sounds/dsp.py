"""Signals and what is done to them. A signal is an array at RATE: mono (n,) or stereo (n, 2).

Filters and rooms work on the whole spectrum at once, so they treat a signal as a loop. That is what makes loops
seamless; a one-shot is given silence to ring into first.
"""

import re

import numpy as np

RATE = 44100
TAU = 2 * np.pi

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_of(note):
    """The MIDI key of a name such as "F#4"."""
    match = re.fullmatch(r"([A-G])(#?)(\d)", note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    return _SEMITONES[match[1]] + len(match[2]) + 12 * (int(match[3]) + 1)


def hertz(note):
    """The frequency of a note's name or MIDI key."""
    key = key_of(note) if isinstance(note, str) else note
    return 440 * 2 ** ((key - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def sine(frequencies):
    """A sine that follows a frequency given for every frame."""
    return np.sin(TAU * np.cumsum(frequencies) / RATE)


def smoothstep(x):
    x = np.clip(x, 0, 1)
    return x * x * (3 - 2 * x)


def swell(seconds, rise, fall):
    """An envelope that eases in from silence and out to it."""
    t = timeline(seconds)
    return smoothstep(t / rise) * smoothstep((seconds - t) / fall)


def scaled(signal, envelope):
    return (signal.T * envelope).T


def normalised(signal):
    return signal / np.abs(signal).max()


# Placing and mixing


def panned(signal, pan=0.0):
    """Stereo, from -1 (left) to 1 (right)."""
    angle = (pan + 1) * np.pi / 4
    sides = np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])
    return (signal[:, None] if signal.ndim == 1 else signal) * sides


def at(seconds, signal, db=0.0, pan=0.0):
    """The signal as a layer for mix(): delayed, levelled and panned."""
    return np.pad(panned(signal, pan) * gain(db), ((frames(seconds), 0), (0, 0)))


def mix(*layers):
    total = np.zeros((max(len(layer) for layer in layers), 2))
    for layer in layers:
        total[: len(layer)] += panned(layer)
    return total


def add_to_loop(loop, seconds, signal):
    """Adds a stereo signal in place; whatever runs past the end comes round to the start."""
    position = frames(seconds) % len(loop)
    while len(signal):
        piece, signal = signal[: len(loop) - position], signal[len(loop) - position :]
        loop[position : position + len(piece)] += piece
        position = 0


# Filters and rooms


def shaped(signal, response):
    """Weights the spectrum by response(hertz)."""
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(scaled(np.fft.rfft(signal, axis=0), response(frequencies)), len(signal), axis=0)


def band(signal, low, high):
    """Keeps what lies between two frequencies, falling away by 12 dB an octave outside them."""
    return shaped(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def one_shot_band(signal, low, high):
    """band() for a signal that is no loop: silence on both sides takes what the filter spreads past the ends."""
    margin = RATE // 4
    # Whole seconds keep the transform fast.
    padded = np.pad(signal, ((margin, margin + -(len(signal) + 2 * margin) % RATE), (0, 0)))
    return band(padded, low, high)[margin : margin + len(signal)]


def noise(rng, seconds, low, high):
    """Pink stereo noise in a band, at unit power, a little alike in both ears."""
    white = rng.standard_normal((frames(seconds), 2)) + 0.6 * rng.standard_normal((frames(seconds), 1))
    pink = band(shaped(white, lambda f: f**-0.5), low, high)
    return pink / pink.std()


def drift(rng, seconds, period):
    """A curve from 0 to 1 that wanders about once a period and ends where it began."""
    curve = shaped(rng.standard_normal(frames(seconds)), lambda f: np.exp(-((f * period) ** 2)))
    return (curve - curve.min()) / np.ptp(curve)


def _room_response(decay):
    """Noise that dies away, the highs sooner than the lows, after the short gap that keeps a note clear."""
    rng = np.random.default_rng(1)
    t = timeline(decay)
    response = np.zeros((len(t), 2))
    for low, high, share in ((160, 900, 1.0), (900, 3000, 0.75), (3000, 7000, 0.4)):
        response += scaled(band(rng.standard_normal((len(t), 2)), low, high), gain(-60 * t / (decay * share)))
    response = scaled(response, smoothstep((t - 0.012) / 0.04))
    return response / np.sqrt((response**2).sum(axis=0))


def in_room(signal, decay, wet):
    """Adds a reverberation that takes `decay` seconds to die, `wet` times as loud as the signal."""
    room = np.fft.rfft(_room_response(decay), len(signal), axis=0)
    return signal + wet * np.fft.irfft(np.fft.rfft(signal, axis=0) * room, len(signal), axis=0)


def trimmed(signal, floor=-54):
    """Ends a one-shot, gently, where it has fallen that far below its peak."""
    level = np.abs(signal).max(axis=1)
    end = np.flatnonzero(level > level.max() * gain(floor))[-1]
    seconds = end / RATE
    return scaled(signal[:end], swell(seconds, 0.001, seconds / 4))


# Loudness, in LUFS


def _heard_power(signal):
    """Power by frame, weighted as the ear is: less of the deepest bass, four decibels more of the treble."""
    weighted = shaped(signal, lambda f: f**2 / (f**2 + 38**2) * (1 + 0.58 * f**2 / (f**2 + 1500**2)))
    return (weighted**2).sum(axis=1)


def _windows(signal, seconds):
    size = frames(seconds)
    running = np.cumsum(np.pad(_heard_power(signal), (1, max(0, size - len(signal)))))
    return (running[size:] - running[:-size]) / size


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(signal):
    """Of a long signal, while it is sounding: its rests do not count."""
    windows = _windows(signal, 0.4)
    return _lufs(windows[windows > windows.mean() / 10].mean())


def burst_loudness(signal):
    """Of a one-shot, in its loudest fifth of a second."""
    return _lufs(_windows(signal, 0.2).max())


def levelled(signal, target, measure=loudness):
    return signal * gain(target - measure(signal))

"""The sound of each place at dusk. Every layer is a loop of the length that it is asked for."""

import numpy as np

import synth
from dsp import (TAU, add_to_loop, band, drift, frames, gain, hertz, in_room, levelled, noise, panned, scaled, shaped,
                 sine, swell, timeline)

SECONDS = 72
LOUDNESS = -33


def _scatter(rng, seconds, count, make, spread_db=8):
    """Sounds at uneven but never crowded moments, each from its own direction and distance."""
    loop = np.zeros((frames(seconds), 2))
    for index in range(count):
        sound = panned(make(), rng.uniform(-0.7, 0.7)) * gain(-rng.uniform(0, spread_db))
        add_to_loop(loop, (index + rng.uniform(0.1, 0.9)) * seconds / count, sound)
    return loop


def _blend(*layers):
    """Each layer comes with its level in decibels."""
    return sum(levelled(layer, LOUDNESS + level) for level, layer in layers)


def wind(rng, seconds, low, high):
    """A gust is brighter as well as louder."""
    gust = drift(rng, seconds, 4)
    body = scaled(noise(rng, seconds, low, 2 * low), 0.35 + gust)
    return body + scaled(noise(rng, seconds, high / 2, high), 0.7 * gust**2.5)


def singing_wires(rng, seconds, notes):
    """Wind in the old light-lines."""
    def wire(note):
        tone = shaped(noise(rng, seconds, 100, 4000), lambda f: np.exp(-(((f / hertz(note) - 1) / 0.003) ** 2)))
        return scaled(tone, drift(rng, seconds, 5) ** 3)

    return sum(wire(note) for note in notes.split())


def waves(rng, seconds):
    def wave():
        length = rng.uniform(6, 9)
        body = scaled(noise(rng, 9, 110, 520)[: frames(length)], swell(length, 0.35 * length, 0.65 * length))
        foam = scaled(noise(rng, 9, 900, 3000)[: frames(length)], swell(length, 0.5 * length, 0.5 * length) ** 3)
        return body + 0.4 * foam

    return _scatter(rng, seconds, round(seconds / 5.5), wave, 5) + 0.2 * noise(rng, seconds, 90, 400)


def water(rng, seconds, per_second, low, high, period):
    """Bubbles, each a short note that rises as it dies, coming in flurries about a period apart."""
    def bubble():
        pitch = low * (high / low) ** rng.random()
        length = 45 / pitch
        t = timeline(length)
        return sine(pitch * (1 + 0.5 * t / length)) * np.exp(-5 * t / length) * swell(length, length / 12, length / 4)

    bubbles = _scatter(rng, seconds, round(seconds * per_second), bubble, 24)
    wash = 0.05 * noise(rng, seconds, low, high)
    return scaled(in_room(bubbles + wash, 0.7, 0.6), 0.08 + drift(rng, seconds, period) ** 2)


def crickets(rng, seconds, count):
    """Each keeps its own pitch, pace and place, and rests now and then."""
    loop = np.zeros((frames(seconds), 2))
    for _ in range(count):
        pulses = rng.integers(3, 6)
        t = timeline(pulses / 32)
        chirp = np.sin(TAU * rng.uniform(3500, 4700) * t) * np.sin(np.pi * 32 * t) ** 4 * swell(pulses / 32, 0.03, 0.04)
        chirp = panned(chirp, rng.uniform(-0.9, 0.9)) * gain(-rng.uniform(0, 9))
        eagerness = drift(rng, seconds, 7)
        for start in np.linspace(0, seconds, round(seconds / rng.uniform(0.5, 1.1)), endpoint=False):
            add_to_loop(loop, start + rng.normal(0, 0.015), chirp * max(0, eagerness[frames(start)] - 0.35))
    return in_room(loop, 1.2, 0.7)


def leaves(rng, seconds):
    flutter = 0.5 + drift(rng, seconds, 0.06)
    return scaled(noise(rng, seconds, 1800, 5000), flutter * drift(rng, seconds, 3.5) ** 3)


def _far_off(loop):
    return in_room(band(loop, 120, 2200), 3.5, 1.3)


def buoy(rng, seconds):
    return _far_off(_scatter(rng, seconds, 4, lambda: synth.bell(rng.choice(["D4", "A4"]), 6), 4))


def chimes(rng, seconds, instrument, notes):
    """A few notes stirred together by a gust."""
    def flurry():
        sound = np.zeros((frames(6), 2))
        for note in rng.choice(notes.split(), rng.integers(3, 7)):
            add_to_loop(sound, rng.uniform(0, 2), panned(instrument(note)) * rng.uniform(0.3, 1))
        return sound

    return _far_off(_scatter(rng, seconds, 4, flurry, 5))


def owl(rng, seconds):
    def hoot(length):
        t = timeline(length)
        pitch = hertz("F#4") * (0.97 + 0.04 * np.sin(np.pi * t / length))
        return (sine(pitch) + 0.08 * sine(2 * pitch)) * swell(length, 0.06, 0.6 * length)

    call = np.concatenate((hoot(0.45), np.zeros(frames(0.5)), 0.6 * hoot(0.16), np.zeros(frames(0.1)), hoot(0.7)))
    return _far_off(_scatter(rng, seconds, 2, lambda: call, 4))


def frogs(rng, seconds):
    def croak():
        t = timeline(0.22)
        rasp = np.sin(np.pi * rng.uniform(38, 50) * t) ** 6
        return sine(rng.uniform(520, 760) * (1 + 0.5 * t)) * rasp * swell(0.22, 0.08, 0.06)

    return _far_off(scaled(_scatter(rng, seconds, round(seconds / 1.3), croak), drift(rng, seconds, 8) ** 2))


def harbour(rng, seconds):
    return _blend((0, waves(rng, seconds)), (-6, water(rng, seconds, 22, 300, 1100, 1.2)),
                  (-10, wind(rng, seconds, 200, 900)), (-8, buoy(rng, seconds)))


def terraces(rng, seconds):
    return _blend((-2, wind(rng, seconds, 170, 800)), (-4, crickets(rng, seconds, 7)), (-8, leaves(rng, seconds)),
                  (-4, water(rng, seconds, 90, 700, 2400, 9)),
                  (-7, chimes(rng, seconds, synth.wood, "D5 E5 G5 A5 B5")))


def observatory(rng, seconds):
    return _blend((0, wind(rng, seconds, 130, 1300)), (-7, singing_wires(rng, seconds, "B3 F#4 B4 E5")),
                  (-6, owl(rng, seconds)), (-11, chimes(rng, seconds, synth.glass, "B5 D6 E6 F#6")),
                  (-16, crickets(rng, seconds, 2)))


def hillside(rng, seconds):
    return _blend((0, wind(rng, seconds, 160, 1000)), (-4, crickets(rng, seconds, 4)), (-9, leaves(rng, seconds)),
                  (-8, frogs(rng, seconds)))


def valley(rng, seconds):
    """Every place at once, from a long way off. It is heard in the menu."""
    return _blend((0, wind(rng, seconds, 170, 800)), (-3, waves(rng, seconds)), (-9, crickets(rng, seconds, 2)))


# Each file, and the place that it sounds like.
FILES = {"harbour": harbour, "terraces": terraces, "observatory": observatory, "hillside": hillside, "menu": valley}


def recipes():
    return {
        f"ambience/{name}": lambda rng, place=place: levelled(band(place(rng, SECONDS), 60, 9000), LOUDNESS)
        for name, place in FILES.items()
    }

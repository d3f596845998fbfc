"""The sound effects. They use only D, E, F#, A and B, the five notes that every piece of the music has in common.

Materials carry the meaning: wood is touch, glass is light, paper is the story and the scrapbook, air is movement.
"""

import numpy as np

import sampler
from dsp import (TAU, at, burst_loudness, frames, hertz, in_room, key_of, levelled, mix, noise, normalised,
                 one_shot_band, panned, scaled, swell, timeline, trimmed)
from synth import air, bell, glass, glide, knock, pad, paper, tine, wood

# Loudness: the more often a sound is heard, the quieter it is.
FAINT, QUIET, CLEAR, BRIGHT, GRAND = -28, -25, -22, -19.5, -17
# Rooms: seconds of decay, and how much of it.
CLOSE, NEAR, OPEN = (0.4, 0.12), (1.0, 0.25), (2.2, 0.4)

_recipes = {}


def recipes():
    return _recipes


def finished(sound, loudness, room):
    ringing = np.pad(one_shot_band(panned(sound), 45, 11000), ((0, frames(room[0] + 0.1)), (0, 0)))
    return levelled(trimmed(in_room(ringing, *room)), loudness, burst_loudness)


def effect(loudness, room, **variants):
    """Makes a function of a random source into effects/<its name>; with variants, one <name>_<key> for each."""
    def register(recipe):
        takes = {f"_{key.lstrip('_')}": (value,) for key, value in variants.items()} or {"": ()}
        for suffix, arguments in takes.items():
            _recipes[f"effects/{recipe.__name__}{suffix}"] = (
                lambda rng, arguments=arguments: finished(recipe(rng, *arguments), loudness, room))

    return register


def run(instrument, notes, step, fade=0.0, width=0.4):
    """Notes one after another, moving from left to right and changing by `fade` decibels on the way."""
    notes = notes.split()
    along = np.linspace(0, 1, len(notes))
    sides = width * (2 * along - 1) * (len(notes) > 1)
    return mix(*(at(i * step, instrument(note), fade * along[i], sides[i]) for i, note in enumerate(notes)))


def sampled(instrument, notes, step, hold=1.2):
    played = [sampler.Note(i * step, hold, key_of(note), 66) for i, note in enumerate(notes.split())]
    return normalised(sampler.play(instrument, played))


def glow(notes, seconds, rise):
    return normalised(mix(*(pad(note, seconds, rise, seconds - rise) for note in notes.split())))


def sparkle(rng, seconds, count):
    notes = rng.choice(["A6", "B6", "D7", "E7", "F#7"], count)
    starts = np.sort(rng.uniform(0, 1, count))
    return mix(*(at(start * seconds, glass(note, 0.4), -9 * start, rng.uniform(-0.7, 0.7))
                 for start, note in zip(starts, notes)))


# The line


@effect(FAINT, CLOSE, a="D4", b="E4", c="F#4", d="A4", e="B4")
def click(rng, note):
    """One for every step, drawn at random, so that a drag plays a little tune."""
    return wood(note, 0.38)


@effect(QUIET, CLOSE)
def line_cancel(rng):
    return mix(run(lambda note: wood(note, 0.2), "B4 F#4 D4", 0.04, -3), at(0, air(rng, 0.22, 2200, 500, 0.2), -9))


@effect(CLEAR, NEAR)
def wrong_direction(rng):
    """A polite "not yet"."""
    return mix(wood("E4", 0.3), at(0, wood("B3", 0.3), -4), at(0.16, wood("B3", 0.55)), at(0.16, wood("F#3", 0.55), -3))


def line_flow(rng):
    """The hum of the held line. Every wave fits the loop a whole number of times."""
    seconds = 6
    t = timeline(seconds)
    hum = np.zeros((len(t), 2))
    for breaths, (note, strength) in enumerate((("D4", 1), ("A4", 0.6), ("D5", 0.3), ("E5", 0.16), ("A5", 0.1)), 1):
        tone = strength * np.sin(TAU * round(hertz(note) * seconds) * t / seconds)
        hum += np.stack([tone * (1 + 0.3 * np.sin(TAU * breaths * t / seconds + side)) for side in (0, 2)], axis=1)
    return levelled(hum + 0.035 * noise(rng, seconds, 1500, 4000), -33)


_recipes["effects/line_flow"] = line_flow


# Cells


@effect(CLEAR, NEAR, a="D5", b="F#5", c="A5", d="B5")
def light_up(rng, note):
    return mix(glass(note, 1.1), at(0.035, glass(key_of(note) + 12, 0.6), -13), at(0, air(rng, 0.2, 900, 3000, 0.2), -20))


@effect(QUIET, CLOSE, a="A5", b="B5")
def rotate(rng, note):
    """A ratchet, and the catch that it falls into."""
    return mix(at(0, run(lambda tick: knock(tick, 0.04), "D6 E6 F#6", 0.04), -7), at(0.14, knock(note, 0.14)),
               at(0.14, wood(key_of(note) - 24, 0.2), -6))


@effect(CLEAR, NEAR)
def click_source(rng):
    """A wick that catches."""
    return mix(glide("A3", "D4", 0.5, 0.12), at(0.03, tine("D5", 0.7), -8), at(0, air(rng, 0.3, 400, 1600, 0.15), -10))


@effect(CLEAR, NEAR)
def hit_receiver(rng):
    return mix(tine("A4", 0.6), at(0, glide("A4", "A3", 0.2), -5), at(0.02, glass("E6", 0.5), -14))


@effect(BRIGHT, OPEN)
def receiver_open(rng):
    return mix(at(0, knock("A4"), -8), at(0.05, run(lambda note: bell(note, 1.6), "A4 E5 A5", 0.1)),
               at(0, glow("A3 E4 B4", 1.3, 0.3), -8))


@effect(BRIGHT, NEAR)
def firefly_pickup(rng):
    return mix(run(lambda note: tine(note, 0.6), "A5 B5 F#6", 0.065), at(0.14, sparkle(rng, 0.35, 5), -15))


@effect(CLEAR, NEAR)
def teleport_out(rng):
    return mix(glide("D4", "A5", 0.45, 0.6), at(0, air(rng, 0.4, 500, 4000, 0.6), -9, -0.3))


@effect(CLEAR, NEAR)
def teleport_in(rng):
    """The way out turned over, and air that settles: no struck note, so that it is not taken for a cell that lights."""
    return mix(glide("A6", "E5", 0.45, 0.4), at(0, air(rng, 0.25, 4000, 800, 0.3), -9, 0.3),
               at(0.18, air(rng, 0.35, 900, 450, 0.7), -11, -0.3))


@effect(QUIET, NEAR)
def htc_click(rng):
    """Three dashes."""
    return run(lambda note: tine(note, 0.22), "E5 E5 B5", 0.06, 2)


@effect(CLEAR, NEAR)
def htc_drop(rng):
    return mix(glide("B4", "F#5", 0.18, 0.35), at(0.07, tine("B4", 0.7), -3), at(0.07, wood("B3"), -7))


@effect(BRIGHT, OPEN)
def powerup_explode(rng):
    return mix(glide("D4", "D2", 0.8, 0.18), at(0, air(rng, 0.9, 3500, 300, 0.06), -4),
               at(0.03, run(glass, "D5 A5 E6", 0.015), -10), at(0.1, sparkle(rng, 0.7, 10), -15))


@effect(CLEAR, OPEN)
def powerup_firefly(rng):
    return mix(run(lambda note: glass(note, 0.5), "F#6 D6 A6 E6 B6", 0.05, -4), at(0, glide("F#5", "B5", 0.4), -6))


@effect(GRAND, OPEN)
def level_complete(rng):
    """The opening of the lamplighter's tune, turned upwards to end at home."""
    return mix(at(0, sampled("felt-piano", "D3 A3 D4 F#4", 0.03, 2.2), -3), at(0, glow("D3 A3 F#4 E5", 2.6, 0.6), -12),
               at(0.05, sampled("celesta", "F#5 A5 E5 B5", 0.14, 0.5)), at(0.68, bell("D6", 2.2), -4),
               at(0.7, sparkle(rng, 0.9, 8), -21))


# Menus


@effect(QUIET, CLOSE, _1="D5", _2="E5")
def basic_button(rng, note):
    return mix(wood(note, 0.17), at(0, knock(key_of(note) - 12, 0.06), -6))


@effect(QUIET, CLOSE)
def toggle_settings(rng):
    return mix(at(0, knock("B5", 0.05), -3), at(0.055, knock("F#5", 0.12)))


@effect(BRIGHT, OPEN)
def select_level(rng):
    """Steps up to home, below the fifth that the fireflies climb."""
    return mix(run(tine, "A4 D5", 0.09), at(0, wood("D4", 0.6), -3), at(0.05, air(rng, 0.6, 700, 2800, 0.3), -15))


@effect(FAINT, NEAR)
def swipe_menu(rng):
    return mix(air(rng, 0.42, 350, 1500, 0.4), at(0.05, glow("D4 A4", 0.45, 0.15), -15))


@effect(FAINT, CLOSE, _1="A4", _2="B4")
def swipe_story(rng, note):
    return mix(paper(rng, 0.28, 900, 2600), at(0.17, tine(note, 0.35), -12))


@effect(CLEAR, NEAR)
def unlock_level(rng):
    """The catch, then a fourth that does not echo the dashes' fifth."""
    return mix(run(knock, "A5 D5", 0.05), at(0.13, run(glass, "F#5 B5", 0.08), -2))


@effect(CLEAR, OPEN)
def enter_story(rng):
    return mix(sampled("harp", "D4 A4 E5 F#5", 0.07), at(0, air(rng, 0.7, 400, 1800), -14))


@effect(GRAND, OPEN)
def story_completed(rng):
    return mix(sampled("felt-piano", "B2 F#3 D4 A4", 0.04, 0.8), at(0, sampled("celesta", "B5 A5 F#5 E5", 0.21), -3),
               at(0.9, sampled("felt-piano", "D2 D3 A3 F#4 D5", 0.04, 2.4)), at(0.95, bell("D5", 3), -6),
               at(0.6, glow("D3 A3 F#4 A4", 3, 0.9), -11))


@effect(GRAND, OPEN)
def story_unlocked(rng):
    return mix(at(0, knock("D4", 0.2), -5), at(0.1, sampled("harp", "A3 D4 E4 A4 B4 D5 E5 A5", 0.06)),
               at(0.6, bell("A5", 2.4), -5), at(0.2, glow("A3 E4 A4", 2.2, 0.6), -12))


# Result screens


@effect(QUIET, OPEN)
def fireflies_going_up(rng):
    wings = scaled(air(rng, 1.5, 700, 3800, 0.6), 1 + 0.5 * np.sin(TAU * 17 * timeline(1.5)))
    return mix(run(lambda note: glass(note, 0.5), "D5 F#5 E5 A5 F#5 B5 A5 D6 B5 E6", 0.12, 4), at(0, wings, -8))


@effect(QUIET, OPEN)
def no_fireflies_end(rng):
    """Still a win, only a quieter one."""
    return sampled("felt-piano", "A4 F#4 D4", 0.2, 1.1)


@effect(BRIGHT, OPEN, _1="D5 A5", _2="D5 A5 B5", _3="D5 A5 B5 F#6")
def fireflies_up(rng, notes):
    root, _, chimes = notes.partition(" ")
    return mix(at(0, tine(root, 1.2), -5), run(glass, chimes, 0.17), at(0.1, sparkle(rng, 0.5, len(notes) // 2), -19))


@effect(BRIGHT, OPEN, _1="D4 A4", _2="F#4 B4", _3="A4 D5")
def star(rng, notes):
    """A chord on the vibraphone of the total that the stars add up to, below the single glass notes of the board."""
    return mix(sampled("vibraphone", notes, 0, 1.3), at(0.03, sparkle(rng, 0.2, 3), -19))


@effect(CLEAR, OPEN)
def total_star(rng):
    return mix(sampled("vibraphone", "D4 A4 E5 F#5", 0.025, 1.3), at(0.1, sparkle(rng, 0.5, 6), -19))


# Dialogue


@effect(FAINT, NEAR)
def narrator_pop_in(rng):
    return mix(at(0, paper(rng, 0.18, 1500, 900), -5), at(0.04, sampled("felt-piano", "D4 A4", 0.02, 0.35)))


@effect(FAINT, CLOSE)
def character_pop_in(rng):
    return glide("D4", "B4", 0.14, 0.45)


@effect(QUIET, NEAR)
def story_log_in(rng):
    return mix(paper(rng, 0.4, 700, 3000), at(0.12, run(wood, "F#4 B4", 0.1), -8))


@effect(QUIET, CLOSE)
def story_log_out(rng):
    return mix(paper(rng, 0.3, 2600, 600), at(0.2, knock("F#3", 0.16), -3), at(0.2, wood("B3", 0.3), -8))


# The scrapbook


@effect(CLEAR, NEAR)
def collectibles_unlock(rng):
    """A shutter."""
    blade = scaled(normalised(noise(rng, 0.03, 1500, 5000)), swell(0.03, 0.002, 0.027))
    return mix(blade, at(0.07, blade, -3), at(0.07, knock("E5"), -5), at(0.16, sampled("music-box", "A5 F#5", 0.08), -5))


@effect(BRIGHT, OPEN, _1="F#5 A5 B5 E6", _2="E5 A5 D6 F#6")
def collectibles_reveal(rng, notes):
    return mix(at(0, paper(rng, 0.6, 1200, 4000), -9), at(0.1, sampled("music-box", notes, 0.1)))


@effect(GRAND, OPEN, _1="F#5 A5 E5 D5 A5 D6", _2="D5 E5 B5 A5 F#5 D6")
def collectibles_complete(rng, notes):
    return mix(sampled("music-box", notes, 0.19), at(0, sampled("harp", "D3 A3 F#4 A4", 0.06, 2.4), -4),
               at(0.3, glow("D4 F#4 A4", 2.6, 0.8), -15))


@effect(FAINT, NEAR)
def collectibles_bar_fill(rng):
    """As long as the bar takes to fill."""
    notes = "D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5"
    return run(lambda note: mix(wood(note, 0.25), at(0.095, wood(note, 0.25), -4)), notes, 0.19, 4)


@effect(BRIGHT, NEAR)
def collectibles_bar_tobutton(rng):
    return mix(glide("A4", "D5", 0.25), at(0.1, run(glass, "F#5 A5 D6", 0.02), -3))


@effect(FAINT, NEAR)
def collectibles_bar_fly(rng):
    return mix(air(rng, 0.5, 4000, 1400, 0.55), at(0, run(lambda note: glass(note, 0.3), "B6 A6 F#6 E6", 0.09), -13))


@effect(CLEAR, NEAR, _0="D5", _1="E5", _2="F#5", _3="A5")
def collectibles_bar_add_firefly(rng, note):
    """Dropped into a jar."""
    return mix(glide(key_of(note) - 7, note, 0.16, 0.3), at(0.04, tine(key_of(note) + 12, 0.5), -5))


# Live events


@effect(QUIET, OPEN, _1=("A5", 1400, 3200), _2=("F#5", 3000, 1200), _3=("B5", 1000, 2400))
def whisper(rng, voice):
    note, start, end = voice
    breaths = mix(air(rng, 0.35, start, end), at(0.25, air(rng, 0.7, end, start, 0.25), -2, 0.3))
    return mix(breaths, at(0.1, glow(note, 1.1, 0.35), -9), at(0.3, glass(key_of(note) + 12), -19))


@effect(CLEAR, OPEN)
def excerpts_reveal(rng):
    return mix(at(0, air(rng, 0.8, 900, 4500), -11), at(0.1, sampled("celesta", "B4 F#5 A5 E6", 0.12)),
               at(0, glow("B3 F#4", 1.5, 0.5), -12))


@effect(GRAND, OPEN)
def message_complete(rng):
    return mix(at(0, glow("B3 F#4 A4", 1.6, 0.6), -8), at(0.9, glow("D3 A3 F#4 E5", 2.6, 0.5), -6),
               at(0.2, run(bell, "B4 F#5 E5 A5", 0.28), -3), at(1.1, sparkle(rng, 1.1, 10), -18))


@effect(BRIGHT, OPEN)
def event_get_reward(rng):
    return mix(sampled("marimba", "D4 F#4 A4 D5 A4 D5", 0.075), at(0.45, run(glass, "F#5 A5 D6", 0.015), -6),
               at(0.5, sparkle(rng, 0.6, 8), -17))

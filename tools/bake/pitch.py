"""How much of a sound's pitched energy lies in the scale of a key."""

import cmath
import math
import re

from loudness import RATE

NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SCALES = {"": (0, 2, 4, 5, 7, 9, 11), "maj": (0, 2, 4, 5, 7, 9, 11), "m": (0, 2, 3, 5, 7, 8, 10)}
SCALES["min"] = SCALES["m"]
KEY = re.compile(r"^K: *([A-G])([#b]?) *(maj|min|m|)\s*$", re.MULTILINE | re.IGNORECASE)
# Frames of 46 ms, a step of 6 ms. Only the peaks of the spectrum that stand within 40 dB of the
# loudest count, so that the hiss between them is not taken for pitches.
FRAME, HOP = 2048, 256
FLOOR_DB = 40
LOWEST_HZ, HIGHEST_HZ = 80, 8000


def key_of(score_text):
    """The pitch classes of the scale that a score's `K:` line names, or None when it names none."""
    found = KEY.search(score_text)
    if not found:
        return None
    tonic = NOTES[found[1].upper()] + {"#": 1, "b": -1, "": 0}[found[2]]
    return frozenset((tonic + step) % 12 for step in SCALES[found[3].lower()])


def spectrum(samples):
    """The complex spectrum of a frame whose length is a power of two."""
    if len(samples) == 1:
        return samples
    even, odd = spectrum(samples[0::2]), spectrum(samples[1::2])
    turned = [cmath.exp(-2j * math.pi * index / len(samples)) * value for index, value in enumerate(odd)]
    return [a + b for a, b in zip(even, turned)] + [a - b for a, b in zip(even, turned)]


def pitch_classes(samples):
    """The share of the pitched energy on each of the twelve pitch classes, C first."""
    window = [0.5 - 0.5 * math.cos(math.tau * index / FRAME) for index in range(FRAME)]
    padded = list(samples) + [0.0] * FRAME
    frames = []
    for start in range(0, len(padded) - FRAME, HOP):
        values = spectrum([complex(sample * weight) for sample, weight in zip(padded[start : start + FRAME], window)])
        frames.append([abs(value) ** 2 for value in values[: FRAME // 2]])
    floor = max(map(max, frames)) * 10 ** (-FLOOR_DB / 10)
    energy = [0.0] * 12
    for power in frames:
        for at in range(2, len(power) - 2):
            if power[at] < floor or not power[at - 1] < power[at] >= power[at + 1]:
                continue
            # Where between the bins the peak lies, from the curve through it and its neighbours.
            before, top, after = (math.log(power[at + offset] + 1e-30) for offset in (-1, 0, 1))
            bend = before - 2 * top + after
            hertz = (at + (0.5 * (before - after) / bend if bend else 0)) * RATE / FRAME
            if LOWEST_HZ <= hertz <= HIGHEST_HZ:
                energy[round(12 * math.log2(hertz / 440) + 9) % 12] += math.fsum(power[at - 2 : at + 3])
    total = math.fsum(energy)
    return [share / total for share in energy] if total else energy


def share_in_key(shares, key):
    return math.fsum(shares[pitch] for pitch in key)

"""How loud each kind of sound is baked, and how that is measured."""

import math
import re

from jobs import run

RATE = 44100

# All in dB below full scale. The game plays music 8 dB down, so that it lies under most effects.
PEAK_CEILING = -1.5
MUSIC_LEVEL = -19
EFFECT_LEVELS = {"faint": -31, "quiet": -27, "soft": -24, "normal": -21, "loud": -18}

# Roughly what an ear gets from a small speaker: little bass, and a keen upper middle.
HEARING = ("gain", -6, "highpass", -1, 120, "treble", 4, 1500)
HEARING_HEADROOM = 6


def statistic(report, name):
    found = re.search(rf"^{name} +(\S+)", report, re.MULTILINE)
    return float(found[1]) if found else -math.inf


def peak(path):
    return statistic(run("sox", path, "-n", "stats"), "Pk lev dB")


def music_loudness(path):
    """The mean over the whole piece."""
    return statistic(run("sox", path, "-n", *HEARING, "stats"), "RMS lev dB") + HEARING_HEADROOM


def effect_loudness(path):
    """The loudest moment. The padding lets the meter settle before a short sound begins."""
    report = run("sox", path, "-n", *HEARING, "pad", 0.5, 0.5, "stats", "-w", 0.08)
    return statistic(report, "RMS Pk dB") + HEARING_HEADROOM

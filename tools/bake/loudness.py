"""How loud each kind of sound is baked, and how that is measured."""

import itertools
import math
import operator
import re
import tempfile
from array import array
from pathlib import Path

from jobs import run

RATE = 44100

# Music is levelled by its integrated loudness, in LUFS, the way broadcasters and stores measure a
# whole programme; the game then plays it 8 dB down, at about -24 LUFS. Effects are levelled by their
# loudest 400 ms on the same meter, so that a click and a long swell of one group sound equally loud.
# The quietest group lies under the music, the others over it. The peak ceiling is in dB below full
# scale.
PEAK_CEILING = -1.5
MUSIC_LEVEL = -16
EFFECT_LEVELS = {"faint": -36, "quiet": -21, "soft": -19, "normal": -17, "loud": -14}


def statistic(report, name):
    found = re.search(rf"^{name} +(\S+)", report, re.MULTILINE)
    return float(found[1]) if found else -math.inf


def peak(path):
    return statistic(run("sox", path, "-n", "stats"), "Pk lev dB")


# Between two samples the wave can rise above both, and a player's converter rebuilds it there. Four
# times the rate shows those peaks to within a few hundredths of a decibel.
TRUE_PEAK_OVERSAMPLING = 4


def true_peak(path):
    """The highest level that the wave reaches, between its samples too."""
    return statistic(run("sox", path, "-n", "rate", "-v", RATE * TRUE_PEAK_OVERSAMPLING, "stats"), "Pk lev dB")


# The ear's weighting for loudness: a shelf that lifts the highs by 4 dB and a cut below 38 Hz,
# designed anew for our sample rate from the shape of the broadcasters' filters.
SHELF_DB, SHELF_Q, SHELF_HZ = 3.999843853973347, 0.7071752369554196, 1681.974450955533
SHELF_BAND_POWER = 0.4996667741545416
CUT_Q, CUT_HZ = 0.5003270373238773, 38.13547087602444
# Loudness is taken over 400 ms blocks that start every 100 ms. Blocks below the absolute gate, or
# more than the relative gate under the mean of the rest, are pauses and do not count.
STEP_SECONDS, STEPS_IN_BLOCK = 0.1, 4
ABSOLUTE_GATE, RELATIVE_GATE = -70, -10
EFFECT_STEP = RATE // 100


def weighting():
    """The two filters of the weighting, as coefficients for sox's biquad."""
    warp = math.tan(math.pi * SHELF_HZ / RATE)
    high = 10 ** (SHELF_DB / 20)
    band = high**SHELF_BAND_POWER
    shelf = (
        high + band * warp / SHELF_Q + warp * warp,
        2 * (warp * warp - high),
        high - band * warp / SHELF_Q + warp * warp,
        1 + warp / SHELF_Q + warp * warp,
        2 * (warp * warp - 1),
        1 - warp / SHELF_Q + warp * warp,
    )
    warp = math.tan(math.pi * CUT_HZ / RATE)
    cut = (1, -2, 1, 1 + warp / CUT_Q + warp * warp, 2 * (warp * warp - 1), 1 - warp / CUT_Q + warp * warp)
    return ("biquad", *shelf, "biquad", *cut)


def block_loudness(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf


def weighted_samples(path, pad=0):
    """The samples heard through the weighting, with `pad` seconds of silence before and after."""
    with tempfile.TemporaryDirectory() as folder:
        # sox writes the weighted samples to its standard output, which run() would read as text.
        weighted = Path(folder) / "weighted.f32"
        run("sox", path, "-t", "f32", weighted, "pad", pad, pad, *weighting())
        return array("f", weighted.read_bytes())


def music_loudness(path):
    """The integrated loudness of the whole piece, in LUFS, with its pauses gated out."""
    channels = int(run("sox", "--info", "-c", path))
    samples = weighted_samples(path)
    step = round(STEP_SECONDS * RATE) * channels
    powers = [
        math.fsum(map(operator.mul, samples[at : at + step], samples[at : at + step])) / (step / channels)
        for at in range(0, len(samples) - step + 1, step)
    ]
    starts = range(len(powers) - STEPS_IN_BLOCK + 1)
    blocks = [math.fsum(powers[at : at + STEPS_IN_BLOCK]) / STEPS_IN_BLOCK for at in starts]
    heard = [power for power in blocks if block_loudness(power) > ABSOLUTE_GATE]
    if not heard:
        return -math.inf
    gate = block_loudness(math.fsum(heard) / len(heard)) + RELATIVE_GATE
    counted = [power for power in heard if block_loudness(power) > gate]
    return block_loudness(math.fsum(counted) / len(counted))


def effect_loudness(path):
    """The momentary loudness of the loudest 400 ms, in LUFS, looked for every 10 ms.

    A sound shorter than the window is measured with the silence around it, as a meter would hear it.
    """
    channels = int(run("sox", "--info", "-c", path))
    block = round(STEP_SECONDS * STEPS_IN_BLOCK * RATE)
    samples = weighted_samples(path, pad=STEP_SECONDS * STEPS_IN_BLOCK)
    # Running sums of the power in each sample frame, over all the channels.
    sums = list(itertools.accumulate(map(operator.mul, samples, samples), initial=0.0))[::channels]
    loudest = max(sums[at + block] - sums[at] for at in range(0, len(sums) - block, EFFECT_STEP))
    return block_loudness(loudest / block)

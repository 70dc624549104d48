"""A small synthesiser for the effect recipes that assets/sounds/README.md describes."""

import math
import random
from array import array
from dataclasses import dataclass

from jobs import BakeError, run
from loudness import RATE

Curve = tuple[float, ...]

# Frequency ratio, strength and relative speed of decay of each mode of a struck metal bar.
METAL_MODES = ((1, 1, 0), (1.51, 0.45, 2), (2.76, 0.5, 4), (4.07, 0.2, 7), (5.4, 0.12, 11))
FORMANT_WIDTHS = (90, 110, 170, 250)
FOURTH_FORMANT = (3400,)
DECAY_DB = 45
RELEASE_SECONDS = 0.008


def trace(curve, count):
    """`count` values along the straight lines between the evenly spaced points of a curve."""
    if len(curve) == 1:
        return [curve[0]] * count
    values = []
    for index, (start, end) in enumerate(zip(curve, curve[1:]), 1):
        steps = count * index // (len(curve) - 1) - len(values)
        values += [start + (end - start) * step / steps for step in range(steps)]
    return values


def band_pass(samples, centres, q):
    """A state-variable filter, which stays stable while its centre moves."""
    band = low = 0.0
    result = []
    for sample, centre in zip(samples, centres):
        g = math.tan(math.pi * centre / RATE)
        output = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        low += 2 * g * output
        band = 2 * output - band
        result.append(output)
    return result


def resonate(samples, centres, width):
    """One formant: a peak at the centre that leaves the frequencies below it as they are."""
    radius = math.exp(-math.pi * width / RATE)
    last = before = 0.0
    result = []
    for sample, centre in zip(samples, centres):
        feedback = 2 * radius * math.cos(math.tau * centre / RATE)
        last, before = (1 - feedback + radius**2) * sample + feedback * last - radius**2 * before, last
        result.append(last)
    return result


def glottal_pulse(cycle):
    """The change of air flow over one cycle: the vocal folds open slowly, snap shut and rest."""
    opened = cycle / 0.65
    return 2 * opened - 3 * opened**2 if opened < 1 else -math.exp((1 - opened) * 25)


@dataclass
class Layer:
    """One line of a recipe. The fields are its settings."""

    source: str
    length: float
    at: Curve = (0,)
    gain: Curve = (0,)
    scale: Curve = (1,)
    pitch: Curve = (440,)
    attack: float = 0.003
    shape: Curve = ()
    q: float = 1
    vibrato: Curve = (0, 0)
    flutter: Curve = (0, 0)
    breath: Curve = (0.05,)
    f1: Curve = (500,)
    f2: Curve = (1500,)
    f3: Curve = (2500,)

    @classmethod
    def parse(cls, line):
        try:
            source, length, *words = line.split()
            settings = {}
            for name, text in (word.split("=") for word in words):
                curve = tuple(float(number) for number in text.split(","))
                settings[name] = curve[0] if name in ("attack", "q") else curve
            if source not in SOURCES:
                raise ValueError(f"there is no source called {source}")
            return cls(source, float(length), **settings)
        except (TypeError, ValueError) as error:
            raise BakeError(f"'{line}': {error}") from None

    @property
    def count(self):
        return round(self.length * RATE)

    def frequencies(self, scale):
        speed, depth = self.vibrato
        return [
            pitch * scale * (1 + depth * math.sin(math.tau * speed * index / RATE))
            for index, pitch in enumerate(trace(self.pitch, self.count))
        ]

    def envelope(self):
        count = self.count
        speed, depth = self.flutter
        body = trace(self.shape, count) if self.shape else [10 ** (db / 20) for db in trace((0, -DECAY_DB), count)]
        return [
            level
            * min(1, index / (self.attack * RATE), (count - index) / (RELEASE_SECONDS * RATE))
            * (1 - depth * math.sin(math.pi * speed * index / RATE) ** 2)
            for index, level in enumerate(body)
        ]

    def mix_into(self, mix, chance):
        envelope = self.envelope()
        for turn, start in enumerate(self.at):
            wave = SOURCES[self.source](self, self.frequencies(self.scale[turn % len(self.scale)]), chance)
            samples = [sample * level for sample, level in zip(wave, envelope)]
            gain = 10 ** (self.gain[turn % len(self.gain)] / 20) / max(map(abs, samples))
            for index, sample in enumerate(samples, round(start * RATE)):
                mix[index] += sample * gain


def phases(frequencies):
    phase = 0.0
    for frequency in frequencies:
        yield phase
        phase += math.tau * frequency / RATE


def sine(_layer, frequencies, _chance):
    return [math.sin(phase) for phase in phases(frequencies)]


def buzz(_layer, frequencies, _chance):
    return [math.sin(phase + 1.6 * math.sin(phase)) for phase in phases(frequencies)]


def metal(layer, frequencies, _chance):
    count = layer.count
    modes = [mode for mode in METAL_MODES if mode[0] * max(frequencies) < RATE / 2]
    return [
        sum(strength * math.exp(-decay * index / count) * math.sin(ratio * phase) for ratio, strength, decay in modes)
        for index, phase in enumerate(phases(frequencies))
    ]


def noise(layer, frequencies, chance):
    hiss = [chance.uniform(-1, 1) for _ in frequencies]
    return band_pass(band_pass(hiss, frequencies, layer.q), frequencies, layer.q)


def grit(layer, frequencies, chance):
    grains = [chance.uniform(-1, 1) * (1 if chance.random() < 0.008 else 0.02) for _ in frequencies]
    return band_pass(band_pass(grains, frequencies, layer.q), frequencies, layer.q)


def voice(layer, frequencies, chance):
    samples, cycle, jitter = [], 0.0, 1.0
    for frequency, breath in zip(frequencies, trace(layer.breath, layer.count)):
        cycle += frequency * jitter / RATE
        if cycle >= 1:
            cycle, jitter = cycle - 1, chance.gauss(1, 0.008)
        samples.append((1 - breath) * glottal_pulse(cycle) + breath * chance.uniform(-0.6, 0.6))
    for formant, width in zip((layer.f1, layer.f2, layer.f3, FOURTH_FORMANT), FORMANT_WIDTHS):
        samples = resonate(samples, trace(formant, layer.count), width)
    return samples


SOURCES = {source.__name__: source for source in (sine, buzz, metal, noise, grit, voice)}


class Recipe:
    """One .sfx source: its layers, and the sox effects that follow them."""

    def __init__(self, path):
        self.text = path.read_text(encoding="utf-8")
        self.layers, self.effects = [], []
        for line in self.text.splitlines():
            line = line.partition("%")[0].strip()
            if line.startswith("then "):
                self.effects += line.split()[1:]
            elif line:
                self.layers.append(Layer.parse(line))
        if not self.layers:
            raise BakeError("a recipe needs a layer")

    def render(self, wav):
        """Writes the effect in mono, with room for a reverberation to die away."""
        mix = [0.0] * max(round(max(layer.at) * RATE) + layer.count for layer in self.layers)
        chance = random.Random(0)
        for layer in self.layers:
            layer.mix_into(mix, chance)
        gain = 0.25 / max(map(abs, mix))
        raw = wav.with_suffix(".f32")
        raw.write_bytes(array("f", (sample * gain for sample in mix)).tobytes())
        run("sox", "-r", RATE, "-c", 1, raw, wav, "pad", 0, 1.5, *self.effects)

#!/usr/bin/env python3
"""Measures the baked sound: nothing silent or clipped, an even loudness, loops that join."""

import argparse
import math
import os
import sys
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import loudness
from jobs import BakeError, run
from loudness import EFFECT_LEVELS, MUSIC_LEVEL, PEAK_CEILING, RATE
from sound import is_loop

CLIPPING_DB = -0.3
TOLERANCE_DB = 1.5
# Music is levelled by its loudness, which the bake can hit closely unless the peaks stop it.
MUSIC_TOLERANCE_DB = 0.4
# A loop heard for a whole dungeon should come round only once or twice.
SHORTEST_LOOP_SECONDS = 90
GAP_DB = -45
LOUDEST_EDGE = 0.02
MOMENT = RATE // 50
# Where music joins, to itself or from its intro, the level of the seconds before and after may differ
# only as much as a phrase's own dynamics would.
JOIN_SECONDS = 2
LARGEST_STEP_DB = 4
# An intro is cut at its last bar line, under the loop's first beat: by then its last notes have died.
RING_SECONDS = 0.08
LOUDEST_RING_DB = -42
# The loops that an intro leads to are named after it, with one of these after the shared part.
ARRANGEMENTS = ("", "A", "B", "C", "Full")
# Tones whose loudness is known, to show that the meter reads true before it judges the music: a sine
# of 997 Hz reads its own level in each channel, less 3 dB for each channel that is missing, and a
# pause after it is gated out, which would otherwise take 3 dB off. Each is (channels, level of the
# sine in dB, seconds of silence, LUFS).
METER_CASES = ((2, -20, 0, -20.0), (1, -20, 0, -23.0), (2, -30, 20, -30.0))
METER_TONE_SECONDS = 20
METER_TOLERANCE_DB = 0.1
# A sine at a quarter of the rate, struck an eighth of a cycle late, has every sample 3 dB under its
# crest: the true peak meter must find the crest between them. It is (level in dB, phase in percent).
PEAK_TONE = (-6, 12.5)
PEAK_TONE_SECONDS = 5
PEAK_TONE_FADE_SECONDS = 0.5


def decibels(samples):
    power = sum(sample * sample for sample in samples) / len(samples)
    return 10 * math.log10(power) if power else -math.inf


def bends(samples):
    """How sharply the wave turns at each sample. A click is a turn far sharper than those near it."""
    return [abs(before - 2 * at + after) for before, at, after in zip(samples, samples[1:], samples[2:])]


def join_faults(start, end):
    if min(decibels(start), decibels(end)) < GAP_DB:
        yield "the loop has a gap where it joins"
    if max(bends(end[-2:] + start[:2])) > 2 * max(bends(end) + bends(start)):
        yield "the loop clicks where it joins"


def edge_faults(start, end):
    if max(abs(start[0]), abs(end[-1])) > LOUDEST_EDGE:
        yield "it starts or ends with a click"


def level_faults(wav, is_music):
    peak = loudness.peak(wav)
    if peak > CLIPPING_DB:
        yield f"it clips: its peak is at {peak} dB"
    true_peak = loudness.true_peak(wav) if is_music else -math.inf
    if true_peak > PEAK_CEILING:
        yield f"its true peak is at {true_peak:.2f} dBTP, over the ceiling of {PEAK_CEILING} dBTP"
    level = loudness.music_loudness(wav) if is_music else loudness.effect_loudness(wav)
    allowed = [MUSIC_LEVEL] if is_music else EFFECT_LEVELS.values()
    tolerance, unit = (MUSIC_TOLERANCE_DB, "LUFS") if is_music else (TOLERANCE_DB, "dB")
    if level < min(allowed) - tolerance:
        yield f"it is silent or too quiet: {level:.1f} {unit}"
    if level > max(allowed) + tolerance:
        yield f"it is too loud: {level:.1f} {unit}"


def window_loudness(path, start, seconds):
    """The loudness of a stretch of a sound; a negative start counts from its end."""
    with tempfile.TemporaryDirectory() as folder:
        window = Path(folder) / "window.wav"
        run("sox", path, window, "trim", f"{start}" if start >= 0 else f"-{-start}", seconds)
        return loudness.music_loudness(window)


def ring_level(path):
    """The level of what still sounds just before the end."""
    return loudness.statistic(run("sox", path, "-n", "trim", f"-{RING_SECONDS}", "stats"), "RMS lev dB")


def step_faults(before, after, where):
    step = after - before
    if abs(step) > LARGEST_STEP_DB:
        yield f"it {'jumps' if step > 0 else 'drops'} {abs(step):.1f} dB {where} ({before:.1f} to {after:.1f} LUFS)"


def leads_to(intro, names):
    shared = intro.removesuffix("Intro")
    return [name for name in names if is_loop(name) and name.startswith(shared) and name[len(shared) :] in ARRANGEMENTS]


def join_step_faults(baked, name, names):
    """Steps in level where a loop comes round, and where an intro hands over to its loops."""
    ogg = baked / f"{name}.ogg"
    if is_loop(name):
        end, start = window_loudness(ogg, -JOIN_SECONDS, JOIN_SECONDS), window_loudness(ogg, 0, JOIN_SECONDS)
        yield from step_faults(end, start, "where it joins")
        return
    ring = ring_level(ogg)
    if ring > LOUDEST_RING_DB:
        yield f"it still rings at {ring:.1f} dB where it is cut"
    end = window_loudness(ogg, -JOIN_SECONDS, JOIN_SECONDS)
    for loop in leads_to(name, names):
        yield from step_faults(end, window_loudness(baked / f"{loop}.ogg", 0, JOIN_SECONDS), f"into {loop}")


def meter_faults():
    with tempfile.TemporaryDirectory() as folder:
        for channels, level, silence, expected in METER_CASES:
            tone = Path(folder) / "tone.wav"
            sine = ("synth", METER_TONE_SECONDS, "sine", 997, "gain", level)
            run("sox", "-n", "-r", RATE, "-c", channels, tone, *sine, "pad", 0, silence)
            measured = loudness.music_loudness(tone)
            if abs(measured - expected) > METER_TOLERANCE_DB:
                yield f"the loudness meter reads {measured:.2f} LUFS for a tone of {expected} LUFS"
        tone = Path(folder) / "crest.wav"
        level, phase = PEAK_TONE
        sine = ("synth", PEAK_TONE_SECONDS, "sine", RATE // 4, 0, phase, "gain", level)
        fade = ("fade", PEAK_TONE_FADE_SECONDS, PEAK_TONE_SECONDS, PEAK_TONE_FADE_SECONDS)
        run("sox", "-n", "-r", RATE, "-c", 2, tone, *sine, *fade)
        measured = loudness.true_peak(tone)
        if abs(measured - level) > METER_TOLERANCE_DB:
            yield f"the true peak meter reads {measured:.2f} dBTP for a tone whose crest is at {level} dBTP"


def faults(ogg, listed_seconds):
    is_music = ogg.parent.name == "music"
    loops = is_music and is_loop(ogg.stem)
    channels = 2 if is_music else 1
    with tempfile.TemporaryDirectory() as folder:
        wav, raw = Path(folder) / "sound.wav", Path(folder) / "sound.f32"
        run("sox", ogg, wav)
        if [int(run("sox", "--info", option, wav)) for option in ("-r", "-c")] != [RATE, channels]:
            yield f"it is not {RATE} Hz with {channels} channel(s)"
            return
        yield from level_faults(wav, is_music)
        run("sox", wav, raw)
        samples = array("f", raw.read_bytes())
    seconds = len(samples) / channels / RATE
    if abs(seconds - listed_seconds) > 0.001:
        yield f"it lasts {seconds:.3f} s, but the index says {listed_seconds:.3f} s"
    if loops and seconds < SHORTEST_LOOP_SECONDS:
        yield f"the loop lasts only {seconds:.1f} s"
    for channel in range(channels):
        wave = samples[channel::channels]
        yield from (join_faults if loops else edge_faults)(wave[:MOMENT], wave[-MOMENT:])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baked", type=Path, help="folder that holds sound.index")
    baked = parser.parse_args().baked
    index = baked / "sound.index"
    entries = [line.split() for line in index.read_text().splitlines()] if index.exists() else []
    if not entries:
        sys.exit(f"{index} is missing or empty")

    music = [name.removeprefix("music/") for name, _ in entries if name.startswith("music/")]

    def check(entry):
        name, seconds = entry
        try:
            found = list(faults(baked / f"{name}.ogg", float(seconds)))
            if name.startswith("music/"):
                found += join_step_faults(baked / "music", name.removeprefix("music/"), music)
            return [f"{name}: {fault}" for fault in dict.fromkeys(found)]
        except BakeError as error:
            return [f"{name}: {error}"]

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        found = list(meter_faults()) + [line for lines in pool.map(check, entries) for line in lines]
    if found:
        sys.exit("\n".join(found))
    print(f"{len(entries)} sounds checked")


if __name__ == "__main__":
    main()

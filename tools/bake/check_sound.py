#!/usr/bin/env python3
"""Measures the baked sound: nothing silent or clipped, an even loudness, loops that join.

Given the assets folder too, it holds each effect to its group's level, and the match sound to the keys
of the music."""

import argparse
import math
import os
import sys
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import loudness
import pitch
from jobs import BakeError, run
from loudness import EFFECT_LEVELS, MUSIC_LEVEL, PEAK_CEILING, RATE
from sound import READERS, is_loop, level_of

CLIPPING_DB = -0.3
TOLERANCE_DB = 1.5
# Each effect is heard beside the others of its group, so it keeps closer to the group's level.
GROUP_TOLERANCE_DB = 0.75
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
# The effects' meter takes the loudest 400 ms: a tone of half that reads 3 dB under its level, since
# half the window is silence. Each is (seconds of a mono sine at -20 dB, LUFS).
EFFECT_METER_CASES = ((2, -23.0), (0.2, -26.0))
METER_TOLERANCE_DB = 0.1
# A sine at a quarter of the rate, struck an eighth of a cycle late, has every sample 3 dB under its
# crest: the true peak meter must find the crest between them. It is (level in dB, phase in percent).
PEAK_TONE = (-6, 12.5)
PEAK_TONE_SECONDS = 5
PEAK_TONE_FADE_SECONDS = 0.5
# The match sound plays over every region's music, more often than any other, so nearly all of its
# pitched energy lies in the key of each piece.
IN_EVERY_KEY = ("tilesMatch",)
LEAST_SHARE_IN_KEY = 0.85
# Tones whose pitch is known, to show that the pitch meter reads true: (Hz, key, share in that key).
PITCH_CASES = ((784, "G", 1), (740, "Fm", 0), (3136, "Bm", 1))
PITCH_TOLERANCE = 0.01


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


def level_faults(wav, is_music, group):
    peak = loudness.peak(wav)
    if peak > CLIPPING_DB:
        yield f"it clips: its peak is at {peak} dB"
    true_peak = loudness.true_peak(wav) if is_music else -math.inf
    if true_peak > PEAK_CEILING:
        yield f"its true peak is at {true_peak:.2f} dBTP, over the ceiling of {PEAK_CEILING} dBTP"
    level = loudness.music_loudness(wav) if is_music else loudness.effect_loudness(wav)
    if group is not None and abs(level - group) > GROUP_TOLERANCE_DB:
        yield f"it is at {level:.1f} LUFS, away from its group's {group} LUFS"
    allowed = [MUSIC_LEVEL] if is_music else EFFECT_LEVELS.values()
    tolerance = MUSIC_TOLERANCE_DB if is_music else TOLERANCE_DB
    if level < min(allowed) - tolerance:
        yield f"it is silent or too quiet: {level:.1f} LUFS"
    if level > max(allowed) + tolerance:
        yield f"it is too loud: {level:.1f} LUFS"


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
        for seconds, expected in EFFECT_METER_CASES:
            tone = Path(folder) / "short.wav"
            run("sox", "-n", "-r", RATE, "-c", 1, tone, "synth", seconds, "sine", 997, "gain", -20)
            measured = loudness.effect_loudness(tone)
            if abs(measured - expected) > METER_TOLERANCE_DB:
                yield f"the effects' meter reads {measured:.2f} LUFS for a tone of {expected} LUFS"
    for hertz, key, expected in PITCH_CASES:
        tone = [0.5 * math.sin(math.tau * hertz * index / RATE) for index in range(RATE // 4)]
        share = pitch.share_in_key(pitch.pitch_classes(tone), pitch.key_of(f"K:{key}"))
        if abs(share - expected) > PITCH_TOLERANCE:
            yield f"the pitch meter puts {share:.0%} of a tone of {hertz} Hz in {key}, not {expected:.0%}"


def music_keys(sources):
    """The key of each piece of music, by its name."""
    keys = {}
    for path in sorted((sources / "music").glob("[!_]*.abc")):
        keys[path.stem] = pitch.key_of(path.read_text(encoding="utf-8"))
        if keys[path.stem] is None:
            raise BakeError(f"{path} names no key that the pitch meter knows")
    if not keys:
        raise BakeError(f"{sources / 'music'} holds no music")
    return keys


def key_faults(wave, keys):
    shares = pitch.pitch_classes(wave)
    for name, key in keys.items():
        if (share := pitch.share_in_key(shares, key)) < LEAST_SHARE_IN_KEY:
            yield f"only {share:.0%} of its pitched energy lies in the key of {name}"


def group_level(sources, name):
    """The level that an effect's source asks for, when the sources are at hand."""
    if sources is None:
        return None
    found = [path for path in (sources / "sounds" / f"{name}{suffix}" for suffix in READERS) if path.exists()]
    if not found:
        raise BakeError(f"it has no source in {sources / 'sounds'}")
    return level_of(found[0].read_text(encoding="utf-8"))


def faults(ogg, listed_seconds, sources, keys):
    is_music = ogg.parent.name == "music"
    loops = is_music and is_loop(ogg.stem)
    channels = 2 if is_music else 1
    with tempfile.TemporaryDirectory() as folder:
        wav, raw = Path(folder) / "sound.wav", Path(folder) / "sound.f32"
        run("sox", ogg, wav)
        if [int(run("sox", "--info", option, wav)) for option in ("-r", "-c")] != [RATE, channels]:
            yield f"it is not {RATE} Hz with {channels} channel(s)"
            return
        yield from level_faults(wav, is_music, None if is_music else group_level(sources, ogg.stem))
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
    if not is_music and ogg.stem in IN_EVERY_KEY:
        yield from key_faults(samples, keys)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baked", type=Path, help="folder that holds sound.index")
    parser.add_argument("sources", type=Path, nargs="?", help="assets folder, to hold each effect to its group")
    arguments = parser.parse_args()
    baked, sources = arguments.baked, arguments.sources
    index = baked / "sound.index"
    entries = [line.split() for line in index.read_text().splitlines()] if index.exists() else []
    if not entries:
        sys.exit(f"{index} is missing or empty")

    music = [name.removeprefix("music/") for name, _ in entries if name.startswith("music/")]

    try:
        keys = music_keys(sources) if sources else {}
    except BakeError as error:
        sys.exit(str(error))

    def check(entry):
        name, seconds = entry
        try:
            found = list(faults(baked / f"{name}.ogg", float(seconds), sources, keys))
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

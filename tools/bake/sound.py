"""Renders assets/music and assets/sounds into Ogg files and lists them in sound.index."""

import re
import tempfile
from contextlib import contextmanager
from pathlib import Path

import loudness
from jobs import BakeError, Job, bake, run, write_if_changed
from loudness import EFFECT_LEVELS, MUSIC_LEVEL, PEAK_CEILING, RATE
from score import Score
from synth import Recipe

BAKING_CODE = [Path(__file__).with_name(name) for name in ("sound.py", "score.py", "synth.py", "loudness.py")]
READERS = {".abc": Score, ".sfx": Recipe}
LEVEL = re.compile(r"^% level: (\w+)$", re.MULTILINE)
OGG_QUALITY = 4
# The limiter of the music: it reacts within a tenth of a millisecond, fast enough to catch the crack of
# a drum, and lets go over a tenth of a second. The margin leaves room for what gets through before it
# reacts, and for the encoder.
LIMIT_TIMES = "0.0001,0.1"
LIMIT_KNEE_DB = 2
LIMIT_MARGIN_DB = 1.5
LIMIT_RANGE_DB = 1
# How often the limiter may try again, each time this much harder than the peak that it missed.
LIMIT_ATTEMPTS = 4
LIMIT_STEP_DB = 0.1


def is_loop(name):
    return not name.endswith("Intro")


def level_of(text):
    """The loudness that an effect's source asks for."""
    found = LEVEL.search(text)
    if not found or found[1] not in EFFECT_LEVELS:
        raise BakeError(f"an effect needs a line '% level: ' with one of {', '.join(EFFECT_LEVELS)}")
    return EFFECT_LEVELS[found[1]]


def encode(wav, ogg, level, measure, limit=False):
    """Brings a sound to `level`, or as near to it as its peaks allow.

    With `limit`, the few peaks that would pass the ceiling are held under it instead, so that a drum
    hit does not keep a whole piece from its loudness. The encoder can lift a peak that the limiter
    let through, so the result is measured between its samples and limited harder until it fits.
    """
    measured = measure(wav)
    if measured < -80:
        raise BakeError("it came out silent")
    gain = level - measured
    headroom = PEAK_CEILING - loudness.peak(wav)
    margin = LIMIT_MARGIN_DB
    for _ in range(LIMIT_ATTEMPTS):
        effects = []
        if (gain > headroom or margin > LIMIT_MARGIN_DB) and limit:
            # Unity below the threshold; from there to full scale, the output rises by only LIMIT_RANGE_DB.
            threshold = PEAK_CEILING - gain - margin
            transfer = f"{LIMIT_KNEE_DB}:-90,-90,{threshold:.2f},{threshold:.2f},0,{threshold + LIMIT_RANGE_DB:.2f}"
            # It starts as if after silence, or it would hold down the first tenth of a second.
            effects = ["compand", LIMIT_TIMES, transfer, 0, -90]
        elif gain > headroom:
            gain = headroom
        run("sox", "-R", wav, "-C", OGG_QUALITY, "--comment", "", ogg, *effects, "gain", gain)
        if not limit:
            return
        over = loudness.true_peak(ogg) - PEAK_CEILING
        if over <= 0:
            return
        margin += over + LIMIT_STEP_DB
    raise BakeError(f"its peaks stay {over:.2f} dB over the ceiling")


def make_music(score, ogg, folder):
    played, tail, cut = folder / "played.wav", folder / "tail.wav", folder / "cut.wav"
    score.render(played)
    length = f"{round(score.seconds(played.with_suffix('.mid')) * RATE)}s"
    if is_loop(ogg.stem):
        # What still rings after the last bar sounds over the first one. The encoder treats the two
        # ends apart and can leave a step between them, so both are eased to zero under the downbeat.
        run("sox", played, tail, "trim", length, "reverse", "fade", 0.2, "reverse")
        run("sox", "-m", "-v", 1, played, "-v", 1, tail, cut, "fade", "h", 0.002, length, 0.002)
    else:
        run("sox", played, cut, "fade", "h", 0.002, length, 0.04)
    encode(cut, ogg, MUSIC_LEVEL, loudness.music_loudness, limit=True)


def make_effect(source, ogg, folder):
    played, cut = folder / "played.wav", folder / "cut.wav"
    source.render(played)
    drop_silence = ("silence", 1, "1s", "-48d")
    clean = ("remix", "-", "highpass", 45, "norm", -3)
    start = (*drop_silence, "fade", 0.001)
    end = ("reverse", *drop_silence, "fade", 0.015, "reverse")
    run("sox", played, cut, *clean, *start, *end)
    encode(cut, ogg, level_of(source.text), loudness.effect_loudness)


@contextmanager
def blaming(path):
    try:
        yield
    except (BakeError, OSError) as error:
        raise BakeError(f"{path}: {error}") from None


def job(path, make_sound, code):
    with blaming(path):
        source = READERS[path.suffix](path)
    output = f"{path.parent.name}/{path.stem}.ogg"

    def make(ogg):
        with blaming(path), tempfile.TemporaryDirectory() as folder:
            make_sound(source, ogg, Path(folder))

    return Job(output, code + repr((output, source.text)).encode(), make)


def sources(folder):
    return sorted(path for path in folder.glob("[!_]*") if path.suffix in READERS)


def bake_sound(assets, out, cache):
    code = b"".join(path.read_bytes() for path in BAKING_CODE)
    jobs = [job(path, make_music, code) for path in sources(assets / "music")]
    jobs += [job(path, make_effect, code) for path in sources(assets / "sounds")]
    bake(jobs, out, cache)
    lengths = run("sox", "--info", "-D", *(out / each.output for each in jobs)).split()
    index = [f"{each.output.removesuffix('.ogg')} {seconds}\n" for each, seconds in zip(jobs, lengths, strict=True)]
    write_if_changed(out / "sound.index", "".join(index).encode())

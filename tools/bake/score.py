"""Reads a piece in ABC notation and plays it on General MIDI instruments."""

import random
import re
import struct
import zlib
from pathlib import Path

from jobs import BakeError, run
from loudness import RATE

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Full.sf3")
INCLUDE = re.compile(r"^%%abc-include (\S+)\n", re.MULTILINE)
COMPLAINT = re.compile(r"^.*(?:warning|error).*$", re.MULTILINE | re.IGNORECASE)
SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.6,
    "synth.reverb.damp": 0.4,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.7,
    "audio.file.format": "float",
}

# A player is never exactly on the grid: each note lands up to this late, drums keep closer time,
# and no two notes are struck equally hard.
LATEST_SECONDS = 0.014
DRUM_LATENESS = 0.4
VELOCITY_SPREAD = 7
DRUM_CHANNEL = 9
# A chord or note held this long, with nothing struck under it, swells and eases off as a player's bow or
# breath would. The values are the expression control at the points of the curve.
SWELL_SECONDS = 1.2
SWELL = (84, 106, 122, 127, 120, 110)
SWELL_STEPS = 24
FULL_EXPRESSION = 127
CHORD_TICKS = 60

NOTE_OFF, NOTE_ON, CONTROL, META, END_OF_TRACK, SET_TEMPO = 0x80, 0x90, 0xB0, 0xFF, 0x2F, 0x51
# Microseconds in a beat when a file gives no tempo.
DEFAULT_TEMPO = 500000


class Score:
    """One ABC source, with the files that it includes written into it."""

    def __init__(self, path):
        self.text = INCLUDE.sub(
            lambda match: (path.parent / match[1]).read_text(encoding="utf-8"), path.read_text(encoding="utf-8")
        )

    def seconds(self, midi):
        """The musical length of the rendered `midi`: from the first beat to the last bar line.

        The tempo may ease at the end of a phrase and pick up again, so the time of each stretch is
        taken from the tempo that the MIDI file gives it.
        """
        meter = re.search(r"^M:(\d+)/(\d+)$", self.text, re.MULTILINE)
        if not meter or not re.search(r"^Q:(\d+)/(\d+)=(\d+)$", self.text, re.MULTILINE):
            raise BakeError("a score needs a meter such as M:4/4 and a tempo such as Q:1/4=120")
        bars = self.bars_by_voice()
        if len(set(bars.values())) != 1:
            raise BakeError(f"the voices differ in their number of bars: {bars}")
        division, tracks = read_midi(midi)
        end = round(max(bars.values()) * division * 4 * int(meter[1]) / int(meter[2]))
        changes = sorted(
            (tick, int.from_bytes(event[3:6], "big"))
            for events in tracks
            for tick, event in events
            if event[:2] == bytes([META, SET_TEMPO]) and tick < end
        )
        seconds, since, tempo = 0.0, 0, DEFAULT_TEMPO
        for tick, value in changes:
            seconds += (tick - since) * tempo / 1e6 / division
            since, tempo = tick, value
        return seconds + (end - since) * tempo / 1e6 / division

    def bars_by_voice(self):
        bars, voice = {}, "1"
        for line in self.text.splitlines():
            line = line.partition("%")[0]
            if line.startswith("V:"):
                voice = line[2:].split()[0]
            elif "|" in line:
                further_rests = sum(int(count) - 1 for count in re.findall(r"Z(\d+)", line))
                bars[voice] = bars.get(voice, 0) + line.count("|") + further_rests
        return bars

    def render(self, wav):
        """Writes the piece in stereo, followed by the ring of its last notes."""
        if not SOUNDFONT.exists():
            raise BakeError(f"{SOUNDFONT} is missing: install musescore-general-soundfont")
        abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
        abc.write_text(self.text, encoding="utf-8")
        complaints = COMPLAINT.findall(run("abc2midi", abc, "-o", midi))
        if complaints:
            raise BakeError("; ".join(complaints))
        humanise(midi, random.Random(zlib.crc32(self.text.encode())))
        settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
        # The synthesiser goes on with silence when it cannot read the soundfont, and only says so.
        complaints = COMPLAINT.findall(run("fluidsynth", "-niq", *settings, "-r", RATE, "-F", wav, SOUNDFONT, midi))
        if complaints:
            raise BakeError("; ".join(complaints))


def read_number(data, at):
    """A variable-length quantity of a MIDI file, and where it ends."""
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at


def write_number(value):
    groups = [value & 0x7F]
    while value > 0x7F:
        value >>= 7
        groups.append(0x80 | (value & 0x7F))
    return bytes(reversed(groups))


def read_midi(path):
    """The ticks in a beat, and each track as a list of [tick, event bytes]."""
    data = path.read_bytes()
    division = struct.unpack(">H", data[12:14])[0]
    tracks, at = [], 14
    while at < len(data):
        end = at + 8 + struct.unpack(">I", data[at + 4 : at + 8])[0]
        at, tick, status, events = at + 8, 0, 0, []
        while at < end:
            delta, at = read_number(data, at)
            tick += delta
            if data[at] >= 0x80:
                status, at = data[at], at + 1
            start = at - 1
            if status in (META, 0xF0, 0xF7):
                at += 1 if status == META else 0
                length, at = read_number(data, at)
                at += length
                events.append([tick, bytes([status]) + data[start + 1 : at]])
            else:
                at += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                events.append([tick, bytes([status]) + data[start + 1 : at]])
        tracks.append(events)
        at = end
    return division, tracks


def write_midi(path, division, tracks):
    chunks = [b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division)]
    for events in tracks:
        body, last = bytearray(), 0
        for tick, event in events:
            body += write_number(tick - last) + event
            last = tick
        chunks.append(b"MTrk" + struct.pack(">I", len(body)) + body)
    path.write_bytes(b"".join(chunks))


def kind(event):
    status = event[0] & 0xF0
    if status == NOTE_ON and event[2] == 0:
        return NOTE_OFF
    return event[0] if event[0] >= 0xF0 else status


def humanise(midi, chance):
    """Loosens the timing and the touch of every note, and swells the held ones."""
    division, tracks = read_midi(midi)
    tempo = next(
        (int.from_bytes(event[3:6], "big") for events in tracks for _, event in events if event[:2] == b"\xff\x51"),
        DEFAULT_TEMPO,
    )
    ticks_per_second = division * 1e6 / tempo
    for events in tracks:
        notes, sounding = [], {}
        for index, (tick, event) in enumerate(events):
            if kind(event) == NOTE_ON:
                sounding.setdefault(event[:2], []).append(index)
            elif kind(event) == NOTE_OFF and sounding.get(bytes([NOTE_ON | (event[0] & 0x0F), event[1]])):
                notes.append((sounding[bytes([NOTE_ON | (event[0] & 0x0F), event[1]])].pop(0), index))
        notes.sort()
        swells = held_notes(events, notes, ticks_per_second)
        for on, off in notes:
            event = events[on][1]
            channel = event[0] & 0x0F
            latest = LATEST_SECONDS * ticks_per_second * (DRUM_LATENESS if channel == DRUM_CHANNEL else 1)
            delay = round(chance.random() * latest)
            velocity = min(127, max(1, event[2] + chance.randint(-VELOCITY_SPREAD, VELOCITY_SPREAD)))
            events[on] = [events[on][0] + delay, event[:2] + bytes([velocity])]
            events[off][0] += delay
        # A repeated note must not be cut short by the end of the one before it, now that both have moved.
        following = {}
        for on, off in reversed(notes):
            key = events[on][1][:2]
            if key in following:
                events[off][0] = min(events[off][0], following[key])
            following[key] = events[on][0]
        for channel, start, end in swells:
            for step in range(SWELL_STEPS):
                place = step / SWELL_STEPS * (len(SWELL) - 1)
                low = SWELL[int(place)]
                high = SWELL[min(int(place) + 1, len(SWELL) - 1)]
                value = round(low + (high - low) * (place - int(place)))
                events.append([start + (end - start) * step // SWELL_STEPS, bytes([CONTROL | channel, 11, value])])
            events.append([end, bytes([CONTROL | channel, 11, FULL_EXPRESSION])])
        last = max((tick for tick, _ in events), default=0)
        order = {NOTE_OFF: 0, CONTROL: 1, NOTE_ON: 2}
        events.sort(key=lambda item: (item[1] == bytes([META, END_OF_TRACK, 0]), item[0], order.get(kind(item[1]), 1)))
        if events and events[-1][1] == bytes([META, END_OF_TRACK, 0]):
            events[-1][0] = max(events[-1][0], last)
    write_midi(midi, division, tracks)


def held_notes(events, notes, ticks_per_second):
    """The stretches in which one chord sounds long enough to swell, with no other note struck."""
    onsets = sorted({events[on][0] for on, _ in notes})
    held = []
    for on, off in notes:
        channel, start, end = events[on][1][0] & 0x0F, events[on][0], events[off][0]
        if channel == DRUM_CHANNEL or end - start < SWELL_SECONDS * ticks_per_second:
            continue
        struck = [tick for tick in onsets if start + CHORD_TICKS < tick < end]
        if not struck and not any(abs(start - other) <= CHORD_TICKS for _, other, _ in held[-1:]):
            held.append((channel, start, end))
    return held

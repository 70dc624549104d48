"""Reads a piece in ABC notation and plays it on General MIDI instruments."""

import re
from pathlib import Path

from jobs import BakeError, run
from loudness import RATE

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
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


class Score:
    """One ABC source, with the files that it includes written into it."""

    def __init__(self, path):
        self.text = INCLUDE.sub(
            lambda match: (path.parent / match[1]).read_text(encoding="utf-8"), path.read_text(encoding="utf-8")
        )

    def seconds(self):
        """The musical length: from the first beat to the last bar line."""
        meter = re.search(r"^M:(\d+)/(\d+)$", self.text, re.MULTILINE)
        tempo = re.search(r"^Q:(\d+)/(\d+)=(\d+)$", self.text, re.MULTILINE)
        if not meter or not tempo:
            raise BakeError("a score needs a meter such as M:4/4 and a tempo such as Q:1/4=120")
        bars = self.bars_by_voice()
        if len(set(bars.values())) != 1:
            raise BakeError(f"the voices differ in their number of bars: {bars}")
        beats_in_bar = (int(meter[1]) / int(meter[2])) / (int(tempo[1]) / int(tempo[2]))
        return max(bars.values()) * beats_in_bar * 60 / int(tempo[3])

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
            raise BakeError(f"{SOUNDFONT} is missing: install musescore-general-soundfont-small")
        abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
        abc.write_text(self.text, encoding="utf-8")
        complaints = COMPLAINT.findall(run("abc2midi", abc, "-o", midi))
        if complaints:
            raise BakeError("; ".join(complaints))
        settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
        run("fluidsynth", "-niq", *settings, "-r", RATE, "-F", wav, SOUNDFONT, midi)

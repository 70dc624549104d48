"""Renders assets/art into picture files and lists them in art.index."""

import os
import re
import tempfile
from pathlib import Path
from xml.etree import ElementTree

from jobs import BakeError, Job, bake, run, write_if_changed

REFERENCE = re.compile(r'(?<=href=")([^"#:]+\.svg)(#?)')
LOCAL_REFERENCE = re.compile(r'(href="|url\()#')
LARGEST_AT_DOUBLE_DENSITY = 280
PACKED_FORMAT = Path(__file__).resolve().parents[2] / "src/platform/draw/PictureFile.cpp"


class Picture:
    """One SVG source, with the other sources that it refers to."""

    def __init__(self, root, path):
        self.root = root
        self.path = Path(os.path.normpath(path))
        self.name = self.path.relative_to(root).with_suffix("").as_posix()
        try:
            self.text = self.path.read_text(encoding="utf-8")
            svg = ElementTree.fromstring(self.text)
            self.width, self.height = float(svg.attrib["width"]), float(svg.attrib["height"])
        except (OSError, ElementTree.ParseError, KeyError, ValueError) as error:
            raise BakeError(f"{self.path}: {error!r}") from None
        small = max(self.width, self.height) <= LARGEST_AT_DOUBLE_DENSITY
        self.density = float(svg.get("data-density", 2 if small else 1))
        self.border = float(svg.get("data-border", 0))
        self.frames = svg.get("data-frames", "").split()

    def flattened(self, files, as_whole=True):
        """Adds this source and all that it refers to to `files`, renamed to share one folder:
        the renderer refuses references that climb out of a folder."""
        name = self.name.replace("/", "--") + (".svg" if as_whole else "-parts.svg")

        def rename(match):
            return Picture(self.root, self.path.parent / match[1]).flattened(files, not match[2]) + match[2]

        if name not in files:
            files[name] = ""
            text = REFERENCE.sub(rename, self.text)
            # Inside a borrowed part, the renderer would look a bare id up in the borrowing picture.
            files[name] = text if as_whole else LOCAL_REFERENCE.sub(rf"\1{name}#", text)
        return name

    def job(self, frame=None):
        files = {}
        main = self.flattened(files)
        if frame:
            files[main] = files[main].replace("<svg", f'<svg class="{frame}"', 1)

        def make(png):
            with tempfile.TemporaryDirectory() as folder:
                for name, text in files.items():
                    (Path(folder) / name).write_text(text, encoding="utf-8")
                run("rsvg-convert", "--zoom", self.density, "-o", png, Path(folder) / main)

        return Job(f"art/{self.sprite_name(frame)}.png", repr((self.density, files)).encode(), make)

    def sprite_name(self, frame):
        return f"{self.name}@{frame}" if frame else self.name


def packed(job, packer):
    """Extends a job that makes a PNG by packing it for the game."""

    def make(file):
        png = file.with_suffix(".png")
        job.make(png)
        run(packer, png, file)

    return Job(job.output.removesuffix(".png") + ".picture", PACKED_FORMAT.read_bytes() + job.recipe, make)


def bake_art(assets, out, cache, packer):
    root = assets / "art"
    jobs, index = [], []
    for path in sorted(root.rglob("[!_]*.svg")):
        picture = Picture(root, path)
        for frame in [None, *picture.frames]:
            jobs.append(packed(picture.job(frame), packer))
            index.append(f"{picture.sprite_name(frame)} {picture.width:g} {picture.height:g} {picture.border:g}\n")
    bake(jobs, out, cache)
    write_if_changed(out / "art.index", "".join(index).encode())

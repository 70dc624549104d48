#!/usr/bin/env python3
"""Renders pictures side by side on one sheet, at the size they have in play."""

import argparse
import sys
import tempfile
from pathlib import Path

from art import Picture
from jobs import BakeError, bake, run

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
MARGIN = 24
NARROWEST_CELL = 120


def lay_out(entries, zoom, sheet_width):
    """Returns the SVG elements of the pictures with their names, and the height that they take."""
    elements, x, y, row_height = [], MARGIN, MARGIN, 0
    for picture, job in entries:
        width, height = picture.width * zoom, picture.height * zoom
        if x + width > sheet_width and x > MARGIN:
            x, y, row_height = MARGIN, y + row_height + 2 * MARGIN, 0
        elements.append(f'<image href="{job.output}" x="{x}" y="{y}" width="{width}" height="{height}"/>')
        elements.append(f'<text x="{x}" y="{y + height + 18}" fill="#fff" font-size="14">{Path(job.output).stem}</text>')
        x += max(width, NARROWEST_CELL) + MARGIN
        row_height = max(row_height, height)
    return "".join(elements), y + row_height + 2 * MARGIN


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path)
    parser.add_argument("sources", type=Path, nargs="+")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--ground", default="#6f5a4e")
    options = parser.parse_args()

    pictures = [Picture(ART, path.resolve()) for path in options.sources if not path.name.startswith("_")]
    entries = [(picture, picture.job(frame)) for picture in pictures for frame in [None, *picture.frames]]
    elements, height = lay_out(entries, options.zoom, options.width)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        bake([job for _, job in entries], folder, folder / "cache")
        sheet = folder / "sheet.svg"
        sheet.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{options.width}" height="{height}">{elements}</svg>'
        )
        run("rsvg-convert", "-b", options.ground, "-o", options.png, sheet)


if __name__ == "__main__":
    try:
        main()
    except BakeError as error:
        sys.exit(f"sheet: {error}")

#!/usr/bin/env python3
"""Turns the sources under assets/ into the files that the game loads."""

import argparse
import sys
from pathlib import Path

from art import bake_art
from jobs import BakeError, copy_if_changed, write_if_changed
from sound import bake_sound

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FONTS = {"RobotoSlab-Bold.otf": "fonts-roboto-slab", "NotoSansCJK-Bold.ttc": "fonts-noto-cjk"}


def find_font(name):
    found = next(Path("/usr/share/fonts").rglob(name), None)
    if found is None:
        raise BakeError(f"the font {name} is missing: install {FONTS[name]}")
    return found


def copy_plain_files(out):
    """Copies what the game reads as it is, and lists it in files.index."""
    sources = {f"fonts/{name}": find_font(name) for name in FONTS}
    for path in sorted([*ASSETS.glob("text/*.txt"), *ASSETS.glob("data/*")]):
        sources[path.relative_to(ASSETS).as_posix()] = path
    for name, source in sources.items():
        copy_if_changed(source, out / name)
    write_if_changed(out / "files.index", "".join(f"{name}\n" for name in sources).encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="folder that receives the baked files")
    parser.add_argument("cache", type=Path, help="folder that keeps earlier results")
    parser.add_argument("packer", type=Path, help="the program that packs a PNG for the game")
    options = parser.parse_args()
    try:
        bake_art(ASSETS, options.out, options.cache, options.packer)
        bake_sound(ASSETS, options.out, options.cache)
        copy_plain_files(options.out)
    except BakeError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()

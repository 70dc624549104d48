#!/usr/bin/env python3
"""Checks that no layer under the given folder includes one above or beside it."""

import re
import sys
from pathlib import Path

MAY_INCLUDE = {
    "engine": {"engine"},
    "platform": {"engine", "platform"},
    "game": {"engine", "game"},
    "scene": {"engine", "game", "scene"},
}
OWN_HEADER = re.compile(r'#include "([^"/]+)/')
MEDIA_HEADER = re.compile(r"#include <(SDL|AL/|vorbis/|linebreak|zstd)")


def faults(root):
    for layer, allowed in MAY_INCLUDE.items():
        sources = sorted([*(root / layer).rglob("*.h"), *(root / layer).rglob("*.cpp")])
        if not sources:
            yield f"{root / layer}: no sources"
        for source in sources:
            for line in source.read_text(encoding="utf-8").splitlines():
                own = OWN_HEADER.match(line)
                if (own and own[1] not in allowed) or (layer != "platform" and MEDIA_HEADER.match(line)):
                    yield f"{source}: {line}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)

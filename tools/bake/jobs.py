"""Runs baking jobs side by side and remembers their results by the content of their sources."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A source that cannot be baked. The message names it."""


@dataclass
class Job:
    """One baked file. `recipe` holds everything that its content depends on."""

    output: str
    recipe: bytes
    make: Callable[[Path], None]


def run(*command):
    """Runs a tool and returns what it printed."""
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, capture_output=True, text=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{words[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{' '.join(words)}: {result.stderr.strip()}")
    return result.stdout + result.stderr


def write_if_changed(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != content:
        path.write_bytes(content)


def copy_if_changed(source, target):
    def stamp(path):
        status = path.stat()
        return status.st_size, status.st_mtime_ns

    if not target.exists() or stamp(source) != stamp(target):
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, target)


def bake(jobs, out, cache):
    """Brings the output of every job up to date under `out`."""
    cache.mkdir(parents=True, exist_ok=True)

    def bake_one(job):
        kept = cache / (hashlib.sha256(job.recipe).hexdigest() + Path(job.output).suffix)
        if not kept.exists():
            with tempfile.TemporaryDirectory(dir=cache) as folder:
                fresh = Path(folder) / Path(job.output).name
                job.make(fresh)
                os.replace(fresh, kept)
        copy_if_changed(kept, out / job.output)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(bake_one, jobs))

#!/usr/bin/env python3
"""Kills the playing driver at random moments and checks after each that the game loads every save file.

The same data folder is played on throughout, so each start also continues what the last kill left.
"""

import argparse
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RECORDS = ("stats", "settings", "current-game", "misc", "skills", "time", "achievements")
LIFETIME_COUNTS = ("nbDeath", "nbWin", "nbEnemiesKilled", "nbBossKilled", "heroXP", "maxRoomReached")
COMPLAINTS = ("Failed to load", "cannot be continued", "Unable to save", "is kept as")
RUN_ENDED = "A run has ended"


class Failure(Exception):
    pass


def play_and_kill(driver, folder, seed, seconds):
    """Returns the names of the title's controls, and the log."""
    with tempfile.TemporaryFile("w+") as log:
        with subprocess.Popen([driver, "--flush", "--data-dir", folder, "--seed", str(seed)], text=True,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log) as game:
            game.stdin.write("wait 1500\nobjects\nautoplay 1000000\n")
            game.stdin.close()
            title = game.stdout.readline()
            time.sleep(seconds)
            game.kill()
            title += game.stdout.read()
        log.seek(0)
        if game.returncode != -signal.SIGKILL:
            raise Failure(f"the game ended by itself with status {game.returncode}:\n{log.read()}")
        return title, log.read()


def runs_ended(stats):
    return stats["nbDeath"] + stats["nbWin"]


def read_records(folder):
    """The records as the next start takes them."""
    try:
        records = {name: json.loads((folder / f"{name}.json").read_text()) for name in RECORDS}
        journal = folder / "finished-run.json"
        outcome = json.loads(journal.read_text()) if journal.exists() else None
    except (OSError, ValueError) as error:
        raise Failure(f"a file cannot be read: {error}") from error
    # A kill while a run ends can leave its outcome only in the journal, or its record still open beside
    # statistics that count it: the next start closes it from the journal, in the files that it names.
    if outcome and runs_ended(outcome) > 0 and runs_ended(outcome) >= runs_ended(records["stats"]):
        missing = outcome.pop("notWrittenTo", None)
        if runs_ended(outcome) > runs_ended(records["stats"]):
            records["stats"] = outcome
        if missing is None or "/current-game.json" in missing:
            records["current-game"]["exist"] = False
    return records


def check_start(folder, before, title, log):
    if any(complaint in log for complaint in COMPLAINTS) or any(folder.glob("*.damaged-*")):
        raise Failure(f"the game did not accept its files:\n{log}")
    if "newGameButton" not in title:
        raise Failure("the title did not come up")
    if before and before["current-game"]["exist"] and "continueButton" not in title:
        raise Failure("the saved run is not offered")


def check_counted_once(before, after, log):
    """Each run whose end the log tells of counts once: only the last may be cut off before its outcome was
    saved, and then it is still there to be continued."""
    ended = log.count(RUN_ENDED)
    counted = runs_ended(after["stats"]) - runs_ended(before["stats"])
    if counted > ended:
        raise Failure(f"{counted} runs were counted, but only {ended} ended")
    if counted < ended - 1 or (counted == ended - 1 and not after["current-game"]["exist"]):
        raise Failure(f"{ended} runs ended, but only {counted} were counted")


def check_progress(before, after):
    for count in LIFETIME_COUNTS:
        if after["stats"][count] < before["stats"][count]:
            raise Failure(f"{count} has gone down")

    old, new = before["current-game"], after["current-game"]
    if old["exist"] and runs_ended(before["stats"]) == runs_ended(after["stats"]):
        if not new["exist"]:
            raise Failure("the run is gone without being counted")
        revived = new["reviveUsed"] != old["reviveUsed"]
        if not revived and (new["dungeonIndex"], new["roomCounter"]) < (old["dungeonIndex"], old["roomCounter"]):
            raise Failure("the run has lost rooms")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path, help="path of quorvane-drive")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--longest", type=float, default=0.3, help="most real seconds of play before a kill")
    arguments = parser.parse_args()

    folder = Path(tempfile.mkdtemp(prefix="quorvane-kill-"))
    records = None
    # A last round loads what the last kill has left.
    for kill in range(arguments.kills + 1):
        try:
            title, log = play_and_kill(arguments.driver.resolve(), folder, kill, random.uniform(0, arguments.longest))
            check_start(folder, records, title, log)
            before, records = records, read_records(folder)
            if before:
                check_progress(before, records)
                check_counted_once(before, records, log)
        except Failure as failure:
            sys.exit(f"Round {kill}: {failure}; see {folder}")
    print(f"{arguments.kills} kills in {records['time']['timePlayed']} s of game time: every file loads.")
    shutil.rmtree(folder)


if __name__ == "__main__":
    main()

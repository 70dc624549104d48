#!/usr/bin/env bash
# Takes the README's pictures again. Build the game first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"${1:-../build/release/quorvane-drive}" --data-dir "$data" --seed 3 --size 405x720 --debug <<SCRIPT
wait 1000
tap debugButton
type 8
tap levelDropdown
tap dungeon4
tap startTestGameButton
wait 1000
SCRIPT

"${1:-../build/release/quorvane-drive}" --data-dir "$data" --seed 3 --size 405x720 <<SCRIPT
wait 1500
shot title.png
tap continueButton
wait 1000
shot village.png
tap door
wait 6000
drag 200 1320 500 1320
wait 300
shot fight.png
tap pauseButton
tap pauseSettingButton
wait 300
tap backToTitleButton
tap skillsButton
wait 300
shot skills.png
SCRIPT

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"

install_missing "${GAME_PACKAGES[@]}"
[[ -f $root/build/release/build.ninja ]] || configure_release -DQUORVANE_DEVELOPMENT=OFF
cmake --build "$root/build/release" --target assets quorvane quorvane-drive
exec "$root/build/release/quorvane" "$@"

#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test: optimised, then under the sanitizers.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"

build_and_test() {
    cmake --build "$root/build/$1"
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
find "$root"/{src,tests,tools} \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror

configure_release -DQUORVANE_DEVELOPMENT=ON
build_and_test release
configure sanitize -DQUORVANE_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
build_and_test sanitize

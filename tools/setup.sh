# shellcheck shell=bash
# What run.sh and test.sh share. Source it with `root` set to the project's folder.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf python3
    libfmt-dev libglm-dev nlohmann-json3-dev libcli11-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libunibreak-dev libicu-dev libopenal-dev libvorbis-dev libzstd-dev
    fonts-roboto-slab fonts-noto-cjk
    librsvg2-bin abcmidi fluidsynth musescore-general-soundfont sox libsox-fmt-base
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If the build fails, install your system's counterparts of: $*" >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure NAME [CMAKE OPTIONS]: prepares build/NAME.
configure() {
    cmake -S "$root" -B "$root/build/$1" -G Ninja --log-level=WARNING "${@:2}"
}

# Warnings are errors for both scripts, so that going from one to the other compiles nothing again.
configure_release() {
    configure release -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR="$(warnings_are_errors)" "$@"
}

# Only with the compiler that the game is tested with: a newer one's warnings must not keep anyone from playing.
warnings_are_errors() {
    [[ $("${CXX:-c++}" -dumpversion) == 12* ]] && echo ON || echo OFF
}

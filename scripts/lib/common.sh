# What every script starts from. Sourced, never run.
# shellcheck disable=SC2034 # the variables are for those scripts

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
demo_recordings=/usr/share/hydrogen/data/drumkits/GMRockKit

say() { echo "== $*" >&2; }

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output status=0
    output=$("$@" 2>&1) || status=$?
    [ $status -eq 0 ] || echo "$output" >&2
    return $status
}

source "$root/scripts/lib/debian.sh"

# Installs what any build needs. Debian 12 has JUCE 7, so 8.0.6 comes from Debian 13's source package.
prepare_toolchain() {
    install_packages g++ cmake ninja-build pkg-config dpkg-dev xz-utils debian-archive-keyring \
        libgtest-dev libgmock-dev libbenchmark-dev \
        libflac-dev libvorbis-dev libogg-dev libpng-dev libjpeg-dev zlib1g-dev \
        libfreetype-dev libfontconfig-dev fonts-dejavu-core \
        libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev libxrender-dev
    fetch_source trixie juce "$deps/juce"
}

# build PRESET [TARGET...]: configures build/PRESET if need be, and builds in it.
build() {
    local preset=$1
    shift
    say "Building $preset"
    [ -e "$root/build/$preset/build.ninja" ] || quietly cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}

# bundle PRESET: where a release preset puts the plug-in.
bundle() { echo "$root/build/$1/Strikehold_artefacts/Release/VST3/Velmora Strikehold.vst3"; }

# on_virtual_display COMMAND...: runs it on an X server of its own, with a window manager.
on_virtual_display() {
    install_packages xvfb xauth openbox x11-utils
    xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24 -noreset' \
        "$root/scripts/lib/with-window-manager" "$@"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    install_packages xdotool imagemagick
    build "$preset" tests
    on_virtual_display ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" \
        --output-on-failure --no-tests=error "$@"
}

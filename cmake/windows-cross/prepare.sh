# Gathers what the cross build needs under build/deps/windows. Sourced by scripts/windows.

cross=${root:?}/cmake/windows-cross
windows_deps=${deps:?}/windows

# Debian 12's MinGW is too old for JUCE 8, so Debian 13's is unpacked, for its headers and libraries only.
unpack_mingw() {
    local folder=$windows_deps/mingw download=$windows_deps/mingw.download package
    [ ! -d "$folder" ] || return 0

    say "Fetching MinGW"
    rm -rf "$download"
    mkdir -p "$download"
    (cd "$download" && quietly suite_apt trixie download \
        mingw-w64-common mingw-w64-ucrt64-dev gcc-mingw-w64-ucrt64 g++-mingw-w64-ucrt64)

    for package in "$download"/*.deb; do
        dpkg-deb --extract "$package" "$download/files"
    done
    mv "$download/files" "$folder"
    rm -rf "$download"
}

# build_codec PACKAGE TARGET CMAKE_OPTION...: builds a static library from Debian 12's source.
build_codec() {
    local package=$1 target=$2 source=$windows_deps/sources/$1
    shift 2
    [ ! -e "$source.built" ] || return 0

    fetch_source bookworm "$package" "$source"
    say "Building $package for Windows"
    quietly cmake -S "$source" -B "$source.build" --fresh -G Ninja --toolchain "$cross/Toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$windows_deps/codecs" -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_TESTING=OFF "$@"
    quietly cmake --build "$source.build" --target "$target"
    touch "$source.built"
}

build_codecs() {
    local codecs=$windows_deps/codecs sources=$windows_deps/sources

    # zlib's own install step insists on a DLL, for which Debian's source lacks a file.
    build_codec zlib zlibstatic
    install -pD "$sources/zlib.build/libzlibstatic.a" "$codecs/lib/libz.a"
    install -pD -t "$codecs/include" "$sources/zlib/zlib.h" "$sources/zlib.build/zconf.h"

    build_codec libpng1.6 install -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DAWK=OFF
    build_codec libjpeg-turbo install -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    cp -p "$sources/libjpeg-turbo/jpegint.h" "$codecs/include"

    build_codec libogg install -DINSTALL_DOCS=OFF
    build_codec libvorbis install
    build_codec flac install -DWITH_OGG=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
}

# The Linux build keeps its JUCE as it came.
patch_copy_of_juce() {
    local folder=$windows_deps/juce
    ! cmp -s "$cross/juce.patch" "$folder/applied.patch" || return 0

    say "Patching a copy of JUCE"
    rm -rf "$folder"
    cp -r "$deps/juce" "$folder"
    quietly patch --directory="$folder" --strip=1 --binary --input="$cross/juce.patch"
    cp "$cross/juce.patch" "$folder/applied.patch"
}

prepare_cross_toolchain() {
    install_packages clang-19 lld-19 llvm-19 patch googletest wine wine64 ttf-bitstream-vera
    unpack_mingw
    build_codecs
    patch_copy_of_juce
}

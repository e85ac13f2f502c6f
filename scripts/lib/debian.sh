# Getting packages and sources on Debian 12. Sourced by common.sh.

deps=${root:?}/build/deps

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs those that are missing.
install_packages() {
    command -v apt-get >/dev/null || fail "these scripts need Debian 12; see README.md for plain CMake"

    local name missing=()
    for name in "$@"; do
        dpkg-query -W -f '${Status}\n' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

debian_archive() {
    # shellcheck disable=SC2016
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p
}

# suite_apt SUITE ARGUMENT...: apt-get on one Debian suite, with signatures checked. Its state is
# private, so the machine's apt settings stay as they are. For downloads only: the binaries of
# Debian 13 (trixie) must never be installed on Debian 12.
suite_apt() {
    local suite=$1 state=$deps/apt/$1
    shift
    local options=(-o "Dir::Etc::SourceList=$state/sources.list" -o Dir::Etc::SourceParts=-
                   -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
                   -o "APT::Sandbox::User=$(id -un)")

    if [ ! -e "$state/updated" ]; then
        [ -n "$(debian_archive)" ] || as_root apt-get update -qq
        local origin
        origin="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_archive) $suite main"
        mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
        printf 'deb %s\ndeb-src %s\n' "$origin" "$origin" > "$state/sources.list"
        apt-get "${options[@]}" update -qq --error-on=any || return
        touch "$state/updated"
    fi

    apt-get "${options[@]}" "$@"
}

# fetch_source SUITE PACKAGE FOLDER: unpacks a source package, with Debian's patches, unless FOLDER exists.
fetch_source() {
    local suite=$1 package=$2 folder=$3 download=$3.download
    [ ! -d "$folder" ] || return 0

    say "Fetching the source of $package"
    rm -rf "$download"
    mkdir -p "$download"
    (cd "$download" && quietly suite_apt "$suite" source --download-only "$package")
    quietly dpkg-source -x "$download"/*.dsc "$download/source"
    mv "$download/source" "$folder"
    rm -rf "$download"
}

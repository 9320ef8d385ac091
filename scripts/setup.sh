# Shared by ./run, ./test and ./serve, which source it from the top of the repository.

# install_packages [LIST]: installs whatever packages.txt, or that list, names and this machine lacks, through sudo when
# not root. Without either, it prints the command to run as root and fails.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local missing=() package as_root=()
    for package in $(grep -v '^#' "${1:-packages.txt}"); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${#missing[@]} packages: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing ${#missing[@]} packages through sudo: ${missing[*]}"
        as_root=(sudo)
    else
        echo "Some packages are missing. Run this as root, then try again:" >&2
        echo "apt-get update && ${install[*]}" >&2
        return 1
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --target "${@:-all}"
}

# Sourced by the other scripts; moves to the top of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# The sections of packages.txt that the build installs; a script adds those that it needs besides.
package_sections=(build run)

# The packages of the named sections of packages.txt.
packages_of() {
    awk -v wanted=" $* " '/^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        !/^(#|$)/ && index(wanted, " " section " ") { print }' packages.txt
}

# install_packages SECTION...
install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(packages_of "$@")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Not a Debian system. If the build fails, install the equivalents of: ${packages[*]}" >&2
        return
    fi
    declare -A installed=()
    while IFS=$'\t' read -r package status; do
        [[ $status != installed ]] || installed[$package]=1
    done < <(dpkg-query -W -f='${Package}\t${db:Status-Status}\n' "${packages[@]}" 2>/dev/null)
    for package in "${packages[@]}"; do
        [[ -v installed[$package] ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages; as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# in_home FOLDER COMMAND...: runs the command with FOLDER as its home, and the cache, configuration, data, state
# and runtime folders inside it. They are named, not left unset: Mesa's shader cache takes the home from the
# password database, not from HOME, where XDG_CACHE_HOME is unset. Python writes no byte code beside the
# scripts that it runs, which would change the checkout.
in_home() {
    mkdir -p -m 700 "$1/.runtime"
    env HOME="$1" XDG_CACHE_HOME="$1/.cache" XDG_CONFIG_HOME="$1/.config" XDG_DATA_HOME="$1/.local/share" \
        XDG_STATE_HOME="$1/.local/state" XDG_RUNTIME_DIR="$1/.runtime" PYTHONDONTWRITEBYTECODE=1 "${@:2}"
}

configure() {
    install_packages "${package_sections[@]}"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
}

# build PRESET [cmake --build options]
build() {
    configure "$1"
    cmake --build --preset "$1" --parallel "$jobs" "${@:2}"
}

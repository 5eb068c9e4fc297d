# Installs the Debian packages a command needs, and nothing when all are there.
# Root is needed for this alone: an ordinary user's apt-get runs through sudo,
# once for all the missing packages, and without sudo the message names them
# and the one command to run as root. apt-get waits up to
# APT_LOCK_SECONDS for another install on the machine to finish.
# Usage: ensure_packages NAME...
APT_LOCK_SECONDS="${APT_LOCK_SECONDS:-600}"
ensure_packages() {
    local missing=() name
    for name in "$@"; do
        [[ " ${missing[*]} " == *" $name "* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$name")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    # sudo runs apt-get itself, with its own environment; root, without
    # questions (debconf's), as CI has no one to answer them.
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "error: these Debian packages are missing: ${missing[*]}" >&2
            echo "       install them as root, then run this command again:" >&2
            echo "       apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}$([[ ${as_root[0]} == sudo ]] && echo " (through sudo)")"
    local wait=(-o "DPkg::Lock::Timeout=$APT_LOCK_SECONDS") log
    log="$(mktemp)"
    if ! "${as_root[@]}" apt-get "${wait[@]}" update -q >"$log" 2>&1 ||
       ! "${as_root[@]}" apt-get "${wait[@]}" install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
        echo "error: apt-get could not install: ${missing[*]}; its last words:" >&2
        grep -v '^debconf: ' "$log" | tail -n 8 | sed 's/^/   | /' >&2
        echo "       install them by hand and run this command again." >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# What building and testing every preset needs: the posix compilers for the
# tests (GoogleTest), the i686 win32 ones for the released program, Google
# Benchmark for the native preset's benchmark, and pefile, with which
# scripts/check-win32-program reads a program's headers and imports.
BUILD_PACKAGES=(
    cmake ninja-build g++ googletest libbenchmark-dev libpng-dev file ccache
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32
    binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 python3-pefile
)
# What running the Windows program here needs; locales makes the Russian
# locale that the window tests also run under (scripts/lib/locale.sh), and
# fonts-wine has the fonts scripts/wine-fonts puts into each prefix.
WINE_PACKAGES=(wine wine64 fonts-wine xvfb xauth x11-utils imagemagick locales)
# What remaking the main icon from its drawing needs (resources/make-icon).
ICON_PACKAGES=(librsvg2-bin icoutils zopfli)
# What the sanitizer and fuzz builds and the static analysis need (scripts/lint).
PROOF_PACKAGES=(clang-22 libclang-rt-22-dev clang-tidy-22 cppcheck jq)
# What checking the release on the host needs: reprotest drives the two
# builds of scripts/check-reproducible in the release tree, with faketime for
# its clock, and diffoscope shows what differs (scripts/check-release-package
# needs Python alone). The release itself is built and packed in the release
# tree, with the packages of scripts/debian-trees/release.packages.
RELEASE_PACKAGES=(reprotest diffoscope faketime)
# What the benchmarks need besides building (scripts/bench): the released
# program's 64-bit twin is built with the x86-64 win32 compilers.
BENCH_PACKAGES=(g++-mingw-w64-x86-64-win32)
GUEST_HOST_PACKAGES=(mmdebstrap uidmap fakeroot e2fsprogs qemu-system-x86 qemu-utils)
DEBIAN_TREE_HOST_PACKAGES=(mmdebstrap uidmap bubblewrap)

# Debian trees: a Debian system of another release than the host's, or of a
# fixed one, made once (scripts/debian-tree) and kept in the cache under a
# key of everything it is made from. Two roles use them:
#
#   release   Debian 12 with the i686 win32 toolchain: the one toolchain the
#             released program is built with, on every host (scripts/release)
#   wine      the other supported Debian than the host's, with its Wine: the
#             Windows tests run under that Wine too (scripts/test-other-wine)
SUPPORTED_SUITES=(bookworm trixie)
# The release the released program is built on: its compiler (GCC 12, win32
# threads) still makes programs for Windows XP; GCC 13 and later, win32
# threads, need Vista's condition variables for every std header that reaches
# <mutex>.
RELEASE_SUITE=bookworm

_debian_tree_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$_debian_tree_root/scripts/lib/cache.sh"
source "$_debian_tree_root/scripts/lib/package_list.sh"
source "$_debian_tree_root/scripts/lib/debian_mirror.sh"
source "$_debian_tree_root/scripts/lib/space.sh"

host_suite() {
    local id="" codename=""
    # shellcheck disable=SC1091
    [[ -r /etc/os-release ]] && { id="$(. /etc/os-release && echo "${ID:-}")"
        codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"; }
    [[ $id == debian ]] && echo "$codename"
    return 0
}

debian_tree_suite() {  # ROLE
    local host
    case "$1" in
        release) echo "$RELEASE_SUITE" ;;
        wine)
            host="$(host_suite)"
            case "$host" in
                bookworm) echo trixie ;;
                trixie) echo bookworm ;;
                *) echo "error: the second Wine comes from the other supported Debian than the host's;" \
                        "this host is not Debian ${SUPPORTED_SUITES[*]} (${host:-not Debian})" >&2
                   return 1 ;;
            esac ;;
        *) echo "error: no Debian tree of role '$1' (release or wine)" >&2; return 1 ;;
    esac
}

debian_tree_packages() {  # ROLE
    package_list "$_debian_tree_root/scripts/debian-trees/$1.packages"
}

debian_tree_key() {  # ROLE SUITE MIRROR
    {
        echo "$1 $2 $3"
        sha256sum "$_debian_tree_root/scripts/debian-trees/$1.packages" \
            "$_debian_tree_root/scripts/lib/package_list.sh" \
            "$_debian_tree_root/scripts/bootstrap-debian" "$_debian_tree_root/scripts/debian-tree" |
            sed "s|  $_debian_tree_root/|  |"
    } | sha256sum | cut -c 1-16
}

debian_tree_entry() {  # ROLE
    local suite mirror
    suite="$(debian_tree_suite "$1")" && mirror="$(debian_mirror "$suite")" &&
    echo "$1-$suite-$(debian_tree_key "$1" "$suite" "$mirror")"
}

# The tree itself is the folder's root/; progress goes to stderr.
debian_tree_ready() {  # ROLE
    "$_debian_tree_root/scripts/debian-tree" "$1"
}

# Runs COMMAND in TREE (a folder debian_tree_ready printed) as the caller,
# with its own /proc, /dev and /tmp, the cache folder (ccache, kept Wine
# prefixes) and each FOLDER of a --bind at the same path as outside, each
# FROM of a --bind-at seen at TO. --no-network gives it a network of its own
# (no network, and X's abstract sockets apart from the host's, so a virtual
# screen inside takes any number). --env NAME=VALUE passes a variable; the
# command gets no other of the caller's. It starts in the caller's folder
# when that is bound, in /tmp otherwise.
#   in_debian_tree TREE [--bind FOLDER]... [--bind-at FROM TO]... [--no-network]
#                  [--env NAME=VALUE]... -- COMMAND...
in_debian_tree() {
    local tree="$1/root" cache="${XDG_CACHE_HOME:-$HOME/.cache}" options=() name
    shift
    [[ -d $tree/usr ]] || { echo "error: $tree is not a made Debian tree" >&2; return 1; }
    mkdir -p "$cache"
    cache="$(realpath "$cache")"
    # The tree's system folders, read-only, on a root of bwrap's own, where the
    # binds below find their places whatever their paths.
    for name in "$tree"/*; do
        case "${name##*/}" in
            dev | proc | sys | tmp | run | home | root | mnt | media | srv | opt | boot) ;;
            *) if [[ -L $name ]]; then
                   options+=(--symlink "$(readlink "$name")" "/${name##*/}")
               elif [[ -d $name ]]; then
                   options+=(--ro-bind "$name" "/${name##*/}")
               fi ;;
        esac
    done
    options+=(--dev /dev --proc /proc --ro-bind /sys /sys --tmpfs /tmp
              --bind "$cache" "$cache" --unshare-pid --unshare-ipc --die-with-parent --clearenv
              --setenv PATH /usr/sbin:/usr/bin:/sbin:/bin --setenv HOME /tmp --setenv LANG C.UTF-8
              --setenv TERM dumb --setenv USER "$(id -un)" --setenv XDG_CACHE_HOME "$cache")
    local seen=("$cache") folder start=/tmp
    while [[ $# -gt 0 ]]; do
        case "$1" in
            --bind) options+=(--bind "$(realpath "$2")" "$(realpath "$2")"); seen+=("$(realpath "$2")"); shift 2 ;;
            --bind-at) options+=(--bind "$(realpath "$2")" "$(realpath -m "$3")"); shift 3 ;;
            --no-network) options+=(--unshare-net); shift ;;
            --env) name="${2%%=*}"; options+=(--setenv "$name" "${2#*=}"); shift 2 ;;
            --) shift; break ;;
            *) echo "in_debian_tree: unknown option $1" >&2; return 2 ;;
        esac
    done
    for folder in "${seen[@]}"; do
        [[ $PWD/ == "$folder"/* ]] && start="$PWD"
    done
    options+=(--chdir "$start")
    # The same cmake module folder as the host's: CTest's GoogleTest discovery,
    # configured here, includes its script from there. Its place in the
    # read-only tree is an empty folder, made there the first time.
    local host_modules own
    host_modules="$(ls -1d /usr/share/cmake-[0-9]* 2>/dev/null | sort -V | tail -n 1)"
    own="$(ls -1d "$tree"/usr/share/cmake-[0-9]*/Modules 2>/dev/null | sort -V | tail -n 1)"
    own="${own%/Modules}"
    if [[ -n $host_modules && -n $own && $own != "$tree$host_modules" ]]; then
        mkdir -p "$tree$host_modules"
        options+=(--ro-bind "$own" "$host_modules")
    fi
    if ! bwrap --ro-bind / / true 2>/dev/null; then
        echo "error: bwrap cannot make the namespaces a Debian tree is used in here: $(bwrap --ro-bind / / true 2>&1)." \
            "In a plain chroot, / is no mount point and no user namespace may be made; enter this" \
            "system with bwrap or unshare (with a root of its own) instead of chroot" >&2
        return 1
    fi
    bwrap "${options[@]}" -- "$@"
}

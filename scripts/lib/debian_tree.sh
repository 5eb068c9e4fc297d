# Debian trees: a Debian system of another release than the host's, or of a
# fixed one, made once in a folder with debootstrap from the host's own
# mirror and cached outside the checkout under a key of everything it is made
# from (scripts/debian-tree makes one). Two roles use them:
#
#   release   Debian 12 with the i686 win32 toolchain: the one toolchain the
#             released program is built with, on every host (scripts/release)
#   wine      the other supported Debian than the host's, with its Wine: the
#             Windows tests run under that Wine too (scripts/test-other-wine)
#
# in_debian_tree runs a command in a tree, in a mount namespace of its own, so
# that nothing it mounts outlives it or reaches the host.
DEBIAN_TREE_CACHE="${DEBIAN_TREE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stone-debian-tree}"
# The releases the project's commands support, oldest first.
SUPPORTED_SUITES=(bookworm trixie)
# The release the released program is built on: its compiler (GCC 12, win32
# threads) still makes programs for Windows XP; GCC 13 and later, win32
# threads, need Vista's condition variables for every std header that reaches
# <mutex>.
RELEASE_SUITE=bookworm

_debian_tree_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# The host's release codename (bookworm, trixie), or nothing on a system that
# is not Debian.
host_suite() {
    local id="" codename=""
    # shellcheck disable=SC1091
    [[ -r /etc/os-release ]] && { id="$(. /etc/os-release && echo "${ID:-}")"
        codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"; }
    [[ $id == debian ]] && echo "$codename"
    return 0
}

# The supported Debian release the tree of ROLE holds on this host.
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

# The packages of ROLE's tree, one line.
debian_tree_packages() {  # ROLE
    grep -v -e '^#' -e '^[[:space:]]*$' "$_debian_tree_root/scripts/debian-trees/$1.packages" | tr '\n' ' '
}

# The key of ROLE's tree of SUITE from MIRROR: a change to the package list or
# to how trees are made gives a new tree.
debian_tree_key() {  # ROLE SUITE MIRROR
    {
        echo "$1 $2 $3"
        sha256sum "$_debian_tree_root/scripts/debian-trees/$1.packages" \
            "$_debian_tree_root/scripts/lib/debian_tree.sh" "$_debian_tree_root/scripts/debian-tree" |
            sed "s|  $_debian_tree_root/|  |"
    } | sha256sum | cut -c 1-16
}

# The folder of ROLE's tree, made when the cache has none of its key; its
# progress goes to stderr.
debian_tree_ready() {  # ROLE
    "$_debian_tree_root/scripts/debian-tree" "$1"
}

# Runs COMMAND in TREE as root, in a mount namespace of its own, with /proc,
# /dev and /sys, a /tmp of its own, and the caller's cache folder (ccache,
# kept Wine prefixes) and each FOLDER of a --bind at the same path as outside. --no-network gives it a network namespace of its own too
# (no network, and X's abstract sockets apart from the host's, so a virtual
# screen inside takes any number). --overlay FOLDER CHANGES shows FOLDER with
# whatever the command writes there kept in CHANGES (a folder beside it, not
# in it) instead, so FOLDER itself stays as it was; --hide NAME leaves NAME
# (a glob) out of that view, as if removed. --env NAME=VALUE passes a
# variable; the command gets no other of the caller's.
#   in_debian_tree TREE [--bind FOLDER]... [--overlay FOLDER CHANGES [--hide NAME]...]
#                  [--no-network] [--env NAME=VALUE]... -- COMMAND...
in_debian_tree() {
    local tree="$1" cache="${XDG_CACHE_HOME:-$HOME/.cache}" binds=() overlay=() hidden=() network=() vars=()
    shift
    mkdir -p "$cache"
    binds+=("$(realpath "$cache")")
    while [[ $# -gt 0 ]]; do
        case "$1" in
            --bind) binds+=("$(realpath "$2")"); shift 2 ;;
            --overlay) overlay=("$(realpath "$2")" "$(realpath -m "$3")"); shift 3 ;;
            --hide) hidden+=("$2"); shift 2 ;;
            --no-network) network=(--net); shift ;;
            --env) vars+=("$2"); shift 2 ;;
            --) shift; break ;;
            *) echo "in_debian_tree: unknown option $1" >&2; return 2 ;;
        esac
    done
    [[ -f "$tree/ready" ]] || { echo "error: $tree is not a finished Debian tree" >&2; return 1; }
    [[ ${#overlay[@]} -eq 0 ]] || mkdir -p "${overlay[1]}/changes" "${overlay[1]}/work"
    # The same cmake module folder as the host's: CTest's GoogleTest discovery,
    # configured here, includes its script from there.
    local host_modules
    host_modules="$(ls -1d /usr/share/cmake-[0-9]* 2>/dev/null | sort -V | tail -n 1)"
    unshare --mount --propagation private "${network[@]}" -- bash -euo pipefail -c '
        root="$1/root" host_modules="$2" lower="$3" changes="$4" hidden="$5" nbinds="$6"
        shift 6
        binds=("${@:1:$nbinds}")
        shift "$nbinds"
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --rbind /sys "$root/sys"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        for folder in "${binds[@]}"; do
            mkdir -p "$root$folder"
            mount --bind "$folder" "$root$folder"
        done
        if [[ -n $lower ]]; then
            mkdir -p "$root$lower"
            mount -t overlay overlay -o "lowerdir=$lower,upperdir=$changes/changes,workdir=$changes/work" "$root$lower"
            # Removed from the view only: what is removed from an overlay is
            # marked so in CHANGES, and FOLDER keeps it.
            [[ $(stat -f -c %T "$root$lower") == overlayfs ]]
            (cd "$root$lower" && for name in $hidden; do rm -rf ./$name; done)
        fi
        own="$(ls -1d "$root"/usr/share/cmake-[0-9]* 2>/dev/null | sort -V | tail -n 1)"
        if [[ -n $host_modules && -n $own && ! -d "$root$host_modules" ]]; then
            mkdir -p "$root$host_modules"
            mount --bind "$own" "$root$host_modules"
        fi
        exec chroot "$root" "$@"' in_debian_tree "$tree" "$host_modules" "${overlay[0]:-}" "${overlay[1]:-}" "${hidden[*]}" \
        "${#binds[@]}" "${binds[@]}" \
        env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb \
            XDG_CACHE_HOME="${binds[0]}" "${vars[@]}" "$@"
}

# What a command made, and only that, removed or ended: every removal in the
# scripts and tests goes through remove_made (what it takes: docs/testing.md,
# "Caches, outside the checkout").
#
#   make_scratch VARIABLE [IN]   a new empty folder (mktemp -d) in IN, else in
#                                $TMPDIR or /tmp; its path in VARIABLE
#   make_folder FOLDER
#   remove_made PATH...          refuses (saying so, status 1) a path elsewhere
#
# A folder is made by this shell alone: one made in a subshell, $(...)
# included, is not known to its parent.
#
#   own_processes "$@"           (first thing in a script) runs the script
#                                again with a mark in its environment, which
#                                every process it starts inherits, and ends
#                                them as it exits, also by INT, TERM or HUP
#   end_own_processes            ends every process of the mark that still
#                                runs but this shell (TERM, then KILL after
#                                10 s): a script's own EXIT trap calls it
# A Ctrl-C reaches the terminal's foreground process group only: not what
# timeout(1) runs (a process group of its own), nor a background job, which
# ignores it; and a subshell it ends leaves what it started with no parent,
# so that only the mark finds it all.
[[ -z ${_made_root:-} ]] || return 0
_made_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
_made_here=()

make_scratch() {  # VARIABLE [IN]
    local folder
    folder="$(mktemp -d "${2:-${TMPDIR:-/tmp}}/${0##*/}.XXXXXX")" || return
    _made_here+=("$(realpath -- "$folder")")
    printf -v "$1" '%s' "$folder"
}

make_folder() {  # FOLDER
    mkdir -- "$1" || return
    _made_here+=("$(realpath -- "$1")")
}

# PATH as it would be removed: its folder's real path and its own name, so
# that a link is judged, and removed, as the link it is.
_made_place() {
    local folder
    folder="$(realpath -m -- "$(dirname -- "$1")")" || return
    echo "${folder%/}/$(basename -- "$1")"
}

_made_may_remove() {  # PLACE
    local place="$1" made
    [[ $place == "$(realpath -m "$_made_root/build")"/?* ]] && return 0
    [[ -n ${STONE_CACHE:-} && $place == "$(realpath -m "$STONE_CACHE")"/?*/?* ]] && return 0
    for made in "${_made_here[@]}"; do
        [[ $place == "$made" || $place == "$made"/* ]] && return 0
    done
    return 1
}

remove_made() {  # PATH...
    local path place
    for path in "$@"; do
        place="$(_made_place "$path")" || return
        if ! _made_may_remove "$place"; then
            echo "error: $path is neither in the build folder $_made_root/build, nor in the cache" \
                "${STONE_CACHE:-(none named)}, nor a folder this command made; it is left as it is" >&2
            return 1
        fi
        [[ -e $place || -L $place ]] || continue
        rm -rf --one-file-system -- "$place" 2>/dev/null && continue
        # What a tool left that belongs to the user's subordinate ids
        # (mmdebstrap's, in a user namespace) is removed in a user namespace
        # where those ids are mapped, and the user is its root.
        if [[ $(id -u) -ne 0 ]]; then
            unshare --user --map-root-user --map-auto -- rm -rf --one-file-system -- "$place" || true
        else
            rm -rf --one-file-system -- "$place" || true
        fi
        if [[ -e $place || -L $place ]]; then
            echo "error: $path could not be removed (above, why)" >&2
            return 1
        fi
    done
}

own_processes() {  # "$@"
    _made_mark="STONE_STARTED_BY_$$"
    if [[ ${STONE_OWN_MARK:-} != "$_made_mark" ]]; then
        exec env STONE_OWN_MARK="$_made_mark" "$_made_mark=1" "$BASH" "$(realpath "$0")" "$@"
    fi
    # bash runs its EXIT trap also when INT, TERM or HUP ends it.
    trap end_own_processes EXIT
}

# The processes whose environment holds the mark, but this shell, read by
# the shell itself: a program started to read them would hold it too.
_own_pids() {
    local environ pid entry
    for environ in /proc/[0-9]*/environ; do
        pid="${environ#/proc/}" pid="${pid%/environ}"
        [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
        while IFS= read -r -d '' entry; do
            if [[ $entry == "$_made_mark=1" ]]; then
                echo "$pid"
                break
            fi
        done 2>/dev/null <"$environ" || true
    done
}

end_own_processes() {
    [[ -n ${_made_mark:-} ]] || return 0
    local pids tenths=100
    pids="$(_own_pids)"
    [[ -n $pids ]] || return 0
    # shellcheck disable=SC2086
    kill -TERM $pids 2>/dev/null || true
    while pids="$(_own_pids)" && [[ -n $pids ]] && ((tenths-- > 0)); do
        sleep 0.1
    done
    # shellcheck disable=SC2086
    [[ -z $pids ]] || kill -KILL $pids 2>/dev/null || true
}

# Things made once and kept outside the checkout, each under a key of
# everything it is made from, in $STONE_CACHE/KIND/KEY/ (made in KEY.making/
# under KEY.lock; logs in KIND/logs/); docs/testing.md, "Caches, outside the
# checkout", tells the rest.
#
#   cached KIND KEY MAKER [ARG...]   prints the folder of KEY, first running
#                                    MAKER ARG... WORK when there is none, WORK
#                                    an empty folder for it to fill; the others
#                                    of KIND unused for CACHE_STALE_DAYS (30)
#                                    are removed then.
#                                    MAKER runs with set -e ignored (it is on the
#                                    left of ||), so it returns its own failures.
#                                    One that waits for another command making
#                                    KEY says so; a stale entry that cannot be
#                                    removed fails the call, saying so
#   cache_lookup KIND KEY            prints the folder of KEY when it is made
#   cache_logs KIND                  prints (and makes) KIND's log folder
STONE_CACHE="${STONE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stone}"
source "$(dirname "${BASH_SOURCE[0]}")/made.sh"
CACHE_LOCK_SECONDS="${CACHE_LOCK_SECONDS:-3600}"
CACHE_STALE_DAYS="${CACHE_STALE_DAYS:-30}"

cache_lookup() {  # KIND KEY
    local folder="$STONE_CACHE/$1/$2"
    [[ -d $folder ]] || return 1
    # Dated by its last use, so that one still used is never taken for stale.
    touch "$folder"
    echo "$folder"
}

cache_logs() {  # KIND
    mkdir -p "$STONE_CACHE/$1/logs"
    echo "$STONE_CACHE/$1/logs"
}

# The locals here have names of their own: the maker, a function of the
# caller's, sees them (bash's scoping is dynamic).
cached() {  # KIND KEY MAKER [ARG...]
    local _cache_kind="$1" _cache_key="$2" _cache_status=0
    shift 2
    cache_lookup "$_cache_kind" "$_cache_key" && return 0
    mkdir -p "$STONE_CACHE/$_cache_kind"
    (
        if ! flock -n 9; then
            echo "cache: waiting (at most $CACHE_LOCK_SECONDS s) for another command making" \
                "$_cache_kind $_cache_key, which holds $STONE_CACHE/$_cache_kind/$_cache_key.lock" >&2
            if ! flock -w "$CACHE_LOCK_SECONDS" 9; then
                echo "error: waited $CACHE_LOCK_SECONDS s for $STONE_CACHE/$_cache_kind/$_cache_key.lock," \
                    "held by another command making it" >&2
                exit 1
            fi
        fi
        cache_lookup "$_cache_kind" "$_cache_key" >/dev/null && exit 0
        _cache_make "$_cache_kind" "$_cache_key" "$@"
    ) 9>"$STONE_CACHE/$_cache_kind/$_cache_key.lock" || _cache_status=$?
    [[ $_cache_status -eq 0 ]] && cache_lookup "$_cache_kind" "$_cache_key"
}

_cache_make() {  # KIND KEY MAKER [ARG...]
    local _cache_folder="$STONE_CACHE/$1/$2" _cache_kind="$1" _cache_key="$2"
    shift 2
    _cache_remove "$_cache_folder.making" || return
    mkdir "$_cache_folder.making" || return
    "$@" "$_cache_folder.making" || return
    _cache_remove "$_cache_folder" || return
    mv -T "$_cache_folder.making" "$_cache_folder" || return
    _cache_prune "$_cache_kind" "$_cache_key"
}

_cache_remove() {  # FOLDER
    [[ -e $1 || -L $1 ]] || return 0
    case "$(realpath -m "$1")" in
        "$(realpath -m "$STONE_CACHE")"/*/*) ;;
        *) echo "error: $1 is not in the cache $STONE_CACHE; left as it is" >&2; return 1 ;;
    esac
    remove_made "$1"
}

_cache_prune() {  # KIND KEPT_KEY
    local _cache_entry _cache_entries _cache_status=0
    _cache_entries="$(find "$STONE_CACHE/$1" -mindepth 1 -maxdepth 1 -type d ! -name logs ! -name "$2" \
        -mtime "+$CACHE_STALE_DAYS" -print0 | tr '\0' '\n')" || _cache_status=1
    while IFS= read -r _cache_entry; do
        [[ -n $_cache_entry ]] || continue
        _cache_remove "$_cache_entry" && remove_made "$_cache_entry.lock" || _cache_status=1
    done <<<"$_cache_entries"
    if [[ $_cache_status -ne 0 ]]; then
        echo "error: the cache's $1 entries unused for $CACHE_STALE_DAYS days could not all be" \
            "removed (above, why); the entry $2 is made" >&2
    fi
    return "$_cache_status"
}

# Unix locales that the tests run Wine under, made when missing: Wine takes
# the Windows code page from the locale, and falls back to the default one
# without a word when the locale is not there. Root makes it for the whole
# machine; anyone else in the cache (scripts/lib/cache.sh), for the commands
# this shell starts (LOCPATH), as making the machine's needs root.
# Usage: ensure_locale ru_RU.UTF-8
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
_locale_lib="${BASH_SOURCE[0]}"

ensure_locale() {
    local name="$1" own
    _locale_present "$name" && return 0
    if [[ $(id -u) -eq 0 ]]; then
        echo "Generating the locale $name"
        localedef -i "${name%%.*}" -f "${name#*.}" "$name"
        return
    fi
    # Compiled locales are glibc's own format: one for each glibc, and for
    # each way of making them (this file).
    own="$(cached locale "$name-$(getconf GNU_LIBC_VERSION | tr ' ' -)-$(sha256sum <"$_locale_lib" | cut -c 1-8)" \
        _make_locale "$name")" || return
    export LOCPATH="$own:/usr/lib/locale"
    _locale_present "$name" || { echo "error: the locale $name made in $own is not found" >&2; return 1; }
}

_make_locale() {  # NAME FOLDER
    echo "Generating the locale $1 in $2" >&2
    localedef -i "${1%%.*}" -f "${1#*.}" "$2/$1"
}

# Whether NAME (LANGUAGE.CODESET) is there: set, it names its codeset and no
# warning (which a missing one gives, and the C locale's codeset).
_locale_present() {  # NAME
    [[ "$(LC_ALL="$1" locale charmap 2>&1)" == "${1#*.}" ]]
}

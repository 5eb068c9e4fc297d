# Unix locales that the tests run Wine under, generated when missing: Wine
# takes the Windows code page from the locale, and falls back to the default
# one without a word when the locale is not there.
# Usage: ensure_locale ru_RU.UTF-8
ensure_locale() {
    local name="$1" wanted
    wanted="$(locale_key "$name")"
    if locale -a 2>/dev/null | while IFS= read -r have; do locale_key "$have"; done |
        grep -qxF "$wanted"; then
        return 0
    fi
    echo "Generating the locale $name"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo localedef -i "${name%%.*}" -f "${name#*.}" "$name"
}

# locale -a spells ru_RU.UTF-8 as ru_RU.utf8.
locale_key() {
    local key="${1,,}"
    echo "${key//-/}"
}

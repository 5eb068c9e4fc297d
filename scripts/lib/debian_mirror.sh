# The Debian mirror this machine's apt already uses, so that the guest is
# built from the same package source as the host (and needs no other network).
# Reads deb822 .sources files and one-line .list files; prints the first URI
# that serves SUITE, or else the one that serves the host's own release (a
# Debian mirror serves every release).
# Usage: debian_mirror SUITE
debian_mirror() {
    local uri own
    uri="$(_mirror_serving "$1")" && { echo "$uri"; return 0; }
    # shellcheck disable=SC1091
    own="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")"
    [[ -n $own && $own != "$1" ]] && uri="$(_mirror_serving "$own")" && { echo "$uri"; return 0; }
    echo "error: no Debian mirror for $1${own:+ or $own} in /etc/apt/sources.list or sources.list.d" >&2
    return 1
}

_mirror_serving() {
    local suite="$1" file
    local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
    for file in "${files[@]}"; do
        [[ -f "$file" ]] || continue
        case "$file" in
            *.sources) _mirror_from_deb822 "$suite" <"$file" ;;
            *) _mirror_from_one_line "$suite" <"$file" ;;
        esac
    done | awk '!/-security/ { print; exit }' | grep .
}

_mirror_from_one_line() {
    awk -v suite="$1" '
        $1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            if ($(i + 1) == suite) print $i
        }'
}

_mirror_from_deb822() {
    awk -v suite="$1" '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " "))
                print uris
            types = uris = suites = ""
        }
        /^[[:space:]]*$/ { flush(); next }
        /^#/ { next }
        tolower($1) == "types:" { $1 = ""; types = $0 }
        tolower($1) == "uris:" { uris = $2 }
        tolower($1) == "suites:" { $1 = ""; suites = $0 }
        END { flush() }'
}

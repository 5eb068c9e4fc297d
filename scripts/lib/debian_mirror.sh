# The Debian mirror this machine's apt already uses, so that the trees and
# guests are made from the same package source as the host (and need no
# other network): apt itself reads its sources (one-line and deb822 alike).
# Prints the mirror that serves SUITE, or else the one that serves the host's
# own release (a Debian mirror serves every release).
# Usage: debian_mirror SUITE
debian_mirror() {
    local own uri
    # shellcheck disable=SC1091
    own="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")"
    uri="$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' |
        awk -v suite="$1" -v own="$own" '
            $1 == suite && !exact { exact = $2 }
            $1 == own && !fallback { fallback = $2 }
            END { print (exact != "" ? exact : fallback) }')"
    if [[ -z $uri ]]; then
        echo "error: apt has no Debian mirror for $1${own:+ or $own} (/etc/apt/sources.list*)" >&2
        return 1
    fi
    echo "${uri%/}"
}

# The Debian mirror this machine's apt already uses (apt itself reads its
# sources), so that the trees and guests need no other network: the one that
# serves SUITE, or else the host's own release's (a mirror serves every one).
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

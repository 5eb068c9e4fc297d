# The emulated 32-bit guest: a Debian system with 32-bit Wine, booted by
# qemu's full-system emulation because this machine's kernel runs no 32-bit
# code. Its image is built once from Debian packages and cached outside the
# checkout (scripts/lib/cache.sh) under a key of everything it is built from;
# test runs boot a copy-on-write overlay, so they never change it. There is
# one for each supported Debian: Wine 8 in Debian 12's, Wine 10 in Debian 13's.
GUEST_SUITES=(bookworm trixie)
GUEST_SUITE="${GUEST_SUITE:-bookworm}"
GUEST_PREFIX=/var/lib/wine32-prefix

_guest_image_sources() {
    local root="$1"
    echo "$root/scripts/guest/packages" "$root/scripts/lib/package_list.sh" "$root/scripts/guest/init" \
        "$root/scripts/guest/make-prefix" "$root/scripts/lib/win32_guest.sh" \
        "$root/scripts/lib/debian_mirror.sh" "$root/scripts/lib/display.sh" \
        "$root/scripts/lib/wine.sh" "$root/scripts/lib/cache.sh" "$root/scripts/lib/made.sh" \
        "$root/scripts/wine-fonts" \
        "$root/scripts/win32-guest-image" "$root/scripts/bootstrap-debian"
}

guest_image_key() {
    local root="$1" mirror="$2"
    {
        echo "$GUEST_SUITE $mirror"
        # shellcheck disable=SC2046
        sha256sum $(_guest_image_sources "$root") | sed "s|  $root/|  |"
    } | sha256sum | cut -c 1-16
}

guest_image_entry() {  # SUITE
    local GUEST_SUITE="$1" mirror
    mirror="$(debian_mirror "$1")" &&
    echo "$1-$(guest_image_key "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)" "$mirror")"
}

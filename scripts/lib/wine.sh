# Wine's set-up, in one place for every runner: the host's tests, the run
# command, the benchmark and the emulated 32-bit guest.
#
#   wine_prefix_ready PREFIX   make PREFIX once (wineboot, frames drawn by Wine
#                              itself, Wine's MS Sans Serif and Marlett) and
#                              check its fonts on every later use
#   wine_prefix_ours PREFIX    whether PREFIX may be made or used so
#   wine_set_resolution PPI    the screen resolution of $WINEPREFIX (96 = Wine's own),
#                              its server ended so that the next one reads it
#   start_wine PREFIX          the above, then the server and Wine's services
#                              kept running, so each program starts at once
#
# A session (docs/testing.md) is a prefix with a virtual screen of its own
# (and, unless --screen-only, its server kept up), written in PREFIX.screen:
#   open_wine_session PREFIX [--screen-only]   (a session still open is kept)
#   close_wine_session PREFIX
#   close_wine_sessions_in FOLDER    every session of the prefixes in FOLDER
#   use_wine_session PREFIX    WINEPREFIX, and DISPLAY when PREFIX's session is open
#
#   wine_run PREFIX PROGRAM.exe [ARGS...]   runs a Windows program in PREFIX
#                              through cmake/wine-run, as the tests run theirs;
#                              wine_run PREFIX --init only makes PREFIX ready
_wine_lib_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$_wine_lib_root/scripts/lib/display.sh"
WINE_RUN="$_wine_lib_root/cmake/wine-run"
# Wine's errors are shown, its notes on what it lacks are not: when Wine
# cannot start a program, or make its window, the output says why. Every
# runner sources this file, so this is the one default (a WINEDEBUG already
# set is kept); a "-all" first also keeps Debian's wine32 hint quiet.
export WINEDEBUG="${WINEDEBUG:--all,err+all}"
# No Mono or Gecko installers when a prefix is first made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Every Wine program starts with the kernel's address randomisation off, and
# the programs it starts inherit that. Each Wine process maps a page of its
# own at 0x7ffe0000 as it starts; a kernel that places the start of a
# program's heap anywhere in the gigabyte above Wine's loader (this one,
# Linux 6.18) sometimes puts the heap on that page, and the program ends at
# once with exit code 1, "failed to map the shared user data" (3 starts in
# 15,000 here). Without randomisation the heap starts just past the loader.
WINE_FIXED_LAYOUT=(setarch "$(uname -m)" --addr-no-randomize)
wine() { "${WINE_FIXED_LAYOUT[@]}" wine "$@"; }

# A prefix made here is kept in the cache (scripts/lib/cache.sh), one for
# each Wine and each way of making it (this file), so that a fresh clone
# copies it in half a second instead of waiting half a minute for wineboot.
# WINE_KEEP_PREFIXES=no keeps none (the guest's image holds its prefixes
# itself).
source "$_wine_lib_root/scripts/lib/cache.sh"
WINE_KEEP_PREFIXES="${WINE_KEEP_PREFIXES:-yes}"

_kept_prefix_key() {
    { wine --version; echo "${WINEARCH:-win64}"
      cat "$_wine_lib_root/scripts/lib/wine.sh" "$_wine_lib_root/scripts/wine-fonts"; } | sha256sum | cut -c 1-16
}

_copy_kept_prefix() {
    [[ $WINE_KEEP_PREFIXES == yes ]] || return 1
    local kept
    kept="$(cache_lookup wine-prefix "$(_kept_prefix_key)")" || return 1
    cp -a "$kept/." "$WINEPREFIX/"
    echo "wine: the prefix $WINEPREFIX copied from $kept" >&2
}

_keep_prefix() {
    [[ $WINE_KEEP_PREFIXES == yes ]] || return 0
    cached wine-prefix "$(_kept_prefix_key)" _copy_prefix_into >/dev/null
}

_copy_prefix_into() {  # FOLDER
    cp -a "$WINEPREFIX/." "$1/"
}

# .wine-run-making marks a prefix from its first file on, .wine-run-ready
# (naming the Wine that made it) once made; a folder with neither, unless
# empty, is the user's own and refused. A lock keeps parallel first uses of
# one prefix from racing. Progress goes to stderr, as a test
# runner reads the tests' list from stdout. Another Wine (a build tested
# under one Debian's Wine, then another's) would bring the prefix up to date
# as its first program starts, adding hundreds of files and registry keys
# while a session is open, so such a prefix is made again.
wine_prefix_ready() {
    local prefix="$1" made="" version
    wine_prefix_ours "$prefix" || return
    mkdir -p "$(dirname "$prefix")"
    export WINEPREFIX="$prefix"
    version="$(wine --version 2>/dev/null)"
    (
        flock 9
        wine_prefix_ours "$WINEPREFIX" || exit
        if [[ -f $WINEPREFIX/.wine-run-making ]]; then
            echo "wine: $WINEPREFIX was left half-made by a run that was ended; making it again" >&2
            remove_made "$WINEPREFIX" || exit
        elif [[ -f "$WINEPREFIX/.wine-run-ready" && "$(<"$WINEPREFIX/.wine-run-ready")" != "$version" ]]; then
            echo "wine: $WINEPREFIX was made by another Wine; making it again for $version" >&2
            remove_made "$WINEPREFIX" || exit
        fi
        if [[ ! -f "$WINEPREFIX/.wine-run-ready" ]]; then
            _begin_prefix || exit
        fi
        if [[ -f "$WINEPREFIX/.wine-run-making" ]] && ! _copy_kept_prefix; then
            echo "wine: making the prefix $WINEPREFIX" >&2
            _wineboot_init || { remove_made "$WINEPREFIX" && _begin_prefix && _wineboot_init; } || exit
            # Wine draws the window frames itself, so windows close at once
            # without a window manager.
            timeout 300 "${WINE_FIXED_LAYOUT[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
                >/dev/null 2>&1
            timeout 300 wineserver -w
            echo "$version" >"$WINEPREFIX/.wine-run-ready"
            made=yes
        fi
        rm -f "$WINEPREFIX/.wine-run-making"
        if ! "$_wine_lib_root/scripts/wine-fonts" --check "$WINEPREFIX"; then
            "$_wine_lib_root/scripts/wine-fonts" "$WINEPREFIX" >&2
        fi
        [[ -z $made ]] || _keep_prefix
    ) 9>"$prefix.lock"
}

# Nothing, not even Wine's server, may run in a prefix that is not ours, as
# the server too writes into it.
wine_prefix_ours() {  # PREFIX
    if [[ -e $1 && ! -f $1/.wine-run-ready && ! -f $1/.wine-run-making ]] &&
        [[ ! -d $1 || -n "$(ls -A "$1")" ]]; then
        echo "error: $1 is not a Wine prefix that this project made (it has no .wine-run-ready):" \
            "it is left as it is. Name a new folder for the project's prefix instead (the tests'" \
            "prefixes are in the build folder), or, if nothing in $1 is yours, remove it" \
            "yourself and run this again." >&2
        return 1
    fi
}

_begin_prefix() {
    if [[ ! -d $WINEPREFIX ]]; then
        make_folder "$WINEPREFIX" || return
    fi
    : >"$WINEPREFIX/.wine-run-making"
}

# Wine 10's wineboot, on a machine short of time (an emulated guest beside
# other work), now and then ends at once with a status of its own, so the
# caller tries once more in a prefix begun again.
_wineboot_init() {
    local output status=0
    output="$(timeout 1500 "${WINE_FIXED_LAYOUT[@]}" wineboot --init 2>&1)" || status=$?
    [[ $status -eq 0 ]] && return 0
    echo "wine: wineboot --init in $WINEPREFIX ended with status $status; it said:" >&2
    tail -n 15 <<<"$output" | sed 's/^/   | /' >&2
    timeout 60 wineserver -k 2>/dev/null
    return "$status"
}

# The resolution is the server's: Wine 10 tells a program aware of each
# screen's resolution the LogPixels that the prefix's server read as it
# started, whatever the registry has said since (Wine 8 reads it again for
# each program). So, as Windows needs a new sign-in for it, the prefix's
# server is ended first, and again once it has written the value (which it
# saves to user.reg as it ends): the next program starts a server that reads
# it. A value already in user.reg, with no server up, is left as it is.
wine_set_resolution() {
    stop_wine
    _resolution_saved "$1" && return 0
    timeout 300 "${WINE_FIXED_LAYOUT[@]}" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$1" /f >/dev/null 2>&1
    stop_wine
    _resolution_saved "$1" || { echo "error: LogPixels $1 is not in $WINEPREFIX/user.reg" >&2; return 1; }
}

_resolution_saved() {
    local wanted
    wanted="$(printf '"LogPixels"=dword:%08x' "$1")"
    awk -v wanted="$wanted" '
        /^\[/ { inside = index($0, "[Control Panel\\\\Desktop]") == 1; next }
        inside && $0 == wanted { found = 1 }
        END { exit !found }' "$WINEPREFIX/user.reg" 2>/dev/null
}

start_wine() {
    wine_prefix_ready "$1"
    # The server and Wine's own services start here, away from any test
    # runner's pipes: a test runner waits for every process that holds them.
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 300 "${WINE_FIXED_LAYOUT[@]}" wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine() {
    if [[ -n "${WINEPREFIX:-}" ]]; then
        wineserver -k 2>/dev/null || true
        timeout 60 wineserver -w 2>/dev/null || true
    fi
}

_wine_session_screen() {
    local file="$1.screen" display pid
    [[ -f "$file" ]] || return 1
    read -r display pid <"$file" || return 1
    kill -0 "$pid" 2>/dev/null || return 1
    echo "$display $pid"
}

use_wine_session() {
    local screen
    export WINEPREFIX="$1"
    if screen="$(_wine_session_screen "$1")"; then
        export DISPLAY="${screen%% *}"
    fi
}

open_wine_session() {
    local prefix="$1" mode="${2:-}" screen
    if screen="$(_wine_session_screen "$prefix")"; then
        use_wine_session "$prefix"
        return 0
    fi
    wine_prefix_ready "$prefix"
    launch_virtual_screen || return 1
    echo "$LAUNCHED_SCREEN" >"$prefix.screen"
    use_wine_session "$prefix"
    if [[ "$mode" != --screen-only ]]; then
        start_wine "$prefix"
    fi
}

close_wine_session() {
    local prefix="$1" screen
    WINEPREFIX="$prefix" stop_wine
    if screen="$(_wine_session_screen "$prefix")"; then
        kill "${screen##* }" 2>/dev/null || true
    fi
    rm -f "$prefix.screen"
}

close_wine_sessions_in() {
    local screen
    for screen in "$1"/*.screen; do
        [[ -f "$screen" ]] && close_wine_session "${screen%.screen}"
    done
    return 0
}

wine_run() {
    "$WINE_RUN" --prefix "$@"
}

# A virtual X screen for the rest of the calling script, unless $DISPLAY is set.
# Sets DISPLAY; stop_virtual_display ends the screen if this script started it.
VIRTUAL_DISPLAY_PID="${VIRTUAL_DISPLAY_PID:-}"

# Starts an Xvfb screen of SIZE away from the caller's pipes (a test runner
# waits for every process that holds them); sets LAUNCHED_SCREEN to ":N PID".
launch_virtual_screen() {  # [SIZE]
    local fifo number pid
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
    pid=$!
    if ! read -r -t 60 number <"$fifo"; then
        rm -f "$fifo"
        kill "$pid" 2>/dev/null || true
        echo "error: the virtual screen did not start within 60 s" >&2
        return 1
    fi
    rm -f "$fifo"
    LAUNCHED_SCREEN=":$number $pid"
}

start_virtual_display() {
    [[ -n "${DISPLAY:-}" ]] && return 0
    launch_virtual_screen "${1:-}"
    VIRTUAL_DISPLAY_PID="${LAUNCHED_SCREEN##* }"
    export DISPLAY="${LAUNCHED_SCREEN%% *}"
}

stop_virtual_display() {
    if [[ -n "$VIRTUAL_DISPLAY_PID" ]]; then
        kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        VIRTUAL_DISPLAY_PID=""
        unset DISPLAY
    fi
}

# A virtual X screen for the rest of the calling script, unless $DISPLAY is set.
# Sets DISPLAY; stop_virtual_display ends the screen if this script started it.
VIRTUAL_DISPLAY_PID=""

start_virtual_display() {
    [[ -n "${DISPLAY:-}" ]] && return 0
    local fifo number
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    read -r number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$number"
}

stop_virtual_display() {
    if [[ -n "$VIRTUAL_DISPLAY_PID" ]]; then
        kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        VIRTUAL_DISPLAY_PID=""
        unset DISPLAY
    fi
}

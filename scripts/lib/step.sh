# Long steps with a time limit, their output in a log, and a line every
# STEP_REPORT_SECONDS saying how long the step has run, how many packages it
# has set up so far (for debootstrap and apt) and its last line of output.
# Usage: run_step NAME LIMIT_SECONDS LOG COMMAND...
STEP_REPORT_SECONDS="${STEP_REPORT_SECONDS:-30}"

run_step() {
    local name="$1" limit="$2" log="$3"
    shift 3
    local start=$SECONDS status=0 pid
    echo "== $name (time limit $((limit / 60)) min, log $log)"
    timeout --kill-after=20 "$limit" "$@" >"$log" 2>&1 &
    pid=$!
    while ! _step_finished "$pid" "$STEP_REPORT_SECONDS"; do
        echo "   $name: $((SECONDS - start)) s, $(_step_progress "$log")"
    done
    wait "$pid" || status=$?
    if [[ $status -eq 124 ]]; then
        echo "error: $name took longer than $limit s; its log: $log" >&2
    elif [[ $status -ne 0 ]]; then
        echo "error: $name failed (exit $status); its log: $log" >&2
        tail -n 15 "$log" | sed 's/^/   | /' >&2
    else
        echo "   $name: done in $((SECONDS - start)) s"
    fi
    return "$status"
}

# Waits up to SECONDS for PID to end; true when it has.
_step_finished() {
    local pid="$1" left="$2"
    while ((left-- > 0)); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 1
    done
    ! kill -0 "$pid" 2>/dev/null
}

_step_progress() {
    local log="$1" done_count now
    done_count=$(grep -c -E '^(I: Configuring|Setting up) ' "$log" 2>/dev/null || true)
    now=$(grep -v '^[[:space:]]*$' "$log" 2>/dev/null | tail -n 1 | cut -c 1-90)
    if [[ ${done_count:-0} -gt 0 ]]; then
        echo "$done_count packages set up; now: ${now:-starting}"
    else
        echo "now: ${now:-starting}"
    fi
}

# The steps of a long command: each says its name as it starts, and how long
# it took as it ends, or that it failed. Returns the command's status.
#
#   run_step NAME COMMAND...   its output shown as it comes
#   run_step --limit SECONDS --log LOG NAME COMMAND...
#       with a time limit, its output in LOG, a line every STEP_REPORT_SECONDS
#       with its last line of output, and the log's end shown on failure
#
# A COMMAND that is a shell function runs with set -e ignored (bash ignores it
# on the left of ||), so it must pass its own failures on, with && or return.
STEP_REPORT_SECONDS="${STEP_REPORT_SECONDS:-30}"

run_step() {
    local limit="" log=""
    while [[ $# -gt 0 && $1 == --* ]]; do
        case "$1" in
            --limit) limit="$2"; shift 2 ;;
            --log) log="$2"; shift 2 ;;
            *) echo "run_step: unknown option $1" >&2; return 2 ;;
        esac
    done
    if [[ -n $limit$log && ( -z $limit || -z $log ) ]]; then
        echo "run_step: --limit and --log go together" >&2
        return 2
    fi
    local name="$1" start=$SECONDS status=0
    shift
    if [[ -z $log ]]; then
        echo "== $name"
        "$@" || status=$?
    else
        _logged_step "$name" "$limit" "$log" "$@" || status=$?
    fi
    if [[ $status -eq 0 ]]; then
        echo "== $name: $((SECONDS - start)) s"
    elif [[ -z $log ]]; then
        echo "error: $name failed (exit $status) after $((SECONDS - start)) s" >&2
    fi
    return "$status"
}

_logged_step() {  # NAME LIMIT LOG COMMAND...
    local name="$1" limit="$2" log="$3" start=$SECONDS status=0 pid
    shift 3
    echo "== $name (time limit $((limit / 60)) min, log $log)"
    timeout --kill-after=20 "$limit" "$@" >"$log" 2>&1 &
    pid=$!
    # In the foreground group, so that a Ctrl-C ends the wait, and bash with it.
    while ! timeout --foreground "$STEP_REPORT_SECONDS" tail -s 0.1 --pid="$pid" -f /dev/null; do
        echo "   $name: $((SECONDS - start)) s, now: $(grep -v '^[[:space:]]*$' "$log" | tail -n 1 | cut -c 1-90)"
    done
    wait "$pid" || status=$?
    if [[ $status -eq 124 ]]; then
        echo "error: $name took longer than $limit s; its log: $log" >&2
    elif [[ $status -ne 0 ]]; then
        echo "error: $name failed (exit $status); its log: $log" >&2
        tail -n 15 "$log" | sed 's/^/   | /' >&2
    fi
    return "$status"
}

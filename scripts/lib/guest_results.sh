# Reports the guest's results file (scripts/guest/run-tests): every case with
# its outcome and time, the failed ones again, and last a line of counts.
# Usage: report_guest_results RESULTS_DIR CONSOLE_LOG
report_guest_results() {
    local dir="$1" log="$2" results="$1/results" job_status passed failed skipped
    job_status="$(cat "$dir/status" 2>/dev/null || echo unknown)"
    if [[ ! -s "$results" ]]; then
        echo "error: the guest ran no case (its job ended with status $job_status); console log: $log" >&2
        tail -n 20 "$log" | sed 's/^/   | /' >&2
        echo "0 passed, 1 failed"
        return 1
    fi
    awk -F '\t' '{ printf "   %-7s %-14s %s (%s s)%s\n", $1, $2, $3, $4, ($5 == "" ? "" : ": " $5) }' "$results"
    passed=$(grep -c '^passed' "$results" || true)
    failed=$(grep -c '^failed' "$results" || true)
    skipped=$(grep -c '^skipped' "$results" || true)
    awk -F '\t' '$1 == "failed" { print "FAILED in the 32-bit guest: " $2 " " $3 ($5 == "" ? "" : " (" $5 ")") }' "$results"
    if [[ $failed -gt 0 ]]; then
        echo "   each case's output: $dir/logs; GoogleTest XML: $dir/xml; console: $log"
    fi
    if [[ $failed -eq 0 && "$job_status" != 0 ]]; then
        echo "error: the guest's job ended with status $job_status; console log: $log" >&2
        failed=1
    fi
    echo "== win32 guest: $skipped skipped (GoogleTest's own skips, listed above)"
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}

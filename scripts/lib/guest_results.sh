# Reports what CTest ran in the guest, from the JUnit file it wrote
# (scripts/lib/junit_cases.py): each GoogleTest case of each test with its
# outcome, each other test as one line, the failed ones again, and last a line
# of counts. A case that started and never ended (its program ended or was
# ended first) counts as failed; so does a test that CTest did not run, and a
# test that failed with no case failed.
# Usage: report_guest_results RESULTS_DIR CONSOLE_LOG
_guest_results_lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

report_guest_results() {
    local dir="$1" log="$2" junit="$1/junit.xml" job_status lines passed failed skipped
    job_status="$(cat "$dir/status" 2>/dev/null || echo unknown)"
    if [[ ! -s "$junit" ]]; then
        echo "error: the guest ran no test (its job ended with status $job_status); console log: $log" >&2
        tail -n 20 "$log" | sed 's/^/   | /' >&2
        echo "0 passed, 1 failed"
        return 1
    fi
    if ! lines="$(/usr/bin/python3 -I "$_guest_results_lib/junit_cases.py" "$junit")"; then
        echo "error: the guest's JUnit file $junit could not be read; console log: $log" >&2
        echo "0 passed, 1 failed"
        return 1
    fi
    printf '%s\n' "$lines" | awk -F '\t' '{ printf "   %-7s %-32s %s%s\n", $1, $2, $3, ($4 == "" ? "" : " (" $4 ")") }'
    passed=$(grep -c $'^passed\t' <<<"$lines" || true)
    failed=$(grep -c $'^failed\t' <<<"$lines" || true)
    skipped=$(grep -c $'^skipped\t' <<<"$lines" || true)
    awk -F '\t' '$1 == "failed" { print "FAILED in the 32-bit guest: " $2 " " $3 ($4 == "" ? "" : " (" $4 ")") }' <<<"$lines"
    if [[ $failed -gt 0 ]]; then
        echo "   each test's output: $junit and $dir/LastTest.log; GoogleTest XML: $dir/test-results; console: $log"
    fi
    if [[ $failed -eq 0 && "$job_status" != 0 ]]; then
        echo "error: the guest's job ended with status $job_status; console log: $log" >&2
        failed=1
    fi
    echo "== win32 guest: $skipped skipped (GoogleTest's own skips, listed above)"
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}

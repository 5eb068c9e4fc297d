# Reports what CTest ran in the guest, from its log (LastTest.log): each
# GoogleTest case of each test with its outcome and time, each other test as
# one line, the failed ones again, and last a line of counts. A case that
# started and never ended (its program ended or was ended first) counts as
# failed; so does a test that failed with no case failed.
# Usage: report_guest_results RESULTS_DIR CONSOLE_LOG
report_guest_results() {
    local dir="$1" log="$2" ctest_log="$1/LastTest.log" job_status lines passed failed skipped
    job_status="$(cat "$dir/status" 2>/dev/null || echo unknown)"
    if [[ ! -s "$ctest_log" ]]; then
        echo "error: the guest ran no test (its job ended with status $job_status); console log: $log" >&2
        tail -n 20 "$log" | sed 's/^/   | /' >&2
        echo "0 passed, 1 failed"
        return 1
    fi
    lines="$(tr -d '\r' <"$ctest_log" | cases_of_ctest_log)"
    printf '%s\n' "$lines" | awk -F '\t' '{ printf "   %-7s %-32s %s%s\n", $1, $2, $3, ($4 == "" ? "" : " (" $4 ")") }'
    passed=$(grep -c $'^passed\t' <<<"$lines" || true)
    failed=$(grep -c $'^failed\t' <<<"$lines" || true)
    skipped=$(grep -c $'^skipped\t' <<<"$lines" || true)
    awk -F '\t' '$1 == "failed" { print "FAILED in the 32-bit guest: " $2 " " $3 ($4 == "" ? "" : " (" $4 ")") }' <<<"$lines"
    if [[ $failed -gt 0 ]]; then
        echo "   each test's output: $ctest_log; GoogleTest XML: $dir/test-results; console: $log"
    fi
    if [[ $failed -eq 0 && "$job_status" != 0 ]]; then
        echo "error: the guest's job ended with status $job_status; console log: $log" >&2
        failed=1
    fi
    echo "== win32 guest: $skipped skipped (GoogleTest's own skips, listed above)"
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}

# One line a case: OUTCOME<TAB>TEST<TAB>CASE<TAB>NOTE, from CTest's log on stdin.
cases_of_ctest_log() {
    awk -F '\t' '
        function finish(outcome,   name, cases, failures) {
            cases = 0; failures = 0
            for (i = 1; i <= n; i++) {
                name = order[i]
                if (!(name in result)) {
                    result[name] = "failed"
                    note[name] = (name == hung ? "hung: ended by its time limit" : "no result: its program ended first")
                }
                printf "%s\t%s\t%s\t%s\n", result[name], test, name, note[name]
                cases++
                if (result[name] == "failed") failures++
            }
            if (cases == 0 || (outcome != "passed" && failures == 0))
                printf "%s\t%s\t%s\t%s\n", outcome, test, "(the test itself)", (outcome == "passed" ? "" : reason)
            delete result; delete note; delete order; n = 0; test = ""; hung = ""
        }
        /^[0-9]+\/[0-9]+ Testing: / { test = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", test); n = 0; next }
        test == "" { next }
        /^\[ RUN      \] / { name = $0; sub(/^\[ RUN      \] /, "", name); order[++n] = name; next }
        /^\[       OK \] .* \([0-9]+ ms\)$/ { name = $0; sub(/^\[       OK \] /, "", name); sub(/ \([0-9]+ ms\)$/, "", name); result[name] = "passed"; next }
        /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { name = $0; sub(/^\[  SKIPPED \] /, "", name); sub(/ \([0-9]+ ms\)$/, "", name); result[name] = "skipped"; next }
        /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { name = $0; sub(/^\[  FAILED  \] /, "", name); sub(/ \([0-9]+ ms\)$/, "", name); sub(/, where GetParam\(\) = .*$/, "", name); result[name] = "failed"; next }
        /^\[   HUNG   \] / { name = $0; sub(/^\[   HUNG   \] /, "", name); hung = name; next }
        /^Test Passed\.$/ { finish("passed"); next }
        /^Test Failed\.?/ { reason = $0; finish("failed"); next }
        /^Test Not Run\.?|^Unable to find|^Test Skipped/ { reason = $0; finish("failed"); next }
    '
}

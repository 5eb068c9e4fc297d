"""The outcome of every test in a JUnit file that CTest wrote (ctest
--output-junit), and of every GoogleTest case in each test's output, one line
each, in the order they ran:

    OUTCOME<TAB>TEST<TAB>CASE<TAB>NOTE

OUTCOME is passed, failed or skipped (GoogleTest's own skip). A case that
started and never ended (its program ended or was ended first) failed; so did
a test that CTest did not run, and a test that failed with no case failed,
which has a line of its own, as does a test with no cases at all.

    junit_cases.py JUNIT.xml
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

CASE_LINE = re.compile(r"^\[( RUN      |       OK |  FAILED  |  SKIPPED |   HUNG   )\] (.+)$")
ENDED = re.compile(r" \(\d+ ms\)$")
PARAMETER = re.compile(r", where GetParam\(\) = .*$")
CUT = "[This part of the test output was removed since it exceeds the threshold"
THE_TEST_ITSELF = "(the test itself)"
RESULTS = {"OK": "passed", "FAILED": "failed", "SKIPPED": "skipped"}


def cases_of(output):
    """(case, outcome, note) of each GoogleTest case in a test's output."""
    outcomes = {}
    hung = None
    for line in output.splitlines():
        found = CASE_LINE.match(line.rstrip("\r"))
        if not found:
            continue
        mark, name = found.group(1).strip(), found.group(2)
        if mark == "RUN":
            outcomes.setdefault(name, None)
        elif mark == "HUNG":
            hung = name
        elif ENDED.search(name):
            name = PARAMETER.sub("", ENDED.sub("", name))
            outcomes[name] = RESULTS[mark]
    for name, outcome in outcomes.items():
        if outcome is not None:
            yield name, outcome, ""
        elif name == hung:
            yield name, "failed", "hung: ended by its time limit"
        else:
            yield name, "failed", "no result: its program ended first"


def lines_of(test):
    """The lines of one <testcase>: its cases, and the test itself when it
    has no case or failed with no case failed."""
    name = test.get("name")
    status = test.get("status")
    output = test.findtext("system-out") or ""
    cases = list(cases_of(output))
    for case, outcome, note in cases:
        yield outcome, name, case, note
    if status == "run":
        outcome, note = "passed", ""
    elif status == "fail":
        outcome, note = "failed", first_line(test.find("failure"))
    else:
        outcome, note = "failed", f"not run: {first_line(test.find('skipped')) or status}"
    if CUT in output:
        outcome, note = "failed", "its output was cut at CTest's size limit, so not every case is known"
    if not cases or (outcome != "passed" and all(case[1] != "failed" for case in cases)):
        yield outcome, name, THE_TEST_ITSELF, note


def first_line(element):
    message = "" if element is None else element.get("message") or ""
    # Newer CTest (3.31) writes only "Failed", which the outcome already says.
    return "" if message == "Failed" else next(iter(message.splitlines()), "")


def main(arguments):
    if len(arguments) != 1:
        print("usage: junit_cases.py JUNIT.xml", file=sys.stderr)
        return 2
    try:
        suite = ElementTree.parse(arguments[0]).getroot()
    except (OSError, ElementTree.ParseError) as error:
        print(f"junit_cases.py: cannot read {arguments[0]}: {error}", file=sys.stderr)
        return 1
    for test in suite.iter("testcase"):
        for line in lines_of(test):
            print("\t".join(line))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

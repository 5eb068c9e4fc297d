# One Wine prefix per build, with a wineserver kept running while a script
# uses it: each Windows program then starts in a fraction of a second.
# Usage: start_wine PREFIX; ...; stop_wine
WINE_RUN="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/wine-run"

start_wine() {
    export WINEPREFIX="$1"
    "$WINE_RUN" --prefix "$WINEPREFIX" --init
    # The server and Wine's own services start here, away from any test
    # runner's pipes: a test runner waits for every process that holds them.
    WINEDEBUG=-all wineserver -p </dev/null >/dev/null 2>&1
    WINEDEBUG=-all wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine() {
    [[ -n "${WINEPREFIX:-}" ]] && wineserver -k 2>/dev/null || true
}

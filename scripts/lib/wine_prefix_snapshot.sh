# What a Wine prefix holds, taken before and after programs run in it, to show
# that they left nothing of their own behind: its files, and its registry's
# keys and value names, read from the running server.
# Usage: snapshot_wine_prefix PREFIX FOLDER      (the prefix's server running)
#        compare_wine_prefix_snapshots BEFORE_FOLDER AFTER_FOLDER

# What Wine itself adds while programs run, which is no program's own. Both
# are volatile keys, which the server keeps in memory and never saves:
# - System\CurrentControlSet\Control\Video\{GUID}: Wine's display driver
#   describes the video adapter there, under a new GUID as programs open the
#   display;
# - Software\Wine\Temporary System Parameters: the system parameters (mouse,
#   keyboard) that are changed for the session only.
WINE_OWN_REGISTRY_KEYS='\\Control\\Video\\\{|\\Software\\Wine\\Temporary System Parameters(\\|\]|$)'
# What the tests themselves set, which is no program's own either: the
# screen resolution of the runs at 120 and 144 pixels per inch.
TESTS_OWN_REGISTRY_VALUES='\\Control Panel\\Desktop\] "LogPixels"$'

snapshot_wine_prefix() {
    local prefix="$1" folder="$2"
    local start=$SECONDS
    mkdir -p "$folder"
    (cd "$prefix" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >"$folder/files"
    local export="$folder/registry.reg"
    WINEPREFIX="$prefix" WINEDEBUG=-all timeout 300 wine regedit /E "Z:${export//\//\\}" \
        </dev/null >/dev/null 2>&1
    if [[ ! -s "$export" ]]; then
        echo "error: could not export the registry of $prefix" >&2
        return 1
    fi
    local exported=$SECONDS
    iconv -f UTF-16LE -t UTF-8 "$export" | tr -d '\r' | registry_keys_and_value_names |
        grep -Ev "$WINE_OWN_REGISTRY_KEYS" | grep -Ev "$TESTS_OWN_REGISTRY_VALUES" |
        LC_ALL=C sort >"$folder/registry"
    echo "snapshot of $prefix: $(wc -l <"$folder/files") files, $(wc -l <"$folder/registry") keys and values;" \
        "the registry ($(du -k "$export" | cut -f1) KiB) exported in $((exported - start)) s, read in $((SECONDS - exported)) s"
    rm -f "$export"
}

# One line for each key, "[KEY]", and for each value, "[KEY] NAME".
registry_keys_and_value_names() {
    awk '/^\[/ { key = $0; print key; next }
         /^@=/ { print key " @"; next }
         /^"/ { name = $0; sub(/"=.*$/, "", name); print key " " name "\""; next }'
}

compare_wine_prefix_snapshots() {
    local before="$1" after="$2" status=0 added
    added="$(LC_ALL=C comm -13 "$before/files" "$after/files")"
    if [[ -n "$added" ]]; then
        echo "error: new files in the Wine prefix after the tests:" >&2
        echo "$added" | sed 's/^/  /' >&2
        status=1
    fi
    added="$(LC_ALL=C comm -13 "$before/registry" "$after/registry")"
    if [[ -n "$added" ]]; then
        echo "error: new registry keys or values in the Wine prefix after the tests:" >&2
        echo "$added" | sed 's/^/  /' >&2
        status=1
    fi
    return $status
}

# What a Wine prefix holds, taken before and after programs run in it, to show
# that they left nothing of their own behind: its files, and its registry's
# keys and value names.
# Usage: snapshot_wine_prefix PREFIX FOLDER      (no server running on it)
#        compare_wine_prefix_snapshots BEFORE_FOLDER AFTER_FOLDER

# What Wine itself adds while programs run, which is no program's own:
# - System\CurrentControlSet\Control\Video\{GUID}: Wine's display driver
#   describes the video adapter there, under a new GUID as programs open the
#   display (a volatile key, never saved);
# - Software\Wine\Temporary System Parameters: the system parameters (mouse,
#   keyboard) that are changed for the session only (volatile too);
# - Windows NT\CurrentVersion\FontSubstitutes: Wine rewrites the font
#   substitutes for the code page of a process that starts under another one
#   than the last, so the 1251 pass leaves its own ("Arial Cyr,0", ...);
# - user\Console: Wine's console host, which serves console programs (the
#   test programs, cmd), now and then writes its default settings there
#   during a session (seen under Wine 8 and Wine 10, about one run in six);
#   the program under test is a GUI program and never has a console.
WINE_OWN_REGISTRY_KEYS='\\Control\\Video\\\{|\\Software\\Wine\\Temporary System Parameters(\\|\]|$)|\\Windows NT\\CurrentVersion\\FontSubstitutes\] |^\[user\\Console(\\|\])'
# What the tests themselves set, which is no program's own either: the
# screen resolution of the runs at 120 and 144 pixels per inch.
TESTS_OWN_REGISTRY_VALUES='\\Control Panel\\Desktop\] "LogPixels"$'

# The registry comes from the prefix's own files, which its server writes when
# it stops: no server may be running on the prefix (stop_wine first). A
# volatile key, which the server never saves, dies with the server and is
# kept by nobody. Reading the files takes a second where asking a running
# server for its 28,000 keys and values took up to two minutes in the
# emulated guest.
snapshot_wine_prefix() {
    local prefix="$1" folder="$2" hive
    mkdir -p "$folder"
    (cd "$prefix" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >"$folder/files"
    for hive in system user userdef; do
        if [[ ! -s "$prefix/$hive.reg" ]]; then
            echo "error: $prefix has no registry file $hive.reg" >&2
            return 1
        fi
        registry_keys_and_value_names "$hive" <"$prefix/$hive.reg"
    done | grep -Ev "$WINE_OWN_REGISTRY_KEYS" | grep -Ev "$TESTS_OWN_REGISTRY_VALUES" |
        LC_ALL=C sort >"$folder/registry"
    echo "snapshot of $prefix: $(wc -l <"$folder/files") files, $(wc -l <"$folder/registry") registry keys and values"
}

# One line for each key of the registry file of HIVE, "[HIVE\KEY]", and for
# each value, "[HIVE\KEY] NAME". The file writes a key's backslashes twice and
# the time it was written after it.
registry_keys_and_value_names() {
    awk -v hive="$1" '
        /^\[/ { key = $0; sub(/\][^]]*$/, "", key); sub(/^\[/, "", key)
                gsub(/\\\\/, "\\", key); key = "[" hive "\\" key "]"; print key; next }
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

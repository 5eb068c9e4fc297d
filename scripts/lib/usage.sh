# Every script's --help is its leading comment: the lines after "#!" up to
# the first line that is not a comment.
usage_of() {
    sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$1"
}

# Refuses an option the script does not know, with exit code 2.
refuse_option() {
    echo "$(basename "$1"): unknown option '$2' (see $(basename "$1") --help)" >&2
    exit 2
}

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

# For a script with no options of its own (other than those ALLOWED, a list
# separated by spaces): --help prints its usage and ends it; any other
# argument starting with "-" is refused. Usage: only_options SCRIPT "ALLOWED" "$@"
only_options() {
    local script="$1" allowed=" $2 " argument
    shift 2
    for argument in "$@"; do
        case "$argument" in
            --help) usage_of "$script"; exit 0 ;;
            -*) [[ "$allowed" == *" $argument "* ]] || refuse_option "$script" "$argument" ;;
        esac
    done
}

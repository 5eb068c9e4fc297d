# Sums the bytes a GNU ld map file places in the program by library (or by
# object file for objects of the program's own target), largest first:
#   awk -f map_contributors.awk Project1.map | sort -rn
function hex(text,    digits, value, i) {
    digits = "0123456789abcdef"
    text = tolower(text)
    sub(/^0x/, "", text)
    value = 0
    for (i = 1; i <= length(text); i++) {
        value = value * 16 + index(digits, substr(text, i, 1)) - 1
    }
    return value
}

function contributor(source,    name, member) {
    name = source
    sub(/\(.*$/, "", name)
    sub(/^.*\//, "", name)
    if (name == "objects.a" || source !~ /\(/) {
        member = source
        sub(/^.*\(/, "", member)
        sub(/\)$/, "", member)
        sub(/^.*\//, "", member)
        # Link-time optimisation leaves the program's own code in objects
        # with made-up names.
        if (member ~ /\.ltrans[0-9]*\.ltrans\.o$/) {
            return "the program's own code (link-time optimised)"
        }
        return member
    }
    return name
}

function add(section, address, size, source) {
    if (section ~ /^\.debug/ || hex(address) == 0) {
        return
    }
    bytes[contributor(source)] += hex(size)
}

# An input section on one line, or its name alone with the rest on the next.
/^ \.[^ ]+ +0x[0-9a-f]+ +0x[0-9a-f]+ / { add($1, $2, $3, $4); pending = ""; next }
/^ \.[^ ]+$/ { pending = $1; next }
pending != "" && /^ +0x[0-9a-f]+ +0x[0-9a-f]+ / { add(pending, $1, $2, $3) }
{ pending = "" }

END {
    for (name in bytes) {
        printf "%d %s\n", bytes[name], name
    }
}

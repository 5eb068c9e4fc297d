# The free space a maker needs, checked before it starts: too little fails at
# once, naming what is needed and what is free, where a full disk failed the
# maker 44 s in and left its half-made entry behind.
#
#   require_space FOLDER GB WHAT   fails unless the file system FOLDER is on
#                                  (or would be, its nearest folder that is
#                                  there) has GB (10^9 bytes) free
#
# What each takes at most while it is made, its scratch included (a full run
# from nothing took about 17 GB: the cache about 11, the build about 6):
SPACE_DEBIAN_TREE_GB=3   # a tree keeps 0.8 (the release's) or 1.4 GB, beside its tar and mmdebstrap's work
SPACE_GUEST_IMAGE_GB=5   # an image keeps 3.5 GB, beside the system's tar and its unpacked files before mke2fs
SPACE_WINE_PREFIXES_GB=2 # the kept Wine prefixes, 0.7 to 0.8 GB for each Wine
SPACE_BUILD_GB=6         # build/: the six presets, their prefixes and the guests' overlays as they run

require_space() {  # FOLDER GB WHAT
    local folder="$1" free
    until [[ -d $folder ]]; do folder="$(dirname "$folder")"; done
    free="$(df -P -B1 -- "$folder" | awk 'NR == 2 { print $4 }')"
    if ((free < $2 * 1000000000)); then
        echo "error: $3 needs about $2 GB free on the file system of $1" \
            "($(df -P -- "$folder" | awk 'NR == 2 { print $6 }')), which has" \
            "$(awk -v b="$free" 'BEGIN { printf "%.1f", b / 1e9 }') GB free" >&2
        return 1
    fi
}

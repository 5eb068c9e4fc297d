# Replaces WORK with an empty folder that holds a copy of the seed corpus SEEDS
# (as WORK/corpus), where a fuzz run may add inputs and leave crash reports.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SEEDS}/" DESTINATION "${WORK}/corpus")

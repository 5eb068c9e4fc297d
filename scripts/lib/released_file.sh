# The most the released program may weigh (150 KiB): scripts/check-win32-program
# refuses a larger file, and scripts/bench shows the figure against it.
RELEASED_PROGRAM_MAX_BYTES=153600

# The packages of a list file (one a line, # for comments), one line. It
# shapes what the Debian trees and the guests' images hold, so both keys
# cover this file.
package_list() {  # FILE
    grep -v -e '^#' -e '^[[:space:]]*$' "$1" | tr '\n' ' '
}

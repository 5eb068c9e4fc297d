"""Prints what a Windows program imports, read from its PE import directory.

For scripts/check-imports. One line an import: "DLL FUNCTION" for a function
imported by name, "DLL #ORDINAL" for one imported by its number. The file is
read with pefile (Debian's python3-pefile), not through a tool whose printed
layout may change. pefile reads on past what it cannot make sense of, leaving
out a DLL whose name it cannot read or a function whose name is damaged; so
the descriptors and the lookup entries are also counted here, straight from
the directory, and every one must have come back. When the file is no PE
image, or its import directory is damaged, points outside the file or lists
no DLL, or the program has a delay-load import table (which this does not
read), it says why on stderr and exits with 1: a program it cannot read must
never pass as one that imports little.

    read_imports.py PROGRAM.exe
"""

import re
import sys

try:
    import pefile
except ImportError:
    print("python3-pefile is not installed (scripts/lib/packages.sh, BUILD_PACKAGES)", file=sys.stderr)
    sys.exit(2)

DESCRIPTOR_SIZE = 20  # IMAGE_IMPORT_DESCRIPTOR
MOST_ENTRIES = 65536  # lookup entries of one DLL before the table is taken as damaged
DLL_NAME = re.compile(r"[A-Za-z0-9_.-]+")
FUNCTION_NAME = re.compile(r"[A-Za-z0-9_.@?$]+")


class Unreadable(Exception):
    pass


def text_of(raw, pattern, what):
    text = raw.decode("ascii", "replace") if isinstance(raw, bytes) else str(raw)
    if not pattern.fullmatch(text):
        raise Unreadable(f"{what} is not a name: {raw!r}")
    return text


def dword_at(pe, rva, size=4):
    try:
        data = pe.get_data(rva, size)
    except pefile.PEFormatError as error:
        raise Unreadable(f"nothing to read at RVA {rva:#x}: {error}") from error
    if len(data) != size:
        raise Unreadable(f"the file ends within the value at RVA {rva:#x}")
    return int.from_bytes(data, "little")


def descriptors_in(pe, rva):
    """The Name, OriginalFirstThunk and FirstThunk of each import descriptor."""
    found = []
    while True:
        fields = [dword_at(pe, rva + 4 * index) for index in range(5)]
        if not any(fields):
            return found
        found.append((fields[3], fields[0], fields[4]))
        rva += DESCRIPTOR_SIZE


def entries_in(pe, rva):
    """How many entries the lookup table at RVA has before its zero."""
    size = 8 if pe.PE_TYPE == pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS else 4
    for count in range(MOST_ENTRIES):
        if dword_at(pe, rva + count * size, size) == 0:
            return count
    raise Unreadable(f"the lookup table at RVA {rva:#x} has no end")


def imports_of(path):
    try:
        pe = pefile.PE(path, fast_load=True)
    except (pefile.PEFormatError, OSError) as error:
        raise Unreadable(str(error)) from error
    directories = pe.OPTIONAL_HEADER.DATA_DIRECTORY

    def directory(name):
        index = pefile.DIRECTORY_ENTRY[name]
        return directories[index] if index < len(directories) else None

    delay = directory("IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT")
    if delay is not None and delay.VirtualAddress != 0:
        raise Unreadable("it has a delay-load import table, which this check does not read")
    table = directory("IMAGE_DIRECTORY_ENTRY_IMPORT")
    if table is None or table.VirtualAddress == 0:
        raise Unreadable("it has no import directory")
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    warnings = pe.get_warnings()
    if warnings:
        more = f" (and {len(warnings) - 3} more)" if len(warnings) > 3 else ""
        raise Unreadable("; ".join(warnings[:3]) + more)

    descriptors = descriptors_in(pe, table.VirtualAddress)
    entries = getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
    if not descriptors:
        raise Unreadable(f"its import directory at RVA {table.VirtualAddress:#x} lists no DLL")
    if len(entries) != len(descriptors):
        raise Unreadable(f"its import directory lists {len(descriptors)} DLLs, of which "
                         f"{len(entries)} could be read")
    lines = []
    for entry, (name, lookup, address) in zip(entries, descriptors):
        if entry.struct.Name != name:
            raise Unreadable(f"the DLL named at RVA {name:#x} was not read in its place")
        dll = text_of(entry.dll, DLL_NAME, "a DLL's name")
        expected = entries_in(pe, lookup or address)
        if len(entry.imports) != expected:
            raise Unreadable(f"{dll} has {expected} imports in its table, of which "
                             f"{len(entry.imports)} could be read")
        for function in entry.imports:
            if function.import_by_ordinal:
                lines.append(f"{dll} #{function.ordinal}")
            else:
                lines.append(f"{dll} {text_of(function.name, FUNCTION_NAME, f'an import from {dll}')}")
    return lines


def main():
    if len(sys.argv) != 2:
        print("usage: read_imports.py PROGRAM.exe", file=sys.stderr)
        return 2
    try:
        lines = imports_of(sys.argv[1])
    except Unreadable as error:
        print(error, file=sys.stderr)
        return 1
    for line in lines:
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())

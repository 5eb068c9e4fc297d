"""Prints what a Windows program's PE headers say of it, one "FIELD VALUE" a line.

For scripts/check-win32-program: read from the headers themselves with pefile
(Debian's python3-pefile), as scripts/lib/read_imports.py reads the imports,
and not from what file(1) or objdump print, which changes between releases
(file 5.46 says "PE32 executable for MS Windows 5.01 (GUI), Intel i386"
where 5.44 said "PE32 executable (GUI) Intel 80386").

    format PE32 | PE32+
    machine i386 | x86-64 | 0xNNNN
    kind program | dll
    subsystem gui | console | N
    os-version MAJOR.MINOR
    subsystem-version MAJOR.MINOR

When the file is no PE image, it says why on stderr and exits with 1.

    read_pe_header.py PROGRAM.exe
"""

import sys

try:
    import pefile
except ImportError:
    print("python3-pefile is not installed (scripts/lib/packages.sh, BUILD_PACKAGES)", file=sys.stderr)
    sys.exit(2)

FORMATS = {pefile.OPTIONAL_HEADER_MAGIC_PE: "PE32", pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS: "PE32+"}
MACHINES = {
    pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]: "i386",
    pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]: "x86-64",
}
SUBSYSTEMS = {
    pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]: "gui",
    pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"]: "console",
}


def main():
    if len(sys.argv) != 2:
        print("usage: read_pe_header.py PROGRAM.exe", file=sys.stderr)
        return 2
    try:
        pe = pefile.PE(sys.argv[1], fast_load=True)
    except (pefile.PEFormatError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    header = pe.OPTIONAL_HEADER
    machine = pe.FILE_HEADER.Machine
    print("format", FORMATS.get(header.Magic, f"{header.Magic:#x}"))
    print("machine", MACHINES.get(machine, f"{machine:#06x}"))
    print("kind", "dll" if pe.FILE_HEADER.IMAGE_FILE_DLL else "program")
    print("subsystem", SUBSYSTEMS.get(header.Subsystem, header.Subsystem))
    print("os-version", f"{header.MajorOperatingSystemVersion}.{header.MinorOperatingSystemVersion}")
    print("subsystem-version", f"{header.MajorSubsystemVersion}.{header.MinorSubsystemVersion}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

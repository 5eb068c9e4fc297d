# How the released program's own code is compiled: release_options, which
# every target of the program links (PRIVATE, so nothing that merely links
# the program's libraries, such as a test, takes it on). Without STONE_RELEASE
# it is empty.
#
# The released program is built for size: without exceptions (errors are
# values, and a fault ends the program with a report; see
# forms/win32/callback_boundary.hpp), so without the unwinder, and without
# run-time type information, which nothing in it asks for. On i686 its DWARF
# tables then serve nothing either (the system's structured exceptions are
# frame-based there); x86-64 Windows needs its unwind tables, so it keeps them.
add_library(release_options INTERFACE)
if(STONE_RELEASE)
  target_compile_options(release_options INTERFACE -fno-exceptions -fno-rtti)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(release_options INTERFACE -fno-asynchronous-unwind-tables)
  endif()
endif()

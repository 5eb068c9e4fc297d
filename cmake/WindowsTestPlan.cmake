include_guard(GLOBAL)

# Where and how the Windows tests run; every runner (scripts/test on this
# machine, scripts/test-win32-guest in the emulated 32-bit guest) runs the
# CTest tests made here through a test preset, and nothing else decides it.
#
# Code pages: every Windows test runs under code page 1252; what a code page
# can change (texts typed, shown, measured, drawn, the system menu's keys)
# runs again under 1251. Wine takes a program's code page from its Unix
# locale, so each pass is the locale it runs under, and tests of the second
# pass are named "cp1251.<test>" and labelled cp1251.
set(STONE_LOCALE_1252 C.UTF-8)
set(STONE_LOCALE_1251 ru_RU.UTF-8)

# How a GoogleTest program becomes CTest tests:
#   case     one test, and one process, for each case, listed by the program
#            when the tests run: where a Wine process starts in a fraction of
#            a second, so a failing case stands alone;
#   program  one test, and one process, for each program and code page, every
#            case named with its outcome in the output and in GoogleTest's XML
#            (test-results/ of the build): the emulated guest, where each
#            Wine process takes seconds to start.
set(STONE_TEST_PROCESSES case CACHE STRING "One process per GoogleTest case or per program")
set_property(CACHE STONE_TEST_PROCESSES PROPERTY STRINGS case program)

# Each program's GoogleTest XML in the program mode.
set(STONE_TEST_RESULTS "${CMAKE_BINARY_DIR}/test-results")

# Cases that take minutes in the emulated guest and depend on the program's
# file rather than on the Wine it runs under (65,537 characters in the edit,
# 2,000 random commands with its objects counted): in the program mode each
# is a test of its own, "<program>.<case>", out of its program's pass under
# 1252, so that one guest runs them and the other leaves them out by name
# (the test presets).
set(STONE_CASES_ALONE_window_proof_tests
  HostileInput.ATextLongerThan16BitsCountChangesNothingShown
  Endurance.RandomCommandsKeepTheStateAndNothingGrows)

# Wine sessions: a prefix each, with a virtual screen of its own and its
# server kept up (scripts/wine-session, opened and closed by a fixture around
# the tests in it, tests/CMakeLists.txt). Tests in one session run one at a
# time, as they share its screen, keyboard and mouse; the sessions run side by
# side (the test presets' job counts), each with its own foreground. Each code
# page's pass has one (but for a pass moved for balance, below); the runs at
# other screen resolutions share a third, as each run sets the prefix's
# resolution and restarts its server. The test library's own tests, whose
# windows never answer and whose cases hang on purpose, have a fourth, here
# only: the guest does not run them.
set(STONE_WINE_SESSIONS wine_prefix wine_prefix_cp1251 wine_prefix_scaled wine_prefix_support)
set(STONE_WINE_HOST_SESSIONS wine_prefix_support)
set(STONE_WINE_SESSION_1252 wine_prefix)
set(STONE_WINE_SESSION_1251 wine_prefix_cp1251)
# A pass that runs in another session than its code page's, so that the
# sessions, side by side, end at about the same time: the 1252 pass is
# twice as long as the 1251 pass (docs/testing.md has the times). A prefix
# takes programs of either code page, as the scaled session's does: Wine sets
# its font substitutes for each program's.
set(STONE_WINE_SESSION_window_tests_1252 wine_prefix_cp1251)
foreach(session IN LISTS STONE_WINE_SESSIONS)
  string(REPLACE "_" "-" folder ${session})
  set(STONE_WINE_PREFIX_${session} "${CMAKE_BINARY_DIR}/${folder}")
endforeach()

# The properties every Windows test of CODE_PAGE has, in its code page's
# session or in SESSION. Each property has one value: GoogleTest's discovery
# passes them on as a flat list.
function(windows_test_properties out code_page session)
  if(NOT session)
    set(session ${STONE_WINE_SESSION_${code_page}})
  endif()
  set(properties
    ENVIRONMENT "LC_ALL=${STONE_LOCALE_${code_page}}"
    ENVIRONMENT_MODIFICATION "WINE_RUN_PREFIX=set:${STONE_WINE_PREFIX_${session}}"
    FIXTURES_REQUIRED ${session}
    RESOURCE_LOCK ${session})
  if(code_page STREQUAL 1251)
    list(APPEND properties LABELS cp1251)
  endif()
  set(${out} ${properties} PARENT_SCOPE)
endfunction()

# The name of a test of CODE_PAGE's pass.
function(windows_test_name out code_page name)
  if(code_page STREQUAL 1251)
    set(name "cp1251.${name}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

#   add_windows_test_pass(TARGET CODE_PAGE FILTER [SESSION NAME] [NAME VALUE]...)
function(add_windows_test_pass target code_page filter)
  cmake_parse_arguments(PARSE_ARGV 3 PASS "" "SESSION" "")
  if(NOT PASS_SESSION)
    set(PASS_SESSION "${STONE_WINE_SESSION_${target}_${code_page}}")
  endif()
  windows_test_properties(properties ${code_page} "${PASS_SESSION}")
  list(APPEND properties ${PASS_UNPARSED_ARGUMENTS})
  if(STONE_TEST_PROCESSES STREQUAL "program")
    windows_test_name(name ${code_page} ${target})
    set(alone "")
    if(filter STREQUAL "*")
      set(alone ${STONE_CASES_ALONE_${target}})
    endif()
    set(rest "${filter}")
    if(alone)
      list(JOIN alone ":" others)
      set(rest "${filter}-${others}")
    endif()
    add_test(NAME ${name} COMMAND ${target} "--gtest_filter=${rest}"
      "--gtest_output=xml:${STONE_TEST_RESULTS}/${name}.xml")
    set_tests_properties(${name} PROPERTIES ${properties})
    # After the rest of the program, as CTest takes a session's tests in the
    # order they are added.
    foreach(case IN LISTS alone)
      add_test(NAME ${name}.${case} COMMAND ${target} "--gtest_filter=${case}"
        "--gtest_output=xml:${STONE_TEST_RESULTS}/${name}.${case}.xml")
      set_tests_properties(${name}.${case} PROPERTIES ${properties})
    endforeach()
  else()
    # The 1252 pass has no prefix: the keyword is left out rather than given
    # an empty value, which CMake 3.31 warns of (CMP0174).
    windows_test_name(prefix ${code_page} "")
    set(prefix_argument "")
    if(prefix)
      set(prefix_argument TEST_PREFIX "${prefix}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      ${prefix_argument} TEST_FILTER "${filter}" PROPERTIES ${properties})
  endif()
endfunction()

# A Windows test that is no GoogleTest program, under CODE_PAGE, in its code
# page's session or in SESSION:
#   add_windows_test(CODE_PAGE NAME COMMAND... [SESSION NAME] [PROPERTIES NAME VALUE...])
function(add_windows_test code_page name)
  cmake_parse_arguments(PARSE_ARGV 2 WINDOWS_TEST "" "SESSION" "COMMAND;PROPERTIES")
  windows_test_properties(properties ${code_page} "${WINDOWS_TEST_SESSION}")
  windows_test_name(name ${code_page} ${name})
  add_test(NAME ${name} COMMAND ${WINDOWS_TEST_COMMAND})
  set_tests_properties(${name} PROPERTIES ${properties} ${WINDOWS_TEST_PROPERTIES})
endfunction()

# GoogleTest is built from source, from Debian's googletest package by
# default, so the native and the Windows builds test the same way.
set(GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
if(NOT EXISTS "${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "GoogleTest sources not found in ${GOOGLETEST_SOURCE_DIR} "
                      "(apt-get install googletest, or set GOOGLETEST_SOURCE_DIR)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory("${GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
# The sanitizers are there for our code, which they check all the same beside
# uninstrumented code; GoogleTest's one big source took them five minutes.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  foreach(library gtest gtest_main)
    target_compile_options(${library} PRIVATE -fno-sanitize=all)
  endforeach()
endif()
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsTestPlan.cmake)

# A GoogleTest program and the CTest tests that run it.
#   add_gtest_program(TARGET SOURCE... [CP1251_CASES FILTER] [SESSION NAME] [PROPERTIES NAME VALUE...])
# PROPERTIES are set on every test made; give each property one value, as
# GoogleTest's discovery passes them on as a flat list. A Windows program runs
# under code page 1252, and the cases that FILTER (GoogleTest's own syntax)
# selects run again under 1251, each in its code page's Wine session or in
# SESSION; see WindowsTestPlan.cmake.
function(add_gtest_program target)
  cmake_parse_arguments(PARSE_ARGV 1 GTEST_PROGRAM "" "CP1251_CASES;SESSION" "PROPERTIES")
  add_executable(${target} ${GTEST_PROGRAM_UNPARSED_ARGUMENTS})
  project_warnings(${target})
  if(NOT WIN32)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      PROPERTIES ${GTEST_PROGRAM_PROPERTIES})
    return()
  endif()
  # GoogleTest's main with the case watchdog (tests/support/main).
  target_link_libraries(${target} PRIVATE test_support_main)
  set(session "")
  if(GTEST_PROGRAM_SESSION)
    set(session SESSION ${GTEST_PROGRAM_SESSION})
  endif()
  add_windows_test_pass(${target} 1252 "*" ${session} ${GTEST_PROGRAM_PROPERTIES})
  if(GTEST_PROGRAM_CP1251_CASES)
    add_windows_test_pass(${target} 1251 "${GTEST_PROGRAM_CP1251_CASES}" ${session} ${GTEST_PROGRAM_PROPERTIES})
  endif()
endfunction()

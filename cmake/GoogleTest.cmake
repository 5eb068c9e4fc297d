# GoogleTest is built from source for every target, from Debian's googletest
# package by default, so the native and the Windows builds test the same way.
set(GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
if(NOT EXISTS "${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "GoogleTest sources not found in ${GOOGLETEST_SOURCE_DIR} "
                      "(apt-get install googletest, or set GOOGLETEST_SOURCE_DIR)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory("${GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

# A GoogleTest program whose cases CTest discovers when the tests run, so that
# discovering Windows programs under Wine happens at test time, not at build time.
#   add_gtest_program(TARGET SOURCE... [PROPERTIES NAME VALUE...])
# PROPERTIES are set on every case discovered.
function(add_gtest_program target)
  cmake_parse_arguments(PARSE_ARGV 1 GTEST_PROGRAM "" "" "PROPERTIES")
  add_executable(${target} ${GTEST_PROGRAM_UNPARSED_ARGUMENTS})
  project_warnings(${target})
  if(WIN32)
    # GoogleTest's main with the case watchdog (tests/support/main).
    target_link_libraries(${target} PRIVATE test_support_main)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(GTEST_PROGRAM_PROPERTIES)
    set(properties PROPERTIES ${GTEST_PROGRAM_PROPERTIES})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${properties})
endfunction()

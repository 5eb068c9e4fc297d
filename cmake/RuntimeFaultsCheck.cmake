# forms/win32/runtime_faults.cpp replaces the C++ library's ways of failing:
# its std::__throw_* functions (functexcept.o) and its verbose terminate
# handler (vterminate.o). The replacements take effect only if they are every
# one of those definitions, under the names the library gives them; were the
# library to define another, or one of them with another signature, its own
# would be linked beside ours and its faults would throw past the fault
# report without a word. So the configure step compiles the replacements and
# stops when the library the compiler links defines any symbol there that
# they do not.
#   check_runtime_faults(SOURCE INCLUDE_DIRECTORY)
function(check_runtime_faults source include_directory)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++.a
    OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # Members without symbols are reported on the error stream, and mean nothing here.
  execute_process(COMMAND "${CMAKE_NM}" -A -g --defined-only "${library}"
    OUTPUT_VARIABLE library_symbols ERROR_VARIABLE members_without_symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL ":(functexcept|vterminate)\\.o:[0-9a-f]+ T [^\n]+" replaced "${library_symbols}")
  list(TRANSFORM replaced REPLACE "^.* T " "")
  if(NOT replaced)
    message(FATAL_ERROR "${library} has no functexcept.o or vterminate.o: the faults of this C++ library "
      "cannot be replaced as forms/win32/runtime_faults.cpp does")
  endif()

  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(ours "${CMAKE_CURRENT_BINARY_DIR}/runtime_faults_check/ours.a")
  try_compile(compiled "${CMAKE_CURRENT_BINARY_DIR}/runtime_faults_check"
    SOURCES "${source}"
    CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${include_directory}"
    CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
    OUTPUT_VARIABLE log COPY_FILE "${ours}")
  if(NOT compiled)
    message(FATAL_ERROR "runtime_faults.cpp does not compile for the check of its replacements:\n${log}")
  endif()
  execute_process(COMMAND "${CMAKE_NM}" -g --defined-only "${ours}"
    OUTPUT_VARIABLE our_symbols COMMAND_ERROR_IS_FATAL ANY)
  foreach(symbol IN LISTS replaced)
    if(NOT our_symbols MATCHES " T ${symbol}\n")
      list(APPEND missing "${symbol}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${library} defines, where forms/win32/runtime_faults.cpp replaces its ways of "
      "failing, what runtime_faults.cpp does not define:\n  ${missing}\n"
      "Its faults would bypass the fault report; define these there under the same signatures.")
  endif()
endfunction()

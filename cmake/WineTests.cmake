# The Windows test programs run under Wine (tests/windows/run-under-wine.sh),
# one ctest per GoogleTest suite, named "Suite.*": a failure names its
# suite, and a hang costs one suite's timeout, not the program's. Per suite
# rather than per test: every run pays a Wine start in a prefix of its own
# (seconds) and most suites make their frame once for all their tests.
#
# The suites are listed when ctest starts, by the program itself under Wine
# (again only once it has changed), so that building needs no Wine. The
# runs copy one Wine prefix per DPI, made once in the build tree.
set(GRIDMOOR_WINE_RUNNER ${PROJECT_SOURCE_DIR}/tests/windows/run-under-wine.sh)
set(GRIDMOOR_WINE_TEMPLATES ${CMAKE_BINARY_DIR}/wine-prefixes)

# gridmoor_wine_test_suites(TARGET [DPI 96|192] [TIMEOUT SECONDS] [LABELS ...])
function(gridmoor_wine_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DPI;TIMEOUT" "LABELS")
  if(NOT arg_DPI)
    set(arg_DPI 96)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 600)
  endif()
  # The runner stops a hung program before ctest would, so that it still
  # cleans up; the rest is for making the prefix.
  math(EXPR deadline "${arg_TIMEOUT} - 180")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-wine-suites.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "\
set(cmake [==[${CMAKE_COMMAND}]==])
set(program [==[$<TARGET_FILE:${target}>]==])
set(runner [==[${GRIDMOOR_WINE_RUNNER}]==])
set(templates [==[${GRIDMOOR_WINE_TEMPLATES}]==])
set(listing [==[${CMAKE_CURRENT_BINARY_DIR}/${target}-suites.txt]==])
set(dpi ${arg_DPI})
set(timeout ${arg_TIMEOUT})
set(deadline ${deadline})
set(labels [==[${arg_LABELS}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WineTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

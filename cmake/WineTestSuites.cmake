# Run by ctest as it starts, with the variables WineTests.cmake sets: lists
# the program's suites under Wine, unless the listing is newer than the
# program, and adds a ctest for each.
get_filename_component(name "${program}" NAME_WE)
if(NOT EXISTS "${listing}" OR "${program}" IS_NEWER_THAN "${listing}")
  execute_process(
    COMMAND "${runner}" --templates "${templates}" --deadline 300 "${program}" --gtest_list_tests
    OUTPUT_VARIABLE suites ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 600)
  if(NOT status EQUAL 0)
    # A ctest that fails, showing why, in place of the suites.
    file(REMOVE "${listing}")
    file(WRITE "${listing}.failed" "${runner} ${program} --gtest_list_tests: ${status}\n${suites}${errors}")
    add_test("${name}.NotListed" "${cmake}" -E cat "${listing}.failed")
    set_tests_properties("${name}.NotListed" PROPERTIES WILL_FAIL TRUE)
    return()
  endif()
  string(REPLACE "\r" "" suites "${suites}")
  file(WRITE "${listing}" "${suites}")
endif()

file(STRINGS "${listing}" lines)
foreach(line IN LISTS lines)
  # "Suite." or "Prefix/Suite/0.  # TypeParam = ...": the tests follow, indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
    set(test "${CMAKE_MATCH_1}.*")
    add_test("${test}" "${runner}" --dpi ${dpi} --templates "${templates}" --deadline ${deadline}
             "${program}" "--gtest_filter=${test}")
    set_tests_properties("${test}" PROPERTIES TIMEOUT ${timeout})
    if(labels)
      set_tests_properties("${test}" PROPERTIES LABELS "${labels}")
    endif()
  endif()
endforeach()

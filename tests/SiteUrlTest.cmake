# Runs the SiteUrl check of the build on values it must accept and values it
# must refuse. Usage: cmake -DCHECK=<cmake/SiteUrl.cmake> -P SiteUrlTest.cmake
string(ASCII 1 controlA)
string(ASCII 127 delete)
set(good
  "https://gridmoor.example/"
  "http://gridmoor.example"
  "https://example.org:8080/games/~gridmoor/start%20page/")
# Not lists: several of these hold characters a CMake list would split on.
set(bad0 "")
set(bad1 "gridmoor.example/")
set(bad2 "ftp://gridmoor.example/")
set(bad3 "https://")
set(bad4 "https://gridmoor.example/a page/")
set(bad5 "https://gridmoor.example/\tpage/")
set(bad6 "https://gridmoor.example/\n")
set(bad7 [[https://gridmoor.example/"page"/]])
set(bad8 "https://gridmoor.example/'page'/")
set(bad9 "https://gridmoor.example/${controlA}")
set(bad10 "https://gridmoor.example/${delete}")
set(bad11 "https://gridmoor.example/?ref=x")
set(bad12 "https://gridmoor.example/#top")
set(bad13 [[https://gridmoor.example\page]])
set(bad14 " https://gridmoor.example/")

set(failures "")
function(check value expectAccepted)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DSiteUrl=${value}" -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  if(expectAccepted AND NOT result EQUAL 0)
    set(failures "${failures}\n  refused [${value}]: ${error}" PARENT_SCOPE)
  elseif(NOT expectAccepted AND (result EQUAL 0 OR NOT error MATCHES "SiteUrl is .* not usable"))
    set(failures "${failures}\n  accepted [${value}] (exit ${result})" PARENT_SCOPE)
  endif()
endfunction()

foreach(value IN LISTS good)
  check("${value}" TRUE)
endforeach()
foreach(i RANGE 14)
  check("${bad${i}}" FALSE)
endforeach()

if(failures)
  message(FATAL_ERROR "SiteUrl check went wrong:${failures}")
endif()

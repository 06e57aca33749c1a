# Makes the portable zip of the Windows game: gridmoor.exe, README.md and
# LICENSE.txt (the .txt so that a double-click opens it) at the top of the
# archive (Explorer's "Extract All" then gives one folder holding the three). Run by the windows-zip target
# (cmake/WindowsPackage.cmake), or by hand:
#
#   cmake -DEXE=build-windows/gridmoor.exe -DREADME=README.md -DLICENSE=LICENSE \
#     -DOUTPUT=build-windows/gridmoor-1.0-windows.zip -P scripts/windows-zip.cmake
#
# Relative paths are taken from the current folder. The zip is written aside
# and renamed into place, so a failed run leaves no zip that looks finished.
cmake_minimum_required(VERSION 3.25)

foreach(var EXE README LICENSE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "windows-zip: give -D${var}=... (see the top of ${CMAKE_CURRENT_LIST_FILE})")
  endif()
  get_filename_component(${var} "${${var}}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT var STREQUAL "OUTPUT" AND NOT EXISTS "${${var}}")
    message(FATAL_ERROR "windows-zip: no such file: ${${var}}")
  endif()
endforeach()

set(stage "${OUTPUT}.stage")
set(part "${OUTPUT}.part")
file(REMOVE_RECURSE "${stage}" "${part}")
file(MAKE_DIRECTORY "${stage}")
file(COPY_FILE "${EXE}" "${stage}/gridmoor.exe")
file(COPY_FILE "${README}" "${stage}/README.md")
file(COPY_FILE "${LICENSE}" "${stage}/LICENSE.txt")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${part}" --format=zip gridmoor.exe README.md LICENSE.txt
  WORKING_DIRECTORY "${stage}"
  RESULT_VARIABLE result)
file(REMOVE_RECURSE "${stage}")
if(NOT result EQUAL 0)
  file(REMOVE "${part}")
  message(FATAL_ERROR "windows-zip: cannot make ${OUTPUT}")
endif()
file(RENAME "${part}" "${OUTPUT}")

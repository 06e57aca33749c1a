# The Windows program's resources and its packaging, for the cross build.
# In the Windows build, once the game's target and wx_gui exist:
#
#   include(WindowsPackage)
#   gridmoor_windows_resources(gridmoor)  # icon, version information, manifest
#   gridmoor_windows_packages(gridmoor)   # targets windows-installer, windows-zip
#
# gridmoor_windows_resources builds art/IcoPack.cpp for the build machine
# (host_tool, cmake/HostTool.cmake), packs BUILD/windows/gridmoor.ico from the
# committed PNGs (data/icons/hicolor 16 32 48 64 256, data/icons/windows 20
# 24 40), writes the version into BUILD/windows/gridmoor-version.h, and links
# data/windows/gridmoor.rc into the target (see the top of that file for what
# it needs on its include path).
# gridmoor_windows_packages adds windows-installer, which makes
# BUILD/gridmoor-VERSION-setup.exe with makensis (data/windows/installer.nsi),
# and windows-zip, which makes BUILD/gridmoor-VERSION-windows.zip
# (scripts/windows-zip.cmake). Neither is built by default.
# tests/windows/check-installer.sh SETUP.exe VERSION gridmoor.exe checks the setup
# under Wine.

# Include it from the top directory's scope: it enables windres (RC) there.
enable_language(RC)
# The project's version, and in the four numbers Windows' version
# information has.
set(GRIDMOOR_WINDOWS_VERSION ${PROJECT_VERSION})
set(GRIDMOOR_WINDOWS_VERSION4 ${PROJECT_VERSION_MAJOR})
foreach(part MINOR PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    string(APPEND GRIDMOOR_WINDOWS_VERSION4 .0)
  else()
    string(APPEND GRIDMOOR_WINDOWS_VERSION4 .${PROJECT_VERSION_${part}})
  endif()
endforeach()
set(GRIDMOOR_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)
set(GRIDMOOR_WINDOWS_ICO ${GRIDMOOR_WINDOWS_DIR}/gridmoor.ico)

function(gridmoor_windows_resources target)
  host_tool(icopack ${PROJECT_SOURCE_DIR}/art/IcoPack.cpp)
  set(pngs)
  foreach(size 16 32 48 64 256)
    list(APPEND pngs ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/gridmoor.png)
  endforeach()
  foreach(size 20 24 40)
    list(APPEND pngs ${PROJECT_SOURCE_DIR}/data/icons/windows/gridmoor-${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${GRIDMOOR_WINDOWS_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIDMOOR_WINDOWS_DIR}
    COMMAND ${icopack_COMMAND} ${GRIDMOOR_WINDOWS_ICO} ${pngs}
    DEPENDS ${icopack_DEPENDS} ${pngs}
    COMMENT "Packing gridmoor.ico"
    VERBATIM)

  # An object library of its own, made here beside the .ico's command: its
  # include path is the .ico's folder and wxWidgets' headers, and the RC
  # dependency scan does not follow ICON lines, hence OBJECT_DEPENDS.
  set(rc ${PROJECT_SOURCE_DIR}/data/windows/gridmoor.rc)
  set(version_h ${GRIDMOOR_WINDOWS_DIR}/gridmoor-version.h)
  string(REPLACE . , version_commas ${GRIDMOOR_WINDOWS_VERSION4})
  file(CONFIGURE OUTPUT ${version_h} CONTENT [[
#define GRIDMOOR_VERSION "@GRIDMOOR_WINDOWS_VERSION@"
#define GRIDMOOR_VERSION4 "@GRIDMOOR_WINDOWS_VERSION4@"
#define GRIDMOOR_VERSION_NUMBERS @version_commas@
]] @ONLY)
  add_library(gridmoor_windows_resources OBJECT ${rc})
  target_include_directories(gridmoor_windows_resources PRIVATE
    ${GRIDMOOR_WINDOWS_DIR} $<TARGET_PROPERTY:wx_gui,INTERFACE_INCLUDE_DIRECTORIES>)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${GRIDMOOR_WINDOWS_ICO};${version_h}")
  target_link_libraries(${target} PRIVATE gridmoor_windows_resources)
endfunction()

function(gridmoor_windows_packages target)
  set(version ${GRIDMOOR_WINDOWS_VERSION})
  set(readme ${PROJECT_SOURCE_DIR}/README.md)
  set(license ${PROJECT_SOURCE_DIR}/LICENSE)
  set(nsi ${PROJECT_SOURCE_DIR}/data/windows/installer.nsi)
  set(setup ${CMAKE_BINARY_DIR}/gridmoor-${version}-setup.exe)
  find_program(GRIDMOOR_MAKENSIS makensis)
  if(NOT GRIDMOOR_MAKENSIS)
    set(GRIDMOOR_MAKENSIS ${CMAKE_COMMAND} -E false)
    message(STATUS "makensis is missing (scripts/install-deps windows installs it): windows-installer will fail")
  endif()
  add_custom_command(
    OUTPUT ${setup}
    COMMAND ${GRIDMOOR_MAKENSIS} -V2 -DVERSION=${version} -DVERSION4=${GRIDMOOR_WINDOWS_VERSION4}
      -DGRIDMOOR_EXE=$<TARGET_FILE:${target}> -DGRIDMOOR_README=${readme} -DGRIDMOOR_LICENSE=${license}
      -DGRIDMOOR_ICON=${GRIDMOOR_WINDOWS_ICO} -DOUTFILE=${setup} ${nsi}
    DEPENDS ${target} ${nsi} ${readme} ${license} ${GRIDMOOR_WINDOWS_ICO}
    COMMENT "Making gridmoor-${version}-setup.exe"
    VERBATIM)
  add_custom_target(windows-installer DEPENDS ${setup})

  set(zip ${CMAKE_BINARY_DIR}/gridmoor-${version}-windows.zip)
  add_custom_command(
    OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DREADME=${readme} -DLICENSE=${license}
      -DOUTPUT=${zip} -P ${PROJECT_SOURCE_DIR}/scripts/windows-zip.cmake
    DEPENDS ${target} ${readme} ${license} ${PROJECT_SOURCE_DIR}/scripts/windows-zip.cmake
    COMMENT "Making gridmoor-${version}-windows.zip"
    VERBATIM)
  add_custom_target(windows-zip DEPENDS ${zip})
endfunction()

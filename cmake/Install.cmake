# What `cmake --install` and the .deb put in place: the program, its desktop
# entry, the icon in the hicolor theme and the AppStream metainfo. The desktop
# entry and the metainfo are named after the component id, as AppStream wants.
include(GNUInstallDirs)

set(GRIDMOOR_APP_ID example.gridmoor.Gridmoor)
set(GRIDMOOR_ICON_SIZES 16 32 48 64 128 256)
set(gridmoor_data ${CMAKE_SOURCE_DIR}/data)

install(TARGETS gridmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${gridmoor_data}/${GRIDMOOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gridmoor_data}/${GRIDMOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS GRIDMOOR_ICON_SIZES)
  install(FILES ${gridmoor_data}/icons/hicolor/${size}x${size}/apps/gridmoor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
if(EXISTS ${gridmoor_data}/icons/hicolor/scalable/apps/gridmoor.svg)
  install(FILES ${gridmoor_data}/icons/hicolor/scalable/apps/gridmoor.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# Installing and packaging only copy what is built; building the test suites
# first would multiply the time `make package` takes.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridmoor)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_VENDOR "The Gridmoor developers")
set(CPACK_PACKAGE_CONTACT "The Gridmoor developers <developers@gridmoor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game in one small window")
# Debian wraps nothing itself: keep the lines under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Fill the 9 x 9 board so that every row, column and 3 x 3 box holds the
digits 1 to 9. Three levels of puzzles, each with exactly one solution,
pencil marks, hints, a clock and a pause.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://gridmoor.example/)
# dpkg-shlibdeps works out Depends from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

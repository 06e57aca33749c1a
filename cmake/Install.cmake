# What `cmake --install` and the .deb put in place: the program, its desktop
# entry, the icon in the hicolor theme, the AppStream metainfo, the manual
# page, and the copyright and changelog every Debian package carries. The
# desktop entry and the metainfo are named after the component id, as
# AppStream wants.
include(GNUInstallDirs)

# Debian keeps games apart from other programs; GNUInstallDirs has no folder
# for them.
set(GRIDMOOR_INSTALL_GAMESDIR games)
set(GRIDMOOR_APP_ID example.gridmoor.Gridmoor)
set(GRIDMOOR_ICON_SIZES 16 32 48 64 128 256)
set(gridmoor_data ${PROJECT_SOURCE_DIR}/data)
set(gridmoor_generated ${PROJECT_BINARY_DIR}/data)
set(gridmoor_docdir ${CMAKE_INSTALL_DATADIR}/doc/gridmoor)

# The manual page names the site this build's web links open. Roff would
# print a plain "-" as a hyphen, which does not copy into a browser.
string(REPLACE "-" [[\-]] GRIDMOOR_MAN_SITE_URL "${SiteUrl}")
configure_file(${gridmoor_data}/gridmoor.6.in ${gridmoor_generated}/gridmoor.6 @ONLY)

# The copyright file states the licence in full, taken from LICENSE in the
# layout of a machine-readable Debian copyright file: each line indented, an
# empty one written as ".".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission is hereby granted" start)
string(SUBSTRING "${license}" ${start} -1 license)
string(STRIP "${license}" license)
string(REPLACE "\n" "\n " license " ${license}")
string(REPLACE "\n \n" "\n .\n" GRIDMOOR_LICENSE_TEXT "${license}")
configure_file(${gridmoor_data}/copyright.in ${gridmoor_generated}/copyright @ONLY)

# Debian wants both compressed with gzip -9n: no name or time stamp inside,
# so the same source gives the same bytes.
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${gridmoor_generated}/gridmoor.6.gz
  COMMAND ${GZIP} -9nkf ${gridmoor_generated}/gridmoor.6
  DEPENDS ${gridmoor_generated}/gridmoor.6)
add_custom_command(OUTPUT ${gridmoor_generated}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${gridmoor_data}/changelog ${gridmoor_generated}/changelog
  COMMAND ${GZIP} -9nf ${gridmoor_generated}/changelog
  DEPENDS ${gridmoor_data}/changelog)
add_custom_target(gridmoor_docs ALL
  DEPENDS ${gridmoor_generated}/gridmoor.6.gz ${gridmoor_generated}/changelog.gz)
# make install and make package build only the program; its page comes along.
add_dependencies(gridmoor gridmoor_docs)

install(TARGETS gridmoor RUNTIME DESTINATION ${GRIDMOOR_INSTALL_GAMESDIR})
# A stripped install (the .deb) also drops the compilers' version notes, as
# Debian's own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GRIDMOOR_INSTALL_GAMESDIR}/gridmoor\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
# The entry starts the program by its full path, since not every desktop
# session has the games folder on its PATH. The prefix is settled only when
# installing (--prefix), so the entry is written then.
install(CODE "
  set(GRIDMOOR_EXEC \"\${CMAKE_INSTALL_PREFIX}/${GRIDMOOR_INSTALL_GAMESDIR}/gridmoor\")
  configure_file(\"${gridmoor_data}/${GRIDMOOR_APP_ID}.desktop.in\"
                 \"${gridmoor_generated}/${GRIDMOOR_APP_ID}.desktop\" @ONLY)")
install(FILES ${gridmoor_generated}/${GRIDMOOR_APP_ID}.desktop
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
install(FILES ${gridmoor_generated}/gridmoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${gridmoor_generated}/copyright ${gridmoor_generated}/changelog.gz
        DESTINATION ${gridmoor_docdir})

# Installing and packaging only copy what is built; building the test suites
# first would multiply the time `make package` takes.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
# The package's time comes from the source (cmake/CPackProject.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackProject.cmake)
set(CPACK_GRIDMOOR_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)

# What a Windows build adds to the program: its resources (icon, version
# information, manifest), and the setup and zip that carry it to players.
target_link_options(gridmoor PRIVATE -s)
include(WindowsPackage)
gridmoor_windows_resources(gridmoor)
gridmoor_windows_packages(gridmoor)

# The Windows program's own checks, run under Wine: `make test` runs them in
# this tree once `make windows` has made the setup.
enable_testing()
include(WineTests)
find_program(GRIDMOOR_PYTHON3 NAMES python3 NO_CMAKE_FIND_ROOT_PATH)
set(setup ${CMAKE_BINARY_DIR}/gridmoor-${GRIDMOOR_WINDOWS_VERSION}-setup.exe)
add_test(NAME WindowsSetupInstallsAndUninstallsCleanly
  COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/check-installer.sh ${setup} ${GRIDMOOR_WINDOWS_VERSION} gridmoor.exe)
set_tests_properties(WindowsSetupInstallsAndUninstallsCleanly PROPERTIES TIMEOUT 600)
# The setup where a plain install is not enough: the game running while it
# installs or uninstalls, the game's file held by another program or not a
# file at all, a file the uninstaller cannot remove, an earlier install
# under it; and its manifest, which asks for no elevation.
# A program that holds a file open, as a virus scanner might.
add_executable(gridmoor_hold_file ${PROJECT_SOURCE_DIR}/tests/windows/hold_file.cpp)
target_link_options(gridmoor_hold_file PRIVATE -static)
function(gridmoor_setup_test name case)
  add_test(NAME ${name}
    COMMAND ${GRIDMOOR_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/windows/wine_setup.py --setup ${setup}
            --version ${GRIDMOOR_WINDOWS_VERSION} --templates ${GRIDMOOR_WINE_TEMPLATES}
            --holder $<TARGET_FILE:gridmoor_hold_file> ${case})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 ${ARGN})
endfunction()
gridmoor_setup_test(WindowsSetupNeedsNoElevation no-elevation)
gridmoor_setup_test(WindowsSetupRefusesWhileTheGameRuns setup-while-running)
gridmoor_setup_test(WindowsSetupTellsAFileItCannotReplaceFromARunningGame file-cannot-be-replaced)
gridmoor_setup_test(WindowsUninstallRefusesWhileTheGameRuns uninstall-while-running)
gridmoor_setup_test(WindowsUninstallKeepsItsEntryWhileAFileStays file-stays)
# With its temporary folders on a tmpfs, as newer Debian releases mount
# /tmp: its Wine prefix is copied from the kept one across file systems.
gridmoor_setup_test(WindowsSetupInstallsOverAnEarlierInstall over-earlier ENVIRONMENT TMPDIR=/dev/shm)
# Installed by the setup, then played with real input on a display of its
# own, on a 96 DPI screen and on a 192 DPI (200 %) one.
foreach(dpi 96 192)
  add_test(NAME PlayUnderWineAt${dpi}Dpi
    COMMAND ${GRIDMOOR_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/windows/wine_play.py --setup ${setup}
            --version ${GRIDMOOR_WINDOWS_VERSION} --source ${PROJECT_SOURCE_DIR} --site-url ${SiteUrl} --dpi ${dpi}
            --templates ${GRIDMOOR_WINE_TEMPLATES})
  set_tests_properties(PlayUnderWineAt${dpi}Dpi PROPERTIES LABELS e2e TIMEOUT 900
    ENVIRONMENT GRIDMOOR_SCREEN_LAYOUT=${GRIDMOOR_SCREEN_LAYOUT_JSON})
endforeach()

# What a screen reader reads of the running game: a client of our own, in
# another process as NVDA is, reads the canvas through MSAA and presses its
# entries, on a 96 DPI screen and on a 192 DPI one. uuid comes before
# oleacc: the other way round IID_IAccessible is taken from an import stub
# in liboleacc.a, and every query fails with E_NOINTERFACE.
add_executable(gridmoor_a11y_client ${PROJECT_SOURCE_DIR}/tests/windows/a11y_client.cpp)
target_include_directories(gridmoor_a11y_client PRIVATE ${PROJECT_SOURCE_DIR}/art)
target_link_libraries(gridmoor_a11y_client PRIVATE uuid oleacc ole32 oleaut32)
# Wine finds no mingw runtime DLLs.
target_link_options(gridmoor_a11y_client PRIVATE -static)
foreach(dpi 96 192)
  add_test(NAME ScreenReaderUnderWineAt${dpi}Dpi
    COMMAND ${GRIDMOOR_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/windows/wine_screen_reader.py
            --game $<TARGET_FILE:gridmoor> --client $<TARGET_FILE:gridmoor_a11y_client>
            --version ${GRIDMOOR_WINDOWS_VERSION} --source ${PROJECT_SOURCE_DIR} --dpi ${dpi}
            --templates ${GRIDMOOR_WINE_TEMPLATES})
  set_tests_properties(ScreenReaderUnderWineAt${dpi}Dpi PROPERTIES LABELS e2e TIMEOUT 900
    ENVIRONMENT GRIDMOOR_SCREEN_LAYOUT=${GRIDMOOR_SCREEN_LAYOUT_JSON})
endforeach()

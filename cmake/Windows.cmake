# What a Windows build adds to the program: its resources (icon, version
# information, manifest), and the setup and zip that carry it to players.
target_link_options(gridmoor PRIVATE -s)
include(WindowsPackage)
gridmoor_windows_resources(gridmoor)
gridmoor_windows_packages(gridmoor)

# The Windows program's own checks, run under Wine: `make test` runs them in
# this tree once `make windows` has made the setup.
enable_testing()
find_program(GRIDMOOR_PYTHON3 NAMES python3 NO_CMAKE_FIND_ROOT_PATH)
set(setup ${CMAKE_BINARY_DIR}/gridmoor-${GRIDMOOR_WINDOWS_VERSION}-setup.exe)
add_test(NAME WindowsSetupInstallsAndUninstallsCleanly
  COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/check-installer.sh ${setup} gridmoor.exe)
set_tests_properties(WindowsSetupInstallsAndUninstallsCleanly PROPERTIES TIMEOUT 600)
# Installed by the setup, then played with real input on a display of its
# own, on a 96 DPI screen and on a 192 DPI (200 %) one.
foreach(dpi 96 192)
  add_test(NAME PlayUnderWineAt${dpi}Dpi
    COMMAND ${GRIDMOOR_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/windows/wine_play.py --setup ${setup}
            --source ${PROJECT_SOURCE_DIR} --site-url ${SiteUrl} --dpi ${dpi})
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
            --source ${PROJECT_SOURCE_DIR} --dpi ${dpi})
  set_tests_properties(ScreenReaderUnderWineAt${dpi}Dpi PROPERTIES LABELS e2e TIMEOUT 900
    ENVIRONMENT GRIDMOOR_SCREEN_LAYOUT=${GRIDMOOR_SCREEN_LAYOUT_JSON})
endforeach()

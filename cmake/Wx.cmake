# A Windows cross build takes wxWidgets from the prefix scripts/build-wxmsw
# made: the build machine's own wx-config is the GTK one.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(GRIDMOOR_WX_PREFIX "" CACHE PATH "wxWidgets for Windows: the prefix scripts/build-wxmsw prints")
  if(NOT GRIDMOOR_WX_PREFIX)
    message(FATAL_ERROR "Set GRIDMOOR_WX_PREFIX to the prefix scripts/build-wxmsw prints")
  endif()
  # Forced: a new prefix (another cache key) must replace the one cached.
  set(wxWidgets_CONFIG_EXECUTABLE ${GRIDMOOR_WX_PREFIX}/bin/wx-config CACHE FILEPATH "" FORCE)
  list(APPEND CMAKE_FIND_ROOT_PATH ${GRIDMOOR_WX_PREFIX})
endif()

# Debian ships no wxWidgetsConfig.cmake and CMake makes no imported target in
# module mode, so wrap what FindwxWidgets reports in one INTERFACE target.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)

add_library(wx_gui INTERFACE)
target_include_directories(wx_gui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_gui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx_gui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_gui INTERFACE ${wxWidgets_LIBRARIES})

# Debian ships no wxWidgetsConfig.cmake and CMake makes no imported target in
# module mode, so wrap what FindwxWidgets reports in one INTERFACE target.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)

add_library(wx_gui INTERFACE)
target_include_directories(wx_gui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_gui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx_gui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_gui INTERFACE ${wxWidgets_LIBRARIES})

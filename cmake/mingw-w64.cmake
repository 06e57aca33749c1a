# Cross-building for 64-bit Windows with Debian's mingw-w64 (`make windows`).
# The posix-threads compilers: the game uses std::thread and std::async.
# GRIDMOOR_WX_PREFIX is where scripts/build-wxmsw put wxWidgets for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GRIDMOOR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GRIDMOOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRIDMOOR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GRIDMOOR_MINGW}-windres)

# The compiler checks read this file again in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GRIDMOOR_WX_PREFIX)
if(NOT GRIDMOOR_WX_PREFIX)
  message(FATAL_ERROR "Set GRIDMOOR_WX_PREFIX to the prefix scripts/build-wxmsw prints")
endif()
# Forced: a new prefix (another cache key) must replace the one cached.
set(wxWidgets_CONFIG_EXECUTABLE ${GRIDMOOR_WX_PREFIX}/bin/wx-config CACHE FILEPATH "" FORCE)
# Look for libraries and headers in the Windows prefix only; programs on the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${GRIDMOOR_MINGW} ${GRIDMOOR_WX_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would hand the build machine's Linux libraries to Windows.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "" FORCE)
# Wine runs what the build made, for tests and tools that run targets.
find_program(GRIDMOOR_WINE NAMES wine)
if(GRIDMOOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GRIDMOOR_WINE})
endif()

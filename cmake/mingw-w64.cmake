# Cross-building for 64-bit Windows with Debian's mingw-w64 (`make windows`).
# The posix-threads compilers: the game uses std::thread and std::async.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GRIDMOOR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GRIDMOOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRIDMOOR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GRIDMOOR_MINGW}-windres)

# Libraries and headers for Windows only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${GRIDMOOR_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs the build runs (the embedders of art/ and puzzles/) must run on the
# machine that builds. Natively they are ordinary targets; in a cross build
# the host's own C++ compiler makes them, as plain standard C++ programs of
# one file. host_tool(NAME SOURCE) sets NAME_COMMAND to what runs the program
# and NAME_DEPENDS to what a command that runs it depends on.
if(CMAKE_CROSSCOMPILING)
  find_program(GRIDMOOR_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The build machine's C++ compiler, for the programs the build runs")
endif()

function(host_tool name source)
  if(CMAKE_CROSSCOMPILING)
    set(program ${CMAKE_CURRENT_BINARY_DIR}/host/${name})
    add_custom_command(
      OUTPUT ${program}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/host
      COMMAND ${GRIDMOOR_HOST_CXX} -std=c++17 -O2 -o ${program} ${source}
      DEPENDS ${source}
      COMMENT "Building ${name} for the build machine"
      VERBATIM)
    add_custom_target(${name} DEPENDS ${program})
    set(${name}_COMMAND ${program} PARENT_SCOPE)
    set(${name}_DEPENDS ${program} ${name} PARENT_SCOPE)
  else()
    add_executable(${name} ${source})
    set(${name}_COMMAND ${name} PARENT_SCOPE)
    set(${name}_DEPENDS ${name} PARENT_SCOPE)
  endif()
endfunction()

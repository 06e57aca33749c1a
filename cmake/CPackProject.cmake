# Read by cpack as it runs (CPACK_PROJECT_CONFIG_FILE). The package's times
# are the last commit's, as SOURCE_DATE_EPOCH gives them to cpack, so that
# the same commit gives the same package whenever it is built; one given in
# the environment wins. Outside a git checkout (a source archive), the time
# of the changelog's latest entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_GRIDMOOR_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_GRIDMOOR_SOURCE_DIR}/data/changelog" -STimestamp
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  endif()
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "cpack: no time for the package: neither git nor dpkg-parsechangelog gave one")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

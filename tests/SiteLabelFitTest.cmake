# Compiles game/SiteLabel.cpp (syntax only) for a host whose label is one
# pixel wider than its 122-pixel box in the pixel face: the build must stop,
# saying why, since the configure check leaves the label's width to the
# compiler. (That a label of exactly 122 pixels is drawn, through the same
# constexpr function, SiteLabelTest shows.)
# Usage: cmake -DCOMPILER=<c++> -DINCLUDES=<list> -DSYSTEM_INCLUDES=<list>
#   -DDEFINITIONS=<list> -DOPTIONS=<list> -DSOURCE=<source dir>
#   -DWORK=<scratch dir> -P SiteLabelFitTest.cmake
# with the game library's include directories, definitions and options.
include(${SOURCE}/cmake/SiteUrl.cmake)

# The compiler's own directories stay out: named with -I they would come
# before its C++ headers, which find the C headers after them.
list(REMOVE_ITEM INCLUDES ${SYSTEM_INCLUDES})
list(TRANSFORM INCLUDES PREPEND -I)
list(TRANSFORM DEFINITIONS PREPEND -D)

# SiteUrl.h as game/CMakeLists.txt writes it, for this URL; found before
# the build's own.
set(SiteUrl "https://play.gridmoor.com/")
check_site_url("${SiteUrl}")
site_label("${SiteUrl}" SiteLabel)
configure_file(${SOURCE}/game/SiteUrl.h.in ${WORK}/SiteUrl.h @ONLY)
execute_process(
  COMMAND ${COMPILER} -I${WORK} ${INCLUDES} ${DEFINITIONS} ${OPTIONS} -fsyntax-only ${SOURCE}/game/SiteLabel.cpp
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(tooLong "SiteUrl's host is too long for the visit-site label's box")
if(result EQUAL 0)
  message(FATAL_ERROR "SiteLabel.cpp compiled for ${SiteUrl}, whose label is wider than its box")
elseif(NOT output MATCHES "${tooLong}")
  message(FATAL_ERROR "SiteLabel.cpp did not compile for ${SiteUrl}, but without saying [${tooLong}]:\n${output}")
endif()

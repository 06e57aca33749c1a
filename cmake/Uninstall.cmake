# Removes the files an install listed in its manifest. The manifest holds the
# paths without DESTDIR, so give the same DESTDIR as the install. Folders are
# left alone: they may hold other programs' files or have been there before.
#
#   DESTDIR=... cmake -DMANIFEST=<manifest> -P cmake/Uninstall.cmake

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No install manifest at \"${MANIFEST}\": nothing to uninstall.")
endif()

file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
  set(path "$ENV{DESTDIR}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      message(FATAL_ERROR "Could not remove ${path}")
    endif()
  else()
    message(STATUS "Not there (a different DESTDIR?): ${path}")
  endif()
endforeach()
file(REMOVE "${MANIFEST}")

# The one setting of the game: the start page of the product web site.
#
# wx may hand the URL to a command line split on white space, and it ends up
# in a C++ string literal, so only a plain http(s) URL passes: no white space,
# quotes, backslashes or control characters, and no "?" or "#" of its own,
# since the game appends its own query string.
#
# The game screen's visit-site label reads "Visit HOST!" for the URL's host,
# set in the label's pixel face, so the host may hold only letters, digits,
# "." and "-", which the face has (art/PixelFont.cpp asserts it). Whether it
# is short enough for the label's box is checked where the face's layout
# is: game/SiteLabel.cpp fails to compile when it is not.
#
# Run as a script (cmake -DSiteUrl=... -P SiteUrl.cmake) it checks that one
# value and prints the label, which is how the tests try the values.

# The URL's host: its authority without user info or port, in lower case
# (host names ignore case, and the label's face has no capitals for them).
function(site_host url out)
  string(REGEX REPLACE "^https?://" "" rest "${url}")
  string(REGEX REPLACE "/.*$" "" authority "${rest}")
  string(REGEX REPLACE "^.*@" "" host "${authority}")
  string(REGEX REPLACE ":.*$" "" host "${host}")
  string(TOLOWER "${host}" host)
  set(${out} "${host}" PARENT_SCOPE)
endfunction()

# The text of the visit-site label for the URL.
function(site_label url out)
  site_host("${url}" host)
  set(${out} "Visit ${host}!" PARENT_SCOPE)
endfunction()

function(check_site_url url)
  # RFC 3986 characters minus the quote and the query and fragment marks.
  set(allowed "A-Za-z0-9._~:/@!$&()*+,;=%-")
  if(NOT url MATCHES "^https?://[A-Za-z0-9][${allowed}]*$")
    message(FATAL_ERROR
      "SiteUrl is \"${url}\", which is not usable: it must be an http:// or https:// URL "
      "of letters, digits and URL punctuation only, without white space, quotes, "
      "backslashes, control characters, \"?\" or \"#\" (the game appends its own query). "
      "For example: -DSiteUrl=https://gridmoor.example/")
  endif()

  site_host("${url}" host)
  if(host STREQUAL "")
    message(FATAL_ERROR
      "SiteUrl is \"${url}\", which is not usable: it names no host, and the game "
      "screen's visit-site label shows the site's host.")
  endif()
  if(NOT host MATCHES "^[a-z0-9.-]+$")
    string(REGEX MATCH "[^a-z0-9.-]" odd "${host}")
    message(FATAL_ERROR
      "SiteUrl is \"${url}\", which is not usable: its host \"${host}\" holds \"${odd}\", "
      "which the game screen's visit-site label cannot show. Its host may hold only "
      "letters, digits, \".\" and \"-\".")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_site_url("${SiteUrl}")
  site_label("${SiteUrl}" label)
  message(STATUS "label: ${label}")
endif()

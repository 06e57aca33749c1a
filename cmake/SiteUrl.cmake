# The one setting of the game: the start page of the product web site.
#
# wx may hand the URL to a command line split on white space, and it ends up
# in a C++ string literal, so only a plain http(s) URL passes: no white space,
# quotes, backslashes or control characters, and no "?" or "#" of its own,
# since the game appends its own query string.
#
# Run as a script (cmake -DSiteUrl=... -P SiteUrl.cmake) it checks that one
# value, which is how the tests try the rejected ones.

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
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_site_url("${SiteUrl}")
endif()

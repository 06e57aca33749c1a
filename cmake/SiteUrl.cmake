# The one setting of the game: the start page of the product web site.
#
# wx may hand the URL to a command line split on white space, and it ends up
# in a C++ string literal, so only a plain http(s) URL passes: no white space,
# quotes, backslashes or control characters, and no "?" or "#" of its own,
# since the game appends its own query string.
#
# The game screen's visit-site label reads "Visit HOST!" for the URL's host,
# set in the pixel face of art/PixelGlyphs.h across a box 122 pixels wide, so
# the host must be one the face can draw and short enough to fit.
#
# Run as a script (cmake -DSiteUrl=... -P SiteUrl.cmake) it checks that one
# value and prints the label, which is how the tests try the values.

# The face's glyphs as "c=advance" entries, one per glyph, in the header's
# order: an entry opens with {'c', {"first row", and the advance is the
# length of that row.
function(pixel_face_advances out)
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../art/PixelGlyphs.h entries REGEX "^ *[{]'.', [{]\"[.#]+\",")
  set(advances "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "[{]'(.)', [{]\"([.#]+)\"" matched "${entry}")
    string(LENGTH "${CMAKE_MATCH_2}" advance)
    list(APPEND advances "${CMAKE_MATCH_1}=${advance}")
  endforeach()
  set(${out} "${advances}" PARENT_SCOPE)
endfunction()

# The narrowest box the text can span, as the game lays the label out
# (PixelFont.h): letters 2 columns apart, words 3. Sets missingOut to the
# first character without a glyph, if any.
function(pixel_label_width text widthOut missingOut)
  set(letterGap 2)
  pixel_face_advances(advances)
  string(LENGTH "${text}" length)
  set(x 0)
  set(gap 0)
  set(missing "")
  math(EXPR last "${length} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${text}" ${i} 1 ch)
    if(ch STREQUAL " ")
      if(x GREATER 0)
        math(EXPR gap "${letterGap} + 1")
      endif()
      continue()
    endif()
    set(advance "")
    foreach(entry IN LISTS advances)
      string(SUBSTRING "${entry}" 0 1 glyph)
      if(glyph STREQUAL ch)
        string(SUBSTRING "${entry}" 2 -1 advance)
      endif()
    endforeach()
    if(advance STREQUAL "")
      set(missing "${ch}")
      break()
    endif()
    math(EXPR x "${x} + ${gap} + ${advance}")
    set(gap ${letterGap})
  endforeach()
  set(${widthOut} ${x} PARENT_SCOPE)
  set(${missingOut} "${missing}" PARENT_SCOPE)
endfunction()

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

  set(labelWidth 122)
  site_host("${url}" host)
  site_label("${url}" label)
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
  pixel_label_width("${label}" width missing)
  if(NOT missing STREQUAL "")
    message(FATAL_ERROR
      "SiteUrl is \"${url}\", which is not usable: the pixel face of the visit-site label "
      "(art/PixelGlyphs.h) has no glyph for \"${missing}\".")
  endif()
  if(width GREATER labelWidth)
    message(FATAL_ERROR
      "SiteUrl is \"${url}\", which is not usable: its host \"${host}\" is too long for "
      "the game screen's visit-site label. In the label's pixel face \"${label}\" takes "
      "${width} pixels, and the label is ${labelWidth} pixels wide.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_site_url("${SiteUrl}")
  site_label("${SiteUrl}" label)
  message(STATUS "label: ${label}")
endif()

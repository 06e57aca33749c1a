# The hardening Debian builds its packages with (dpkg-buildflags, plus
# bindnow): stack protector, checked string and memory calls, format checks,
# and relocations made read-only once loaded. _FORTIFY_SOURCE needs the
# optimiser, so Debug builds go without it. The sanitizer build goes without
# all of it: AddressSanitizer does its own checking and does not mix with
# _FORTIFY_SOURCE.
#
# On Windows the same protector and checks, with the protector's runtime
# linked in (mingw keeps it in libssp), and the PE image flags for address
# space layout randomisation at high entropy and a non-executable stack and
# heap; relocations read-only once loaded is an ELF notion.
if(NOT GRIDMOOR_SANITIZE)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  if(WIN32)
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
  else()
    add_link_options(-Wl,-z,relro -Wl,-z,now)
  endif()
endif()

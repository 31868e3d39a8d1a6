# Read by cpack before it packages. Without dpkg-shlibdeps (Debian package dpkg-dev) cpack would
# build a package that names none of the libraries the programs link (deb_layout.cmake runs it).
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW)  # a program is a file one may run
  find_program(TALLOWIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  cmake_policy(POP)
  if(NOT TALLOWIN_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps: apt-get install dpkg-dev")
  endif()
endif()

# Read by cpack before it packages. Without dpkg-shlibdeps (Debian package dpkg-dev) cpack would
# quietly build a package that names none of the libraries the programs link, and it cannot do
# without file (package file).
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW)  # a program is a file one may run
  find_program(TALLOWIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(TALLOWIN_FILE file)
  cmake_policy(POP)
  if(NOT TALLOWIN_DPKG_SHLIBDEPS OR NOT TALLOWIN_FILE)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps and file: apt-get install dpkg-dev file")
  endif()
endif()

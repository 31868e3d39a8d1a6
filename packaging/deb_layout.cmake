# Run by `cpack -G DEB` on the staged tree before it is packed (CPACK_PRE_BUILD_SCRIPTS): the
# programs move from usr/bin to usr/games, where Debian keeps games (they find the module and
# the data from either, through ../lib/tallowin and ../share/tallowin), and dpkg-shlibdeps
# names the libraries they link. CPack's own dpkg-shlibdeps step stays off: it would also add
# ldconfig calls for the picture module, which lies in no folder the dynamic linker searches.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
file(MAKE_DIRECTORY "${root}/usr/games")
file(GLOB programs RELATIVE "${root}/usr/bin" "${root}/usr/bin/*")
foreach(p IN LISTS programs)
  file(RENAME "${root}/usr/bin/${p}" "${root}/usr/games/${p}")
endforeach()
file(REMOVE_RECURSE "${root}/usr/bin")

list(TRANSFORM programs PREPEND "-eusr/games/" OUTPUT_VARIABLE elves)
file(GLOB modules RELATIVE "${root}" "${root}/usr/lib/tallowin/*.so")
list(TRANSFORM modules PREPEND "-e" OUTPUT_VARIABLE modules)
file(WRITE "${root}/debian/control" "")  # dpkg-shlibdeps reads it, empty as it is
execute_process(COMMAND "${TALLOWIN_DPKG_SHLIBDEPS}" -O ${elves} ${modules}
  WORKING_DIRECTORY "${root}" RESULT_VARIABLE failed OUTPUT_VARIABLE found ERROR_VARIABLE told)
file(REMOVE_RECURSE "${root}/debian")
if(failed OR NOT found MATCHES "^shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${told}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")

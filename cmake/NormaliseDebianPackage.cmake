# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS):
# makes the package again with dpkg-deb from the same files, so that it comes
# out the same bytes from the same build whoever makes it and when. CPack's
# own archives carry the clock's time and the umask's modes; here every file
# and folder gets the build's date (CPACK_QELVARAN_SOURCE_DATE_EPOCH), the
# modes Debian asks for (folders and programs 0755, other files 0644) and root
# as owner, the checksums are listed in a fixed order (their lines sorted as
# strings, the checksum first: by checksum), and dpkg-deb writes the members
# in the order of their names.
cmake_minimum_required(VERSION 3.25)

if(NOT CPACK_QELVARAN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No date for the package (CPACK_QELVARAN_SOURCE_DATE_EPOCH)")
endif()
find_program(QELVARAN_DPKG_DEB dpkg-deb REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
endfunction()

set(date ${CPACK_QELVARAN_SOURCE_DATE_EPOCH})
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  run(${QELVARAN_DPKG_DEB} --raw-extract ${package} ${tree})

  # "<md5>  <path>" lines, in CPack's order, sorted whole: by checksum.
  file(STRINGS ${tree}/DEBIAN/md5sums sums)
  list(SORT sums COMPARE STRING)
  list(JOIN sums "\n" sums)
  file(WRITE ${tree}/DEBIAN/md5sums "${sums}\n")

  run(chmod -R u=rwX,go=rX ${tree})
  run(chmod 0644 ${tree}/DEBIAN/control ${tree}/DEBIAN/md5sums)
  run(find ${tree} -exec touch -h -d @${date} {} +)

  file(REMOVE ${package})
  run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${date} LC_ALL=C.UTF-8
      ${QELVARAN_DPKG_DEB} --root-owner-group -Zxz --build ${tree} ${package})
  file(REMOVE_RECURSE ${tree})
  file(SHA256 ${package} checksum)
  message(STATUS "${checksum}  ${package}")
endforeach()

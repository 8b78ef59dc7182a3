# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package with CPack and checks its control fields and its
# contents: the libraries found by dpkg-shlibdeps and the run-time packages
# among the dependencies, and the installed files under /usr with the usual
# owners and modes, in the order of their names and all of the build's date
# (SOURCE_DATE_EPOCH); and lintian's verdict.
#
#   cmake -DCPACK=... -DLINTIAN=... -DBUILD_DIR=... -DWORK_DIR=... -DPACKAGE=... -DVERSION=...
#         -DAPP_ID=... -DEXECUTABLE=... -DICON_SIZES=16,24,... -DSOURCE_DATE_EPOCH=...
#         [-DARCHITECTURE=arm64] -P check_debian_package.cmake
#
# ARCHITECTURE is the Debian architecture the build is for (a cross build's);
# without it, this machine's.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_layout.cmake)

function(run out)
  execute_process(COMMAND ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}\n${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(check_field deb field expected)
  run(value dpkg-deb --field ${deb} ${field})
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${field}: \"${value}\", expected \"${expected}\"")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(ignored ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${WORK_DIR})
if(ARCHITECTURE)
  set(architecture ${ARCHITECTURE})
else()
  run(architecture dpkg --print-architecture)
endif()
set(deb ${WORK_DIR}/${PACKAGE}_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${WORK_DIR}/*.deb)
  message(FATAL_ERROR "No ${deb}; CPack made: ${made}")
endif()

# Debian's own checks: no error and no warning.
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is not installed (Debian package lintian)")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-level ">=warning" ${deb}
  OUTPUT_VARIABLE lintian_output ERROR_VARIABLE lintian_errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian finds fault with ${deb}:\n${lintian_output}${lintian_errors}")
endif()

check_field(${deb} Package ${PACKAGE})
check_field(${deb} Version ${VERSION})
check_field(${deb} Architecture ${architecture})
check_field(${deb} Section education)

# The program inside is built for that architecture: its ELF header names the
# processor (e_machine, two bytes at offset 18, little-endian).
set(tree ${WORK_DIR}/tree)
run(ignored dpkg-deb --extract ${deb} ${tree})
file(READ ${tree}/usr/bin/${EXECUTABLE} header LIMIT 20 HEX)
string(SUBSTRING "${header}" 36 4 machine)
set(architecture_of_3e00 amd64)
set(architecture_of_b700 arm64)
if(NOT architecture_of_${machine} STREQUAL architecture)
  message(FATAL_ERROR "usr/bin/${EXECUTABLE} is for ELF machine 0x${machine} "
                      "(${architecture_of_${machine}}), the package for ${architecture}")
endif()

# Every dependency by name, without its version. A library renamed for the
# 64-bit time transition (Debian 13: libqt6core6t64) counts under either name.
run(depends dpkg-deb --field ${deb} Depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
foreach(name libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6
             qt6-qpa-plugins fonts-sil-lateef fonts-noto-core fonts-noto-ui-core)
  if(NOT name IN_LIST names AND NOT (name MATCHES "^lib" AND "${name}t64" IN_LIST names))
    message(FATAL_ERROR "Depends lacks ${name}: ${depends}")
  endif()
endforeach()
if(NOT depends MATCHES "libqt6widgets6 \\(>= 6")
  message(FATAL_ERROR "Depends gives no version of libqt6widgets6: ${depends}")
endif()

# The contents: mode owner size date time path, one line each, the times in
# UTC. Every member has the build's date, whenever the package was made.
run(listing env TZ=UTC0 dpkg-deb --contents ${deb})
run(date env TZ=UTC0 LC_ALL=C date -d @${SOURCE_DATE_EPOCH} "+%Y-%m-%d %H:%M")
string(REPLACE "\n" ";" listing "${listing}")
set(files)
set(members)
foreach(line IN LISTS listing)
  if(NOT line MATCHES "^([-d][-rwx]+) ([^ ]+) +[0-9]+ ([-0-9]+ [:0-9]+) \\./(.*)$")
    message(FATAL_ERROR "Unexpected line in the contents: ${line}")
  endif()
  set(mode ${CMAKE_MATCH_1})
  set(owner ${CMAKE_MATCH_2})
  set(time ${CMAKE_MATCH_3})
  set(path ${CMAKE_MATCH_4})
  list(APPEND members "${path}")
  if(NOT owner STREQUAL "root/root")
    message(FATAL_ERROR "${path} is owned by ${owner}")
  endif()
  if(NOT time STREQUAL date)
    message(FATAL_ERROR "${path} has the time ${time} UTC, not the build's date ${date}")
  endif()
  if(mode MATCHES "^d")
    set(expectedMode drwxr-xr-x)
  elseif(path STREQUAL "usr/bin/${EXECUTABLE}")
    set(expectedMode -rwxr-xr-x)
  else()
    set(expectedMode -rw-r--r--)
  endif()
  if(NOT mode STREQUAL expectedMode)
    message(FATAL_ERROR "${path} has mode ${mode}, expected ${expectedMode}")
  endif()
  if(NOT mode MATCHES "^d")
    string(REGEX REPLACE "^usr/" "" path "${path}")
    list(APPEND files ${path})
  endif()
endforeach()
set(sorted ${members})
list(SORT sorted COMPARE STRING)
if(NOT members STREQUAL sorted)
  message(FATAL_ERROR "The members are not in the order of their names:\n  ${members}")
endif()
list(SORT files)
qelvaran_installed_files(expected)
# Besides what the build installs: the package's bill of materials
# (cmake/NormaliseDebianPackage.cmake), which test_debian_bom checks.
list(APPEND expected share/doc/${PACKAGE}/${PACKAGE}.cdx.json)
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "Packaged files:\n  ${files}\nexpected:\n  ${expected}")
endif()

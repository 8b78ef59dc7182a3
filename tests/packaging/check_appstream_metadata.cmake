# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Validates the AppStream metadata strictly, without the network: not a single
# error, warning or remark. The metadata is in the format of AppStream 1.0
# (the developer as <developer id=...><name>), which software centres on
# Debian 13 read. A validator older than 1.0 (Debian 12 has AppStream 0.16)
# does not know the <developer> tag and says so; that remark, naming that tag
# and no other, is the one thing it may say.
#
#   cmake -DAPPSTREAMCLI=... -DMETAINFO=... -P check_appstream_metadata.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli is not installed (Debian package appstream)")
endif()
execute_process(COMMAND ${APPSTREAMCLI} --version
  OUTPUT_VARIABLE version_output RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version_output MATCHES "AppStream version: ([0-9.]+)")
  message(FATAL_ERROR "appstreamcli --version says: ${version_output}")
endif()
set(version ${CMAKE_MATCH_1})

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict ${METAINFO}
  OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE result)
if(result EQUAL 0)
  message(STATUS "AppStream ${version} finds the metadata valid:\n${report}")
  return()
endif()

# The issues, one a line: "E|W|I: <component>:<line>: <tag> ...".
string(REGEX MATCHALL "[EWI]: [^\n]*" issues "${report}")
if(version VERSION_LESS 1.0 AND issues)
  set(others ${issues})
  list(FILTER others EXCLUDE REGEX "^I: [^:]+:[0-9]+: unknown-tag developer$")
  if(NOT others)
    message(STATUS "AppStream ${version} finds nothing to say but that it does not know "
                   "AppStream 1.0's <developer> tag:\n${report}")
    return()
  endif()
endif()
message(FATAL_ERROR "AppStream ${version} does not find the metadata valid (${result}):\n"
                    "${report}${errors}")

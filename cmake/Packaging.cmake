# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Debian package, built from the install rules by CPack:
#   cpack --config build/CPackConfig.cmake
# Its dependencies are the libraries the program links (found by
# dpkg-shlibdeps) plus what it loads at run time: the X11 platform plugin and
# the fonts its Arabic texts are shown in (the design face, Lateef, and the
# Noto faces that stand in for it; shell/fonts.h says why that face).
if(WIN32 OR APPLE)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QELVARAN_UNIX_EXECUTABLE_NAME})
set(CPACK_PACKAGE_VERSION ${QELVARAN_VERSION})
set(CPACK_PACKAGE_VENDOR ${QELVARAN_COMPANY_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${QELVARAN_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION ${QELVARAN_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QELVARAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-sil-lateef, fonts-noto-core, fonts-noto-ui-core")

# The package is for the machine the program is built for: this one's, or in
# a cross build (cmake/aarch64-linux-gnu.cmake) the target's, named by Debian
# from its GNU triplet. dpkg-shlibdeps finds the libraries of the program's own
# architecture either way.
if(CMAKE_CROSSCOMPILING)
  execute_process(
    COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
    OUTPUT_VARIABLE _qelvaran_deb_architecture OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET RESULT_VARIABLE _qelvaran_failed)
  if(_qelvaran_failed OR NOT _qelvaran_deb_architecture)
    message(FATAL_ERROR "No Debian architecture for ${CMAKE_LIBRARY_ARCHITECTURE} "
                        "(dpkg-architecture, Debian package dpkg-dev)")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${_qelvaran_deb_architecture})
  unset(_qelvaran_deb_architecture)
  unset(_qelvaran_failed)
endif()

# The package made again the same way each time (cmake/Reproducible.cmake).
set(CPACK_QELVARAN_SOURCE_DATE_EPOCH ${QELVARAN_SOURCE_DATE_EPOCH})

# The bill of materials, written when the package is finalised (below): the
# face built into the program is described here, from the Debian package its
# file was taken from (shell/CMakeLists.txt), for the bill to take as it is.
include(${CMAKE_CURRENT_LIST_DIR}/Bom.cmake)
function(qelvaran_face_query out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE value ERROR_VARIABLE errors
    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "The built-in face's Debian package is not known: ${ARGN} "
                        "failed:\n${errors}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(qelvaran_face_component output)
  file(REAL_PATH ${QELVARAN_DESIGN_FACE_FILE} face_file)
  qelvaran_face_query(owner dpkg-query -S ${face_file})
  string(REGEX REPLACE ":.*" "" package "${owner}")
  qelvaran_face_query(version dpkg-query -W -f=\${Version} ${package})
  qelvaran_face_query(architecture dpkg-query -W -f=\${Architecture} ${package})
  set(copyright_file /usr/share/doc/${package}/copyright)
  file(READ ${copyright_file} copyright)
  # The Copyright field of the paragraph of all its files, and the source's
  # address, as Debian's machine-readable copyright file gives them.
  if(NOT copyright MATCHES "(^|\n)Files: \\*\nCopyright:([^\n]*(\n[ \t][^\n]*)*)\nLicense: OFL-1.1\n")
    message(FATAL_ERROR "${copyright_file} has no paragraph \"Files: *\" with its "
                        "Copyright and \"License: OFL-1.1\"")
  endif()
  string(REGEX REPLACE "[ \t\n]+" " " holders "${CMAKE_MATCH_2}")
  string(STRIP "${holders}" holders)
  set(name Lateef)
  if(copyright MATCHES "(^|\n)Upstream-Name: *([^\n]*[^\n ])")
    set(name "${CMAKE_MATCH_2}")
  endif()
  set(source "")
  if(copyright MATCHES "(^|\n)Source: *(https?://[^\n ]+)")
    set(source "${CMAKE_MATCH_2}")
  endif()
  # The face's own version, without Debian's epoch and revision.
  string(REGEX REPLACE "^[0-9]+:" "" upstream "${version}")
  string(REGEX REPLACE "-[^-]+$" "" upstream "${upstream}")
  qelvaran_purl_part(purl_version "${version}")

  qelvaran_json_string(name "${name}")
  qelvaran_json_string(upstream "${upstream}")
  qelvaran_json_string(holders "${holders}")
  qelvaran_json_string(purl "pkg:deb/debian/${package}@${purl_version}?arch=${architecture}")
  qelvaran_json_string(built_into "usr/bin/${QELVARAN_UNIX_EXECUTABLE_NAME}")
  qelvaran_json_string(notices "usr/share/doc/${QELVARAN_UNIX_EXECUTABLE_NAME}/copyright")
  qelvaran_json_string(taken_from
    "Debian package ${package} ${version} (${face_file}; its copyright file ${copyright_file})")
  set(component "{\"type\": \"data\", \"bom-ref\": \"component:lateef\", \"name\": ${name}, \
\"version\": ${upstream}, \"copyright\": ${holders}, \"licenses\": [{\"expression\": \"OFL-1.1\"}], \
\"purl\": ${purl}")
  if(source)
    qelvaran_json_string(source "${source}")
    string(APPEND component ", \"externalReferences\": [{\"type\": \"website\", \"url\": ${source}}]")
  endif()
  string(APPEND component ", \"properties\": [{\"name\": \"qelvaran:built-into\", \"value\": ${built_into}}, \
{\"name\": \"qelvaran:notices\", \"value\": ${notices}}, \
{\"name\": \"qelvaran:taken-from\", \"value\": ${taken_from}}]}")
  file(WRITE ${output} "[${component}]\n")
endfunction()
set(CPACK_QELVARAN_BOM_COMPONENTS ${PROJECT_BINARY_DIR}/packaging/linux/bom-components.json)
qelvaran_face_component(${CPACK_QELVARAN_BOM_COMPONENTS})
set(CPACK_QELVARAN_HOMEPAGE ${QELVARAN_HOMEPAGE})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormaliseDebianPackage.cmake)

include(CPack)

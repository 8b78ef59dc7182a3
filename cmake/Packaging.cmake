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
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormaliseDebianPackage.cmake)

include(CPack)

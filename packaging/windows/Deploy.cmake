# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Windows: what Qelvaran.exe needs beside it, installed into one folder with
# the program (the folder the installer puts under Program Files and the zip
# holds): Qt's Core, Gui and Widgets, the Windows platform plugin, the style
# plugin, the image plugins of the pictures (GIF, JPEG and ICO; BMP is read by
# Qt Gui itself), the MinGW runtime and the licences; the design face is built
# into the program. Nothing else: tests/wine checks the imports of every file.

# The installer and the zip take the program stripped of its debugging
# information, by MinGW's own strip.
find_program(QELVARAN_MINGW_STRIP ${QELVARAN_MINGW_TRIPLET}-strip REQUIRED)
set(CMAKE_STRIP ${QELVARAN_MINGW_STRIP} CACHE FILEPATH "The MinGW strip" FORCE)

set(QELVARAN_WINDOWS_QT_PLUGINS
  platforms Qt6::QWindowsIntegrationPlugin
  styles Qt6::QWindowsVistaStylePlugin
  imageformats Qt6::QGifPlugin
  imageformats Qt6::QJpegPlugin
  imageformats Qt6::QICOPlugin)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION .)
set(plugins ${QELVARAN_WINDOWS_QT_PLUGINS})
while(plugins)
  list(POP_FRONT plugins folder plugin)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endwhile()

# The compiler's runtime: the C++ library, the unwinder and the threads.
set(runtime_paths)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    find_file(runtime_path_${runtime} ${runtime}
      PATHS /usr/${QELVARAN_MINGW_TRIPLET}/lib /usr/lib/gcc/${QELVARAN_MINGW_TRIPLET}
      PATH_SUFFIXES 12-posix 12 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    set(runtime_path ${runtime_path_${runtime}})
  endif()
  if(NOT runtime_path)
    message(FATAL_ERROR "The MinGW runtime ${runtime} was not found")
  endif()
  install(FILES ${runtime_path} DESTINATION .)
  list(APPEND runtime_paths ${runtime_path})
endforeach()

# Licences: the program's own, Qt's (LGPL 3, with where its source comes from).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME Qelvaran-MIT.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME Qt-LGPL-3.0.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME Qt-GPL-3.0.txt)
# Where Qt's source comes from: the Qt version of the toolkit the program is
# built against, and the Debian release of the machine that builds it, whose
# qt6-base source the toolkit is built from.
file(STRINGS /etc/os-release os_release REGEX "^(VERSION_ID|VERSION_CODENAME)=")
set(QELVARAN_DEBIAN_RELEASE "")
foreach(line IN LISTS os_release)
  if(line MATCHES "^VERSION_ID=\"?([^\"]*)")
    string(PREPEND QELVARAN_DEBIAN_RELEASE "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^VERSION_CODENAME=\"?([^\"]*)")
    string(APPEND QELVARAN_DEBIAN_RELEASE " (\"${CMAKE_MATCH_1}\")")
  endif()
endforeach()
if(NOT QELVARAN_DEBIAN_RELEASE MATCHES "^[0-9]")
  message(FATAL_ERROR "The Debian release is not in /etc/os-release: the Windows build is made on Debian")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/Qt-SOURCE.txt.in
  ${CMAKE_CURRENT_BINARY_DIR}/windows/Qt-SOURCE.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/Qt-SOURCE.txt DESTINATION licenses)
# The design face built into the program: SIL's Lateef, Open Font License.
install(FILES /usr/share/doc/fonts-sil-lateef/copyright DESTINATION licenses
  RENAME Lateef-OFL.txt)

# The notices of everything built into the program, into Qt's libraries or
# shipped beside them (packaging/windows/notices.py): one file per component
# and the index THIRD-PARTY-NOTICES.txt, beside the texts above; and the same
# list, machine-readable, for the bill of materials. Qt's bundled code is
# known from the attribution data of the Qt source the toolkit is built from,
# which scripts/windows-toolkit --attributions keeps in its cache (the
# scripts pass its folder), limited to what the toolkit's configuration builds in.
set(QELVARAN_QT_ATTRIBUTIONS "" CACHE PATH
  "The attribution data of the toolkit's Qt source (scripts/windows-toolkit --attributions)")
if(NOT EXISTS "${QELVARAN_QT_ATTRIBUTIONS}/.complete")
  message(FATAL_ERROR "QELVARAN_QT_ATTRIBUTIONS names no attribution data of Qt's source "
                      "(\"${QELVARAN_QT_ATTRIBUTIONS}\"): set it to the folder that "
                      "scripts/windows-toolkit --attributions prints")
endif()
# Debian's Python, whatever else is first on the path.
find_program(QELVARAN_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(QELVARAN_QT_INCLUDE ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS} CACHE INTERNAL
  "The toolkit's headers, whose configuration says what it builds in")
set(QELVARAN_WINDOWS_COMPONENTS ${CMAKE_CURRENT_BINARY_DIR}/windows/components.json)
set(notices ${CMAKE_CURRENT_BINARY_DIR}/windows/notices)
add_custom_command(OUTPUT ${notices}/THIRD-PARTY-NOTICES.txt ${QELVARAN_WINDOWS_COMPONENTS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${notices}
  COMMAND ${QELVARAN_DEBIAN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/notices.py gather
          --attributions ${QELVARAN_QT_ATTRIBUTIONS} --qt-include ${QELVARAN_QT_INCLUDE}
          --qt-version ${Qt6_VERSION} --product ${QELVARAN_PRODUCT_NAME}
          --face-package fonts-sil-lateef --runtime ${runtime_paths}
          --output ${notices} --components ${QELVARAN_WINDOWS_COMPONENTS}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/notices.py ${QELVARAN_QT_ATTRIBUTIONS}/.complete
  COMMENT "Gathering the third-party notices"
  VERBATIM)
add_custom_target(qelvaran_windows_notices ALL
  DEPENDS ${notices}/THIRD-PARTY-NOTICES.txt ${QELVARAN_WINDOWS_COMPONENTS})
install(DIRECTORY ${notices}/ DESTINATION licenses)

# The installer and the portable zip, from the install tree:
#   cmake --build <build> --target qelvaran_windows_packages
set(QELVARAN_WINDOWS_PACKAGE_BASE
  "${QELVARAN_PRODUCT_NAME}-${QELVARAN_VERSION}-win64")
configure_file(${CMAKE_CURRENT_LIST_DIR}/qelvaran.wxs.in
  ${CMAKE_CURRENT_BINARY_DIR}/windows/qelvaran.wxs @ONLY)
add_custom_target(qelvaran_windows_packages
  COMMAND ${CMAKE_COMMAND}
          -DBUILD_DIR=${PROJECT_BINARY_DIR}
          -DWORK_DIR=${PROJECT_BINARY_DIR}/windows-package
          -DOUTPUT_DIR=${PROJECT_BINARY_DIR}/packages
          -DPACKAGE_BASE=${QELVARAN_WINDOWS_PACKAGE_BASE}
          -DWXS=${CMAKE_CURRENT_BINARY_DIR}/windows/qelvaran.wxs
          -DICON=${QELVARAN_APP_ICON_FILE}
          -DUPGRADE_CODE=${QELVARAN_WINDOWS_UPGRADE_CODE}
          -DSOURCE_DATE_EPOCH=${QELVARAN_SOURCE_DATE_EPOCH}
          -DCOMPONENTS=${QELVARAN_WINDOWS_COMPONENTS}
          -DPRODUCT=${QELVARAN_PRODUCT_NAME} -DVERSION=${QELVARAN_VERSION}
          -DPROGRAM=${QELVARAN_ORIGINAL_FILENAME} -DHOMEPAGE=${QELVARAN_HOMEPAGE}
          -P ${CMAKE_CURRENT_LIST_DIR}/MakePackages.cmake
  DEPENDS qelvaran qelvaran_windows_notices
  COMMENT "Building ${QELVARAN_WINDOWS_PACKAGE_BASE}.msi and .zip"
  VERBATIM)

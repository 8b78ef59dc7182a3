# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Installs the build into an empty folder, as a package would under /usr, and
# checks what lands there: the program, its desktop entry and AppStream
# metadata, the theme icons at their sizes, and nothing else.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DEXECUTABLE=...
#         -DICON_SIZES=16,24,... -DVERSION=... -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_layout.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  OUTPUT_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(prefix ${WORK_DIR}/usr)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${WORK_DIR}/*)
list(SORT installed)
qelvaran_installed_files(expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "Installed files:\n  ${installed}\nexpected:\n  ${expected}")
endif()

file(READ ${prefix}/bin/${EXECUTABLE} magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "bin/${EXECUTABLE} is not an ELF executable")
endif()

string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size IN LISTS sizes)
  qelvaran_check_theme_icon(${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png
                            ${size})
endforeach()

# The desktop entry starts the installed program and shows the installed
# icon; the metadata points at the installed desktop entry.
file(STRINGS ${prefix}/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=${EXECUTABLE}" "Icon=${APP_ID}")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "The desktop entry lacks the line ${line}")
  endif()
endforeach()
file(READ ${prefix}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(element
    "<id>${APP_ID}</id>"
    "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
    "<binary>${EXECUTABLE}</binary>"
    "<icon type=\"stock\">${APP_ID}</icon>"
    "<release version=\"${VERSION}\"")
  string(FIND "${metainfo}" "${element}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "The AppStream metadata lacks ${element}")
  endif()
endforeach()

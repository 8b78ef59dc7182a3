# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The same bytes from the same commit: whoever builds a commit, in whatever
# folder, at whatever time, as whatever user, with whatever umask, time zone
# and locale, gets the same program and the same packages.
#
# - One date for the whole build, QELVARAN_SOURCE_DATE_EPOCH: the environment's
#   SOURCE_DATE_EPOCH when it is set (the convention Debian's tools follow),
#   else the time of the commit checked out, else the release date. The
#   embedded resources, the Debian package's members, the installer's files
#   and the zip's members all carry it.
# - No build path in any output: the source and build folders are written as
#   "." into the debugging information (and whatever __FILE__ gives), which
#   the linker's build id is computed over.
# - Folders installed with the same modes whatever the umask.

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(QELVARAN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  set(_qelvaran_date_from "SOURCE_DATE_EPOCH")
else()
  find_package(Git QUIET)
  set(QELVARAN_SOURCE_DATE_EPOCH "")
  if(GIT_EXECUTABLE AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE QELVARAN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    set(_qelvaran_date_from "the commit")
  endif()
  if(NOT QELVARAN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    execute_process(COMMAND env LC_ALL=C date -u -d ${QELVARAN_RELEASE_DATE} +%s
      OUTPUT_VARIABLE QELVARAN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    set(_qelvaran_date_from "the release date")
  endif()
endif()
if(NOT QELVARAN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${QELVARAN_SOURCE_DATE_EPOCH}\": "
                      "it must be a number of seconds since 1970")
endif()
message(STATUS "The build's date: ${QELVARAN_SOURCE_DATE_EPOCH} (${_qelvaran_date_from})")
unset(_qelvaran_date_from)

# The build folder is named after the source folder, since it may lie inside
# it (build-test/): of two maps that match, GCC takes the one given last.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>")
endif()

# moc's output includes each header by a path relative to the output, which
# runs from the build folder into the source folder and so names both; with a
# prefix it includes the header by its path under the include root instead.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The build's date is given in SOURCE_DATE_EPOCH to the commands that embed
# it, and to those alone, so that a new commit (a new date) reruns only them:
# Qt's resource compiler, which writes it as each embedded file's time instead
# of the file's own (a checkout's time), and the MinGW linker of the Windows
# program, which writes it as the program's time stamp instead of the clock's.
# (The packaging steps are given the date on their own command lines:
# cmake/Packaging.cmake, packaging/windows/MakePackages.cmake.) Linux's linker
# and the archiver write no date. The targets are known once every folder has
# been read. The resource compiler's commands are written in the folders of
# the targets that qt_add_resources gives its generated sources
# (.rcc/qrc_*.cpp) to, and take their launcher from the folder: only the
# folders that hold resources get it.
function(_qelvaran_give_date_where_embedded)
  set(dated ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QELVARAN_SOURCE_DATE_EPOCH})
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      if(sources MATCHES "(^|;)[^;]*/\\.rcc/qrc_[^;/]*\\.cpp(;|$)")
        list(JOIN dated " " launcher)
        set_property(DIRECTORY ${folder} PROPERTY RULE_LAUNCH_CUSTOM "${launcher}")
        break()
      endif()
    endforeach()
  endwhile()
  if(WIN32 AND TARGET qelvaran)
    set_property(TARGET qelvaran PROPERTY CXX_LINKER_LAUNCHER ${dated})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _qelvaran_give_date_where_embedded)

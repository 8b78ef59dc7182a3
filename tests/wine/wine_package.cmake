# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Windows installer under Wine, in a prefix of its own:
#   MODE=install    a fresh prefix; a silent install (msiexec /i ... /qn); every
#                   file of the zip in its place under Program Files, unchanged;
#                   the Start menu shortcut
#   MODE=imports    every import of every installed program file is found, beside
#                   it or among the system's libraries, and every library shipped
#                   beside the program is imported by one of them: nothing
#                   missing, nothing extra (plugins are loaded by name, and are
#                   checked against the expected list)
#   MODE=uninstall  a silent uninstall; nothing of the program left behind
#   MODE=scale      a copy of the installed prefix in SCALED_PREFIX, with Windows'
#                   display scale set to DPI dots per inch (120 is 125 %, 144 is
#                   150 %, 192 is 200 %): the same installation on a scaled
#                   screen, in a prefix of its own, without a second prefix
#                   creation and install (half a minute; the copy takes seconds)
#   MODE=discard    the scaled copies (SCALED_PREFIX, a list) removed
#   cmake -DMODE= -DWINE= -DPREFIX= -DMSI= -DZIP= -DPRODUCT= [-DOBJDUMP= -DPLUGINS=a,b,...]
#         [-DSCALED_PREFIX= -DDPI=] -P wine_package.cmake
cmake_minimum_required(VERSION 3.25)

set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
get_filename_component(wine_dir ${WINE} DIRECTORY)
set(wineserver ${wine_dir}/wineserver)
set(program_dir "${PREFIX}/drive_c/Program Files/${PRODUCT}")
# Where the Start menu shortcut may be: the machine's Start menu, or (as
# Wine's msiexec puts it) a user's. Looked up once the prefix exists.
function(find_shortcut_places out)
  set(places
    "${PREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/${PRODUCT}.lnk")
  file(GLOB user_folders LIST_DIRECTORIES true "${PREFIX}/drive_c/users/*")
  foreach(user_folder IN LISTS user_folders)
    list(APPEND places
      "${user_folder}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/${PRODUCT}.lnk")
  endforeach()
  set(${out} "${places}" PARENT_SCOPE)
endfunction()

function(run_wine)
  execute_process(COMMAND ${WINE} ${ARGV} RESULT_VARIABLE result TIMEOUT 300)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "wine ${ARGV} failed: ${result}")
  endif()
  # Every change is on disk once the server has gone.
  execute_process(COMMAND ${wineserver} -w TIMEOUT 120)
endfunction()

if(MODE STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  run_wine(wineboot --init)
  run_wine(msiexec /i ${MSI} /qn)

  # The zip holds the same files as the installer: compare them one by one.
  set(unpacked ${PREFIX}-zip)
  file(REMOVE_RECURSE ${unpacked})
  file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${unpacked})
  file(GLOB top LIST_DIRECTORIES true ${unpacked}/*)
  file(GLOB_RECURSE packaged RELATIVE ${top} ${top}/*)
  file(GLOB_RECURSE installed RELATIVE ${program_dir} ${program_dir}/*)
  list(SORT packaged)
  list(SORT installed)
  if(NOT packaged STREQUAL installed)
    message(FATAL_ERROR "The installed files differ from the zip's:\n"
      "installed: ${installed}\nzip: ${packaged}")
  endif()
  foreach(file IN LISTS packaged)
    file(SHA256 ${top}/${file} packaged_hash)
    file(SHA256 ${program_dir}/${file} installed_hash)
    if(NOT packaged_hash STREQUAL installed_hash)
      message(FATAL_ERROR "${file} was installed changed")
    endif()
  endforeach()
  list(LENGTH installed count)
  find_shortcut_places(shortcuts)
  set(found_shortcut)
  foreach(shortcut IN LISTS shortcuts)
    if(EXISTS ${shortcut})
      set(found_shortcut ${shortcut})
    endif()
  endforeach()
  if(NOT found_shortcut)
    message(FATAL_ERROR "No Start menu shortcut: looked for ${shortcuts}")
  endif()
  message(STATUS "Installed ${count} files into ${program_dir}; shortcut ${found_shortcut}")
elseif(MODE STREQUAL "imports")
  file(GLOB_RECURSE binaries RELATIVE ${program_dir} ${program_dir}/*.exe ${program_dir}/*.dll)
  file(GLOB shipped RELATIVE ${program_dir} ${program_dir}/*.dll)
  file(GLOB plugins RELATIVE ${program_dir} ${program_dir}/*/*.dll)
  string(REPLACE "," ";" expected_plugins "${PLUGINS}")
  list(SORT plugins)
  list(SORT expected_plugins)
  if(NOT plugins STREQUAL expected_plugins)
    message(FATAL_ERROR "Plugins shipped: ${plugins}; expected: ${expected_plugins}")
  endif()
  string(TOLOWER "${shipped}" shipped_lower)
  set(imported)
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${OBJDUMP} -p ${program_dir}/${binary}
      OUTPUT_VARIABLE dump RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${OBJDUMP} could not read ${binary}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^
]+" names "${dump}")
    foreach(name IN LISTS names)
      string(REPLACE "DLL Name: " "" library "${name}")
      string(STRIP "${library}" library)
      string(TOLOWER "${library}" library_lower)
      list(APPEND imported ${library_lower})
      if(library_lower IN_LIST shipped_lower)
        continue()
      endif()
      # API sets (Windows 8 and later) are names the system's loader maps to
      # its own libraries; there is no file of that name.
      if(library_lower MATCHES "^(api|ext)-ms-win-")
        continue()
      endif()
      if(NOT EXISTS "${PREFIX}/drive_c/windows/system32/${library_lower}")
        message(FATAL_ERROR "${binary} imports ${library}: neither shipped nor a system library")
      endif()
    endforeach()
  endforeach()
  foreach(library IN LISTS shipped_lower)
    if(NOT library IN_LIST imported)
      message(FATAL_ERROR "${library} is shipped but nothing imports it")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES imported)
  message(STATUS "Shipped: ${shipped} ${plugins}; imported: ${imported}")
elseif(MODE STREQUAL "uninstall")
  run_wine(msiexec /x ${MSI} /qn)
  if(EXISTS ${program_dir})
    file(GLOB_RECURSE left ${program_dir}/*)
    message(FATAL_ERROR "The uninstall left ${program_dir} behind: ${left}")
  endif()
  find_shortcut_places(shortcuts)
  foreach(shortcut IN LISTS shortcuts)
    if(EXISTS ${shortcut})
      message(FATAL_ERROR "The uninstall left the shortcut ${shortcut} behind")
    endif()
  endforeach()
  execute_process(COMMAND ${WINE} reg query "HKLM\\Software\\${PRODUCT}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    message(FATAL_ERROR "The uninstall left the registry key HKLM\\Software\\${PRODUCT}")
  endif()
  message(STATUS "Uninstalled: nothing of ${PRODUCT} is left")
elseif(MODE STREQUAL "scale")
  # The installed prefix is copied at rest: its server gone, its registry
  # written out.
  execute_process(COMMAND ${wineserver} -w TIMEOUT 120)
  file(REMOVE_RECURSE ${SCALED_PREFIX})
  # cp keeps the prefix's drive links (z: is the whole file system) as links.
  execute_process(COMMAND cp -a --reflink=auto ${PREFIX} ${SCALED_PREFIX} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not copy ${PREFIX} to ${SCALED_PREFIX}")
  endif()
  # The scale goes into the copy's user registry as Windows keeps it
  # (HKCU\Control Panel\Desktop, LogPixels), written in Wine's registry file
  # while no server holds the prefix: starting Wine here to set it would cost
  # seconds of its start-up, and the walk's first start reads the file anyway.
  set(registry_file ${SCALED_PREFIX}/user.reg)
  file(READ ${registry_file} registry)
  string(FIND "${registry}" "\n[Control Panel\\\\Desktop] " header)
  if(header EQUAL -1)
    message(FATAL_ERROR "${registry_file} has no key Control Panel\\Desktop")
  endif()
  math(EXPR after_header "${header} + 1")
  string(SUBSTRING "${registry}" ${after_header} -1 key)
  string(FIND "${key}" "\n\n" key_end)
  string(SUBSTRING "${key}" 0 ${key_end} key)
  if(key MATCHES "\n\"LogPixels\"=")
    message(FATAL_ERROR "The installed prefix has a display scale of its own already")
  endif()
  string(FIND "${key}" "\n" header_end)
  math(EXPR split "${after_header} + ${header_end} + 1")
  string(SUBSTRING "${registry}" 0 ${split} before)
  string(SUBSTRING "${registry}" ${split} -1 after)
  math(EXPR hex "${DPI}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex ${hex})
  string(LENGTH ${hex} digits)
  while(digits LESS 8)
    string(PREPEND hex 0)
    math(EXPR digits "${digits} + 1")
  endwhile()
  file(WRITE ${registry_file} "${before}\"LogPixels\"=dword:${hex}\n${after}")
  if(NOT EXISTS "${SCALED_PREFIX}/drive_c/Program Files/${PRODUCT}")
    message(FATAL_ERROR "The copy in ${SCALED_PREFIX} has no ${PRODUCT}")
  endif()
  message(STATUS "${SCALED_PREFIX}: the installed prefix at ${DPI} dots per inch")
elseif(MODE STREQUAL "discard")
  string(REPLACE "," ";" scaled_prefixes "${SCALED_PREFIX}")
  file(REMOVE_RECURSE ${scaled_prefixes})
else()
  message(FATAL_ERROR "MODE must be install, imports, uninstall, scale or discard")
endif()

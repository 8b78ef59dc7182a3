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
#
# Before that, the bill of materials is written from the package's own data
# (cmake/Bom.cmake): its control data (the dependencies as dpkg-shlibdeps and
# CPack wrote them), every file it installs with its SHA-256, and the face
# built into the program (CPACK_QELVARAN_BOM_COMPONENTS, cmake/Packaging.cmake).
# It ships inside, as /usr/share/doc/<package>/<package>.cdx.json (listing
# every file but itself, and in the package's md5sums), and the same bytes
# beside the package, as <package file>.cdx.json; SHA256SUMS beside them holds
# the checksums of the packages and their bills.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Bom.cmake)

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

# The value of a field of the control data, its continuation lines joined:
#   control_field(OUT FIELD CONTROL)
function(control_field out field control)
  set(value "")
  if(control MATCHES "(^|\n)${field}: *([^\n]*(\n[ \t][^\n]*)*)")
    string(REGEX REPLACE "\n[ \t]+" " " value "${CMAKE_MATCH_2}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The architecture of the package installed here that satisfies a dependency
# on NAME of a package for ARCHITECTURE: that architecture's, else the one
# installed (all, for a package of every architecture); empty when neither
# tells: installed_architecture(OUT NAME ARCHITECTURE)
function(installed_architecture out name architecture)
  set(found "")
  foreach(wanted ${name}:${architecture} ${name})
    execute_process(COMMAND dpkg-query -W "-f=\${db:Status-Status} \${Architecture}\n" ${wanted}
      OUTPUT_VARIABLE lines ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      continue()
    endif()
    string(REGEX MATCHALL "(^|\n)installed [^\n]+" installed "${lines}")
    list(LENGTH installed count)
    if(count EQUAL 1)
      string(REGEX REPLACE ".*installed " "" found "${installed}")
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The packages the package depends on, as a JSON array of components: each a
# Debian package, required at run time, with the relation as the control data
# says it (CycloneDX 1.6 has no place for a version range of a component: its
# version is one version) and a purl naming the package, with the architecture
# of the package installed here that satisfied it when it is known:
#   dependency_components(OUT DEPENDS ARCHITECTURE)
function(dependency_components out depends architecture)
  string(REPLACE "," ";" relations "${depends}")
  set(components "")
  set(separator "")
  foreach(relation IN LISTS relations)
    string(STRIP "${relation}" relation)
    if(relation MATCHES "\\|")
      message(FATAL_ERROR "Depends has alternatives, \"${relation}\", which the bill of "
                          "materials does not describe")
    endif()
    if(NOT relation MATCHES "^([a-z0-9][a-z0-9.+-]+)(:[a-z0-9]+)?( \\([<>=]+ [^)]+\\))?$")
      message(FATAL_ERROR "A relation of Depends that cannot be read: \"${relation}\"")
    endif()
    set(name ${CMAKE_MATCH_1})
    installed_architecture(installed ${name} ${architecture})
    qelvaran_purl_part(purl_name "${name}")
    set(purl "pkg:deb/debian/${purl_name}")
    if(installed)
      string(APPEND purl "?arch=${installed}")
    endif()
    qelvaran_json_string(ref "deb:${name}")
    qelvaran_json_string(name "${name}")
    qelvaran_json_string(purl "${purl}")
    qelvaran_json_string(relation "${relation}")
    string(APPEND components "${separator}{\"type\": \"library\", \"bom-ref\": ${ref}, "
      "\"name\": ${name}, \"scope\": \"required\", \"purl\": ${purl}, "
      "\"properties\": [{\"name\": \"qelvaran:debian-depends\", \"value\": ${relation}}]}")
    set(separator ", ")
  endforeach()
  set(${out} "[${components}]" PARENT_SCOPE)
endfunction()

set(date ${CPACK_QELVARAN_SOURCE_DATE_EPOCH})
# The folder CPack copies the packages into when this script is done (the
# packages are finalised in its own working folder): the bills and SHA256SUMS
# are written there.
if(CPACK_OUTPUT_FILE_PREFIX)
  set(output_folder ${CPACK_OUTPUT_FILE_PREFIX})
else()
  set(output_folder ${CPACK_PACKAGE_DIRECTORY})
endif()
file(MAKE_DIRECTORY ${output_folder})
set(summed "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  run(${QELVARAN_DPKG_DEB} --raw-extract ${package} ${tree})

  # The bill of materials, inside the package and beside it.
  file(READ ${tree}/DEBIAN/control control)
  foreach(field Package Version Architecture Depends)
    control_field(${field} ${field} "${control}")
    if(NOT ${field})
      message(FATAL_ERROR "${package}: no ${field} in the control data")
    endif()
  endforeach()
  string(REGEX MATCH "(^|\n)Description: *([^\n]*)" ignored "${control}")
  set(summary "${CMAKE_MATCH_2}")
  dependency_components(dependencies "${Depends}" ${Architecture})
  set(inside usr/share/doc/${Package}/${Package}.cdx.json)
  # The package's purl names its own vendor as the namespace: the package is
  # ours, not one of Debian's archive (pkg:deb/debian/... is for those).
  qelvaran_purl_part(purl_version "${Version}")
  qelvaran_write_bom(OUTPUT ${tree}/${inside} ROOT ${tree} EXCLUDE DEBIAN ${inside}
    NAME ${Package} VERSION ${Version} LICENCE MIT DATE ${date}
    DESCRIPTION "The Debian package of ${CPACK_PACKAGE_NAME} for ${Architecture}: ${summary}"
    HOMEPAGE "${CPACK_QELVARAN_HOMEPAGE}" PURL "pkg:deb/${Package}/${Package}@${purl_version}?arch=${Architecture}"
    COMPONENTS ${CPACK_QELVARAN_BOM_COMPONENTS} EXTRA "${dependencies}")
  file(MD5 ${tree}/${inside} checksum)
  file(APPEND ${tree}/DEBIAN/md5sums "${checksum}  ${inside}\n")
  get_filename_component(base ${package} NAME_WLE)
  file(COPY_FILE ${tree}/${inside} ${output_folder}/${base}.cdx.json)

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
  get_filename_component(name ${package} NAME)
  set(checksum_of_${name} ${checksum})
  file(SHA256 ${output_folder}/${base}.cdx.json checksum_of_${base}.cdx.json)
  list(APPEND summed ${name} ${base}.cdx.json)
endforeach()

# The release checksums: every package and its bill, in the order of their
# names (CPack copies the packages beside them next).
if(summed)
  list(SORT summed COMPARE STRING)
  set(sums "")
  foreach(name IN LISTS summed)
    string(APPEND sums "${checksum_of_${name}}  ${name}\n")
  endforeach()
  file(WRITE ${output_folder}/SHA256SUMS "${sums}")
endif()

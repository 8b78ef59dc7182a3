# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The bill of materials of a package: CycloneDX 1.6, JSON. CycloneDX because
# it models what a package is made of directly (components with versions,
# licences and copyrights, nested for the code bundled inside Qt, files with
# their hashes, dependencies with version ranges), and its published schemas
# are at hand to validate against (tests/packaging/check_bom.py). Written at
# packaging time by CMake alone, wherever a package is made (the Debian 13 root
# and the arm64 cross build too), from the build's own data.
#
# The same bytes from the same package contents: everything in a fixed order,
# no time but the build's date (SOURCE_DATE_EPOCH), and the serial number a
# name-based UUID of the rest of the document.
#
#   qelvaran_write_bom(OUTPUT FILE ROOT FOLDER EXCLUDE PATH...
#                      NAME N VERSION V DESCRIPTION D LICENCE L HOMEPAGE URL
#                      DATE EPOCH [PURL P] [COMPONENTS FILE] [EXTRA JSON])
#
# Every file under ROOT is listed, by its path relative to ROOT, with its
# SHA-256, except those under EXCLUDE: the bill of materials itself, when it
# ships inside (a file cannot hold its own checksum), and a folder that is not
# installed (a Debian package's DEBIAN, its control data). COMPONENTS is a file holding a JSON
# array of CycloneDX components (the Windows notices' list); EXTRA a JSON
# array text of more components (the Debian package's dependencies and face).
# The program depends on every top-level component.
include_guard(GLOBAL)

# A JSON string of TEXT.
function(qelvaran_json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# TEXT as a part of a purl (a package's name or version): the characters of
# Debian's names and versions that a purl escapes, escaped.
function(qelvaran_purl_part out text)
  string(REPLACE ":" "%3A" text "${text}")
  string(REPLACE "+" "%2B" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(qelvaran_write_bom)
  cmake_parse_arguments(PARSE_ARGV 0 bom ""
    "OUTPUT;ROOT;NAME;VERSION;DESCRIPTION;LICENCE;HOMEPAGE;DATE;PURL;COMPONENTS;EXTRA" "EXCLUDE")
  foreach(required OUTPUT ROOT NAME VERSION LICENCE DATE)
    if(NOT DEFINED bom_${required} OR bom_${required} STREQUAL "")
      message(FATAL_ERROR "qelvaran_write_bom: no ${required}")
    endif()
  endforeach()

  # The other components: the list given, then the extra ones, as one array.
  set(others "[]")
  if(bom_COMPONENTS)
    file(READ ${bom_COMPONENTS} others)
  endif()
  if(bom_EXTRA)
    string(JSON count LENGTH "${bom_EXTRA}")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON item GET "${bom_EXTRA}" ${i})
        string(JSON length LENGTH "${others}")
        string(JSON others SET "${others}" ${length} "${item}")
      endforeach()
    endif()
  endif()

  # The files, by path, each with its SHA-256.
  file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE ${bom_ROOT} ${bom_ROOT}/*)
  list(SORT paths COMPARE STRING)
  set(files "")
  set(separator "")
  foreach(path IN LISTS paths)
    set(excluded FALSE)
    foreach(exclude IN LISTS bom_EXCLUDE)
      string(FIND "${path}" "${exclude}/" at)
      if(path STREQUAL exclude OR at EQUAL 0)
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    endif()
    file(SHA256 ${bom_ROOT}/${path} checksum)
    qelvaran_json_string(name "${path}")
    qelvaran_json_string(ref "file:${path}")
    string(APPEND files "${separator}    {\"type\": \"file\", \"bom-ref\": ${ref}, \"name\": ${name}, "
      "\"hashes\": [{\"alg\": \"SHA-256\", \"content\": \"${checksum}\"}]}")
    set(separator ",\n")
  endforeach()

  # The other components, in their own order, and the refs the program
  # depends on.
  string(JSON count LENGTH "${others}")
  set(listed "")
  set(refs "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON item GET "${others}" ${i})
      string(JSON ref GET "${others}" ${i} bom-ref)
      string(REGEX REPLACE "\n *" " " item "${item}")
      string(APPEND listed ",\n    ${item}")
      qelvaran_json_string(ref "${ref}")
      list(APPEND refs "${ref}")
    endforeach()
  endif()
  list(JOIN refs ", " refs)

  set(ENV{SOURCE_DATE_EPOCH} ${bom_DATE})
  string(TIMESTAMP date "%Y-%m-%dT%H:%M:%SZ" UTC)
  qelvaran_json_string(name "${bom_NAME}")
  qelvaran_json_string(version "${bom_VERSION}")
  qelvaran_json_string(description "${bom_DESCRIPTION}")
  qelvaran_json_string(licence "${bom_LICENCE}")
  string(CONCAT program "{\"type\": \"application\", \"bom-ref\": \"program\", \"name\": ${name}, "
              "\"version\": ${version}, \"description\": ${description}, "
              "\"licenses\": [{\"expression\": ${licence}}]")
  if(bom_HOMEPAGE)
    qelvaran_json_string(homepage "${bom_HOMEPAGE}")
    string(APPEND program ", \"externalReferences\": [{\"type\": \"website\", \"url\": ${homepage}}]")
  endif()
  if(bom_PURL)
    qelvaran_json_string(purl "${bom_PURL}")
    string(APPEND program ", \"purl\": ${purl}")
  endif()
  string(APPEND program "}")

  set(body "  \"version\": 1,
  \"metadata\": {
    \"timestamp\": \"${date}\",
    \"component\": ${program}
  },
  \"components\": [
${files}${listed}
  ],
  \"dependencies\": [
    {\"ref\": \"program\", \"dependsOn\": [${refs}]}
  ]
}
")
  string(SHA256 digest "${body}")
  string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8
    NAME "qelvaran-bom:${digest}" TYPE SHA1)
  file(WRITE ${bom_OUTPUT} "{
  \"$schema\": \"http://cyclonedx.org/schema/bom-1.6.schema.json\",
  \"bomFormat\": \"CycloneDX\",
  \"specVersion\": \"1.6\",
  \"serialNumber\": \"urn:uuid:${serial}\",
${body}")
endfunction()

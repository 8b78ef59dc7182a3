# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Builds the Windows installer (wixl) and the portable zip from the build's
# install tree, into OUTPUT_DIR, which holds nothing else (but their bill of
# materials and SHA256SUMS, the checksums of all three): both hold exactly
# the same files, and both come out the same bytes from the same build
# whoever makes them and when: every file carries the build's date
# (SOURCE_DATE_EPOCH) and the same modes, the zip lists its members by name,
# and the installer's package code is derived from what it holds.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DOUTPUT_DIR= -DPACKAGE_BASE= -DWXS= -DICON=
#         -DUPGRADE_CODE= -DSOURCE_DATE_EPOCH= -DCOMPONENTS= -DPRODUCT= -DVERSION=
#         -DPROGRAM= -DHOMEPAGE= -P MakePackages.cmake
# The program and the installer are signed when the environment gives a
# certificate (Authenticode.cmake).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Authenticode.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Bom.cmake)

find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)
find_program(ZIP zip REQUIRED)
find_program(PERL perl REQUIRED)
if(NOT SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No date for the packages (SOURCE_DATE_EPOCH)")
endif()

set(stage ${WORK_DIR}/${PACKAGE_BASE})
# The output folder holds this build's two packages and nothing else: it is
# emptied first, so that an installer of an earlier version (another package
# base) is never left beside this one, to be taken for it.
file(REMOVE_RECURSE ${WORK_DIR} ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${stage} ${OUTPUT_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Installing into ${stage} failed")
endif()

# Authenticode, the program: put into the form that removing a signature
# leaves, then signed when a certificate is given, before anything packs it,
# so that the installer and the zip carry the same program. The unsigned
# files are kept in ${WORK_DIR}/authenticode/unsigned.
set(authenticode_dir ${WORK_DIR}/authenticode)
authenticode_settings()
authenticode_prepare(${stage}/${PROGRAM} ${authenticode_dir} ${PRODUCT} ${HOMEPAGE}
  ${SOURCE_DATE_EPOCH})

# The bill of materials (cmake/Bom.cmake), written after everything that
# changes a file of the install tree (the program's signature above) and
# before the installer and the zip are made of it: CycloneDX JSON listing every file with
# its SHA-256, Qt with the code bundled in it, the MinGW runtime and the face
# with their licences (COMPONENTS, from the notices). The installer and the
# zip hold the same files, so one bill serves both: it is shipped inside, as
# <package base>.cdx.json at the top of the program's folder (listing every
# file but itself), and the same bytes beside the packages.
set(bom_name ${PACKAGE_BASE}.cdx.json)
qelvaran_write_bom(OUTPUT ${stage}/${bom_name} ROOT ${stage} EXCLUDE ${bom_name}
  NAME ${PRODUCT} VERSION ${VERSION} LICENCE MIT DATE ${SOURCE_DATE_EPOCH}
  DESCRIPTION "${PRODUCT} for Windows (x64): ${PROGRAM} and what it needs beside it"
  HOMEPAGE ${HOMEPAGE} COMPONENTS ${COMPONENTS})

# The component list: one component per file, from the tree as installed.
file(GLOB_RECURSE files RELATIVE ${WORK_DIR} ${stage}/*)
list(SORT files COMPARE STRING)
list(JOIN files "\n" file_list)
file(WRITE ${WORK_DIR}/files.txt "${file_list}\n")
execute_process(
  COMMAND ${WIXL_HEAT} --prefix ${PACKAGE_BASE}/ --directory-ref INSTALLDIR
          --component-group ProgramFiles --var var.SourceDir --win64
  WORKING_DIRECTORY ${WORK_DIR}
  INPUT_FILE ${WORK_DIR}/files.txt
  OUTPUT_FILE ${WORK_DIR}/files.wxs
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wixl-heat failed")
endif()
# wixl-heat names its folders at random; the list is in a fixed order, so
# they are numbered in it instead.
file(READ ${WORK_DIR}/files.wxs listing)
string(REGEX MATCHALL "Directory Id=\"dir[0-9A-F]+\"" folders "${listing}")
set(number 0)
foreach(folder IN LISTS folders)
  math(EXPR number "${number} + 1")
  string(REPLACE "${folder}" "Directory Id=\"folder${number}\"" listing "${listing}")
endforeach()
file(WRITE ${WORK_DIR}/files.wxs "${listing}")

# wixl takes paths relative to where it runs.
file(COPY ${ICON} DESTINATION ${WORK_DIR})
get_filename_component(icon_name ${ICON} NAME)

# The same modes and times whatever the umask and the clock: the cabinet in
# the installer keeps each file's time, the zip its time and mode.
execute_process(COMMAND chmod -R u=rwX,go=rX ${WORK_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${WORK_DIR} -exec touch -h -d @${SOURCE_DATE_EPOCH} {} +
  COMMAND_ERROR_IS_FATAL ANY)

# The package code names one installer: it changes whenever the installer's
# contents do, and two builds of the same files give the same code.
set(contents "${PACKAGE_BASE}\n")
foreach(file IN LISTS files ITEMS ${icon_name})
  file(SHA256 ${WORK_DIR}/${file} checksum)
  string(APPEND contents "${checksum}  ${file}\n")
endforeach()
file(SHA256 ${WXS} checksum)
string(APPEND contents "${checksum}  installer\n")
string(SHA256 contents "${contents}")
string(UUID package_code NAMESPACE ${UPGRADE_CODE} NAME "package ${contents}" TYPE SHA1 UPPER)

set(msi ${OUTPUT_DIR}/${PACKAGE_BASE}.msi)
execute_process(
  COMMAND ${WIXL} -a x64 -D SourceDir=${PACKAGE_BASE} -D Win64=yes -D IconFile=${icon_name}
          -o ${msi} ${WXS} files.wxs
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${msi})
  message(FATAL_ERROR "wixl failed")
endif()
# wixl writes a package code drawn at random and the clock's time as the
# installer's creation and last saving in its summary information (the
# revision number, a GUID string, followed by the two times, each a FILETIME:
# 100 ns since 1601). Both are written over in place with the code derived
# above and the build's date; the summary information is found by its shape,
# exactly once.
execute_process(
  COMMAND ${PERL} -0777 -e [=[
    my ($path, $code, $date) = @ARGV;
    open(my $in, '<:raw', $path) or die "$path: $!\n";
    my $msi = <$in>;
    close($in);
    my $time = pack('Q<', ($date + 11644473600) * 10000000);
    my $shape = qr/\x1e\0\0\0\x27\0\0\0\{[0-9A-F-]{36}\}\0\0\x40\0\0\0.{8}\x40\0\0\0.{8}/s;
    my $found = () = $msi =~ /$shape/g;
    $found == 1 or die "The summary information was found $found times in $path\n";
    my $summary = "\x1e\0\0\0\x27\0\0\0\{$code\}\0\0\x40\0\0\0$time\x40\0\0\0$time";
    $msi =~ s/$shape/$summary/;
    open(my $out, '>:raw', $path) or die "$path: $!\n";
    print $out $msi;
    close($out) or die "$path: $!\n";
  ]=] ${msi} ${package_code} ${SOURCE_DATE_EPOCH}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The installer's package code and times could not be set")
endif()

# Authenticode, the installer: as the program above, once it is complete.
authenticode_prepare(${msi} ${authenticode_dir} ${PRODUCT} ${HOMEPAGE} ${SOURCE_DATE_EPOCH})

# The zip: the files in the order of their names, without the owner's ids
# and extra times (-X), its times (local times in the format) in UTC.
set(zip ${OUTPUT_DIR}/${PACKAGE_BASE}.zip)
file(REMOVE ${zip})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C ${ZIP} -q -X -D -9 ${zip} -@
  WORKING_DIRECTORY ${WORK_DIR}
  INPUT_FILE ${WORK_DIR}/files.txt
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Writing ${zip} failed")
endif()
# The bill of materials beside the packages, and their checksums.
file(COPY_FILE ${stage}/${bom_name} ${OUTPUT_DIR}/${bom_name})
set(sums "")
foreach(file ${PACKAGE_BASE}.cdx.json ${PACKAGE_BASE}.msi ${PACKAGE_BASE}.zip)
  file(SHA256 ${OUTPUT_DIR}/${file} checksum)
  string(APPEND sums "${checksum}  ${file}\n")
endforeach()
file(WRITE ${OUTPUT_DIR}/SHA256SUMS "${sums}")
message(STATUS "SHA256SUMS:\n${sums}")

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Authenticode signatures on the Windows program and its installer, made with
# osslsigncode when a certificate is given in the environment:
#   QELVARAN_SIGN_PKCS12         the certificate, its chain and its key: a PKCS#12 file
#   QELVARAN_SIGN_PASSWORD_FILE  a file holding that file's password
#   QELVARAN_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamping service (optional)
# Unsigned is the default. Without a time-stamping service the signature
# carries the build's date (SOURCE_DATE_EPOCH) as its signing time, and the
# signed files come out the same bytes from build to build; a timestamp is the
# service's time, so timestamped files differ from build to build.
#
# Signed or not, each file is first put into the form osslsigncode leaves when
# it removes a signature: the program padded to a multiple of 8 bytes, with
# the PE checksum osslsigncode computes; the installer's compound file
# rewritten in osslsigncode's layout (version 4, 4096-byte sectors; wixl writes
# version 3, 512-byte sectors). So a signed file with its signature removed is
# byte for byte the unsigned file. osslsigncode gives that form only to a file
# whose signature it removes: the file is signed with a key made for the
# purpose, which is forgotten, and the signature removed.
#
# Included by MakePackages.cmake. Run on its own, it signs one file with the
# environment's settings (the signing checks use it for the timestamp):
#   cmake -DSIGN_FILE= -DKEEP_DIR= -DDESCRIPTION= -DURL= -DSOURCE_DATE_EPOCH=
#         -P Authenticode.cmake

find_program(OSSLSIGNCODE osslsigncode REQUIRED)
find_program(OPENSSL openssl REQUIRED)

# Runs a command, failing with its output and WHAT when it fails:
#   authenticode_run(WHAT COMMAND...)
function(authenticode_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

# Sets authenticode_signing in the caller's scope: whether the environment
# gives a certificate. Settings given half are an error, never an unsigned
# build that looks signed to whoever set them.
function(authenticode_settings)
  set(pkcs12 "$ENV{QELVARAN_SIGN_PKCS12}")
  set(password "$ENV{QELVARAN_SIGN_PASSWORD_FILE}")
  set(timestamp "$ENV{QELVARAN_SIGN_TIMESTAMP_URL}")
  if(pkcs12 STREQUAL "" AND password STREQUAL "" AND timestamp STREQUAL "")
    set(authenticode_signing FALSE PARENT_SCOPE)
    return()
  endif()
  if(pkcs12 STREQUAL "" OR password STREQUAL "")
    message(FATAL_ERROR "Signing needs both QELVARAN_SIGN_PKCS12 (a PKCS#12 file) and "
                        "QELVARAN_SIGN_PASSWORD_FILE (its password), or neither for unsigned files")
  endif()
  foreach(file IN ITEMS "${pkcs12}" "${password}")
    if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
      message(FATAL_ERROR "Signing: ${file} is not a file named by its absolute path")
    endif()
  endforeach()
  set(authenticode_signing TRUE PARENT_SCOPE)
endfunction()

# Puts FILE into the form osslsigncode leaves when it removes a signature,
# in place and keeping its mode, with a key made for it in WORK_DIR and
# removed after:
#   authenticode_unsigned_form(FILE WORK_DIR)
function(authenticode_unsigned_form file work_dir)
  set(key ${work_dir}/unsigned-form.key)
  set(certificate ${work_dir}/unsigned-form.pem)
  file(MAKE_DIRECTORY ${work_dir})
  authenticode_run("Making a key for the unsigned form" ${OPENSSL} req -x509 -newkey rsa:2048
    -nodes -keyout ${key} -out ${certificate} -days 1 -subj "/CN=unsigned form")
  get_filename_component(name ${file} NAME)
  set(signed ${work_dir}/signed-${name})
  set(unsigned ${work_dir}/${name})
  file(REMOVE ${signed} ${unsigned})
  authenticode_run("Signing ${name} for its unsigned form" ${OSSLSIGNCODE} sign
    -certs ${certificate} -key ${key} -in ${file} -out ${signed})
  authenticode_run("Removing the signature of ${name}" ${OSSLSIGNCODE} remove-signature
    -in ${signed} -out ${unsigned})
  authenticode_run("Keeping the mode of ${name}" chmod --reference=${file} ${unsigned})
  file(RENAME ${unsigned} ${file})
  file(REMOVE ${signed} ${key} ${certificate})
endfunction()

# Signs FILE in place and keeping its mode with the environment's
# certificate, saying what the file is (DESCRIPTION) and where it comes from
# (URL), at the build's date unless a time-stamping service is given; the
# unsigned file is kept in KEEP_DIR, for the signing checks:
#   authenticode_sign(FILE KEEP_DIR DESCRIPTION URL SOURCE_DATE_EPOCH)
function(authenticode_sign file keep_dir description url date)
  set(timestamp "$ENV{QELVARAN_SIGN_TIMESTAMP_URL}")
  if(timestamp STREQUAL "")
    set(when -time ${date})
    set(said "signing time ${date}, the build's date")
  else()
    set(when -ts ${timestamp})
    set(said "timestamp from ${timestamp}")
  endif()
  get_filename_component(name ${file} NAME)
  set(unsigned ${keep_dir}/${name})
  file(MAKE_DIRECTORY ${keep_dir})
  file(REMOVE ${unsigned})
  file(RENAME ${file} ${unsigned})
  authenticode_run("Signing ${name}" ${OSSLSIGNCODE} sign
    -pkcs12 $ENV{QELVARAN_SIGN_PKCS12} -readpass $ENV{QELVARAN_SIGN_PASSWORD_FILE}
    -h sha256 -n "${description}" -i "${url}" ${when} -in ${unsigned} -out ${file})
  authenticode_run("Keeping the mode of ${name}" chmod --reference=${unsigned} ${file})
  message(STATUS "Signed ${name} (${said})")
endfunction()

# FILE as it ships: put into the form that removing a signature leaves, then
# signed when the environment gives a certificate (authenticode_settings,
# called first), the unsigned file kept in WORK_DIR/unsigned:
#   authenticode_prepare(FILE WORK_DIR DESCRIPTION URL SOURCE_DATE_EPOCH)
function(authenticode_prepare file work_dir description url date)
  authenticode_unsigned_form(${file} ${work_dir})
  if(authenticode_signing)
    authenticode_sign(${file} ${work_dir}/unsigned "${description}" "${url}" ${date})
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  authenticode_settings()
  if(NOT authenticode_signing)
    message(FATAL_ERROR "No certificate to sign with (QELVARAN_SIGN_PKCS12)")
  endif()
  authenticode_sign(${SIGN_FILE} ${KEEP_DIR} "${DESCRIPTION}" "${URL}" "${SOURCE_DATE_EPOCH}")
endif()

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Compiles the program's one Win32 call (shell/platform/native_topmost_win32.cpp)
# for 64-bit Windows against the MinGW Windows headers, warnings as errors, and
# checks that the object calls SetWindowPos through its import from user32 and
# takes a failure's number from GetLastError.
#
#   cmake -DCOMPILER="<compiler and target options>" -DNM=... -DSOURCE=...
#         -DINCLUDE_ROOT=<top of the tree> -DOBJECT=... -P check_win32_call.cmake
cmake_minimum_required(VERSION 3.25)
separate_arguments(compiler UNIX_COMMAND "${COMPILER}")
file(REMOVE ${OBJECT})
execute_process(
  COMMAND ${compiler} -std=c++20 -O2 -Wall -Wextra -Werror -I${INCLUDE_ROOT} -c ${SOURCE} -o ${OBJECT}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Compiling ${SOURCE} for Windows failed")
endif()

execute_process(COMMAND ${NM} ${OBJECT}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${OBJECT}")
endif()
if(NOT symbols MATCHES "U __imp_SetWindowPos\n")
  message(FATAL_ERROR "The object does not import SetWindowPos:\n${symbols}")
endif()
if(NOT symbols MATCHES "U __imp_GetLastError\n")
  message(FATAL_ERROR "The object does not read a failure with GetLastError:\n${symbols}")
endif()
if(NOT symbols MATCHES "T _ZN8qelvaran16PlaceAtTopOfBandEPviiii\n")
  message(FATAL_ERROR "The object does not define qelvaran::PlaceAtTopOfBand:\n${symbols}")
endif()

# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Cross-building for 64-bit ARM Linux (Raspberry Pi 4 and 5, arm64 laptops)
# with Debian's cross compilers, against the arm64 libraries that Debian's
# multiarch installs beside this machine's own (dpkg --add-architecture arm64;
# scripts/lib/arm64.sh sets it up). Qt's build tools (moc, rcc, uic) are this
# machine's, and what the build runs of its own making runs under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(QELVARAN_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${QELVARAN_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QELVARAN_CROSS_TRIPLET}-g++)
# The arm64 libraries' folder under /usr/lib, where find_package and
# find_library look first (and the x86-64 folder is never looked in).
set(CMAKE_LIBRARY_ARCHITECTURE ${QELVARAN_CROSS_TRIPLET})

# Multiarch keeps both architectures under /usr: no separate root, and the
# host's own programs.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config reads the arm64 libraries' files only (xcb, X11).
set(ENV{PKG_CONFIG_LIBDIR}
  "/usr/lib/${QELVARAN_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Qt's build tools come from this machine's Qt (qt6-base-dev-tools).
if(NOT QT_HOST_PATH)
  execute_process(COMMAND dpkg-architecture -q DEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE qelvaran_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(NOT qelvaran_build_multiarch)
    message(FATAL_ERROR "The arm64 build needs dpkg-architecture (Debian package dpkg-dev)")
  endif()
  set(QT_HOST_PATH /usr CACHE PATH "Where this machine's Qt is, for moc, rcc and uic")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${qelvaran_build_multiarch}/cmake
    CACHE PATH "This machine's Qt CMake packages")
endif()

# Programs built here for arm64 (the tests, the icon writer of the build)
# run under user-mode emulation, with the arm64 loader and libraries of the
# multiarch folders.
find_program(QELVARAN_QEMU_AARCH64 qemu-aarch64-static)
if(NOT QELVARAN_QEMU_AARCH64)
  message(FATAL_ERROR "The arm64 build runs its programs under qemu-aarch64-static "
                      "(Debian package qemu-user-static)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${QELVARAN_QEMU_AARCH64})

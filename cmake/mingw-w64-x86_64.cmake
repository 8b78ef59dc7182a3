# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (the
# posix-thread variants, which the toolkit's threads need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QELVARAN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QELVARAN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QELVARAN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QELVARAN_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree (and from the toolkit's own
# prefix, given by the build); programs run during the build are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${QELVARAN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config would hand out Linux libraries.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "No pkg-config when building for Windows" FORCE)

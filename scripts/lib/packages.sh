# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# The Debian packages each stage needs, in one place: scripts/run installs the
# first list, scripts/test adds the second and, for its Windows stage, the
# Windows and Wine lists; scripts/windows and the toolkit script take theirs
# from here too, the arm64 stage (scripts/lib/arm64.sh) its own, and the
# Debian stage (scripts/lib/debian/stage.sh) the last, while the root it makes
# gets the first two and the Windows reader's (scripts/lib/debian/images.sh).

# Building and running the program.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libxcb1-dev libfontconfig-dev
  fonts-sil-lateef fonts-noto-core fonts-noto-ui-core
)

# What the tests need besides.
test_packages=(
  # the list of the project's files, the format check (clang-format 14) and
  # every file's copyright and licence (reuse lint)
  git clang-format reuse
  # Qt's own static analyser over the program and the tests (test_clazy), and
  # the OpenMP header of clang's version, which the artwork generator includes
  clazy libomp-dev
  # end-to-end tests on a real display
  xvfb openbox libx11-dev libxtst-dev
  # two monitors arranged with xrandr: Xorg's dummy video driver
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  # Wayland sessions (weston with XWayland) and the primary selection
  weston xwayland qt6-wayland xclip
  # the screen reader's walk: the accessibility bus on a private session bus
  libatspi2.0-dev at-spi2-core dbus
  # installing and packaging: the metadata validators, the Debian package and lintian
  desktop-file-utils appstream dpkg-dev file lintian
  # the Windows resources and Win32 call, checked with MinGW's tools and headers
  binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev clang
  # the artwork generator, which must draw every picture file again byte for byte
  libgif-dev libimagequant-dev libjpeg62-turbo-dev fonts-hosny-amiri
  # the scripts' own tests: sessions in private namespaces (unshare, setpriv,
  # findmnt, mount)
  util-linux mount
  # the Debian package's bill of materials, checked against its schema with
  # Debian's Python (test_debian_bom)
  python3 python3-jsonschema
)

# Building the Windows toolkit from Debian's Qt source (scripts/windows-toolkit).
toolkit_packages=(
  cmake ninja-build g++ dpkg-dev xz-utils debian-archive-keyring
  g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
)

# Building the Windows program and its installer against the toolkit, and
# signing them (Authenticode, osslsigncode) when a certificate is given.
windows_packages=(
  cmake ninja-build dpkg-dev xz-utils
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools
  wixl zip fonts-sil-lateef
  # Authenticode: every build puts the program and the installer into the form
  # that removing a signature leaves, and signs them when a certificate is
  # given; the signing checks (tests/signing) make their throwaway authorities
  # with openssl and serve time stamps with Python
  osslsigncode openssl
  # the notices and the bill of materials, checked: Debian's Python, the schema
  # validator, msitools' msiextract and unzip to read the packages back (npm,
  # for the published schema, is installed when the schema is fetched:
  # scripts/lib/bom_schema.sh)
  python3 python3-jsonschema msitools unzip
)

# Trying the Windows program under Wine on a display of the tests' own.
wine_packages=(
  wine64 binutils-mingw-w64-x86-64 xvfb openbox
)

# Cross-building for arm64 and running the result under emulation: Debian's
# aarch64 compilers, the arm64 Qt and XCB beside this machine's (multiarch:
# the stage adds the arm64 architecture to dpkg first), this machine's Qt tools
# and qemu-user to run the arm64 programs here.
arm64_packages=(
  cmake ninja-build dpkg-dev pkg-config qt6-base-dev-tools
  g++-aarch64-linux-gnu qemu-user-static
  qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libxcb1-dev:arm64 libfontconfig-dev:arm64
)

# A Windows screen reader's walk (scripts/lib/debian/windows_reader.sh): the
# Wine of the Debian 13 stage's root, new enough for the walk
# (tests/wine/reader_walk.sh says which Wine is).
windows_reader_packages=(
  wine wine64
)

# Saying how two builds' packages differ, when the check that they are the same
# bytes finds that they are not (scripts/lib/reproducible.sh).
reproducible_packages=(
  diffoscope-minimal
)

# Making a fresh root of another Debian release for the Debian stage.
debian_root_packages=(
  mmdebstrap util-linux mount
)

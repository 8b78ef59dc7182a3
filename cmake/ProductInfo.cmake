# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Who and what the program says it is, in one place. The program's own
# metadata (product_info.h), the desktop entry, the AppStream metadata, the
# Debian package and the Windows version resource all take their names and
# version from here; the version itself is the one given to project().

set(QELVARAN_PRODUCT_NAME "Qelvaran")
set(QELVARAN_COMPANY_NAME "برنامج Qelvaran")
set(QELVARAN_INTERNAL_NAME "${QELVARAN_PRODUCT_NAME}")
# The reverse-DNS id of desktops and software centres: the desktop entry's and
# the icons' file names, and the AppStream component id.
set(QELVARAN_APP_ID "app.qelvaran.Qelvaran")
set(QELVARAN_RELEASE_DATE "2026-12-12")
# Who answers for the packages: the project's own address, not a person's.
set(QELVARAN_MAINTAINER "Qelvaran developers <developers@qelvaran.app>")
# The project's home on the web, and the developer's reverse-DNS id for
# software centres, both under the application id's domain.
set(QELVARAN_HOMEPAGE "https://qelvaran.app/")
set(QELVARAN_DEVELOPER_ID "app.qelvaran")

# The executable: lower case where file names are, the product name on Windows.
set(QELVARAN_UNIX_EXECUTABLE_NAME "qelvaran")
set(QELVARAN_WINDOWS_EXECUTABLE_NAME "${QELVARAN_PRODUCT_NAME}")
if(WIN32)
  set(QELVARAN_EXECUTABLE_NAME "${QELVARAN_WINDOWS_EXECUTABLE_NAME}")
else()
  set(QELVARAN_EXECUTABLE_NAME "${QELVARAN_UNIX_EXECUTABLE_NAME}")
endif()
set(QELVARAN_ORIGINAL_FILENAME "${QELVARAN_WINDOWS_EXECUTABLE_NAME}.exe")

# The four-part version (1.0.0.0), as the version resource writes it (1,0,0,0),
# and the short form of its strings: major, a dot and the minor in two digits
# (1.00).
set(QELVARAN_VERSION "${PROJECT_VERSION}")
set(QELVARAN_VERSION_COMMAS
  "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
string(LENGTH "${PROJECT_VERSION_MINOR}" _qelvaran_minor_digits)
if(_qelvaran_minor_digits LESS 2)
  set(QELVARAN_SHORT_VERSION "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
  set(QELVARAN_SHORT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
unset(_qelvaran_minor_digits)

# The Windows installer: the upgrade code stays the same for every version, so
# that a new version replaces an old one; the shortcut's component keeps its
# GUID too, and so does the one of the program folder's removal. The installer's tables carry Latin text only: Debian's wixl
# (msitools 0.101) writes no other characters into them (they come out empty),
# so the installer names the program and its maker by the program's name, which
# is also its name in Arabic desktops' menus. The Arabic summary goes into the
# installer's summary information, which keeps it.
set(QELVARAN_WINDOWS_UPGRADE_CODE "33E1CB4F-6D3C-4EAB-B586-50CF7EA3E301")
set(QELVARAN_WINDOWS_SHORTCUT_GUID "8C108DF1-1B01-4685-BAB1-69D3F5EBB56A")
set(QELVARAN_WINDOWS_FOLDER_GUID "FB6C9878-A46F-4B6B-87A4-8B92E2F15BAD")
# The product code changes with every version, as a major upgrade asks, and is
# the same for every build of one version: a name-based UUID of the version
# under the upgrade code. (The package code, which changes with the contents,
# is derived from them when the installer is made: MakePackages.cmake.)
string(UUID QELVARAN_WINDOWS_PRODUCT_CODE NAMESPACE ${QELVARAN_WINDOWS_UPGRADE_CODE}
  NAME "product ${QELVARAN_VERSION}" TYPE SHA1 UPPER)

# What the program is, for menus, software centres and the package manager.
set(QELVARAN_SUMMARY "${PROJECT_DESCRIPTION}")
set(QELVARAN_SUMMARY_AR "الأنبياء من آدم إلى محمد على شجرة مصورة")
set(QELVARAN_GENERIC_NAME "Stories of the Prophets")
set(QELVARAN_GENERIC_NAME_AR "قصص الأنبياء")
set(QELVARAN_INSTALLER_MANUFACTURER "${QELVARAN_PRODUCT_NAME}")
# One paragraph each, broken into lines for the package manager's description.
set(QELVARAN_DESCRIPTION "\
Qelvaran is a small desktop program, entirely in Arabic, about the 25
prophets from Adam to Muhammad. Its main window is an illustrated tree whose
flowers carry the prophets' names: choose a prophet in the list and his
biography appears in the box beside it while his flower lights up with a red
ring.")
set(QELVARAN_DESCRIPTION_AR "\
برنامج صغير باللغة العربية عن الأنبياء الخمسة والعشرين من آدم إلى محمد
عليهم السلام. نافذته الرئيسية شجرة مصورة تحمل أزهارها أسماء الأنبياء: اختر
نبيا من القائمة فتظهر سيرته في المربع المجاور وتضيء زهرته بحلقة حمراء.")

# The program's own metadata, for start-up: a generated header.
configure_file(${CMAKE_CURRENT_LIST_DIR}/product_info.h.in
  ${PROJECT_BINARY_DIR}/generated/product_info.h @ONLY)
add_library(qelvaran_product_info INTERFACE)
target_include_directories(qelvaran_product_info INTERFACE ${PROJECT_BINARY_DIR}/generated)

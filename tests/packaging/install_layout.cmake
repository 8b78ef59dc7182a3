# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# What an installation of Qelvaran holds, shared by the install and package
# checks. Expects APP_ID, EXECUTABLE and ICON_SIZES (comma-separated).

# The installed files relative to the prefix, sorted.
function(qelvaran_installed_files out)
  string(REPLACE "," ";" sizes "${ICON_SIZES}")
  set(files
    bin/${EXECUTABLE}
    share/applications/${APP_ID}.desktop
    share/doc/${EXECUTABLE}/changelog.gz
    share/doc/${EXECUTABLE}/copyright
    share/man/man1/${EXECUTABLE}.1.gz
    share/metainfo/${APP_ID}.metainfo.xml)
  foreach(size IN LISTS sizes)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Fails unless the PNG file is size by size pixels with an alpha channel.
function(qelvaran_check_theme_icon file size)
  file(READ ${file} header LIMIT 26 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  string(SUBSTRING "${header}" 50 2 colourType)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG file")
  endif()
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${file} is ${width} x ${height} pixels, not ${size} x ${size}")
  endif()
  # Colour type 6: RGB with alpha, the soft edges of the full-colour images.
  if(NOT colourType STREQUAL "06")
    message(FATAL_ERROR "${file} has PNG colour type ${colourType}, not RGBA (06)")
  endif()
endfunction()

# Builds the Windows installer (wixl) and the portable zip from the build's
# install tree: both hold exactly the same files.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DOUTPUT_DIR= -DPACKAGE_BASE= -DWXS= -DICON=
#         -P MakePackages.cmake
cmake_minimum_required(VERSION 3.25)

find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)

set(stage ${WORK_DIR}/${PACKAGE_BASE})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${stage} ${OUTPUT_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Installing into ${stage} failed")
endif()

# The component list: one component per file, from the tree as installed.
file(GLOB_RECURSE files RELATIVE ${WORK_DIR} ${stage}/*)
list(SORT files)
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

# wixl takes paths relative to where it runs.
file(COPY ${ICON} DESTINATION ${WORK_DIR})
get_filename_component(icon_name ${ICON} NAME)
set(msi ${OUTPUT_DIR}/${PACKAGE_BASE}.msi)
execute_process(
  COMMAND ${WIXL} -a x64 -D SourceDir=${PACKAGE_BASE} -D Win64=yes -D IconFile=${icon_name}
          -o ${msi} ${WXS} files.wxs
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${msi})
  message(FATAL_ERROR "wixl failed")
endif()

set(zip ${OUTPUT_DIR}/${PACKAGE_BASE}.zip)
file(REMOVE ${zip})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${PACKAGE_BASE}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Writing ${zip} failed")
endif()
message(STATUS "Wrote ${msi} and ${zip}")

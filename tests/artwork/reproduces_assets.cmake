# The artwork generator reproduces the committed picture files byte for byte:
# it draws everything into a folder of its own, every file it writes must be
# in assets/ unchanged, and every picture file in assets/ must be one it
# writes. Given the same fonts and libraries the bytes are the same on every
# run (assets/README.md).
#
#   cmake -DGENERATOR=qelvaran-artwork -DASSETS_DIR=assets -DWORK_DIR=folder
#         -P reproduces_assets.cmake
# The generator needs QT_QPA_PLATFORM=offscreen in the environment.
cmake_minimum_required(VERSION 3.25)
foreach(variable GENERATOR ASSETS_DIR WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${GENERATOR} ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The generator failed (${status})")
endif()

file(GLOB written RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
file(GLOB committed RELATIVE ${ASSETS_DIR}
  ${ASSETS_DIR}/*.gif ${ASSETS_DIR}/*.jpg ${ASSETS_DIR}/*.bmp ${ASSETS_DIR}/*.ico
  ${ASSETS_DIR}/*.png)
list(LENGTH written written_count)
if(written_count EQUAL 0)
  message(FATAL_ERROR "The generator wrote nothing into ${WORK_DIR}")
endif()

set(changed)
set(uncommitted)
foreach(name IN LISTS written)
  if(NOT EXISTS ${ASSETS_DIR}/${name})
    list(APPEND uncommitted ${name})
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name}
    ${ASSETS_DIR}/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND changed ${name})
  endif()
endforeach()
set(unwritten)
foreach(name IN LISTS committed)
  if(NOT name IN_LIST written)
    list(APPEND unwritten ${name})
  endif()
endforeach()

set(faults)
if(changed)
  list(JOIN changed ", " names)
  list(APPEND faults "drawn otherwise than committed: ${names}")
endif()
if(uncommitted)
  list(JOIN uncommitted ", " names)
  list(APPEND faults "written but not in assets/: ${names}")
endif()
if(unwritten)
  list(JOIN unwritten ", " names)
  list(APPEND faults "in assets/ but not written: ${names}")
endif()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "The generator does not reproduce the committed files (its output is "
    "in ${WORK_DIR}):\n  ${report}\nRegenerate the files and commit them with the drawing "
    "(assets/README.md), or mend the drawing.")
endif()
message(STATUS "The generator reproduces all ${written_count} files byte for byte")

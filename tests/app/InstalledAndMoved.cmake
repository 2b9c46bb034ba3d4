# Installs the build into a temporary prefix, moves the prefix elsewhere and runs the moved program
# headless without --content: it finds its content pack relative to itself.
#   cmake -DBUILD=<build folder> -DWORK=<scratch folder> [-DEMULATOR=...] -P InstalledAndMoved.cmake
# EMULATOR runs the program of a cross build.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/installed"
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${rc}")
endif()
file(RENAME "${WORK}/installed" "${WORK}/moved")
foreach(tool game resources_map table_converter bundles_packer)
  if(NOT EXISTS "${WORK}/moved/bin/${tool}")
    message(FATAL_ERROR "the installation lacks bin/${tool}")
  endif()
endforeach()
execute_process(COMMAND ${EMULATOR} "${WORK}/moved/bin/game" --headless --frames 30 --data "${WORK}/data"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" MATCHES "INSTALL DEFINITIONS: from Resources")
  message(FATAL_ERROR "the moved program exited with ${rc}:\n${out}${err}")
endif()

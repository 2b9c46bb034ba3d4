# One static library per engine facility and per game subsystem group. Sources are globbed
# per target so that parallel work never edits a shared list of files.
#
#   engine_module(<name> [FOLDER <folder>] [EXCLUDE <subfolders>...] [DEPS engine modules...]
#                 [LIBS external libraries...])
#     builds engine_<name> from engine/<folder>/**.cpp (the folder defaults to the name), leaving out
#     the subfolders given (modules of their own); DEPS are other engine modules.
# Module dependencies for the layering test, as "engine/<module>=<folder>:<dep>,<dep>|...".
set(GAME_LAYER_RULES "" CACHE INTERNAL "")

function(engine_module name)
  cmake_parse_arguments(M "" "FOLDER" "EXCLUDE;DEPS;LIBS" ${ARGN})
  if(NOT M_FOLDER)
    set(M_FOLDER ${name})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${M_FOLDER}/*.cpp)
  foreach(sub IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${M_FOLDER}/${sub}/")
  endforeach()
  set(deps)
  foreach(d IN LISTS M_DEPS)
    list(APPEND deps engine_${d})
  endforeach()
  add_library(engine_${name} STATIC ${srcs})
  target_link_libraries(engine_${name} PUBLIC project_options ${deps} PRIVATE ${M_LIBS})
  list(JOIN M_DEPS "," deps_text)
  set(GAME_LAYER_RULES "${GAME_LAYER_RULES}engine/${name}=${M_FOLDER}:${deps_text}|" CACHE INTERNAL "")
endfunction()

#   game_module(<name> <folder>... [DEPS targets...] [LIBS external libraries...])
#     builds game_<name> from game/<folder>/**.cpp of every folder given. An entry with a wildcard
#     ("Data/*.cpp") is a glob of its own, not recursive: for a module that owns only some files of a
#     folder shared between subsystems.
function(game_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  set(srcs)
  foreach(entry IN LISTS M_UNPARSED_ARGUMENTS)
    if(entry MATCHES "[*?]")
      file(GLOB entry_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${entry})
    else()
      file(GLOB_RECURSE entry_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/*.cpp)
    endif()
    list(APPEND srcs ${entry_srcs})
  endforeach()
  add_library(game_${name} STATIC ${srcs})
  target_link_libraries(game_${name} PUBLIC project_options ${M_DEPS} PRIVATE ${M_LIBS})
endfunction()

# Assembles the content pack: a fresh copy of the content folder with its resources map and, when a
# table converter is given, the binary form of every configuration table beside its JSON.
#   cmake -DSOURCE=<content> -DPACK=<pack> -DRESOURCES_MAP=<tool> [-DTABLE_CONVERTER=<tool>]
#         [-DBUNDLES_PACKER=<tool> -DCONTENT_SERVER=<folder>] [-DSPRITE_SHEETS=<tool> [-DRASTERIZER=<program>]]
#         [-DSPRITE_CHECK=<tool>] [-DEMULATOR=<program;args>] -P PackContent.cmake
# EMULATOR runs the tools of a cross build. The sprite sheets' SVG sources ("SpriteSheets") become the
# sheets of "Sprites" and do not ship; the sprite check fails the pack, naming the file and the sprite,
# when content asks for a sprite that no sheet has.
file(REMOVE_RECURSE ${PACK})
file(MAKE_DIRECTORY ${PACK})
file(COPY ${SOURCE}/ DESTINATION ${PACK})

# The bundle sources become bundles on the content server and the shipped "BundlesManifest"; they do
# not ship as loose files.
if(BUNDLES_PACKER)
  file(REMOVE_RECURSE ${CONTENT_SERVER})
  execute_process(COMMAND ${EMULATOR} ${BUNDLES_PACKER} ${PACK}/Bundles ${CONTENT_SERVER}/Bundles ${PACK}/BundlesManifest.json
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${PACK})
    message(FATAL_ERROR "The content bundles of ${SOURCE} could not be packed")
  endif()
  file(REMOVE_RECURSE ${PACK}/Bundles)
endif()

if(SPRITE_SHEETS AND EXISTS ${PACK}/SpriteSheets)
  set(rasterizer_args)
  if(RASTERIZER)
    set(rasterizer_args --rasterizer ${RASTERIZER})
  endif()
  execute_process(COMMAND ${EMULATOR} ${SPRITE_SHEETS} ${rasterizer_args} ${PACK}/SpriteSheets ${PACK}/Sprites
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${PACK})
    message(FATAL_ERROR "The sprite sheets of ${SOURCE}/SpriteSheets could not be drawn")
  endif()
  file(REMOVE_RECURSE ${PACK}/SpriteSheets)
endif()

execute_process(COMMAND ${EMULATOR} ${RESOURCES_MAP} ${PACK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE ${PACK})
  message(FATAL_ERROR "The resources map of ${SOURCE} could not be built")
endif()

if(SPRITE_CHECK)
  # The check names each file and sprite on its own lines, unwrapped.
  execute_process(COMMAND ${EMULATOR} ${SPRITE_CHECK} ${PACK} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${PACK})
    message(FATAL_ERROR "The content of ${SOURCE} asks for sprites that no sheet has (named above)")
  endif()
endif()

if(TABLE_CONVERTER)
  file(GLOB tables ${PACK}/Configs/Definitions/*.json)
  foreach(table IN LISTS tables)
    string(REGEX REPLACE "\\.json$" ".bytes" binary ${table})
    execute_process(COMMAND ${EMULATOR} ${TABLE_CONVERTER} ${table} ${binary} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      file(REMOVE_RECURSE ${PACK})
      message(FATAL_ERROR "The table ${table} could not be converted to the binary form")
    endif()
  endforeach()
endif()

# Packs the planted content of tests/data/sprite-check, whose template Planted asks for a sprite no
# sheet has: the pack must fail, naming the template and the sprite, and not the sound template.
#   cmake -DPACK_SCRIPT=... -DSOURCE=... -DPACK=... -DRESOURCES_MAP=... -DSPRITE_SHEETS=... -DSPRITE_CHECK=...
#         [-DEMULATOR=...] -P MissingSpriteFailsThePack.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DPACK=${PACK} -DRESOURCES_MAP=${RESOURCES_MAP}
                        -DSPRITE_SHEETS=${SPRITE_SHEETS} -DSPRITE_CHECK=${SPRITE_CHECK} "-DEMULATOR=${EMULATOR}"
                        -P ${PACK_SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "the pack of a template asking for a missing sprite passed:\n${out}${err}")
endif()
if(NOT "${err}" MATCHES "Templates/Planted.json asks for the sprite \"Icon_Nowhere\", which no sheet of Sprites/ has")
  message(FATAL_ERROR "the failure does not name the template and the sprite:\n${out}${err}")
endif()
if("${err}" MATCHES "Drawn.json")
  message(FATAL_ERROR "the template whose sprite exists is named:\n${err}")
endif()
if(EXISTS ${PACK})
  message(FATAL_ERROR "the failed pack was left behind in ${PACK}")
endif()

# Plays the main flow for its reference pictures, headless at 540x960 on the software rasteriser (the
# test's environment pins it): a first launch (its start scene, the consent window, the hub), then on
# copies of that first launch's data a campaign battle (5 s and 20 s into it, the pause window, the
# result screen of a lost run and the return to the hub) and a hard battle (its card choice, 5 s and
# 20 s into it) and the inventory's storage tab. Each script step "screenshot NAME" writes OUT/NAME.png and its notes OUT/NAME.json.
#   cmake [-DEMULATOR=...] -DGAME=<game> -DCONTENT=<pack> -DSCRIPTS=<folder of the scripts> -DOUT=<folder>
#         -P ReferencePicturesPlay.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/pictures")
set(common --headless --size 540x960 --content "${CONTENT}" --screenshots "${OUT}/pictures")

function(play name)
  execute_process(COMMAND ${EMULATOR} ${GAME} ${common} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  file(WRITE "${OUT}/${name}.log" "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} run exited with ${code}:\n${out}${err}")
  endif()
endfunction()

play(first-launch --data "${OUT}/first-launch-data" --seed 1 --script "${SCRIPTS}/reference-first-launch.txt")
foreach(battle IN ITEMS main hard inventory)
  file(COPY "${OUT}/first-launch-data/" DESTINATION "${OUT}/${battle}-data")
endforeach()
play(battle-main --data "${OUT}/main-data" --seed 3 --battle Main:0 --script "${SCRIPTS}/reference-battle-main.txt")
play(battle-hard --data "${OUT}/hard-data" --seed 1 --battle Hard:0 --script "${SCRIPTS}/reference-battle-hard.txt")
play(inventory --data "${OUT}/inventory-data" --seed 1 --script "${SCRIPTS}/reference-inventory.txt")

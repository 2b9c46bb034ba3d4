# Plays the main flow for its reference pictures, headless at 540x960 on the software rasteriser (the
# test's environment pins it), one session a run: RUN=first-launch plays a first launch (its start scene,
# the consent window, the hub); RUN=main and RUN=hard, on copies of that first launch's data, a campaign
# battle (5 s and 20 s into it, the pause window, the result screen of a lost run and the return to the
# hub) and a hard battle (its card choice, 5 s and 20 s into it); any other RUN plays the hub script
# SCRIPTS/reference-RUN.txt on a copy of the first launch's data. The runs after the first launch are
# apart so that they can run side by side. Each script step "screenshot NAME" writes OUT/pictures/NAME.png
# and its notes OUT/pictures/NAME.json.
#   cmake [-DEMULATOR=...] -DGAME=<game> -DCONTENT=<pack> -DSCRIPTS=<folder of the scripts> -DOUT=<folder>
#         -DRUN=first-launch|main|hard|<hub script> -P ReferencePicturesPlay.cmake
set(common --headless --size 540x960 --content "${CONTENT}" --screenshots "${OUT}/pictures")

function(play name)
  execute_process(COMMAND ${EMULATOR} ${GAME} ${common} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  file(WRITE "${OUT}/${name}.log" "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} run exited with ${code}:\n${out}${err}")
  endif()
endfunction()

if(RUN STREQUAL "first-launch")
  file(REMOVE_RECURSE "${OUT}")
  file(MAKE_DIRECTORY "${OUT}/pictures")
  # A fixed device identifier: the profile shows it, and the player's first name comes from it.
  file(WRITE "${OUT}/first-launch-data/DeviceId" "5e7a1c30-9b4d-4f2e-8a61-0c3d2b9e4f17")
  play(first-launch --data "${OUT}/first-launch-data" --seed 1 --script "${SCRIPTS}/reference-first-launch.txt")
  return()
endif()
if(NOT EXISTS "${OUT}/first-launch-data")
  message(FATAL_ERROR "no first launch's data in ${OUT}: RUN=first-launch plays it first")
endif()
if(RUN STREQUAL "main" OR RUN STREQUAL "hard")
  set(script "${SCRIPTS}/reference-battle-${RUN}.txt")
else()
  set(script "${SCRIPTS}/reference-${RUN}.txt")
endif()
if(NOT EXISTS "${script}")
  message(FATAL_ERROR "RUN is first-launch, main, hard or the name of a hub script, and ${script} is not there")
endif()
file(REMOVE_RECURSE "${OUT}/${RUN}-data")
file(COPY "${OUT}/first-launch-data/" DESTINATION "${OUT}/${RUN}-data")
if(RUN STREQUAL "main")
  play(battle-main --data "${OUT}/main-data" --seed 3 --battle Main:0 --script "${script}")
elseif(RUN STREQUAL "hard")
  play(battle-hard --data "${OUT}/hard-data" --seed 1 --battle Hard:0 --script "${script}")
else()
  play(${RUN} --data "${OUT}/${RUN}-data" --seed 1 --script "${script}")
endif()

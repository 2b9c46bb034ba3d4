# A development battle replays exactly: played headless twice with one seed it writes the same run
# record line and the same analytics lines (left out: the loading time, the play time and the frame rate,
# which the later start of LATER_SCRIPT shifts, the wall-clock stamps and each installation's device id);
# a third play of the seed with SCRIPT measures the same times too; with another seed it still plays to its
# end. The second play of the
# seed may follow another script (LATER_SCRIPT) that starts the battle some frames later: its frames then
# fall otherwise on the fixed steps.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DLATER_SCRIPT=...] -DBATTLE=Mode:Wave -DSEED=N
#         -DOTHER_SEED=M [-DEMULATOR=...] -P BattleReplay.cmake
function(play seed folder script out_record out_events)
  file(REMOVE_RECURSE "${folder}")
  execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${folder}" --content "${CONTENT}"
    --battle "${BATTLE}" --seed ${seed} --script "${script}" RESULT_VARIABLE code OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${BATTLE} run with seed ${seed} exited with ${code}:\n${log}")
  endif()
  string(REGEX MATCHALL "RunRecord {[^\n]*}" records "${log}")
  list(LENGTH records count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the ${BATTLE} run with seed ${seed} wrote ${count} run records:\n${log}")
  endif()
  set(file "${folder}/AnalyticsEvents.jsonl")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no AnalyticsEvents.jsonl in ${folder}")
  endif()
  file(READ "${file}" events)
  # The stamps and the installation's own device id differ from one play to the next.
  string(REGEX REPLACE "\"time\":\"[^\"]*\"," "" events "${events}")
  string(REGEX REPLACE "\"DeviceId\":\"[^\"]*\"" "\"DeviceId\":_" events "${events}")
  # The times measured in the run, which the same script gives again to the tick.
  set(${out_record}_timed "${records}" PARENT_SCOPE)
  set(${out_events}_timed "${events}" PARENT_SCOPE)
  string(REGEX REPLACE "\"(LoadingTime|time_in_core_wo_ads|FPS)\":[-0-9.eE+]+" "\"\\1\":_" events "${events}")
  string(REGEX REPLACE "\"PlayTime\":[-0-9.eE+]+" "\"PlayTime\":_" records "${records}")
  set(${out_record} "${records}" PARENT_SCOPE)
  set(${out_events} "${events}" PARENT_SCOPE)
endfunction()

if(NOT LATER_SCRIPT)
  set(LATER_SCRIPT "${SCRIPT}")
endif()
play(${SEED} "${DATA}/first" "${SCRIPT}" first_record first_events)
play(${SEED} "${DATA}/second" "${LATER_SCRIPT}" second_record second_events)
if(NOT first_record STREQUAL second_record)
  message(FATAL_ERROR "seed ${SEED} gave two run records:\n${first_record}\n${second_record}")
endif()
if(NOT first_events STREQUAL second_events)
  message(FATAL_ERROR "seed ${SEED} gave two analytics records:\n${first_events}\n----\n${second_events}")
endif()
# The same script again: a scripted run takes the same frames however loaded the machine is, so even the
# loading and play times it measures are the same.
play(${SEED} "${DATA}/again" "${SCRIPT}" again_record again_events)
if(NOT first_record_timed STREQUAL again_record_timed OR NOT first_events_timed STREQUAL again_events_timed)
  message(FATAL_ERROR "seed ${SEED} played twice with one script measured other times:\n${first_record_timed}\n${first_events_timed}\n----\n${again_record_timed}\n${again_events_timed}")
endif()
play(${OTHER_SEED} "${DATA}/other" "${SCRIPT}" other_record other_events)

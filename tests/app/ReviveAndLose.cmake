# A scripted main-mode battle (revive-and-lose.txt): the revive is taken after an ad, the next death,
# with no revive left, ends on the lose screen, the roulette spins after an ad, the multiply grants
# after another, and continue loads the meta scene. Judged by the exit code, the log and the analytics
# file.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DEMULATOR=...] -P ReviveAndLose.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --battle Main:0 --data "${DATA}"
  --content "${CONTENT}" --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the scripted battle exited with ${code}:\n${log}")
endif()
set(flow "Begin revive.*Finished watching ad.*Closing ReviveWindow.*Revived player health.*Run ended: Lose\n.*Run finished in Main.*Dispose the run scope.*Loading: IdleMeta\n.*Meta: the hub is open")
if(NOT log MATCHES "${flow}")
  message(FATAL_ERROR "the battle did not revive, lose and continue in order:\n${log}")
endif()
string(REGEX MATCHALL "Begin revive" offers "${log}")
list(LENGTH offers count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the revive was offered ${count} times, not once:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the scripted battle logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(placement Revive lose_screen_roulette lose_screen_multiply)
  string(FIND "${events}" "\"PlacementType\":\"${placement}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no ad was logged for the placement ${placement}:\n${events}")
  endif()
endforeach()

# A scripted main-mode battle whose player dies (revive-and-lose.txt: the revive is taken after an ad,
# the next death, with no revive left, ends on the lose screen, the roulette spins after an ad, the
# multiply grants after another, and continue loads the meta scene; revive-declined.txt: the offer is
# declined and the run ends on the lose screen). Judged by the exit code, the log and the analytics
# file: FLOW is a regular expression over the log, PLACEMENTS the ad placements that must be logged,
# NO_PLACEMENTS those that must not, ABSENT log lines that must not appear.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DFLOW=...] [-DPLACEMENTS=a;b]
#         [-DNO_PLACEMENTS=c] [-DABSENT=line;line] [-DEMULATOR=...] -P ReviveAndLose.cmake
if(NOT DEFINED FLOW)
  set(FLOW "Begin revive.*Finished watching ad.*Closing ReviveWindow.*Revived player health.*Run ended: Lose\n.*Run finished in Main.*Dispose the run scope.*Loading: IdleMeta\n.*Meta: the hub is open")
endif()
if(NOT DEFINED PLACEMENTS)
  set(PLACEMENTS Revive lose_screen_roulette lose_screen_multiply)
endif()
file(REMOVE_RECURSE "${DATA}")
# Seeded, so that the waves play alike every run: unseeded, the script's timings held for most draws
# but not for every one.
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --battle Main:0 --seed 1 --data "${DATA}"
  --content "${CONTENT}" --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the scripted battle exited with ${code}:\n${log}")
endif()
if(NOT log MATCHES "${FLOW}")
  message(FATAL_ERROR "the battle did not follow \"${FLOW}\":\n${log}")
endif()
# Fails when any of the texts occurs in `text`.
function(refuse_any text what)
  foreach(item ${ARGN})
    string(FIND "${text}" "${item}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the ${what} holds ${item}:\n${text}")
    endif()
  endforeach()
endfunction()
refuse_any("${log}" "battle's log" ${ABSENT})
string(REGEX MATCHALL "Begin revive" offers "${log}")
list(LENGTH offers count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the revive was offered ${count} times, not once:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the scripted battle logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(placement ${PLACEMENTS})
  string(FIND "${events}" "\"PlacementType\":\"${placement}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no ad was logged for the placement ${placement}:\n${events}")
  endif()
endforeach()
set(refused)
foreach(placement ${NO_PLACEMENTS})
  list(APPEND refused "\"PlacementType\":\"${placement}\"")
endforeach()
refuse_any("${events}" "analytics file" ${refused})

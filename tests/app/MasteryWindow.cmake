# The mastery window over the data of the mastery battle (SOURCE, copied first): the hub's Gym tab opens
# the window (mastery-window.txt), reported to the analytics; a second start of the same installation
# (mastery-window-again.txt) opens it again. MasteryWindowRecordTests then reads the run's experience in
# the record the second start saved.
#   cmake -DGAME=... -DSOURCE=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P MasteryWindow.cmake
file(REMOVE_RECURSE "${DATA}")
if(NOT EXISTS "${SOURCE}/SaveData")
  message(FATAL_ERROR "the mastery battle left no data in ${SOURCE}")
endif()
file(COPY "${SOURCE}/" DESTINATION "${DATA}")
foreach(step PLAY AGAIN)
  execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
    --script "${${step}}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the mastery window run (${step}) exited with ${code}:\n${log}")
  endif()
  if(log MATCHES "\\[(Error|Exception)\\]")
    message(FATAL_ERROR "the mastery window run (${step}) logged errors:\n${log}")
  endif()
endforeach()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"open_fitness\"[^\n]*\"page_name\":\"combat_mastery\"")
  message(FATAL_ERROR "opening the mastery window sent no open_fitness of its page:\n${events}")
endif()

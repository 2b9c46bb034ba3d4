# Shared by the scripts that play the game headless through the hub in several starts of one
# installation (included): hub_run(LABEL ARGS...) runs the game with --headless, DATA, CONTENT and the
# given arguments, and fails naming LABEL when it exits with another code than 0 or logs an error; the
# run's log is left in hub_log.
function(hub_run label)
  execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${label} exited with ${code}:\n${log}")
  endif()
  if(log MATCHES "\\[(Error|Exception)\\]")
    message(FATAL_ERROR "the ${label} logged errors:\n${log}")
  endif()
  set(hub_log "${log}" PARENT_SCOPE)
endfunction()

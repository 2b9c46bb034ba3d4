# A first launch in a window of a virtual X display, played as a new player sees it: the script waits
# until the consent window is visible (on top of the start scene's own screen, not merely active),
# accepts it, waits until the hub is visible, and takes a picture at each; both pictures are written at
# the window's size and are not blank.
#   cmake -DGAME=... -DLAUNCHER=<xvfb-run and its arguments> -DDATA=... -DCONTENT=... -DSCRIPT=...
#         -DSHOTS=<folder> -DCHECKER=<screenshot_check> -P FirstLaunchWindow.cmake
file(REMOVE_RECURSE "${DATA}" "${SHOTS}")
file(MAKE_DIRECTORY "${SHOTS}")
execute_process(COMMAND ${LAUNCHER} ${GAME} --data "${DATA}" --content "${CONTENT}" --size 540x960
  --script "${SCRIPT}" --screenshots "${SHOTS}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the first launch exited with ${code}:\n${log}")
endif()
if(NOT log MATCHES "Window 540x960 opened.*Start: consent asked.*Screenshot [^\n]*first-launch-consent.png.*Start: consent given.*Meta: the hub is open.*Screenshot [^\n]*first-launch-hub.png.*first-launch-window.txt finished")
  message(FATAL_ERROR "the first launch did not show the consent and then the hub in order:\n${log}")
endif()
foreach(picture first-launch-consent first-launch-hub)
  execute_process(COMMAND ${CHECKER} "${SHOTS}/${picture}.png" 540 960 RESULT_VARIABLE checked
    OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "${said}")
  endif()
endforeach()

# A development battle played through its HUD: the checks of HeadlessBattle.cmake, then the log lines
# of HUD_LOG (a list of regular expressions) in that order.
#   cmake ... -DHUD_LOG=line1;line2 -P HeadlessHudBattle.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessBattle.cmake)
set(rest "${log}")
foreach(line ${HUD_LOG})
  string(REGEX MATCH "${line}.*" found "${rest}")
  if(found STREQUAL "")
    message(FATAL_ERROR "the HUD battle's log lacks \"${line}\" (or has it out of order):\n${log}")
  endif()
  string(REGEX REPLACE "^${line}" "" rest "${found}")
endforeach()

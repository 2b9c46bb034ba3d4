# The engine-accessor check over a copy of the tree: it accepts the copy with uses where they are
# allowed (the composition root, the app, comments, the game's own culture), then refuses it once a
# use is planted in feature code and in a new top-level folder, naming both.
#   cmake -DROOT=<source tree> -DWORK=<scratch folder> -P PlantedSingletonUse.cmake
set(check ${ROOT}/cmake/CheckSingletons.cmake)
file(REMOVE_RECURSE ${WORK})
file(COPY ${ROOT}/engine DESTINATION ${WORK} FILES_MATCHING PATTERN "*.h")
file(COPY ${ROOT}/game DESTINATION ${WORK})

function(run_check expected_code)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${check} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(output "${out}${err}" PARENT_SCOPE)
  if(expected_code EQUAL 0 AND NOT code EQUAL 0)
    message(FATAL_ERROR "the check refused allowed uses:\n${out}${err}")
  elseif(NOT expected_code EQUAL 0 AND code EQUAL 0)
    message(FATAL_ERROR "the check accepted a planted use:\n${out}${err}")
  endif()
endfunction()

file(WRITE ${WORK}/game/Contexts/PlantedRootUse.cpp
     "void Planted() { engine::Platform::Current().GetApplication(); }\n")
file(WRITE ${WORK}/app/PlantedAppUse.cpp "void Planted() { engine::AudioSystem::Current(); }\n")
file(WRITE ${WORK}/game/Utils/PlantedAllowed.h
     "// Feature code never calls engine::Platform::Current(); it is injected.\n"
     "inline const Culture& Planted() { return Culture::Current(); }\n")
run_check(0)

file(WRITE ${WORK}/game/Utils/PlantedUse.cpp
     "void Planted() { engine::AudioSystem& audio = engine::AudioSystem::Current(); }\n")
file(WRITE ${WORK}/tools/PlantedUse.cpp "using engine::InputSystem;\nbool Planted() { return InputSystem::TryCurrent(); }\n")
run_check(1)
foreach(expected "game/Utils/PlantedUse.cpp: void Planted" "tools/PlantedUse.cpp: bool Planted" "2 uses of engine accessors")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the refusal does not say \"${expected}\":\n${output}")
  endif()
endforeach()
foreach(allowed PlantedRootUse PlantedAppUse PlantedAllowed)
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the refusal names the allowed ${allowed}:\n${output}")
  endif()
endforeach()
message(STATUS "the planted uses were refused")

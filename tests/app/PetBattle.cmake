# A development battle of a player whose starting equipment holds a pet: the content pack is copied
# with the pet added to the starting equipment (the shipped campaign stays as it is), the run is
# checked as HeadlessBattle.cmake checks it, and the pet must have fought: the run's record credits its
# slot with damage.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... -DBATTLE=Mode:Wave -DEND=RunEndType
#         -DPET=Pet_Id [-DSCENES=...] [-DEMULATOR=...] -P PetBattle.cmake
set(pack "${DATA}-content")
file(REMOVE_RECURSE "${pack}")
file(COPY "${CONTENT}/" DESTINATION "${pack}")
set(equipment "${pack}/Configs/Parts/DefaultEquipmentData.json")
file(READ "${equipment}" text)
string(REPLACE "\"defaultEquipment\": [" "\"defaultEquipment\": [\n    {\"type\": \"Pet\", \"item\": \"${PET}\", \"grade\": \"Common\"},"
       patched "${text}")
if(patched STREQUAL text)
  message(FATAL_ERROR "the starting equipment of ${equipment} could not be given a pet:\n${text}")
endif()
file(WRITE "${equipment}" "${patched}")
set(CONTENT "${pack}")
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessBattle.cmake)
if(NOT log MATCHES "RunRecord {[^\n]*\"DamageByItem\":{[^}]*\"Pet\":[1-9]")
  message(FATAL_ERROR "the pet ${PET} dealt no damage in the ${BATTLE} run:\n${log}")
endif()
file(REMOVE_RECURSE "${pack}")

# Checks pictures of the main flow against their references (app/tools/ReferencePictures: the
# tolerance and the sanity rules are stated there). WORLD names the battle pictures, which must show
# the battle world; ENFORCE_WORLD OFF reports how far they do without failing for it. With the
# environment variable REFERENCE_PICTURES_UPDATE=1 the pictures become the references instead.
#   cmake -DCHECK=<reference_pictures> -DREFERENCES=<folder> -DPICTURES=<folder> -DNAMES=a;b
#         [-DWORLD=a;b] [-DENFORCE_WORLD=ON|OFF] -P ReferencePicturesCheck.cmake
set(args)
if("$ENV{REFERENCE_PICTURES_UPDATE}" STREQUAL "1")
  list(APPEND args --update)
endif()
if(ENFORCE_WORLD)
  list(APPEND args --world-rule enforce)
else()
  list(APPEND args --world-rule report)
endif()
foreach(name IN LISTS WORLD)
  list(APPEND args --world ${name})
endforeach()
execute_process(COMMAND ${CHECK} ${args} "${REFERENCES}" "${PICTURES}" ${NAMES} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "reference pictures failed (above); a picture that differs from its reference left "
    "NAME.actual.png and NAME.diff.png in ${REFERENCES}")
endif()

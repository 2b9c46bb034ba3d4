# Compiles a planted file that includes one header, with nothing on the include path but the include
# root of one game module, and checks that it compiles or that the include is refused:
#   cmake -DCOMPILER=<c++> -DROOTS=<build>/game-include -DWORK=<folder> -DMODULE=<name> -DHEADER=<path>
#         -DEXPECT=compiles|refused -P IncludeRootProbe.cmake
string(MAKE_C_IDENTIFIER "${MODULE}_${HEADER}" name)
set(probe ${WORK}/${name}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
if(NOT IS_DIRECTORY ${ROOTS}/game_${MODULE})
  message(FATAL_ERROR "game_${MODULE} has no include root in ${ROOTS}")
endif()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${ROOTS}/game_${MODULE} ${probe}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
get_filename_component(header_name ${HEADER} NAME)
if(EXPECT STREQUAL "compiles")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "game_${MODULE} should see ${HEADER}:\n${out}${err}")
  endif()
elseif(code EQUAL 0)
  message(FATAL_ERROR "game_${MODULE} compiled an include of ${HEADER}, which it does not depend on")
# GCC's words for a header not found, then clang's.
elseif(NOT err MATCHES "${header_name}(: No such file or directory|' file not found)")
  message(FATAL_ERROR "game_${MODULE}: the include of ${HEADER} failed for another reason:\n${out}${err}")
endif()

# Every header compiles on its own: one generated translation unit per header that includes only it.
# Built by ./dev check in its own build folder (syntax only), never by the normal build.
file(GLOB_RECURSE check_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/app/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/bench/*.h)
# Test sources compiled with the test framework forced first (cmake/TestTargets.cmake).
get_property(framework_first GLOBAL PROPERTY GAME_FRAMEWORK_FIRST_SOURCES)
set(check_units)
foreach(header IN LISTS check_headers)
  # A header that its own .cpp includes first is already compiled on its own by that source, unless
  # the test framework comes before it there.
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${source} AND NOT ${PROJECT_SOURCE_DIR}/${source} IN_LIST framework_first)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${source} first_include REGEX "^#include " LIMIT_COUNT 1)
    if(first_include STREQUAL "#include \"${header}\"")
      continue()
    endif()
  endif()
  set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
  # Written only when it changes, so that a reconfiguration does not recompile every header.
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n" @ONLY)
  list(APPEND check_units ${unit})
endforeach()
add_library(header_check OBJECT EXCLUDE_FROM_ALL ${check_units})
set_target_properties(header_check PROPERTIES UNITY_BUILD OFF)
# Every include folder a header of the tree may use, but no target's sources.
target_include_directories(header_check PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(header_check PRIVATE project_options nlohmann_json::nlohmann_json SDL2::SDL2
  PkgConfig::STB ZLIB::ZLIB CURL::libcurl GTest::gtest GTest::gmock)
if(GAME_BUILD_BENCH)
  target_link_libraries(header_check PRIVATE benchmark::benchmark)
endif()

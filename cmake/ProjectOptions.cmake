# Flags shared by every target of the project (not by the libraries we link).
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
# Saves, tables, the wire and battle replays depend on exact float results, the same on every
# architecture: no fast-math, and no fused multiply-adds (which GCC forms on ARM64 by default). Set for
# every target, so that none can miss them.
add_compile_options(-fno-fast-math -ffp-contract=off)
if(GAME_WARNINGS_AS_ERRORS)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(GAME_SANITIZE)
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
  # The undefined-behaviour checks' static data is hundreds of MB in a test executable: position
  # dependent, it needs no relocation at each start (saving about 0.2 s of CPU per process).
  target_link_options(project_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
if(GAME_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GAME_FUZZ needs clang (libFuzzer)")
  endif()
  # Coverage for libFuzzer in every target but those whose GAME_NO_FUZZ_COVERAGE property is on; the
  # fuzz executables add the fuzzer's main. clang 14 cannot combine the function sanitizer with
  # coroutines and coverage. ./dev builds the fuzz targets and the sanitizer build's tests in one folder
  # (GAME_FUZZ and GAME_SANITIZE, whose flags CMake merges), so that the libraries are compiled once;
  # the tests' own code goes without coverage (no fuzzer reads it), which saves a third of its compile.
  set(coverage_off $<BOOL:$<TARGET_PROPERTY:GAME_NO_FUZZ_COVERAGE>>)
  target_compile_options(project_options INTERFACE
                         $<IF:${coverage_off},-fsanitize=address$<COMMA>undefined,-fsanitize=fuzzer-no-link$<COMMA>address$<COMMA>undefined>
                         -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(GAME_DEVELOPMENT_BUILD)
  target_compile_definitions(project_options INTERFACE ENGINE_DEVELOPMENT_BUILD=1)
endif()

# The whole tree on the include path: for the engine, the app, the tools, the tests and the benchmarks.
# A game module sees only its own include root (game_module in cmake/Modules.cmake).
add_library(project_source_root INTERFACE)
target_include_directories(project_source_root INTERFACE ${PROJECT_SOURCE_DIR})

# Asked of the compiler, not found on the host: a cross compiler looks for its own linkers.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld GAME_LINKER_LLD)
if(GAME_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()
# Symbols for back-traces in the log without full debug info.
add_link_options(-rdynamic)

# Every library comes from the system's packages (installed by ./dev); none is vendored.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
# Content bundles: CRC-32 (zlib); downloads (libcurl).
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
# Font metrics and glyph rasterising (stb_truetype).
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

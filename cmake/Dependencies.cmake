# Every library comes from the system's packages (installed by ./dev); none is vendored.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
# Content bundles: CRC-32 (zlib); downloads (libcurl).
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
# Font metrics and glyph rasterising (stb_truetype); images read and PNGs written (stb_image).
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# glTF meshes.
find_package(TinyGLTF REQUIRED)
# OpenGL and EGL function loading (EGL draws without a window: screenshots, image tests).
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

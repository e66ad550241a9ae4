# The language, the warnings, and what makes builds quick: ccache, mold and one precompiled header.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  add_compile_options(-Wno-restrict)  # g++ 12 misjudges string sums.
endif()
if(KORVANEST_WERROR)
  add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

set(KORVA_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>
    <engine/core/toolchain.h>)

if(EMSCRIPTEN)
  set(KORVA_OTHER_BACKEND desktop)
  # A phone downloads the code before the first picture, so it is optimised for size across the whole program: at -O3
  # it took a quarter more compressed, with -Oz alone a twenty-fifth more. Home's and the live's usual frames stay
  # within 1.5 times the desktop's.
  add_compile_options(-Oz -flto)
  add_link_options(-Oz -flto)
  # Exceptions are part of the engine's contract; emscripten leaves them uncaught unless told. WebAssembly's own
  # exceptions cost nothing until one is thrown, where emscripten's older kind sends every call that may throw
  # through JavaScript.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  set(KORVA_OTHER_BACKEND web)
endif()

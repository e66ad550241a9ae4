# The libraries of the browser build: the C libraries that tools/web/libraries built from Debian's sources, and the
# header-only ones as Debian installs them for the desktop.
set(KORVANEST_WEB_LIBRARIES "" CACHE PATH "What tools/web/libraries printed")
if(NOT EXISTS "${KORVANEST_WEB_LIBRARIES}/done")
  message(FATAL_ERROR "Give -DKORVANEST_WEB_LIBRARIES= the folder that tools/web/libraries prints.")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${KORVANEST_WEB_LIBRARIES})
set(ENV{PKG_CONFIG_LIBDIR} "${KORVANEST_WEB_LIBRARIES}/lib/pkgconfig:${KORVANEST_WEB_LIBRARIES}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
pkg_check_modules(zstd REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libpng zlib)
pkg_check_modules(device REQUIRED IMPORTED_TARGET sdl2)
add_library(PNG::PNG ALIAS PkgConfig::text)

# Only these folders of the system's, never /usr/include itself, whose C library is not the browser's.
set(hosted ${PROJECT_BINARY_DIR}/hosted-headers)
foreach(folder glm nlohmann fmt spdlog CLI stb)
  file(MAKE_DIRECTORY ${hosted})
  file(CREATE_LINK /usr/include/${folder} ${hosted}/${folder} SYMBOLIC)
endforeach()
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${hosted} ${hosted}/stb)
# The game formats no number by a locale's custom; fmt's own stand-in for it keeps the standard library's locales, and
# all their facets, out of the download.
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=0)
add_library(spdlog::spdlog ALIAS fmt::fmt)
# The log's one sink throws nothing for spdlog to catch; its report of a sink that did would bring the C library's
# whole strftime into the download.
target_compile_definitions(fmt::fmt INTERFACE SPDLOG_NO_EXCEPTIONS)
target_link_libraries(PkgConfig::device INTERFACE fmt::fmt)

# Debian's libstb is a library of the desktop's; the browser's decoder of music is compiled here from its header.
enable_language(C)
file(WRITE ${PROJECT_BINARY_DIR}/stb_vorbis.c "#include <stb_vorbis.h>\n")
add_library(stb_vorbis STATIC ${PROJECT_BINARY_DIR}/stb_vorbis.c)
target_include_directories(stb_vorbis SYSTEM PRIVATE ${hosted}/stb)
target_compile_options(stb_vorbis PRIVATE -w)
target_link_libraries(PkgConfig::device INTERFACE stb_vorbis)

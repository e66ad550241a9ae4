# The browser build: the game as WebAssembly, with the page around it, in one static folder.
set(KORVANEST_ASSETS "" CACHE PATH "The desktop build's baked assets")
set(KORVANEST_PAGE ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the page goes")
if(NOT EXISTS "${KORVANEST_ASSETS}/index.txt")
  message(FATAL_ERROR "Give -DKORVANEST_ASSETS= the baked assets of a desktop build.")
endif()

set(page ${PROJECT_SOURCE_DIR}/src/platform/web/page)
add_executable(korvanest src/web_main.cpp)
target_link_libraries(korvanest PRIVATE korva_scenes korva_platform)
set_target_properties(korvanest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVANEST_PAGE})

# The pages of full resolution alone: a phone's screen wants them, and the download counts. The fonts for other
# scripts are the desktop's, at the same paths.
set(fonts "")
foreach(font ${MAIN_FONT} ${FALLBACK_FONT} ${SYMBOL_FONT} ${CJK_FONT})
  list(APPEND fonts "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(korvanest PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lopenal
  "-sEXPORTED_RUNTIME_METHODS=[ccall,FS]"
  "SHELL:--preload-file ${KORVANEST_ASSETS}@/assets" "SHELL:--exclude-file *.half.zst" ${fonts})
set_property(TARGET korvanest APPEND PROPERTY LINK_DEPENDS ${KORVANEST_ASSETS}/index.txt)

file(GLOB page_files CONFIGURE_DEPENDS ${page}/*)
add_custom_command(TARGET korvanest POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_SOURCES=${page} -DPAGE=${KORVANEST_PAGE} -DMAIN_FONT=${MAIN_FONT}
          -DASSETS=${KORVANEST_ASSETS} -P ${PROJECT_SOURCE_DIR}/cmake/web_finish.cmake
  VERBATIM)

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

# The fonts go compressed, as a host would not compress them; the typeface unpacks them into memory.
find_program(ZSTD_TOOL zstd REQUIRED)
foreach(font MAIN_FONT FALLBACK_FONT SYMBOL_FONT CJK_FONT)
  get_filename_component(name ${${font}} NAME)
  set(${font}_PACKED ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}.zst)
  add_custom_command(OUTPUT ${${font}_PACKED} COMMAND ${ZSTD_TOOL} -19 -q -f ${${font}} -o ${${font}_PACKED}
                     DEPENDS ${${font}} VERBATIM)
  list(APPEND packed_fonts ${${font}_PACKED})
endforeach()
add_custom_target(packed-fonts ALL DEPENDS ${packed_fonts})

# A page that the bake kept as its colour and coverage goes in that form alone.
file(GLOB coloured RELATIVE ${KORVANEST_ASSETS} CONFIGURE_DEPENDS ${KORVANEST_ASSETS}/pages/*.colour.avif)
set(packed_in_colour "")
foreach(page ${coloured})
  string(REPLACE ".colour.avif" ".full.zst" packed ${page})
  list(APPEND packed_in_colour "SHELL:--exclude-file */${packed}")
endforeach()

# The pages of full resolution alone: a phone's screen wants them, and the download counts. The fonts are the
# desktop's, at the same paths with ".zst" added; those for emoji and for Chinese, Japanese and Korean follow once the
# game has started.
target_link_options(korvanest PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -sGL_PREINITIALIZED_CONTEXT=1 -lopenal
  "-sEXPORTED_RUNTIME_METHODS=[ccall,HEAPU8,FS,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency]"
  "-sEXPORTED_FUNCTIONS=[_main,_korva_look,_korva_text_entered,_korva_take_events,_korva_picture_lost,_korva_touch_ended,_korva_page_pixels]"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/src/platform/web/browser_pictures.js"
  "SHELL:--preload-file ${KORVANEST_ASSETS}@/assets" "SHELL:--exclude-file *.half.zst" ${packed_in_colour}
  "SHELL:--preload-file ${MAIN_FONT_PACKED}@${MAIN_FONT}.zst"
  "SHELL:--preload-file ${FALLBACK_FONT_PACKED}@${FALLBACK_FONT}.zst")
add_custom_command(OUTPUT ${KORVANEST_PAGE}/later_fonts.data ${KORVANEST_PAGE}/later_fonts.js
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${KORVANEST_PAGE}/later_fonts.data
          --preload ${SYMBOL_FONT_PACKED}@${SYMBOL_FONT}.zst ${CJK_FONT_PACKED}@${CJK_FONT}.zst
          --js-output=${KORVANEST_PAGE}/later_fonts.js
  DEPENDS ${SYMBOL_FONT_PACKED} ${CJK_FONT_PACKED} VERBATIM)
add_custom_target(later-fonts ALL DEPENDS ${KORVANEST_PAGE}/later_fonts.data)
add_dependencies(korvanest later-fonts packed-fonts)
set_property(TARGET korvanest APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/browser_pictures.js)
# Every file that goes into the package, since the bake may change a page or a clip and leave the index as it was.
file(GLOB_RECURSE packaged CONFIGURE_DEPENDS ${KORVANEST_ASSETS}/*)
list(FILTER packaged EXCLUDE REGEX "\\.half\\.zst$")
set_property(TARGET korvanest APPEND PROPERTY LINK_DEPENDS ${packaged} ${MAIN_FONT_PACKED} ${FALLBACK_FONT_PACKED})

# Cheap enough to run with every build, so that a changed page is always laid out.
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE_SOURCES=${page} -DPAGE=${KORVANEST_PAGE} -DMAIN_FONT=${MAIN_FONT}
          -DASSETS=${KORVANEST_ASSETS} -P ${PROJECT_SOURCE_DIR}/cmake/web_finish.cmake
  COMMENT "Laying out the page" VERBATIM)
add_dependencies(page korvanest)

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

# The page downloads the game's files itself, a few at a time, and puts each into the game's memory as it comes: what
# the splash needs before the game starts, then what Home needs while the splash runs, and the rest while she plays, in
# the order that the first day reaches it. Each group names the starts of the paths that it takes; what none names
# comes last. The emoji and CJK fonts come when a line first needs them.
set(delivery_groups
  "splash:index.txt,pages/ui-,pages/splash-,pages/aura-,fonts/Quicksand,tables/,rigs/"
  "home:pages/character-,pages/outfit_apron-,pages/decor-,pages/wall_0-,pages/table_0-,clips/eager_,clips/button,clips/pop,clips/whoosh,clips/coin_,clips/sparkle,clips/tick"
  "kitchen:pages/dish_menu-,pages/kitchen-,pages/ingredients-,pages/sushi-,pages/sushi_sheets-,pages/sushi_beds-,pages/sushi_fillings-,clips/cut,clips/roll,clips/filling,clips/topping,clips/correct,clips/wrong,clips/tear,clips/item_pick,clips/scan"
  "live:pages/chat-,pages/live-,pages/customers-,pages/ads-,clips/bite_,clips/chew_,clips/slurp_,clips/sip_,clips/laugh_,clips/eager_,clips/bad_taste_,clips/message,clips/music_1"
  "completion:pages/rewards-,pages/sushi_bar-,pages/morning-,clips/fanfare,clips/purchase"
  "mart:pages/mart_shelf-,pages/mart-,pages/mart_desk-,pages/mart_front-,pages/delivery-,clips/shipper_,clips/unpack_,pages/mart_"
  "asked:fonts/")
list(JOIN delivery_groups "|" delivery_groups)
target_link_options(korvanest PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -sGL_PREINITIALIZED_CONTEXT=1 -lopenal
  "-sEXPORTED_RUNTIME_METHODS=[ccall,HEAPU8,FS,addRunDependency,removeRunDependency]"
  "-sEXPORTED_FUNCTIONS=[_main,_korva_look,_korva_text_entered,_korva_take_events,_korva_picture_lost,_korva_touch_ended,_korva_file_arrived,_korva_font_arrived,_korva_hold,_korva_page_pixels]"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/src/platform/web/browser_pictures.js"
  # Binaryen's size passes once more, over what the first round and emscripten's trimming left: 3.5 KB less compressed.
  -sBINARYEN_EXTRA_PASSES=-Oz)
set_property(TARGET korvanest APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/browser_pictures.js)
add_dependencies(korvanest packed-fonts)
set(delivered_fonts "")
foreach(font MAIN_FONT FALLBACK_FONT SYMBOL_FONT CJK_FONT)
  list(APPEND delivered_fonts "${${font}_PACKED}=${${font}}.zst")
endforeach()
list(JOIN delivered_fonts "|" delivered_fonts)

# Cheap enough to run with every build, so that a changed page is always laid out.
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE_SOURCES=${page} -DPAGE=${KORVANEST_PAGE} -DMAIN_FONT=${MAIN_FONT}
          -DASSETS=${KORVANEST_ASSETS} "-DGROUPS=${delivery_groups}" "-DFONTS=${delivered_fonts}"
          -P ${PROJECT_SOURCE_DIR}/cmake/web_finish.cmake
  COMMENT "Laying out the page" VERBATIM)
add_dependencies(page korvanest)

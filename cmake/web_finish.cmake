# After a link of the browser build: lays the page's files beside the game's, puts every file that the page downloads
# under a name that carries its content's hash, and writes the service worker that keeps them.
file(GLOB sources ${PAGE_SOURCES}/*)
foreach(source ${sources})
  get_filename_component(name ${source} NAME)
  if(NOT name STREQUAL "service_worker.js")
    configure_file(${source} ${PAGE}/${name} COPYONLY)
  endif()
endforeach()
# The page's own font, before the game's comes: as WOFF2, a third of the font's size.
if(NOT EXISTS ${PAGE}/quicksand-bold.woff2 OR ${MAIN_FONT} IS_NEWER_THAN ${PAGE}/quicksand-bold.woff2)
  execute_process(COMMAND fonttools ttLib.woff2 compress -o ${PAGE}/quicksand-bold.woff2 ${MAIN_FONT}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE ${PAGE}/quicksand-bold.ttf ${PAGE}/logo.png)
execute_process(COMMAND node ${CMAKE_CURRENT_LIST_DIR}/../tools/web/pictures.mjs ${ASSETS} ${PAGE} COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "|" ";" fonts "${FONTS}")
execute_process(COMMAND node ${CMAKE_CURRENT_LIST_DIR}/../tools/web/delivery.mjs ${PAGE} ${ASSETS}
                        ${PAGE_SOURCES}/service_worker.js "${GROUPS}" ${fonts} COMMAND_ERROR_IS_FATAL ANY)

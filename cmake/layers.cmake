# korva_layer(NAME [LOWER_LAYER...]) makes the library korva_NAME of src/NAME. A layer is given its own folder and
# those of the layers under it, never src/ itself, so an include that points up does not compile.
function(korva_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  # A layer's backends for the desktop and the browser sit in folders of those names; a build takes its own.
  list(FILTER sources EXCLUDE REGEX "/src/${name}/(.*/)?${KORVA_OTHER_BACKEND}/")
  add_library(korva_${name} STATIC ${sources})

  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
  target_include_directories(korva_${name} PUBLIC ${view})
  target_precompile_headers(korva_${name} PRIVATE ${KORVA_COMMON_HEADERS})

  list(TRANSFORM ARGN PREPEND korva_)
  target_link_libraries(korva_${name} PUBLIC ${ARGN})
endfunction()

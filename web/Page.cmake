# The page around the browser build of `callejon` (included by app/CMakeLists.txt under
# Emscripten): the program as callejon.js + callejon.wasm, the assets packed into
# callejon.data, and the page and web-app files copied beside them into build/web/site.
set(site "${CMAKE_BINARY_DIR}/site")
set_target_properties(callejon PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
target_link_options(callejon PRIVATE
  -fexceptions                       # the loaders throw and catch
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lidbfs.js                         # the saved files live in the browser's IndexedDB
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall','cwrap','UTF8ToString']"
  "-sEXPORTED_FUNCTIONS=['_main','_callejon_probe']"
  # A self-built SDL2 calls these from its JavaScript side.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--exclude-file=*.md"
  "--exclude-file=*/assets/fonts/*"
  "--preload-file=${CMAKE_BINARY_DIR}/packed/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf")

# The font goes down the wire cut to the characters the text atlas can hold (Latin, punctuation,
# arrows, shapes, symbols; no Greek, Cyrillic or hinting: a third of the download otherwise).
find_program(PYFTSUBSET pyftsubset REQUIRED)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packed/DejaVuSans.ttf"
  DEPENDS "${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packed"
  COMMAND ${PYFTSUBSET} "${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf"
          "--unicodes=U+0020-024F,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-23FF,U+25A0-25FF,U+2600-27BF"
          "--layout-features=*" --legacy-kern --no-hinting --notdef-outline "--name-IDs=*"
          "--output-file=${CMAKE_BINARY_DIR}/packed/DejaVuSans.ttf"
  COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(callejon_font DEPENDS "${CMAKE_BINARY_DIR}/packed/DejaVuSans.ttf")
add_dependencies(callejon callejon_font)
set(page_files index.html page.js sw.js manifest.webmanifest icon.svg icon-192.png icon-512.png)
set(page_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT "${site}/${f}" DEPENDS "${CMAKE_SOURCE_DIR}/web/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/${f}" "${site}/${f}")
  list(APPEND page_outputs "${site}/${f}")
endforeach()
add_custom_target(callejon_page ALL DEPENDS ${page_outputs})
# Packed assets change without the program relinking: relink when any of them changes.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET callejon APPEND PROPERTY LINK_DEPENDS ${packed_assets} "${CMAKE_BINARY_DIR}/packed/DejaVuSans.ttf")

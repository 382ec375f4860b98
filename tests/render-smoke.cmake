# The rendering smoke test: the real game draws the sandbox street under a virtual X server
# and under SDL's off-screen driver; render_check reads the screenshots back.
pkg_check_modules(RENDER_CHECK_STB REQUIRED IMPORTED_TARGET stb)
add_executable(render_check ${CMAKE_CURRENT_SOURCE_DIR}/render/render_check.cpp)
target_link_libraries(render_check PRIVATE PkgConfig::RENDER_CHECK_STB nlohmann_json::nlohmann_json callejon_warnings)

foreach(driver xvfb offscreen)
  add_test(NAME render.smoke.${driver}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/render/smoke.sh $<TARGET_FILE:callejon> $<TARGET_FILE:render_check>
                   ${CMAKE_SOURCE_DIR}/assets/scenes/Calle.json ${CMAKE_CURRENT_BINARY_DIR}/render-smoke/${driver} ${driver})
  set_tests_properties(render.smoke.${driver} PROPERTIES TIMEOUT 180 LABELS "render;display")
endforeach()

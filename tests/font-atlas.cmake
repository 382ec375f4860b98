# The glyph atlas under a real OpenGL context (SDL's off-screen driver, no X server needed).
add_executable(font_atlas_tests ${CMAKE_CURRENT_SOURCE_DIR}/render/FontAtlasTest.cpp)
target_include_directories(font_atlas_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
target_link_libraries(font_atlas_tests PRIVATE engine_render_gl GTest::gtest_main callejon_warnings)
target_compile_definitions(font_atlas_tests PRIVATE CALLEJON_SOURCE_ASSETS="${CALLEJON_SOURCE_ASSETS}")
add_test(NAME render.font-atlas COMMAND font_atlas_tests)
set_tests_properties(render.font-atlas PROPERTIES LABELS "render;display" TIMEOUT 300
                     ENVIRONMENT "SDL_VIDEODRIVER=offscreen;CALLEJON_QUIET_LOG=1")

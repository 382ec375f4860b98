# The app's own tests: engine_tests reaches engine/app (options, data folder, the event pump),
# and whole runs of `callejon` check its exit codes and what it says.
target_link_libraries(engine_tests PRIVATE engine_app)

set(callejon $<TARGET_FILE:callejon>)
set(callejon_data ${CMAKE_CURRENT_BINARY_DIR}/callejon-data)
set(expect ${CMAKE_CURRENT_SOURCE_DIR}/engine/app/ExpectRun.cmake)

# run_case(NAME EXIT <0|nonzero> [ONE_LINE regex] [MAKES folder] [UNSET vars...]
#          [SET NAME=VALUE...] ARGS ...)
function(run_case name)
  cmake_parse_arguments(R "" "EXIT;ONE_LINE;MAKES" "UNSET;SET;ARGS" ${ARGN})
  add_test(NAME callejon.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${callejon} "-DARGS=${R_ARGS}" -DEXIT=${R_EXIT}
                   "-DONE_LINE=${R_ONE_LINE}" "-DMAKES=${R_MAKES}" "-DUNSET=${R_UNSET}" "-DSET=${R_SET}"
                   -P ${expect})
endfunction()

run_case(headless-calle EXIT 0 ONE_LINE "headless: 300 frames of Calle"
         ARGS --headless --scene Calle --seconds 5 --data-dir ${callejon_data})
run_case(headless-starts-at-the-menu EXIT 0 ONE_LINE "headless: 60 frames of Menu"
         ARGS --headless --frames 60 --data-dir ${callejon_data})
run_case(headless-taps-play EXIT 0 ONE_LINE "headless: 180 frames of Cinematica01"
         ARGS --headless --seconds 3 --tap Interfaz/Jugar/BotonJugar@1 --data-dir ${callejon_data})
run_case(check-scenes EXIT 0 ONE_LINE "every scene and template loads"
         ARGS --check-scenes --data-dir ${callejon_data})
run_case(no-display EXIT nonzero ONE_LINE "no display.*--headless"
         UNSET DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER ARGS --data-dir ${callejon_data})
run_case(dead-display EXIT nonzero ONE_LINE "no display.*--headless"
         UNSET WAYLAND_DISPLAY SDL_VIDEODRIVER SET DISPLAY=:4711 ARGS --data-dir ${callejon_data})
# Tests labelled "display" load the system's X, D-Bus and GL libraries, whose own allocations
# outlive the run; the sanitizer pass runs them without its leak check.
set_tests_properties(callejon.dead-display PROPERTIES LABELS display)
run_case(data-dir-option EXIT 0 MAKES ${callejon_data}/opcion/perfil
         ARGS --headless --frames 1 --data-dir ${callejon_data}/opcion/perfil)
run_case(data-dir-env EXIT 0 MAKES ${callejon_data}/entorno SET CALLEJON_DATA_DIR=${callejon_data}/entorno
         ARGS --headless --frames 1)
run_case(unknown-scene EXIT nonzero ARGS --headless --scene NoHayTalCalle --frames 1 --data-dir ${callejon_data})
run_case(bad-option EXIT nonzero ARGS --quality 9)
run_case(help EXIT 0 ARGS --help)

# The shipped sound effects are what callejon-sfx writes: run it afresh and compare the bytes.
set(sfx_dir ${CMAKE_CURRENT_BINARY_DIR}/callejon-sfx)
add_test(NAME callejon-sfx.write COMMAND $<TARGET_FILE:callejon-sfx> ${sfx_dir})
set_tests_properties(callejon-sfx.write PROPERTIES FIXTURES_SETUP sfx_written)
foreach(sound punch_light punch_heavy hurt death swing break pickup coin click)
  add_test(NAME callejon-sfx.same.${sound}
           COMMAND ${CMAKE_COMMAND} -E compare_files ${sfx_dir}/${sound}.wav ${CMAKE_SOURCE_DIR}/assets/sounds/${sound}.wav)
  set_tests_properties(callejon-sfx.same.${sound} PROPERTIES FIXTURES_REQUIRED sfx_written)
endforeach()
add_test(NAME callejon-sfx.refuses.no-arguments COMMAND $<TARGET_FILE:callejon-sfx>)
set_tests_properties(callejon-sfx.refuses.no-arguments PROPERTIES WILL_FAIL TRUE)

# The app's own tests: engine_tests reaches engine/app (options, data folder, the event pump),
# and whole runs of `callejon` check its exit codes and what it says. The event pump and the
# overlay on the shipped street are in game_tests.
target_link_libraries(engine_tests PRIVATE engine_app)
target_link_libraries(game_tests PRIVATE engine_app)

set(callejon $<TARGET_FILE:callejon>)
set(callejon_data ${CMAKE_CURRENT_BINARY_DIR}/callejon-data)
set(expect ${CMAKE_CURRENT_SOURCE_DIR}/engine/app/ExpectRun.cmake)

# run_case(NAME EXIT <0|nonzero|code> [ONE_LINE regex] [SAYS regex] [OUT regex] [MAKES folder]
#          [UNSET vars...] [SET NAME=VALUE...] ARGS ...)
function(run_case name)
  cmake_parse_arguments(R "" "EXIT;ONE_LINE;SAYS;OUT;MAKES" "UNSET;SET;ARGS" ${ARGN})
  add_test(NAME callejon.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${callejon} "-DARGS=${R_ARGS}" -DEXIT=${R_EXIT}
                   "-DONE_LINE=${R_ONE_LINE}" "-DSAYS=${R_SAYS}" "-DOUT=${R_OUT}" "-DMAKES=${R_MAKES}"
                   "-DUNSET=${R_UNSET}" "-DSET=${R_SET}" -P ${expect})
  # One run at a time per data folder: a second would find it held and save nothing.
  list(FIND R_ARGS --data-dir at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET R_ARGS ${at} folder)
    set_tests_properties(callejon.${name} PROPERTIES RESOURCE_LOCK ${folder})
  endif()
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
run_case(help EXIT 0 OUT "--check-scenes.*CALLEJON_ASSETS.*CALLEJON_DATA_DIR.*CALLEJON_QUIET_LOG" ARGS --help)

# Bad values on the command line: one line saying what is wrong, then the usage; exit code 2.
foreach(bad "seconds-nan|--seconds;nan|--seconds takes a positive number, not 'nan'"
            "seconds-inf|--seconds;inf|--seconds takes at most 1000000 seconds"
            "seconds-huge|--seconds;1e300|--seconds takes at most 1000000 seconds"
            "seconds-negative|--seconds;-1|--seconds takes a positive number, not '-1'"
            "frames-zero|--frames;0|--frames takes a positive whole number, not '0'"
            "frames-beyond-long|--frames;99999999999999999999|--frames takes a positive whole number"
            "quality-word|--quality;alta|--quality takes a level from 0 to 5, not 'alta'"
            "scene-empty|--scene;;--headless|--scene needs a value"
            "unknown|--pantalla-completa|unknown option '--pantalla-completa'")
  string(REPLACE "|" ";" parts "${bad}")
  list(GET parts 0 case_name)
  list(GET parts -1 says)
  list(SUBLIST parts 1 -1 args)
  list(REMOVE_AT args -1)
  run_case(bad-value.${case_name} EXIT 2 SAYS "^callejon: ${says}[^\n]*\nusage: callejon" ARGS ${args})
endforeach()

# Broken assets folders: the game and the scene check say what is wrong in one line each and
# exit 1; nothing crashes or hangs.
set(broken ${CMAKE_CURRENT_BINARY_DIR}/broken-assets)
function(broken_assets name)  # then pairs of relative path and text; text DIR makes a folder
  file(REMOVE_RECURSE ${broken}/${name})
  file(MAKE_DIRECTORY ${broken}/${name}/scenes)
  configure_file(${CMAKE_SOURCE_DIR}/assets/quality.json ${broken}/${name}/quality.json COPYONLY)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args path text)
    if(text STREQUAL "DIR")
      file(MAKE_DIRECTORY ${broken}/${name}/${path})
    else()
      file(WRITE ${broken}/${name}/${path} "${text}")
    endif()
  endwhile()
endfunction()
set(empty_street "{\"objects\": [{\"name\": \"Suelo\"}]}")
string(REPEAT "{\"name\": \"N\", \"children\": [" 100000 deep_open)
string(REPEAT "]}" 100000 deep_close)
broken_assets(settings-type settings.json "{\"startScene\": 3}" scenes/Calle.json "${empty_street}")
broken_assets(start-missing settings.json "{\"startScene\": \"Azotea\"}" scenes/Calle.json "${empty_street}")
broken_assets(scene-folder scenes/Calle.json "${empty_street}" scenes/Hueco.json DIR)
broken_assets(huge-number scenes/Calle.json "{\"objects\": [{\"name\": \"A\", \"position\": [1e309, 0, 0]}]}")
broken_assets(deep scenes/Calle.json "{\"objects\": [${deep_open}{}${deep_close}]}")
broken_assets(name-number scenes/Calle.json "{\"objects\": [{\"name\": 12}]}")
broken_assets(template-escape scenes/Calle.json "{\"objects\": [{\"template\": \"../../../../etc/passwd\"}]}")

run_case(broken.settings-type EXIT 1 ONE_LINE "settings.json: \"startScene\" must be a scene's name, not 3"
         SET CALLEJON_ASSETS=${broken}/settings-type ARGS --headless --frames 1 --data-dir ${callejon_data})
run_case(broken.check.settings-type EXIT 1 SAYS "settings.json: \"startScene\" must be a scene's name"
         SET CALLEJON_ASSETS=${broken}/settings-type ARGS --check-scenes --data-dir ${callejon_data})
run_case(broken.check.start-missing EXIT 1 SAYS "the start scene \"Azotea\" has no file scenes/Azotea.json"
         SET CALLEJON_ASSETS=${broken}/start-missing ARGS --check-scenes --data-dir ${callejon_data})
run_case(broken.check.scene-folder EXIT 1 SAYS "scenes/Hueco.json: is a folder, not a file"
         SET CALLEJON_ASSETS=${broken}/scene-folder ARGS --check-scenes --data-dir ${callejon_data})
foreach(name huge-number deep name-number template-escape)
  run_case(broken.headless.${name} EXIT 1 ONE_LINE "the scene 'Calle' could not be loaded"
           SET CALLEJON_ASSETS=${broken}/${name} ARGS --headless --frames 1 --data-dir ${callejon_data})
endforeach()
run_case(broken.check.huge-number EXIT 1 SAYS "scenes/Calle.json: not valid JSON \\(number overflow"
         SET CALLEJON_ASSETS=${broken}/huge-number ARGS --check-scenes --data-dir ${callejon_data})
run_case(broken.check.deep EXIT 1 SAYS "scenes/Calle.json: nested deeper than"
         SET CALLEJON_ASSETS=${broken}/deep ARGS --check-scenes --data-dir ${callejon_data})
run_case(broken.check.name-number EXIT 1 SAYS "scenes/Calle.json: object '': 'name' must be text, not 12"
         SET CALLEJON_ASSETS=${broken}/name-number ARGS --check-scenes --data-dir ${callejon_data})
run_case(broken.check.template-escape EXIT 1 SAYS "leaves the assets folder"
         SET CALLEJON_ASSETS=${broken}/template-escape ARGS --check-scenes --data-dir ${callejon_data})

# A FIFO or a folder named like the font: the window opens, says so in one line and plays on
# with no text; nothing blocks before the first frame. The scene check counts it a problem.
foreach(kind fifo folder)
  broken_assets(font-${kind} scenes/Calle.json "${empty_street}" fonts DIR)
  if(kind STREQUAL "fifo")
    execute_process(COMMAND mkfifo ${broken}/font-${kind}/fonts/DejaVuSans.ttf)
    set(why "is a FIFO, not a regular file")
  else()
    file(MAKE_DIRECTORY ${broken}/font-${kind}/fonts/DejaVuSans.ttf)
    set(why "is a folder, not a file")
  endif()
  run_case(broken.font-${kind} EXIT 0 ONE_LINE "renderer: .*fonts/DejaVuSans.ttf: cannot be read \\(${why}\\); no text is drawn"
           UNSET DISPLAY WAYLAND_DISPLAY SET SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy CALLEJON_ASSETS=${broken}/font-${kind}
           ARGS --frames 3 --log warning --data-dir ${callejon_data})
  set_tests_properties(callejon.broken.font-${kind} PROPERTIES LABELS display TIMEOUT 60)
  run_case(broken.check.font-${kind} EXIT 1 SAYS "fonts/DejaVuSans.ttf: cannot be read \\(${why}\\)"
           SET CALLEJON_ASSETS=${broken}/font-${kind} ARGS --check-scenes --data-dir ${callejon_data})
endforeach()

# A screenshot that cannot be written fails the run (SDL's off-screen driver: no X server).
run_case(screenshot-unwritable EXIT 1 SAYS "no screenshot: .*cannot be written"
         UNSET DISPLAY WAYLAND_DISPLAY SET SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
         ARGS --frames 3 --screenshot ${CMAKE_CURRENT_BINARY_DIR}/no-such-folder/shot.png --data-dir ${callejon_data})
set_tests_properties(callejon.screenshot-unwritable PROPERTIES LABELS display)

# The shipped sound effects and music are what callejon-sfx writes: run it afresh and compare the bytes.
set(sfx_dir ${CMAKE_CURRENT_BINARY_DIR}/callejon-sfx)
add_test(NAME callejon-sfx.write COMMAND $<TARGET_FILE:callejon-sfx> ${sfx_dir})
set_tests_properties(callejon-sfx.write PROPERTIES FIXTURES_SETUP sfx_written)
foreach(sound punch_light punch_heavy hurt death swing break pickup coin click
              musica_menu musica_nivel01 musica_nivel02 musica_nivel03 musica_nivel04)
  add_test(NAME callejon-sfx.same.${sound}
           COMMAND ${CMAKE_COMMAND} -E compare_files ${sfx_dir}/${sound}.wav ${CMAKE_SOURCE_DIR}/assets/sounds/${sound}.wav)
  set_tests_properties(callejon-sfx.same.${sound} PROPERTIES FIXTURES_REQUIRED sfx_written)
endforeach()
add_test(NAME callejon-sfx.refuses.no-arguments COMMAND $<TARGET_FILE:callejon-sfx>)
set_tests_properties(callejon-sfx.refuses.no-arguments PROPERTIES WILL_FAIL TRUE)

# A FIFO in place of a scene, or a device as a recording: refused at once, nothing blocks.
broken_assets(fifo-scene settings.json "{\"startScene\": \"Calle\"}")
execute_process(COMMAND mkfifo ${broken}/fifo-scene/scenes/Calle.json)
run_case(broken.fifo-scene EXIT 1 ONE_LINE "the scene 'Calle' could not be loaded"
         SET CALLEJON_ASSETS=${broken}/fifo-scene ARGS --headless --frames 1 --data-dir ${callejon_data})
run_case(broken.check.fifo-scene EXIT 1 SAYS "scenes/Calle.json: is a FIFO, not a regular file"
         SET CALLEJON_ASSETS=${broken}/fifo-scene ARGS --check-scenes --data-dir ${callejon_data})
run_case(replay-device EXIT 1 ONE_LINE "cannot open the recording /dev/zero \\(is a character device, not a regular file\\)$"
         ARGS --headless --replay /dev/zero --data-dir ${callejon_data})

# An assets folder whose scenes/ is a file is an error, not a reason to use other assets.
file(MAKE_DIRECTORY ${broken}/scenes-file)
file(WRITE ${broken}/scenes-file/scenes "no folder")
run_case(broken.scenes-file EXIT 1 ONE_LINE "scenes-file is no assets folder \\(it has no scenes/ folder\\)$"
         SET CALLEJON_ASSETS=${broken}/scenes-file ARGS --headless --frames 1 --data-dir ${callejon_data})
# --record never renames over something that is not a regular file.
run_case(record-onto-device EXIT 1 SAYS "cannot record to /dev/null: it is there and is no plain file"
         ARGS --headless --frames 2 --record /dev/null --data-dir ${callejon_data})
# A broken quality table stops a windowed run as it stops the scene check.
broken_assets(quality-broken settings.json "{\"startScene\": \"Calle\"}" scenes/Calle.json "${empty_street}")
file(WRITE ${broken}/quality-broken/quality.json "{\"levels\": 3")
add_test(NAME callejon.broken.window-quality
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=xvfb-run "-DARGS=-a;-s;-screen 0 640x360x24;${callejon};--frames;2;--data-dir;${callejon_data}/window-quality"
                 -DEXIT=1 "-DSAYS=quality.json: not valid JSON" "-DSET=CALLEJON_ASSETS=${broken}/quality-broken" -P ${expect})
set_tests_properties(callejon.broken.window-quality PROPERTIES LABELS display)

# A second instance on a held data folder says so in one line, plays on and saves nothing
# (flock(1) holds the folder's lock as a first instance would).
set(held_data ${CMAKE_CURRENT_BINARY_DIR}/held-data)
file(MAKE_DIRECTORY ${held_data})
add_test(NAME callejon.data-folder-held.clear COMMAND ${CMAKE_COMMAND} -E rm -f ${held_data}/DataAdministrador.Data)
add_test(NAME callejon.data-folder-held
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=flock
                 "-DARGS=${held_data}/Callejon.lock;${callejon};--headless;--scene;Menu;--frames;30;--data-dir;${held_data}"
                 -DEXIT=0 "-DSAYS=^callejon: another Callejón is playing on the data folder [^\n]*held-data; this run saves nothing\n"
                 -P ${expect})
add_test(NAME callejon.data-folder-held.nothing-saved COMMAND ${CMAKE_COMMAND} -E cat ${held_data}/DataAdministrador.Data)
set_tests_properties(callejon.data-folder-held.clear PROPERTIES FIXTURES_SETUP held_data)
set_tests_properties(callejon.data-folder-held PROPERTIES FIXTURES_REQUIRED held_data FIXTURES_SETUP held_run)
set_tests_properties(callejon.data-folder-held.nothing-saved PROPERTIES FIXTURES_REQUIRED held_run WILL_FAIL TRUE)

# Every program's command line as a table: --help exits 0 and says the usage on standard output,
# a bad option exits 2 with one line saying what is wrong (then the usage), and a failure exits
# non-zero with one line saying what failed.
#
# tool_case(TOOL NAME EXIT <code|nonzero> [SAYS regex] [ONE_LINE regex] [OUT regex] [SET ...] [UNSET ...] ARGS ...)
function(tool_case tool name)
  cmake_parse_arguments(R "" "EXIT;ONE_LINE;SAYS;OUT" "UNSET;SET;ARGS" ${ARGN})
  add_test(NAME tool.${tool}.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${tool}> "-DARGS=${R_ARGS}" -DEXIT=${R_EXIT}
                   "-DONE_LINE=${R_ONE_LINE}" "-DSAYS=${R_SAYS}" "-DOUT=${R_OUT}" "-DUNSET=${R_UNSET}" "-DSET=${R_SET}"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/engine/app/ExpectRun.cmake)
  # One run at a time per data folder: a second would find it held and say so.
  list(FIND R_ARGS --data-dir at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET R_ARGS ${at} folder)
    set_tests_properties(tool.${tool}.${name} PROPERTIES RESOURCE_LOCK ${folder})
  endif()
endfunction()

# tool_bad(TOOL NAME "what it says" ARGS...): exit 2, that line first, the usage next.
function(tool_bad tool name says)
  tool_case(${tool} bad.${name} EXIT 2 SAYS "^${tool}: ${says}[^\n]*\nusage: ${tool}" ARGS ${ARGN})
endfunction()

set(tools_data ${CMAKE_CURRENT_BINARY_DIR}/tools-data)
file(MAKE_DIRECTORY ${tools_data})
file(WRITE ${tools_data}/not-a-folder "")

# callejon
foreach(help --help -h)
  tool_case(callejon help${help} EXIT 0 OUT "^usage: callejon.*Exit codes" ARGS ${help})
endforeach()
tool_bad(callejon log-level "--log takes debug, warning or error, not 'mucho'" --log mucho)
tool_bad(callejon replay-and-seed "--replay plays a recording as it was" --replay x.rec --seed 3)
tool_case(callejon quiet-log-keeps-the-reason EXIT 1
          ONE_LINE "^callejon: the scene 'NoExiste' could not be loaded: scenes/NoExiste.json: cannot be read$"
          SET CALLEJON_QUIET_LOG=1 ARGS --headless --scene NoExiste --frames 1 --data-dir ${tools_data})
tool_case(callejon quiet-log-false-shows-warnings EXIT 0 SAYS "headless: 1 frames" SET CALLEJON_QUIET_LOG=false
          ARGS --headless --frames 1 --data-dir ${tools_data})
tool_case(callejon tap-no-widget EXIT 1 SAYS "--tap Nada/Aqui: no widget of that path is shown in Menu"
          ARGS --headless --seconds 2 --tap Nada/Aqui@1 --data-dir ${tools_data})
tool_case(callejon tap-after-the-end EXIT 1 SAYS "--tap Interfaz/Jugar/BotonJugar@5: the run ended at 2.00 s"
          ARGS --headless --seconds 2 --tap Interfaz/Jugar/BotonJugar@5 --data-dir ${tools_data})
tool_case(callejon record-unwritable EXIT 1 ONE_LINE "^callejon: cannot record to /nonexistent/dir/x.rec: there is no folder"
          ARGS --headless --frames 2 --record /nonexistent/dir/x.rec --data-dir ${tools_data})
tool_case(callejon record-over-a-folder EXIT 1 ONE_LINE "cannot record to .*: it is there and is no plain file"
          ARGS --headless --frames 2 --record ${tools_data} --data-dir ${tools_data})
tool_case(callejon assets-variable-missing EXIT 1 ONE_LINE "^callejon: CALLEJON_ASSETS=/nonexistent is no assets folder"
          SET CALLEJON_ASSETS=/nonexistent ARGS --headless --frames 1 --data-dir ${tools_data})
tool_case(callejon check-scenes-blames-the-option EXIT 1 SAYS "^--scene NoExiste: there is no file scenes/NoExiste.json"
          ARGS --check-scenes --scene NoExiste --data-dir ${tools_data})
tool_case(callejon check-scenes-with-a-scene EXIT 0 SAYS "every scene and template loads"
          ARGS --check-scenes --scene Calle --data-dir ${tools_data})
tool_case(callejon repeated-option EXIT 0
          SAYS "--frames is given more than once; the last one, '3', counts\ncallejon: headless: 3 frames of Menu"
          ARGS --headless --frames 1 --frames 3 --data-dir ${tools_data})
foreach(pair "6|--frames;30;--seconds;0.1" "3|--frames;3;--seconds;1" "3|--seconds;1;--frames;3")
  string(REPLACE "|" ";" parts "${pair}")
  list(POP_FRONT parts frames)
  string(REPLACE ";" "" tag "${parts}")
  tool_case(callejon first-limit-counts${tag} EXIT 0 ONE_LINE "headless: ${frames} frames of Menu"
            ARGS --headless ${parts} --data-dir ${tools_data})
endforeach()
# A bot run stopped short of its goal still ends with the world hash.
tool_case(callejon autoplay-says-the-world-hash EXIT 1 SAYS "world hash [0-9a-f]+"
          ARGS --headless --autoplay --scene Calle --frames 30 --data-dir ${tools_data}/bot)

# callejon-duelo (a window: SDL's off-screen driver stands in for a display)
foreach(help --help -h)
  tool_case(callejon-duelo help${help} EXIT 0 OUT "^usage: callejon-duelo.*Exit codes" ARGS ${help})
endforeach()
tool_bad(callejon-duelo no-shot "at least one --shot is needed")
tool_bad(callejon-duelo seconds-word "--seconds takes a number" --seconds abc --shot Golpe1@0.1=x.png)
tool_bad(callejon-duelo seconds-zero "--seconds takes a number" --seconds 0 --shot Golpe1@0.1=x.png)
tool_bad(callejon-duelo cadence-zero "--cadence takes a whole number of frames from 1 to 600, not '0'" --cadence 0 --shot Golpe1@0.1=x.png)
tool_bad(callejon-duelo cadence-fraction "--cadence takes a whole number" --cadence 1.5 --shot Golpe1@0.1=x.png)
tool_bad(callejon-duelo shot-without-file "--shot takes STATE@SHARE=FILE.png" --shot Golpe1@0.1)
tool_bad(callejon-duelo shot-without-share "--shot takes STATE@SHARE=FILE.png" --shot Golpe1=x.png)
tool_bad(callejon-duelo shot-bad-share "--shot takes STATE@SHARE=FILE.png" --shot Golpe1@mucho=x.png)
tool_bad(callejon-duelo shot-share-over-one "--shot takes STATE@SHARE=FILE.png" --shot Golpe1@2=x.png)
tool_bad(callejon-duelo scene-without-value "--scene needs a value" --shot Golpe1@0.1=x.png --scene)
tool_bad(callejon-duelo unknown "unknown option '--rapido'" --rapido)
set(offscreen SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
tool_case(callejon-duelo scene-missing EXIT 1 ONE_LINE "^callejon-duelo: the scene 'NoExiste' could not be loaded: scenes/NoExiste.json"
          UNSET DISPLAY WAYLAND_DISPLAY SET ${offscreen} ARGS --scene NoExiste --shot Golpe1@0.1=${tools_data}/x.png)
tool_case(callejon-duelo fighter-missing EXIT 1 ONE_LINE "^callejon-duelo: the scene 'CalleJefe' has no object named 'Nadie'$"
          UNSET DISPLAY WAYLAND_DISPLAY SET ${offscreen} ARGS --fighter Nadie --shot Golpe1@0.1=${tools_data}/x.png)
tool_case(callejon-duelo shot-unwritable EXIT 1 SAYS "callejon-duelo: Golpe1 [0-9.]+ s: .*cannot be written"
          UNSET DISPLAY WAYLAND_DISPLAY SET ${offscreen} ARGS --seconds 30 --shot Golpe1@0.1=${tools_data}/not-a-folder/x.png)
set_tests_properties(tool.callejon-duelo.scene-missing tool.callejon-duelo.fighter-missing
                     tool.callejon-duelo.shot-unwritable PROPERTIES LABELS display)

# callejon-sfx
foreach(help --help -h)
  tool_case(callejon-sfx help${help} EXIT 0 OUT "^usage: callejon-sfx" ARGS ${help})
endforeach()
tool_bad(callejon-sfx unknown "unknown option '-x'" -x)
tool_bad(callejon-sfx two-folders "one folder only" a b)
tool_bad(callejon-sfx nothing "a folder is needed")
tool_case(callejon-sfx folder-cannot-be-made EXIT 1 ONE_LINE "^callejon-sfx: the folder .*not-a-folder/sonidos cannot be made$"
          ARGS ${tools_data}/not-a-folder/sonidos)
tool_case(callejon-sfx list EXIT 0 OUT "punch_light.wav: " ARGS --list)

# callejon-save
foreach(help --help -h)
  tool_case(callejon-save help${help} EXIT 0 OUT "^usage: callejon-save" ARGS ${help})
endforeach()
tool_bad(callejon-save unknown "unknown command 'mostrar'" mostrar x)
tool_bad(callejon-save nothing "a command is needed")
tool_bad(callejon-save show-without-file "show takes other arguments" show)
tool_case(callejon-save show-missing EXIT 1 ONE_LINE "^callejon-save: .*no-existe.Data" ARGS show ${tools_data}/no-existe.Data)

# --quality wins over the saved game's level in the menu, the settings and a level, in a window
# (SDL's off-screen driver).
foreach(scene Menu Ajustes Nivel01)
  add_test(NAME tool.callejon.quality-option-holds.${scene}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/engine/app/QualityOption.sh $<TARGET_FILE:callejon>
                   $<TARGET_FILE:render_check> ${scene} ${CMAKE_CURRENT_BINARY_DIR}/quality-option)
  set_tests_properties(tool.callejon.quality-option-holds.${scene} PROPERTIES TIMEOUT 120 LABELS display)
endforeach()

# Whole runs of the bot and of recordings. Each run gets a data folder of its own, made
# afresh, so saved progress from another test never changes what a run does.
set(autoplay_data ${CMAKE_CURRENT_BINARY_DIR}/autoplay-data)
set(recordings ${CMAKE_CURRENT_SOURCE_DIR}/recordings)

# The bot reaches its goal: every fighter beaten on a street without an exit, the next scene
# from a level, the menu again from the menu after the whole game. Headless frames run some
# hundreds of times faster than real time; the sanitizers' build is many times slower, so the
# runs get a generous limit.
foreach(scene Calle CalleJefe Nivel01 Nivel02 Nivel03 Nivel04 Menu)
  add_test(NAME callejon.autoplay.${scene}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${callejon}
                   "-DARGS=--headless;--autoplay;--scene;${scene};--seed;7;--data-dir;${autoplay_data}/${scene}"
                   -DEXIT=0 -DMAKES=${autoplay_data}/${scene} -DTIMEOUT=900 -P ${expect})
  set_tests_properties(callejon.autoplay.${scene} PROPERTIES TIMEOUT 1000 LABELS autoplay)
endforeach()

# Recordings made by playing replay to the world they recorded.
file(GLOB shipped CONFIGURE_DEPENDS ${recordings}/*.rec)
foreach(rec ${shipped})
  get_filename_component(name ${rec} NAME_WE)
  run_case(replay.${name} EXIT 0 MAKES ${autoplay_data}/replay-${name}
           ARGS --headless --replay ${rec} --data-dir ${autoplay_data}/replay-${name})
endforeach()

# Replaying twice ends at the same world, another seed at another.
add_test(NAME callejon.replay.same-twice-other-seed
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=${callejon} -DDIR=${autoplay_data}/twice -DSCENE=Calle -DSEED=7
                 -DOTHER_SEED=8 -P ${CMAKE_CURRENT_SOURCE_DIR}/engine/app/ReplayChecks.cmake)

# A damaged recording is refused with one line.
file(MAKE_DIRECTORY ${autoplay_data})
file(WRITE ${autoplay_data}/otra-version.rec "callejon-input 9\nseed 1\nscene Calle\nscreen 1280 720\nend 0 0000000000000000\n")
file(WRITE ${autoplay_data}/cortada.rec "callejon-input 1\nseed 1\nscene Calle\nscreen 1280 720\nframe 0 0.0166666675\n")
run_case(replay.refuses-other-version EXIT nonzero ONE_LINE "refused: .*version 9 is not known"
         ARGS --headless --replay ${autoplay_data}/otra-version.rec --data-dir ${autoplay_data}/refused)
run_case(replay.refuses-cut-file EXIT nonzero ONE_LINE "refused: .*cut short"
         ARGS --headless --replay ${autoplay_data}/cortada.rec --data-dir ${autoplay_data}/refused)
run_case(replay.refuses-missing-file EXIT nonzero ONE_LINE "refused: cannot open the recording"
         ARGS --headless --replay ${autoplay_data}/no-existe.rec --data-dir ${autoplay_data}/refused)

# Seeds that once left the bot pushing into the wall beside a harbour door (11, 14) or lost
# every life to the harbour's waves of five (33, with fighters 0 and 2), with every fighter.
# The whole sweep (seeds 1-50, every fighter, every level) is long: it is a test only in a tree
# configured with -DCALLEJON_LONG_TESTS=ON, so that no label filter of ours fights the ones that
# scripts/test passes on the command line.
set(sweep ${CMAKE_SOURCE_DIR}/scripts/bot-sweep)
foreach(seed 11 14 33)
  add_test(NAME callejon.autoplay.harbour.${seed} COMMAND ${sweep} ${CMAKE_BINARY_DIR} ${seed} ${seed} Nivel02)
  set_tests_properties(callejon.autoplay.harbour.${seed} PROPERTIES TIMEOUT 900 LABELS autoplay
                       ENVIRONMENT CALLEJON_SWEEP_JOBS=1)
endforeach()
# Seed 22 with the heavy fighter lost every life to the fighters of the last doors until the
# bot learnt to step out of a blow it sees winding up.
add_test(NAME callejon.autoplay.harbour.22.fighter2 COMMAND ${sweep} ${CMAKE_BINARY_DIR} 22 22 Nivel02)
set_tests_properties(callejon.autoplay.harbour.22.fighter2 PROPERTIES TIMEOUT 900 LABELS autoplay
                     ENVIRONMENT "CALLEJON_SWEEP_JOBS=1;CALLEJON_SWEEP_FIGHTERS=2")
if(CALLEJON_LONG_TESTS)
  add_test(NAME callejon.autoplay.sweep COMMAND ${sweep} ${CMAKE_BINARY_DIR} 1 50)
  set_tests_properties(callejon.autoplay.sweep PROPERTIES TIMEOUT 7200 LABELS long)
endif()

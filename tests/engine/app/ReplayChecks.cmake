# Records a bot run (PROGRAM --autoplay --scene SCENE --seed SEED) into DIR, replays it twice,
# and runs the bot once more with OTHER_SEED: both replays must end at the recorded world hash,
# the other seed at another one.
set(ENV{CALLEJON_QUIET_LOG} 1)
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

function(run out_hash folder)
  execute_process(COMMAND ${PROGRAM} --headless --data-dir ${DIR}/data-${folder} ${ARGN}
                  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
  message(STATUS "${ARGN}: exit ${code}\n${err}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "expected exit code 0, got ${code}")
  endif()
  if(NOT err MATCHES "world hash ([0-9a-f]+)")
    message(FATAL_ERROR "no world hash in:\n${err}")
  endif()
  set(${out_hash} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

run(recorded 1 --autoplay --scene ${SCENE} --seed ${SEED} --record ${DIR}/run.rec)
run(first 2 --replay ${DIR}/run.rec)
run(second 3 --replay ${DIR}/run.rec)
run(other 4 --autoplay --scene ${SCENE} --seed ${OTHER_SEED} --record ${DIR}/other.rec)
if(NOT first STREQUAL recorded OR NOT second STREQUAL recorded)
  message(FATAL_ERROR "replays ended at ${first} and ${second}, the recording at ${recorded}")
endif()
if(other STREQUAL recorded)
  message(FATAL_ERROR "seeds ${SEED} and ${OTHER_SEED} ended at the same world hash ${recorded}")
endif()

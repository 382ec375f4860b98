# The README and each program's --help name the same options and variables.
function(readme_agrees name program section)
  add_test(NAME readme.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DREADME=${CMAKE_SOURCE_DIR}/README.md
                   "-DSECTION=${section}" ${ARGN} -P ${CMAKE_CURRENT_SOURCE_DIR}/engine/app/ReadmeAgrees.cmake)
endfunction()
readme_agrees(callejon callejon "## The command line" -DTABLE=1)
readme_agrees(callejon-duelo callejon-duelo "### callejon-duelo")
readme_agrees(callejon-sfx callejon-sfx "### callejon-sfx")
readme_agrees(callejon-save callejon-save "### callejon-save")

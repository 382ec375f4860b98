# callejon-save on real files: writes one file of each saved record, shows it back, shows the
# fuzz seeds, and refuses what it must.
set(save_tool $<TARGET_FILE:callejon-save>)
set(save_dir ${CMAKE_CURRENT_BINARY_DIR}/callejon-save)

add_test(NAME callejon-save.folder COMMAND ${CMAKE_COMMAND} -E make_directory ${save_dir})
set_tests_properties(callejon-save.folder PROPERTIES FIXTURES_SETUP save_folder)

function(save_case kind file expected)
  add_test(NAME callejon-save.write.${kind} COMMAND ${save_tool} write ${save_dir}/${file} ${kind} ${ARGN})
  set_tests_properties(callejon-save.write.${kind} PROPERTIES
                       FIXTURES_REQUIRED save_folder FIXTURES_SETUP save_${kind})
  add_test(NAME callejon-save.show.${kind} COMMAND ${save_tool} show ${save_dir}/${file})
  set_tests_properties(callejon-save.show.${kind} PROPERTIES
                       FIXTURES_REQUIRED save_${kind} PASS_REGULAR_EXPRESSION "^${expected}$")
endfunction()

save_case(DataGame DataAdministrador.Data
          "DataGame\nDinero = 1500\nPSeleccionado = 2\nNivelGrafico = 5\nVidasExtra = 0\nVidas = 3\n"
          Dinero=1500 PSeleccionado=2 NivelGrafico=5 Vidas=3)
save_case(Compra Tienda_Chino.Data "Compra\nPersonajeID = 4\nComprado = true\n"
          PersonajeID=4 Comprado=true)
save_case(DataControles AjustesControles.Data
          "DataControles\nJoystickPosX = -310.5\nJoystickPosY = 0\nJoystickPosZ = 0\nJoystickScale = 1.25\nBotonesPosX = 0\nBotonesPosY = 0\nBotonesPosZ = 0\nBotonesScale = 0.9\n"
          JoystickPosX=-310.5 JoystickScale=1.25 BotonesScale=0.9)
save_case(DataAvance Avance.Data "DataAvance\nNivelAlcanzado = 3\n" NivelAlcanzado=3)
save_case(DataSonido AjustesSonido.Data "DataSonido\nVolumenMusica = 0.25\nVolumenEfectos = 1\n"
          VolumenMusica=0.25 VolumenEfectos=1)

foreach(seed DataAdministrador AjustesControles Tienda_Chino)
  add_test(NAME callejon-save.show.seed.${seed}
           COMMAND ${save_tool} show ${CMAKE_SOURCE_DIR}/fuzz/corpus/${seed}.Data)
endforeach()

add_test(NAME callejon-save.refuses.other-file COMMAND ${save_tool} show ${CMAKE_SOURCE_DIR}/CMakeLists.txt)
add_test(NAME callejon-save.refuses.unknown-member
         COMMAND ${save_tool} write ${save_dir}/never.Data Compra Precio=10)
add_test(NAME callejon-save.refuses.no-arguments COMMAND ${save_tool})
set_tests_properties(callejon-save.refuses.other-file callejon-save.refuses.unknown-member
                     callejon-save.refuses.no-arguments PROPERTIES WILL_FAIL TRUE)

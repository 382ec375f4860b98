# The browser build's libraries, under the same target names the native build gets from the
# system: SDL2, SDL2_mixer and Bullet built by scripts/web into CALLEJON_WEB_DEPS, the
# header-only ones copied there from Debian's packages, and stb's implementation compiled here.
set(CALLEJON_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Prefix that scripts/web builds the browser libraries into")
if(NOT EXISTS "${CALLEJON_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in ${CALLEJON_WEB_DEPS}: build with scripts/web")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${CALLEJON_WEB_DEPS}")
set(web_include "${CALLEJON_WEB_DEPS}/include")

# The sysroot's own SDL2 config is a stub for emscripten's ports; ours must win.
find_package(SDL2 REQUIRED CONFIG PATHS "${CALLEJON_WEB_DEPS}/lib/cmake/SDL2" NO_DEFAULT_PATH)
find_package(SDL2_mixer REQUIRED CONFIG PATHS "${CALLEJON_WEB_DEPS}/lib/cmake/SDL2_mixer" NO_DEFAULT_PATH)
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer INTERFACE IMPORTED GLOBAL)
  set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES INTERFACE_LINK_LIBRARIES SDL2_mixer::SDL2_mixer-static)
endif()

add_library(glm::glm INTERFACE IMPORTED GLOBAL)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}")

add_library(PkgConfig::BULLET INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::BULLET PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${web_include}/bullet"
  INTERFACE_LINK_LIBRARIES "${CALLEJON_WEB_DEPS}/lib/libBulletDynamics.a;${CALLEJON_WEB_DEPS}/lib/libBulletCollision.a;${CALLEJON_WEB_DEPS}/lib/libLinearMath.a")

add_library(callejon_stb STATIC ${CMAKE_SOURCE_DIR}/web/StbImplementation.c)
target_include_directories(callejon_stb SYSTEM PUBLIC "${web_include}")
add_library(PkgConfig::STB ALIAS callejon_stb)

# WebGL 2 is the browser's GLES 3.0; nothing to link but the request for it.
add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")

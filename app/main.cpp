// app/main.cpp — `callejon`: the game's window, or its headless run (see --help).
#include "engine/app/Application.h"
#include "game/GameModule.h"
#include "game/GameRuntime.h"
#include "game/autoplay/AutoplayModule.h"

#include <SDL2/SDL_main.h>  // on phones SDL starts the game: there `main` becomes SDL_main

#include <iostream>

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string error;
    if (!options.parse({argv + 1, argv + argc}, error)) {
        std::cerr << "callejon: " << error << '\n'
                  << engine::AppOptions::usage() << '\n';
        return 2;
    }
#ifdef __EMSCRIPTEN__
    // A browser runs the frame loop after main has returned: the game lives off its stack.
    auto* app = new engine::Application(options, {CALLEJON_INSTALL_ASSETS, CALLEJON_SOURCE_ASSETS},
                                        {game::runtimeHooks, game::prepareRuntime}, game::playHooks());
    return app->run();
#else
    engine::Application app(options, {CALLEJON_INSTALL_ASSETS, CALLEJON_SOURCE_ASSETS}, {game::runtimeHooks, game::prepareRuntime},
                            game::playHooks());
    return app.run();
#endif
}

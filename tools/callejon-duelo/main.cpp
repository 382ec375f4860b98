// callejon-duelo — a scripted fight in a window, with pictures of chosen moments.
//
//   callejon-duelo --scene CalleJefe --fighter Gefe01 --shot Golpe1@0.3=windup.png
//                  [--shot STATE@SHARE=FILE]... [--seconds 90] [--cadence 18]
//
// Fixed 1/60 s frames, so a run shows the same fight every time. The player (the object tagged
// "Player") walks up to the fighter and presses attack every `cadence` frames, the special now
// and then. A shot is saved the first time the fighter's animator is in STATE at least SHARE of
// the way through it. Ends when every shot is saved or the time is up.
#include "engine/anim/Animator.h"
#include "engine/app/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/gl/Renderer.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameModule.h"
#include "game/contract/Names.h"
#include "game/player/BeatEmUpPlayerV03.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Plays a scene in a window with scripted input and saves pictures when the watched fighter's
// animation reaches the requested points. Options come from the command line through parse; main
// then opens an OpenGL 3.3 window, builds a runtime that draws through the renderer, and steps it.
// In each pass pilot sets the player's input first, the runtime runs one fixed frame on it, and
// the shots are compared with the animator's state after that.
struct Shot {
    std::string state;
    float share = 0;
    std::string file;
    bool saved = false;
};

struct Options {
    std::string scene = "CalleJefe";
    std::string fighter = "Gefe01";
    std::vector<Shot> shots;
    double seconds = 90;
    // Frames between presses: 18 frames of 1/60 s are 0.3 s.
    int cadence = 18;
};

// Takes the arguments as pairs of option and value; an unknown option or a malformed shot returns
// false, and main answers with the usage text.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--scene") o.scene = v;
        else if (k == "--fighter") o.fighter = v;
        else if (k == "--seconds") o.seconds = std::stod(v);
        else if (k == "--cadence") o.cadence = std::stoi(v);
        else if (k == "--shot") {
            const auto at = v.find('@'), eq = v.find('=');
            if (at == std::string::npos || eq == std::string::npos || eq < at) return false;
            o.shots.push_back({v.substr(0, at), std::stof(v.substr(at + 1, eq - at - 1)), v.substr(eq + 1)});
        } else return false;
    }
    // The program name counts in argc, so complete pairs make it odd; an option without its value
    // is not reached by the loop and is refused here.
    return argc % 2 == 1 && !o.shots.empty();
}

/// One frame of the scripted player: toward the fighter, then swings.
void pilot(engine::Runtime& rt, engine::GameObject* fighter, int frame, int cadence) {
    engine::Input& in = rt.input;
    engine::GameObject* player = rt.scene().findWithTag(game::tags::Player);
    if (!player || !fighter) {
        in.releaseAll();
        return;
    }
    const engine::Vec3 d = fighter->transform().position() - player->transform().position();
    const float far = std::hypot(d.x, d.z);
    // Height is left out of the distance. Dividing by it gives a direction of length 1: an offset
    // of 3 in x and 4 in z has far = 5 and axes 0.6 and 0.8. Standing close sets both axes to 0,
    // which also keeps a zero distance from being a divisor.
    const bool walk = far > 1.3f;
    in.setAxis(game::input::Joystick, game::input::Horizontal, walk ? d.x / far : 0);
    in.setAxis(game::input::Joystick, game::input::Vertical, walk ? d.z / far : 0);
    if (frame % cadence != 0) return;
    auto* p = player->getComponent<game::BeatEmUpPlayerV03>();
    // Tried on every seventh press, at the default cadence each 126 frames or 2.1 s, and only with
    // a charge of 25 or more; otherwise that press is a normal attack.
    const bool special = p && p->datoGolpeEspecial.CargaDePoder >= 25 && frame % (cadence * 7) == 0;
    in.pressButton(special ? game::input::Special : game::input::Attack);
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: callejon-duelo [--scene NAME] [--fighter NAME] --shot STATE@SHARE=FILE.png... "
                             "[--seconds N] [--cadence FRAMES]\n");
        return 2;
    }
    const auto assets = engine::findAssets(engine::executableDir(), {CALLEJON_SOURCE_ASSETS});
    if (assets.empty()) {
        std::fprintf(stderr, "callejon-duelo: no assets folder found\n");
        return 1;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "callejon-duelo: no display (%s)\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes while it creates the window and context, so they have to be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("callejon-duelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    engine::Renderer renderer;
    std::string error;
    // A null window leaves the context null too, so one test covers both. The renderer comes
    // second because it needs the context that SDL_GL_CreateContext has just made current.
    if (!context || !renderer.init(false, error)) {
        std::fprintf(stderr, "callejon-duelo: no OpenGL 3.3 (%s)\n", context ? error.c_str() : SDL_GetError());
        return 1;
    }

    engine::RuntimeHooks hooks;
    hooks.makePhysics = engine::makePhysics;
    hooks.populateScene = engine::populateSceneByName;
    // The hook keeps a reference to renderer, which is declared before rt and so outlives it.
    hooks.render = [&](engine::Runtime& rt) { renderer.draw(rt, 1280, 720); };
    engine::Runtime rt(hooks);
    rt.assets.setRoot(assets);
    game::registerAll(rt);
    if (!rt.loadSceneNow(o.scene)) return 1;

    int left = static_cast<int>(o.shots.size());
    for (int frame = 1; left > 0 && frame <= o.seconds * 60; ++frame) {
        SDL_PumpEvents();
        engine::GameObject* fighter = rt.scene().find(o.fighter);
        pilot(rt, fighter, frame, o.cadence);
        rt.frame(1.0f / 60);
        // Looked up again because the frame just run may have removed the fighter or changed the
        // scene.
        fighter = rt.scene().find(o.fighter);
        const auto* a = fighter ? fighter->getComponent<engine::Animator>() : nullptr;
        for (Shot& s : o.shots) {
            // Reaching the share is enough, since steps of 1/60 s seldom land on it exactly.
            if (s.saved || !a || a->currentStateName() != s.state || a->normalizedTime() < s.share) continue;
            s.saved = renderer.saveScreenshot(s.file, 1280, 720, error);
            std::printf("%s %.2f s: %s %s\n", s.state.c_str(), rt.time.time, s.file.c_str(), s.saved ? "" : error.c_str());
            --left;
        }
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return left == 0 ? 0 : 1;
}

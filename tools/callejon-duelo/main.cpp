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
#include "engine/core/Excerpt.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/SceneCheck.h"
#include "game/GameRuntime.h"
#include "game/contract/Names.h"
#include "game/player/BeatEmUpPlayerV03.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A shot is filled in by parseShot, and after that only the loop in main changes it. `taken` keeps
// it from matching again even when its file could not be written, so a failed save is not tried a
// second time.
struct Shot {
    std::string state;
    float share = 0;
    std::string file;
    bool saved = false;
    bool taken = false;  // its moment came (saved or not)
};

// These values hold when an option is absent. A repeated --scene or --seconds keeps its last
// value, while each --shot adds one more. kHelp spells out the same defaults as plain text, so a
// change here needs one there.
struct Options {
    std::string scene = "CalleJefe";
    std::string fighter = "Gefe01";
    std::vector<Shot> shots;
    double seconds = 90;
    int cadence = 18;
    bool help = false;
};

constexpr const char* kUsage =
    "usage: callejon-duelo [--scene NAME] [--fighter NAME] --shot STATE@SHARE=FILE.png... [--seconds N] [--cadence FRAMES]";

constexpr const char* kHelp =
    "Plays a scene in a window with fixed 1/60 s frames and a scripted player that walks up to a\n"
    "fighter and attacks, and saves a picture the first time the fighter is that far into a state.\n"
    "\n"
    "  --scene NAME         the scene to play (CalleJefe)\n"
    "  --fighter NAME       the object the player goes for (Gefe01)\n"
    "  --shot STATE@SHARE=FILE.png  a picture when the fighter's animation state STATE is at least\n"
    "                       SHARE (0 to 1) of the way through; at least one, repeat for more\n"
    "  --seconds N          give up after N seconds of game time, 0 < N <= 3600 (90)\n"
    "  --cadence FRAMES     attack every FRAMES frames, 1 to 600 (18)\n"
    "  --help, -h           this text\n"
    "\n"
    "Exit codes: 0 every picture saved; 1 the scene, the fighter or a picture failed, or the time\n"
    "ran out first; 2 a bad option or no display.";

// True only when the whole text is one number of T's kind. from_chars stops at the first character
// that does not fit, so "18x" parses 18 but leaves `p` short of `end` and is refused; a value too
// large for T fails through `ec`.
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

bool parseShot(const std::string& v, Shot& shot) {
    const auto at = v.find('@'), eq = v.find('=', at == std::string::npos ? 0 : at);
    if (at == std::string::npos || at == 0 || eq == std::string::npos || eq + 1 >= v.size()) return false;
    float share = 0;
    // Written as a negated range because from_chars accepts "nan": every comparison with it is
    // false, so this form refuses it where `share < 0 || share > 1` would let it through.
    if (!number(v.substr(at + 1, eq - at - 1), share) || !(share >= 0 && share <= 1)) return false;
    shot = {v.substr(0, at), share, v.substr(eq + 1)};
    return true;
}

/// False with `error` holding the one line to show.
bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string k = argv[i];
        // Help does not end the parsing: a bad option after it still makes parse fail, and main
        // then shows the error instead of the help.
        if (k == "--help" || k == "-h") {
            o.help = true;
            continue;
        }
        if (k != "--scene" && k != "--fighter" && k != "--seconds" && k != "--cadence" && k != "--shot") {
            error = "unknown option '" + engine::excerpt(k) + "'";
            return false;
        }
        // An empty value counts as a missing one, so the branches below never see an empty string.
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = k + " needs a value";
            return false;
        }
        const std::string v = argv[++i];
        const std::string shown = engine::excerpt(v);
        Shot shot;
        // Numbers are checked inside the conditions: a good --seconds or --cadence is stored by
        // number() there, matches no branch and leaves `error` empty. The failing --shot branch
        // must stay ahead of the one that stores the shot, since parseShot fills it while being
        // tested.
        if (k == "--scene") o.scene = v;
        else if (k == "--fighter") o.fighter = v;
        else if (k == "--seconds" && !(number(v, o.seconds) && o.seconds > 0 && o.seconds <= 3600))
            error = "--seconds takes a number above 0 and at most 3600, not '" + shown + "'";
        else if (k == "--cadence" && !(number(v, o.cadence) && o.cadence >= 1 && o.cadence <= 600))
            error = "--cadence takes a whole number of frames from 1 to 600, not '" + shown + "'";
        else if (k == "--shot" && !parseShot(v, shot)) error = "--shot takes STATE@SHARE=FILE.png with SHARE from 0 to 1, not '" + shown + "'";
        else if (k == "--shot") o.shots.push_back(shot);
        if (!error.empty()) return false;
    }
    if (!o.help && o.shots.empty()) error = "at least one --shot is needed";
    return error.empty();
}

/// One frame of the scripted player: toward the fighter, then swings.
void pilot(engine::Runtime& rt, engine::GameObject* fighter, int frame, int cadence) {
    engine::Input& in = rt.input;
    engine::GameObject* player = rt.scene().findWithTag(game::tags::Player);
    if (!player || !fighter) {
        in.releaseAll();
        return;
    }
    // Height is ignored: distance and direction are measured on the ground plane, x and z.
    const engine::Vec3 d = fighter->transform().position() - player->transform().position();
    const float far = std::hypot(d.x, d.z);
    // Beyond 1.3 the stick gets the direction at length 1: an offset of 3 in x and 4 in z gives
    // far = 5 and axes 0.6 and 0.8. Nearer than that both axes are set to 0, which also keeps the
    // division away from far = 0.
    const bool walk = far > 1.3f;
    in.setAxis(game::input::Joystick, game::input::Horizontal, walk ? d.x / far : 0);
    in.setAxis(game::input::Joystick, game::input::Vertical, walk ? d.z / far : 0);
    // Swings go by the frame count alone, so the player also presses attack while still walking
    // up.
    if (frame % cadence != 0) return;
    auto* p = player->getComponent<game::BeatEmUpPlayerV03>();
    // Every seventh swing may be the special: with cadence 18 that is frames 126, 252 and so on,
    // which are multiples of 18 too and so pass the test above. With a charge below 25 that swing
    // is a plain attack.
    const bool special = p && p->datoGolpeEspecial.CargaDePoder >= 25 && frame % (cadence * 7) == 0;
    in.pressButton(special ? game::input::Special : game::input::Attack);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parse(argc, argv, o, error)) {
        std::fprintf(stderr, "callejon-duelo: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (o.help) {
        std::printf("%s\n\n%s\n", kUsage, kHelp);
        return 0;
    }
    std::string why;
    const auto assets = engine::findAssets(engine::executableDir(), {CALLEJON_SOURCE_ASSETS}, why);
    if (assets.empty()) {
        std::fprintf(stderr, "callejon-duelo: %s\n", why.empty() ? "no assets folder found" : why.c_str());
        return 1;
    }
    // The assets and the scene's name are checked before SDL starts, so these mistakes are
    // reported without opening a window.
    if (!engine::isSceneName(o.scene)) {
        std::fprintf(stderr, "callejon-duelo: '%s' is no scene name\n", engine::excerpt(o.scene).c_str());
        return 1;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "callejon-duelo: no display (%s)\n", SDL_GetError());
        return 2;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("callejon-duelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    engine::Renderer renderer;
    if (!context || !renderer.init(false, error)) {
        std::fprintf(stderr, "callejon-duelo: no OpenGL 3.3 (%s)\n", context ? error.c_str() : SDL_GetError());
        return 1;
    }

    engine::RuntimeHooks hooks = game::runtimeHooks();
    // The hook keeps a reference to `renderer`, which is declared before `rt` and so outlives it.
    // The 1280 by 720 here must match the window above and the screenshots below.
    hooks.render = [&](engine::Runtime& rt) { renderer.draw(rt, 1280, 720); };
    engine::Runtime rt(hooks);
    game::prepareRuntime(rt, assets);
    int code = 0;
    {
        // Captures the log during the load, so that its last line can be given as the reason for a
        // failure. The block ends the capture before the fight begins.
        engine::LogCapture why(engine::LogCapture::Sees::Takes);
        if (!rt.loadSceneNow(o.scene)) {
            const std::string reason = why.lines().empty() ? "" : ": " + why.lines().back();
            std::fprintf(stderr, "callejon-duelo: the scene '%s' could not be loaded%s\n", o.scene.c_str(), reason.c_str());
            code = 1;
        } else {
            why.release();
        }
    }
    // Checked once up front, so a misspelt name fails at once rather than after the full time
    // limit.
    if (code == 0 && !rt.scene().find(o.fighter)) {
        std::fprintf(stderr, "callejon-duelo: the scene '%s' has no object named '%s'\n", o.scene.c_str(),
                     engine::excerpt(o.fighter).c_str());
        code = 1;
    }
    if (code != 0) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return code;
    }

    // Counts the shots whose moment has not come yet; at 0 the fight stops early.
    int left = static_cast<int>(o.shots.size());
    // Game time is counted in frames, not by the clock: 90 seconds are 5400 frames, however long
    // they take to draw.
    for (int frame = 1; left > 0 && frame <= o.seconds * 60; ++frame) {
        SDL_PumpEvents();
        engine::GameObject* fighter = rt.scene().find(o.fighter);
        // The input is set before the frame is stepped, so that this frame can act on it.
        pilot(rt, fighter, frame, o.cadence);
        rt.frame(1.0f / 60);
        // Looked up again because the frame just run may have removed the fighter; the earlier
        // pointer must not be used past it.
        fighter = rt.scene().find(o.fighter);
        const auto* a = fighter ? fighter->getComponent<engine::Animator>() : nullptr;
        for (Shot& s : o.shots) {
            // Several shots can be taken in one frame. The share is a lower bound: at 0.3, a state
            // that goes from 0.29 to 0.32 between two frames is pictured at 0.32.
            if (s.taken || !a || a->currentStateName() != s.state || a->normalizedTime() < s.share) continue;
            s.taken = true;
            // Must come before the swap below, after which the back buffer's contents are
            // undefined.
            s.saved = renderer.saveScreenshot(s.file, 1280, 720, error);
            if (s.saved) std::printf("%s %.2f s: %s\n", s.state.c_str(), rt.time.time, s.file.c_str());
            else std::fprintf(stderr, "callejon-duelo: %s %.2f s: %s\n", s.state.c_str(), rt.time.time, error.c_str());
            if (!s.saved) code = 1;
            // Counted down for a failed save too; `code` carries that failure to the exit.
            --left;
        }
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    for (const Shot& s : o.shots)
        if (!s.taken) std::fprintf(stderr, "callejon-duelo: no picture of %s: the time ran out first\n", s.state.c_str());
    // 0 needs both: every moment came, and no save set `code` to 1.
    return left == 0 ? code : 1;
}

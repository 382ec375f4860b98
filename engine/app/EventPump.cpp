/*
 * Drains SDL's queue on each poll and splits events by whether muting stops them. Closing, focus,
 * background, resize and F3 act at once; the rest pass one gate and go on to the key, pointer and
 * pad handlers. Mouse and fingers share one pointer router, which forgets its strokes when the
 * scene changes. Losing focus and going to the background are merged into one paused state, so the
 * game hears a change only when the combined answer changes.
 */
#include "engine/app/EventPump.h"

#include "engine/core/Runtime.h"
#include "engine/core/TouchKit.h"
#include "engine/core/Canvas.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Key-down and key-up both take their name from here, so a press and its release match. Lower case
// turns SDL's "Space" into "space".
std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // std::tolower is undefined for negative values, and the bytes of a non-ASCII UTF-8 name are
    // negative where char is signed; hence the cast through unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A button without a case of its own still goes on as Other, so pressing it counts as using the
// pad.
PadButton padButton(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return PadButton::Other;
    }
}

// Ctrl+Q (Cmd+Q on a Mac) closes the game like the window's close button: a keyboard way out
// even where the window manager gives none.
bool closeShortcut(const SDL_KeyboardEvent& k) {
    // Each KMOD mask covers the left and the right key, and further modifiers do no harm:
    // Ctrl+Shift+Q closes too.
    return k.keysym.sym == SDLK_q && (k.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}

}  // namespace

// Sizes the canvas at once, so it fits the window before the first event is handled.
EventPump::EventPump(Runtime& rt, SDL_Window* window) : window_(window), keys_(rt), pad_(rt) {
    resizeCanvas(rt.canvas);
}

// The pump owns the opened controller, so it must be destroyed before SDL's controller subsystem
// shuts down.
EventPump::~EventPump() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void EventPump::resizeCanvas(Canvas& canvas) {
    if (!window_) return;
    int w = 0, h = 0;
    // These are window units, not drawable pixels. Mouse events use the same units, so mouse() can
    // hand their positions to the canvas unscaled.
    SDL_GetWindowSize(window_, &w, &h);
    canvas.setScreen(w, h);
    canvas.setDensity(windowUnitsPerInch());
}

// How many window units (what SDL measures the window and touches in) make an inch, so the
// touch controls keep their size in the hand. A desktop window stands for a phone (0).
float EventPump::windowUnitsPerInch() const {
#if defined(__ANDROID__)
    float dpi = 0;  // the window is measured in pixels
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
    return 0;
#elif defined(__IPHONEOS__)
    return 163;  // the window is measured in UIKit points
#else
    return 0;
#endif
}

// Gives SDL's arbitrary finger ids the smallest number not in use. With fingers 0 and 1 down,
// lifting the first frees 0; the next finger takes 0 while the other keeps 1.
int EventPump::fingerId(SDL_FingerID id) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    int small = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == small; })) ++small;
    fingers_[id] = small;
    return small;
}

void EventPump::poll(Runtime& rt) {
    // Runs before any event is handled, so a new scene starts with no pointer pressed. Scenes are
    // told apart by address. The finger numbers stay, so a finger held across the change keeps its
    // own.
    if (scene_ != &rt.scene()) {
        pointers_.reset();
        scene_ = &rt.scene();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(rt, e);
}

void EventPump::handle(Runtime& rt, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    // Only a flag is raised: poll still drains the queue, and the owner learns of it through
    // closed().
    case SDL_APP_TERMINATING: closed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
        background_ = true;
        // A key held now may send no key-up while the app is away and would stay pressed. The
        // release comes before the pause is announced.
        keys_.releaseAll();
        updatePause(rt);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        updatePause(rt);
        break;
    case SDL_WINDOWEVENT: window(rt, e.window); break;
    case SDL_KEYDOWN:
        // F3 shows or hides the training overlay; it changes nothing in play, so replays take it too.
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) {
            // Holding F3 toggles once: its repeats fail the test above and are then dropped by
            // input().
            rt.overlay.shown = !rt.overlay.shown;
            break;
        }
        // Tested ahead of the muting gate, so the shortcut also ends a replay, and its Q never
        // reaches the game as a key press.
        if (closeShortcut(e.key)) {
            closed_ = true;
            break;
        }
        [[fallthrough]];
    default:
        if (!muted_) input(rt, e);
        break;
    }
}

void EventPump::input(Runtime& rt, const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        // The system's auto-repeat would otherwise count one held key as many presses.
        if (e.key.repeat) break;
        rt.touchKit.setLastDevice(InputDevice::Keys);
        keys_.keyDown(keyName(e.key.keysym.sym));
        break;
    case SDL_KEYUP: keys_.keyUp(keyName(e.key.keysym.sym)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(rt, e.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: mouse(rt, e); break;
    default: pad(rt, e); break;
    }
}

void EventPump::window(Runtime& rt, const SDL_WindowEvent& e) {
    switch (e.event) {
    // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, while RESIZED
    // leaves out the latter.
    case SDL_WINDOWEVENT_SIZE_CHANGED: resizeCanvas(rt.canvas); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused_ = true;
        keys_.releaseAll();  // their key-up events go to another window
        updatePause(rt);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused_ = false;
        updatePause(rt);
        break;
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
    default: break;
    }
}

// Announces only changes of the combined state. Focus lost, then background: one pause. Foreground
// while still unfocused: nothing. Focus gained: one resume.
void EventPump::updatePause(Runtime& rt) {
    const bool paused = unfocused_ || background_;
    if (paused == paused_) return;
    // Kept up to date even while muted, so the next comparison is made against the window's real
    // state; only the tap and the game go untold.
    paused_ = paused;
    if (muted_) return;
    if (pauseTap_) pauseTap_(paused);
    rt.applicationPaused(paused);
}

void EventPump::finger(Runtime& rt, const SDL_TouchFingerEvent& e) {
    rt.touchKit.setShown(true);
    rt.touchKit.setLastDevice(InputDevice::Touch);
    const Vec2 at = rt.canvas.fromNormalised({e.x, e.y});
    const int id = fingerId(e.fingerId);
    if (e.type == SDL_FINGERDOWN) pointers_.down(rt.scene(), id, at);
    else if (e.type == SDL_FINGERMOTION) pointers_.move(rt.scene(), id, at);
    else {
        pointers_.up(rt.scene(), id, at);
        // Forgotten only after the router has heard the up stroke under this number; from then on
        // another finger may take it.
        fingers_.erase(e.fingerId);
    }
}

void EventPump::mouse(Runtime& rt, const SDL_Event& e) {
    // Phones also report touches as a mouse; those arrive as fingers already.
    const Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    if (e.type == SDL_MOUSEMOTION) {
        // Moves are passed on with no button held too, and they leave the last device alone: a
        // nudged mouse does not bring back touch controls that the pad hid.
        pointers_.move(rt.scene(), PointerRouter::kMouse, rt.canvas.fromPixels({e.motion.x, e.motion.y}));
        return;
    }
    // Other buttons neither press nor release, so a right click during a left drag leaves the
    // stroke as it is.
    if (e.button.button != SDL_BUTTON_LEFT) return;
    rt.touchKit.setShown(true);
    rt.touchKit.setLastDevice(InputDevice::Touch);
    const Vec2 at = rt.canvas.fromPixels({e.button.x, e.button.y});
    if (e.type == SDL_MOUSEBUTTONDOWN) pointers_.down(rt.scene(), PointerRouter::kMouse, at);
    else pointers_.up(rt.scene(), PointerRouter::kMouse, at);
}

void EventPump::pad(Runtime& rt, const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // The first pad to open is kept, and further ones are ignored while it is held. A failed
        // open leaves null, so the next added device is tried.
        if (!controller_) controller_ = SDL_GameControllerOpen(e.cdevice.which);  // a device index here
        break;
    case SDL_CONTROLLERDEVICEREMOVED:  // an instance id here
        // Compares instance ids, so unplugging some other pad does not close the one in use.
        if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == e.cdevice.which) {
            SDL_GameControllerClose(controller_);
            controller_ = nullptr;
            pad_.disconnect();
            rt.touchKit.setShown(true);
        }
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL's axis runs from -32768 to 32767, so the lowest value divides to slightly below -1
        // and is clamped.
        const float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = v;
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -v;  // SDL's y points down
        else break;
        // SDL reports one axis per event, so stick_ holds the other axis's last value and the pair
        // is sent whole. Other axes have left the switch by now.
        pad_.stick(stick_);
        // The controls get every reading, but only a push beyond the dead zone hides the touch
        // controls; the slight drift of a resting stick does not.
        if (glm::length(stick_) > GamepadControls::kDeadZone) {
            rt.touchKit.setShown(false);
            rt.touchKit.setLastDevice(InputDevice::Pad);
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
        pad_.buttonDown(padButton(e.cbutton.button));
        rt.touchKit.setShown(false);
        rt.touchKit.setLastDevice(InputDevice::Pad);
        break;
    case SDL_CONTROLLERBUTTONUP: pad_.buttonUp(padButton(e.cbutton.button)); break;
    default: break;
    }
}

}  // namespace engine

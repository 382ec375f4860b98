#include "engine/app/BrowserPage.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Stored.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

long framesDrawn = 0;

// Widget rectangles in 0..1 of the screen, y down, as a finger's touch reports them.
nlohmann::json onScreen(const Runtime& rt, const CanvasRect& r) {
    const Vec2 px = rt.canvas.pixelSize();
    const float s = rt.canvas.scale();
    return {{"x", r.centre.x * s / px.x}, {"y", 1 - r.centre.y * s / px.y}, {"w", r.size.x * s / px.x}, {"h", r.size.y * s / px.y}};
}

nlohmann::json object(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return {{"found", false}};
    const Vec3 p = o->transform().position();
    const Animator* a = o->getComponent<Animator>();
    return {{"found", true}, {"x", p.x}, {"y", p.y}, {"z", p.z}, {"state", a ? a->currentStateName() : std::string()}};
}

nlohmann::json widget(Runtime& rt, const std::string& path) {
    GameObject* o = findByPath(rt.scene(), path);
    Widget* w = o ? o->getComponent<Widget>() : nullptr;
    if (!w) return {{"found", false}};
    nlohmann::json j = onScreen(rt, w->rect());
    j["found"] = true;
    j["shown"] = o->activeInHierarchy();
    if (const Label* l = o->getComponent<Label>()) j["text"] = l->text;
    return j;
}

nlohmann::json touchControls(Runtime& rt) {
    nlohmann::json list = nlohmann::json::array();
    if (!rt.touchKit.shown()) return {{"controls", list}};
    for (const auto& owned : rt.scene().objects()) {
        GameObject* o = owned.get();
        if (!o->activeInHierarchy()) continue;
        Widget* w = o->getComponent<TouchJoystick>();
        if (!w) w = o->getComponent<TouchButton>();
        if (!w) continue;
        nlohmann::json j = onScreen(rt, w->rect());
        j["name"] = o->name;
        list.push_back(std::move(j));
    }
    return {{"controls", list}};
}

}  // namespace

std::string probeAnswer(Runtime& rt, const std::string& query) {
    const std::size_t space = query.find(' ');
    const std::string verb = query.substr(0, space);
    const std::string arg = space == std::string::npos ? std::string() : query.substr(space + 1);
    nlohmann::json j;
    if (verb == "scene") j = {{"scene", rt.scene().name()}, {"frames", framesDrawn}, {"time", rt.time.time}};
    else if (verb == "object") j = object(findByPath(rt.scene(), arg));
    else if (verb == "tag") j = object(rt.scene().findWithTag(arg));
    else if (verb == "widget") j = widget(rt, arg);
    else if (verb == "touch") j = touchControls(rt);
    else j = {{"error", "unknown probe '" + verb + "'"}};
    return j.dump();
}

#ifdef __EMSCRIPTEN__

namespace {
Runtime* connected = nullptr;
}  // namespace

void connectBrowserPage(Runtime& rt) {
    connected = &rt;
    // Written through at once: a phone may close the tab right after a purchase.
    onFileStored([] { EM_ASM({ if (Module.syncSaves) Module.syncSaves(); }); });
}

void browserFrameDrawn() {
    if (++framesDrawn == 1) EM_ASM({ if (Module.firstFrameDrawn) Module.firstFrameDrawn(); });
}

void disconnectBrowserPage() {
    connected = nullptr;
    onFileStored({});
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const char* callejon_probe(const char* query) {
    static std::string answer;
    answer = engine::connected ? engine::probeAnswer(*engine::connected, query ? query : "") : std::string("{\"error\":\"not running\"}");
    return answer.c_str();
}

#else

void connectBrowserPage(Runtime&) {}
void browserFrameDrawn() { ++framesDrawn; }
void disconnectBrowserPage() {}

}  // namespace engine

#endif

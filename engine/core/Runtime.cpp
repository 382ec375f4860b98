#include "engine/core/Runtime.h"

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace engine {

Runtime::Runtime(RuntimeHooks h) : hooks(std::move(h)) {
    // An unnamed, unpopulated scene stands in until the first load, so the methods here can use
    // scene_ without a null check.
    scene_ = std::make_unique<Scene>(*this, "");
    if (hooks.makePhysics) scene_->setPhysics(hooks.makePhysics(*scene_));
}

Runtime::~Runtime() = default;

void Runtime::setQuality(int level) {
    if (!qualityPinned_) quality_ = std::clamp(level, 0, 5);
}

void Runtime::pinQuality(int level) {
    qualityPinned_ = false;
    setQuality(level);
    qualityPinned_ = true;
}

// A second call before the frame ends replaces the first.
void Runtime::loadScene(std::string name) { pendingScene_ = std::move(name); }

void Runtime::freezeRegistration() {
    registry.freeze();
    assets.freezeKinds();
}

bool Runtime::loadSceneNow(const std::string& name) {
    freezeRegistration();
    auto next = std::make_unique<Scene>(*this, name);
    if (hooks.makePhysics) next->setPhysics(hooks.makePhysics(*next));
    // On failure the half-built scene is dropped and the current one goes on unchanged.
    if (hooks.populateScene && !hooks.populateScene(*next)) return false;
    scene_ = std::move(next);  // the old scene's objects all end here
    // Time owed to the old scene must not be stepped in the new one.
    physicsDebt_ = 0;
    return true;
}

void Runtime::applicationPaused(bool paused) {
    // Snapshot: a handler may create objects. Hidden objects get no callbacks.
    std::vector<Ref<Component>> targets;
    for (auto& o : scene_->objects())
        if (!o->destroyed() && o->activeInHierarchy())
            for (auto& c : o->components()) targets.emplace_back(c.get());
    // An earlier handler may have destroyed a later target, so each is checked again just before
    // its call.
    for (auto& r : targets)
        if (Component* c = r.get(); c && !c->destroyed()) c->onApplicationPause(paused);
}

void Runtime::beginFrame(float realSeconds) {
    // The upper bound keeps a long stall from piling up physics steps; a negative time counts as
    // zero.
    time.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, Time::kMaxFrameTime);
    time.deltaTime = time.unscaledDeltaTime * std::max(time.timeScale, 0.0f);
    // Scheduler and physics get the same whole number of ticks, so they cannot drift apart through
    // rounding.
    const std::int64_t ticks = secondsToTicks(time.deltaTime);
    scene_->scheduler().advance(ticks);
    physicsDebt_ += ticks;
    time.time += time.deltaTime;
    ++time.frameCount;
    input.beginFrame();
}

void Runtime::stepPhysics() {
    const std::int64_t step = secondsToTicks(Time::kPhysicsStep);
    // The remainder waits for later frames: with 0.02 s steps, a 0.05 s frame runs two and carries
    // 0.01 s over.
    while (physicsDebt_ >= step) {
        physicsDebt_ -= step;
        if (scene_->physics()) scene_->physics()->step(Time::kPhysicsStep);
    }
}

void Runtime::finishScene() {
    scene_->flushDestroys();
    if (pendingScene_) {
        const std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        // Loaded while playing: input may already be waiting for it (a second tap, queued touches).
        freshScene_ = loadSceneNow(name);
        if (!freshScene_) errorLog("LoadScene " + excerpt(name, 80) + ": the scene could not be loaded");
    }
}

namespace {
using Clock = std::chrono::steady_clock;
float millisecondsSince(Clock::time_point& since) {
    const auto now = Clock::now();
    const float ms = std::chrono::duration<float, std::milli>(now - since).count();
    since = now;
    return ms;
}
}  // namespace

void Runtime::step(float realSeconds) {
    freezeRegistration();
    // The overlay's graph times the phases; the clock is read only while it shows.
    const bool timed = overlay.shown;
    Clock::time_point mark = timed ? Clock::now() : Clock::time_point{};
    beginFrame(realSeconds);
    // A scene changed to runs its creation steps before any input reaches it: a press landing
    // in its first frame must find it loaded (its saved files read), not at its scene values.
    if (std::exchange(freshScene_, false)) scene_->runStartPhase();
    if (hooks.pollEvents) hooks.pollEvents(*this);  // input and UI events
    scene_->runStartPhase();                        // creation steps
    if (timed) pendingCost_.logic += millisecondsSince(mark);
    stepPhysics();  // fixed 0.02 s steps, triggers after each
    if (timed) pendingCost_.physics += millisecondsSince(mark);
    scene_->runUpdates();                      // per-frame handlers, creation order
    scene_->runDueCalls();                     // sequence steps, delayed and repeating calls
    scene_->advanceAnimation(time.deltaTime);  // animation controllers
    finishScene();                             // deferred destroys, a pending scene load
    if (timed) pendingCost_.logic += millisecondsSince(mark);
}

void Runtime::draw() {
    const bool timed = overlay.shown;
    Clock::time_point mark = timed ? Clock::now() : Clock::time_point{};
    if (timed) {
        overlay.paint(*this);
        pendingCost_.logic += millisecondsSince(mark);
    }
    if (hooks.render) hooks.render(*this);
    if (timed) {
        pendingCost_.render = millisecondsSince(mark);
        overlay.addCost(pendingCost_);
    }
    pendingCost_ = {};
}

void Runtime::frame(float realSeconds) {
    step(realSeconds);
    draw();
}

int Runtime::advance(double realSeconds, const std::function<bool()>& afterStep) {
    const int due = fixedStep_.take(realSeconds);
    int done = 0;
    while (done < due && !quitRequested_) {
        step(FixedStep::kSeconds);
        ++done;
        if (afterStep && !afterStep()) break;
    }
    draw();
    return done;
}

void Runtime::run(int count, float seconds) {
    // A quit requested during a frame lets that frame finish.
    for (int i = 0; i < count && !quitRequested_; ++i) frame(seconds);
}

}  // namespace engine

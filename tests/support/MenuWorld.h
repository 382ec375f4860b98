// tests/support/MenuWorld.h — the game headless with a fresh data folder, small scene files of
// a test's own, and a finger that presses widgets where they are on the canvas.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widget.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace testing_support {

class MenuWorld : public GameWorld {
public:
    MenuWorld() { rt.dataFolder = data.path(); }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    /// Builds `objects` (JSON objects, comma separated) into the empty first scene and runs
    /// the frame that creates them.
    void build(const std::string& objects) {
        const auto file = scratch.write("Prueba.json", R"({"objects": [)" + objects + "]}");
        std::string error;
        if (!engine::loadSceneFile(scene(), file, error)) throw std::runtime_error(error);
        rt.run(1);
    }
    void open(const std::string& sceneName) {
        if (!rt.loadSceneNow(sceneName)) throw std::runtime_error("cannot load " + sceneName);
        rt.run(1);
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = find(path);
        if (!o) throw std::runtime_error(scene().name() + " has no object " + path);
        return *o;
    }
    engine::GameObject* find(const std::string& path) { return engine::findByPath(scene(), path); }
    template <class C>
    C& component(const std::string& path) {
        C* c = object(path).getComponent<C>();
        if (!c) throw std::runtime_error(path + " has no such component");
        return *c;
    }

    engine::Vec2 placeOf(const std::string& path) {
        auto* w = object(path).getComponent<engine::Widget>();
        if (!w) throw std::runtime_error(path + " is no widget");
        return w->rect().centre;
    }
    /// A finger goes down on the widget (a frame passes), then up (another frame).
    void tap(const std::string& path) {
        press(path);
        release(path);
    }
    void press(const std::string& path, int finger = 0) {
        const engine::Vec2 at = placeOf(path);
        if (held_.empty()) router.reset();  // the scene may have changed since the last touch
        router.down(scene(), finger, at);
        held_[finger] = at;
        rt.run(1);
    }
    void release(const std::string& path, int finger = 0) {
        router.up(scene(), finger, path.empty() ? held_[finger] : placeOf(path));
        held_.erase(finger);
        rt.run(1);
    }

    std::string text(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(data.path() / name); }

    TempFolder data;
    TempFolder scratch;
    engine::PointerRouter router;
    engine::LogCapture log;

private:
    std::map<int, engine::Vec2> held_;
};

}  // namespace testing_support

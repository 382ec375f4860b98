/*
 * Turns a controller file into a checked, shared object and finds names in its lists. load reads
 * the text and passes it to parse with the path as source; either returns null on failure.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/ControllerReader.h"

#include "engine/scene/JsonFile.h"

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::filesystem::path& path, std::string& error) {
    std::string text;
    if (!readTextFile(path, path.string(), text, error)) return nullptr;
    return parse(text, path.string(), error);
}

std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string_view text, std::string source, std::string& error) {
    return ControllerReader(std::move(source)).read(text, error);
}

int AnimatorController::indexOf(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // Negative, so callers may test for below 0 as well as for kNone.
    return kNone;
}

int AnimatorController::indexOf(const std::vector<State>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return kNone;
}

}  // namespace engine

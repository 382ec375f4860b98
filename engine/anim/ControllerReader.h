// engine/anim/ControllerReader.h — turns a controller file's JSON into an AnimatorController,
// checking it as it goes; the first problem found is reported, naming the file.
#pragma once

#include "engine/anim/AnimatorController.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ControllerReader {
public:
    explicit ControllerReader(std::string source) : source_(std::move(source)) {}

    /// Null with `error` set to "<file>: <what is wrong>" when the text is not a valid controller.
    std::shared_ptr<const AnimatorController> read(std::string_view text, std::string& error);

private:
    using Json = nlohmann::json;

    void readParameters(const Json& root);
    void readNames(const Json& root, const char* key, std::vector<std::string>& into);
    void readStates(const Json& root);
    void readState(const Json& item, std::size_t index);
    void readDefault(const Json& root);
    void readTransitions(const Json& root);
    AnimatorController::Transition readTransition(const Json& item, const std::string& where);
    void readConditions(const Json& item, const std::string& where, AnimatorController::Transition& t);
    int stateNamed(const Json& value, const std::string& where, const char* key) const;

    void checkKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> allowed) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::string source_;
    AnimatorController controller_;
};

}  // namespace engine

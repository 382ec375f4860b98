// engine/scene/Template.h — an object tree kept as checked data, cloned into scenes.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

struct Template {
    std::string path;     ///< relative to the assets folder, as scenes name it
    nlohmann::json root;  ///< the root object entry, already checked to build cleanly
};

}  // namespace engine

// engine/anim/AnimModule.h — what the animation area plugs into the engine at start-up.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Assets.h"

namespace engine {

/// Registers "Animator".
void registerAnimComponents(ComponentRegistry& registry);

/// Teaches the asset cache to read controllers (kind "animator"). Inline, so that this area's
/// library needs no link to the scene area, which depends on it.
inline void registerAnimAssets(Assets& assets) {
    assets.registerKind(std::string(AssetTraits<AnimatorController>::kind),
                        [](const std::filesystem::path& path, std::string& error) -> std::shared_ptr<const void> {
                            return AnimatorController::load(path, error);
                        });
}

}  // namespace engine

/*
 * Fills a runtime's component registry and asset kinds, the engine's modules first and the game's
 * after them. It then sets up autoplay, hands over the level check and declares where scene names
 * occur.
 */
#include "game/GameModule.h"

#include "engine/anim/AnimModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneCheck.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiModule.h"
#include "game/autoplay/AutoplayModule.h"
#include "game/boss/BossModule.h"
#include "game/contract/Names.h"
#include "game/levels/LevelsModule.h"
#include "game/RevisionDeNiveles.h"
#include "game/menus/MenusModule.h"
#include "game/opponents/OpponentsModule.h"
#include "game/player/PlayerModule.h"
#include "game/progress/ProgressModule.h"

namespace game {

// Adds to whichever registry it is given and touches no assets, so used alone it leaves out the
// engine's components; registerAll calls it once those are in.
void registerComponents(engine::ComponentRegistry& registry) {
    registerPlayerComponents(registry);
    registerOpponentsComponents(registry);
    registerBossComponents(registry);
    registerLevelsComponents(registry);
    registerProgressComponents(registry);
    registerMenusComponents(registry);
}

void registerAll(engine::Runtime& runtime) {
    // A reference: a copy would take the registrations and leave the runtime's own registry empty.
    auto& registry = runtime.registry;
    engine::registerPhysicsComponents(registry);
    engine::registerAnimComponents(registry);
    engine::registerAnimAssets(runtime.assets);
    engine::registerAudioComponents(registry, runtime.assets);
    engine::registerRenderComponents(registry);
    engine::registerUiComponents(registry, runtime.assets);
    engine::registerInputComponents(registry);
    engine::registerTemplateAssets(runtime.assets);
    registerComponents(registry);
    registerAutoplay(runtime);
    // Only hands the function over under the name "levels"; no level is checked while registering.
    engine::setContentCheck(runtime, "levels", revisarNiveles);
    // Scene names can sit in a component's field or arrive as a message to one of these handlers,
    // so both kinds are declared; a new handler that takes a scene name belongs in this list.
    engine::declareSceneNameField(runtime, scenelinks::SceneNameField);
    for (std::string_view handler : {scenelinks::ChangeScene, scenelinks::changeScene, scenelinks::CargarNivel})
        engine::declareSceneNameMessage(runtime, handler);
}

}  // namespace game

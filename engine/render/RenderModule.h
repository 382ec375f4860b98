// engine/render/RenderModule.h — what scenes say about looks: cameras, primitives, figures.
#pragma once

namespace engine {
class ComponentRegistry;
void registerRenderComponents(ComponentRegistry& registry);
}  // namespace engine

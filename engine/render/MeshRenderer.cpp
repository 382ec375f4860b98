/*
 * Ties each public field of the component to a text key through member pointers, chained on one
 * binding.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::bind(Binding<MeshRenderer>& b) {
    b.field("shape", &MeshRenderer::shape)
        .field("color", &MeshRenderer::color)
        .field("size", &MeshRenderer::size)
        .field("offset", &MeshRenderer::offset)
        .field("emissive", &MeshRenderer::emissive);
}

}  // namespace engine

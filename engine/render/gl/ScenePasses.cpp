#include "engine/render/gl/RendererImpl.h"

#include "engine/render/SkyRegion.h"
#include "engine/render/gl/SceneShaders.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Half the side of the square of street the moon's shadow map covers, metres.
constexpr float kShadowReach = 30;
/// How far ahead of the camera that square is centred: where the fighting is.
constexpr float kShadowAhead = 16;

}  // namespace

// Draws one instance list per shape, indexed by the Shape value. The caller binds the program and
// sets depth and blend state first, as the shadow, lit and see-through passes all come through
// here.
void Renderer::Impl::drawShapes(const std::array<std::vector<Instance>, kShapeCount>& lists) {
    // Outward faces wind clockwise on the screen in the engine's left-handed frame.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (int s = 0; s < kShapeCount; ++s) {
        const Shape shape = static_cast<Shape>(s);
        meshes.upload(shape, lists[s]);
        // Planes are seen from both sides; the closed shapes only from outside.
        if (shape == Shape::Plane) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        stats.drawCalls += meshes.draw(shape);
    }
    // Culling must end up off: the sky's triangle winds counter-clockwise, which counts as a back
    // face here, and neither skyPass nor drawQuads sets culling itself.
    glDisable(GL_CULL_FACE);
}

void Renderer::Impl::shadowPass(const QualityLevel& q) {
    const NightAir& air = list.air;
    const RenderView& v = list.view;
    // A short draw distance pulls the square closer: 20 m centres it 10 m ahead, while 60 m leaves
    // it at 16.
    const float ahead = std::min(kShadowAhead, q.drawDistance * 0.5f);
    Vec3 centre = v.eye + v.forward * ahead;
    centre.y = 0;
    const Vec3 dir = air.sunDirection;
    // lookAtLH needs an up vector that is not parallel to the view direction, so z takes over when
    // the moon is almost overhead.
    const Vec3 up = std::abs(dir.y) > 0.95f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const float depthReach = 120;
    // The light's eye sits 60 m back from the centre, so the 120 m depth range reaches about as
    // far in front of the centre as behind it.
    glm::mat4 lightView = glm::lookAtLH(centre - dir * (depthReach * 0.5f), centre, up);
    // Snap to whole texels so edges stay still while the camera glides.
    const int size = std::min(q.shadowMapSize, maxTexture);
    const float texel = 2 * kShadowReach / static_cast<float>(size);
    // The world origin's light-space position is the anchor for snapping. At size 2048 a texel is
    // 60 / 2048 = 0.0293 m, so an origin at x = 1 lies 34.13 texels out and moves to 34, or 0.996
    // m.
    Vec4 o = lightView * Vec4(0, 0, 0, 1);
    lightView = glm::translate(glm::mat4(1), Vec3{std::round(o.x / texel) * texel - o.x, std::round(o.y / texel) * texel - o.y, 0}) *
                lightView;
    // The NO form gives depth from -1 to 1, which sunShadow's * 0.5 + 0.5 relies on.
    lightViewProj = glm::orthoLH_NO(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0.5f, depthReach) * lightView;

    shadow.begin(size);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing has to be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the moon, more on steep faces, so lit surfaces do not shadow
    // themselves; sunShadow adds its own bias on top.
    glPolygonOffset(1.5f, 3.0f);
    depth.use();
    glUniformMatrix4fv(depth.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    drawShapes(list.casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Impl::skyPass(const QualityLevel& q) {
    const glm::mat4 inv = glm::inverse(list.view.viewProjection);
    const PixelBox box = skyAbove(inv, list.view.eye, target.width(), target.height());
    if (box.empty()) return;  // looking down on the street: all of it is haze
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    sky.use();
    glUniformMatrix4fv(sky.uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(sky.uniform("uCamPos"), 1, glm::value_ptr(list.view.eye));
    glUniform3fv(sky.uniform("uFogColor"), 1, glm::value_ptr(list.air.fogColor));
    glUniform1i(sky.uniform("uStars"), q.glow ? 1 : 0);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats.drawCalls;
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::Impl::litPass(const QualityLevel& q) {
    const NightAir& air = list.air;
    LitFrame& f = litFrame;
    f.shadows = q.shadowMapSize > 0 && air.hasSun && shadow.texture();
    f.wet = q.wetStreet;
    // As many slots as the level lights lamps, up to all of them: fixed per level, so a
    // level's programs are built once.
    f.slots = list.lights.empty() ? 0 : std::clamp(q.lampLights, 1, kLampSlots);
    f.softness = f.shadows ? std::clamp(q.shadowSoftness, 0, 4) : 0;
    f.fogDensity = q.fogDensity;
    f.lampPos.fill({0, 0, 0, 1});
    f.lampColor.fill({0, 0, 0, 0});
    const int count = std::min<int>(static_cast<int>(list.lights.size()), kMaxLamps);
    for (int i = 0; i < count; ++i) {
        f.lampPos[i] = Vec4(list.lights[i].position, 1.0f / (list.lights[i].range * list.lights[i].range));
        f.lampColor[i] = Vec4(list.lights[i].color, 1);
    }
    stats.lights = count;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, f.shadows ? shadow.texture() : 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    // Each shape goes in groups by how many lamps reach it, each group drawn by a program with
    // just that many slots (the empty ones added nothing but their cost); the fewest first, so
    // the dearer pixels are the ones the depth test spares. Nearest first within a group.
    for (auto& group : byLamps)
        for (auto& l : group) l.clear();
    for (int s = 0; s < kShapeCount; ++s)
        for (const Instance& inst : list.visible[s]) byLamps[std::min(inst.lampCount(), f.slots)][s].push_back(inst);
    for (int n = 0; n <= f.slots; ++n) {
        bool any = false;
        for (const auto& l : byLamps[n]) any = any || !l.empty();
        if (!any) continue;
        useLit(n);
        drawShapes(byLamps[n]);
    }
    stats.instances = list.instanceCount();
}

void Renderer::Impl::useLit(int slots) {
    const LitFrame& f = litFrame;
    const NightAir& air = list.air;
    const Shader& lit = litProgram(litKey(f.shadows, f.wet, slots, f.softness));
    lit.use();
    glUniformMatrix4fv(lit.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(list.view.viewProjection));
    glUniformMatrix4fv(lit.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform3fv(lit.uniform("uCamPos"), 1, glm::value_ptr(list.view.eye));
    glUniform3fv(lit.uniform("uSunDir"), 1, glm::value_ptr(air.sunDirection));
    const Vec3 sun = air.hasSun ? air.sunColor : Vec3{0};
    glUniform3fv(lit.uniform("uSunColor"), 1, glm::value_ptr(sun));
    glUniform3fv(lit.uniform("uAmbient"), 1, glm::value_ptr(air.ambient));
    glUniform3fv(lit.uniform("uFogColor"), 1, glm::value_ptr(air.fogColor));
    glUniform1f(lit.uniform("uFogDensity"), f.fogDensity);
    if (slots > 0) {
        glUniform4fv(lit.uniform("uLightPos"), kMaxLamps + 1, glm::value_ptr(f.lampPos[0]));
        glUniform4fv(lit.uniform("uLightColor"), kMaxLamps + 1, glm::value_ptr(f.lampColor[0]));
    }
    glUniform1f(lit.uniform("uShadowTexel"), f.shadows ? 1.0f / static_cast<float>(shadow.size()) : 0.0f);
    glUniform1i(lit.uniform("uShadowMap"), 0);
}

// Occluders kept see-through, lit as the street is (every slot); blended over what is drawn,
// without writing depth, so the figure behind shows through.
void Renderer::Impl::translucentPass() {
    bool any = false;
    for (const auto& l : list.translucent) any = any || !l.empty();
    if (!any) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    useLit(litFrame.slots);
    drawShapes(list.translucent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::Impl::haloPass() {
    if (list.glowing.empty()) return;
    const RenderView& v = list.view;
    std::vector<Vec4> data;
    data.reserve(list.glowing.size() * 2);
    for (const PointLight& p : list.glowing) {
        const float radius = p.haloRadius();
        Vec3 toEye = v.eye - p.position;
        const float d = glm::length(toEye);
        if (d < radius + v.nearClip + 0.5f) continue;
        toEye /= d;
        // Brought forward by its own size, so the lamp's glass and the wall behind it do not cut
        // the halo, and shrunk to keep its look from where the camera stands.
        const float k = (d - radius) / d;
        data.push_back(Vec4(p.position + toEye * radius, radius * k));
        const float strength = std::min(glm::length(p.color), 2.5f) * p.halo;
        data.push_back(Vec4(glm::normalize(p.color + Vec3{1e-4f}) * strength, 0.32f));
    }
    if (data.empty()) return;
    const glm::mat4 inv = glm::inverse(v.view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    drawQuads(data, glm::normalize(Vec3(inv[0])), glm::normalize(Vec3(inv[1])), 2.2f);
    glDisable(GL_BLEND);
}

void Renderer::Impl::blobPass() {
    if (list.blobs.empty()) return;
    std::vector<Vec4> data;
    data.reserve(list.blobs.size() * 2);
    for (const Vec4& b : list.blobs) {
        data.push_back(Vec4(Vec3(b) + Vec3{0, 0.03f, 0}, b.w));
        data.push_back({0.75f, 0.75f, 0.75f, 1});
    }
    // Darkens what lies under it: the destination times one minus the patch.
    glEnable(GL_BLEND);
    // At the centre the patch is 0.75, leaving a quarter of the ground's colour; at the rim it is
    // 0 and changes nothing.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset, with the 3 cm lift, keeps the patch from flickering against the ground
    // it lies on.
    glPolygonOffset(-1.0f, -4.0f);
    drawQuads(data, {1, 0, 0}, {0, 0, 1}, 1.3f);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
}

/// Quads of (centre, half size) and (colour, strength) pairs, spanned by `right` and `up`.
void Renderer::Impl::drawQuads(const std::vector<Vec4>& data, Vec3 right, Vec3 up, float falloff) {
    const GLsizei quads = static_cast<GLsizei>(data.size() / 2);
    if (flattenQuads) {
        flatQuads.clear();
        for (std::size_t q = 0; q + 1 < data.size(); q += 2)
            for (int corner = 0; corner < 6; ++corner) flatQuads.insert(flatQuads.end(), {data[q], data[q + 1]});
    }
    const std::vector<Vec4>& sent = flattenQuads ? flatQuads : data;
    glBindBuffer(GL_ARRAY_BUFFER, haloVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sent.size() * sizeof(Vec4)), sent.data(), GL_STREAM_DRAW);
    halo.use();
    glUniformMatrix4fv(halo.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(list.view.viewProjection));
    glUniform3fv(halo.uniform("uRight"), 1, glm::value_ptr(right));
    glUniform3fv(halo.uniform("uUp"), 1, glm::value_ptr(up));
    glUniform1f(halo.uniform("uFalloff"), falloff);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    if (flattenQuads) {
        glBindVertexArray(flatQuadVao);
        glDrawArrays(GL_TRIANGLES, 0, quads * 6);
    } else {
        glBindVertexArray(haloVao);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, quads);
    }
    glBindVertexArray(0);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
}

void Renderer::Impl::edgePass() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    edges.use();
    glUniform1i(edges.uniform("uPicture"), 0);
    glUniform2f(edges.uniform("uTexel"), 1.0f / static_cast<float>(target.width()), 1.0f / static_cast<float>(target.height()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.picture());
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    ++stats.drawCalls;
}

void Renderer::Impl::drawScene(const QualityLevel& q, int width, int height) {
    const bool shadows = q.shadowMapSize > 0 && list.air.hasSun;
    if (shadows) shadowPass(q);
    mark(Pass::Shadow);
    const int w = std::clamp(static_cast<int>(std::lround(width * q.renderScale)), 1, maxRenderbuffer);
    const int h = std::clamp(static_cast<int>(std::lround(height * q.renderScale)), 1, maxRenderbuffer);
    const int samples = q.msaa > 1 ? std::min(q.msaa, std::max(maxSamples, 1)) : 0;
    target.begin(w, h, samples, q.smoothEdges, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(list.air.fogColor.r, list.air.fogColor.g, list.air.fogColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    litPass(q);
    if (q.blobShadows && !shadows) blobPass();
    mark(Pass::Street);
    skyPass(q);
    mark(Pass::Sky);
    translucentPass();
    if (q.glow) haloPass();
    mark(Pass::Effects);
    target.finish();
    if (target.picture()) edgePass();
    mark(Pass::Present);
}

}  // namespace engine

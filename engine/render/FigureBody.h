// engine/render/FigureBody.h — the boxes of a blocky humanoid in a pose: head, torso, pelvis,
// upper and lower arms and legs, feet, a face, hair or cap, in the figure's own space (feet at the
// origin, facing +z), and where its right hand is.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/FigurePose.h"

#include <array>

namespace engine {

/// What a body looks like: sizes from its height and bulk, its colours. A figure sets these
/// from its scene fields of the same names.
struct BodyLooks {
    float height = 1.8f;  ///< metres, feet to crown; the object's origin is at the feet
    float bulk = 1;       ///< width factor: 0.8 lean, 1.3 heavy
    Vec4 skin{0.85f, 0.65f, 0.5f, 1};
    Vec4 top{0.2f, 0.3f, 0.8f, 1};
    Vec4 bottom{0.15f, 0.15f, 0.2f, 1};
    Vec4 shoes{0.1f, 0.1f, 0.1f, 1};
    Vec4 hair{0.1f, 0.07f, 0.05f, 1};
    bool cap = false;
    bool jacket = false;
    bool coat = false;   ///< long coat tails from the waist to the knees
    bool scars = false;  ///< pale slashes across the jacket's front and back
};

struct BodyPart {
    glm::mat4 placement{1};  ///< centre and orientation of the box, figure space
    Vec3 size{0};            ///< metres
    Vec4 color{1};
};

struct FigureBody {
    static constexpr int kMaxParts = 40;
    std::array<BodyPart, kMaxParts> parts{};
    int count = 0;
    glm::mat4 rightHand{1};  ///< the grip: at the fist; +z out past it along the forearm, tipped forward

    void build(const BodyLooks& looks, const FigurePose& pose);
    /// `rightHand` alone, as build would set it, without the boxes.
    static glm::mat4 grip(const BodyLooks& looks, const FigurePose& pose);

private:
    void add(const glm::mat4& m, Vec3 size, Vec4 color);
    void addFace(const glm::mat4& neck, float head, const BodyLooks& look);
    void addHairAndHeadwear(const glm::mat4& neck, float head, const BodyLooks& look);
};

}  // namespace engine

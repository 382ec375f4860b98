#include "engine/render/FigureBody.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

glm::mat4 rotX(const glm::mat4& m, float deg) { return glm::rotate(m, glm::radians(deg), Vec3{1, 0, 0}); }
glm::mat4 rotY(const glm::mat4& m, float deg) { return glm::rotate(m, glm::radians(deg), Vec3{0, 1, 0}); }
glm::mat4 rotZ(const glm::mat4& m, float deg) { return glm::rotate(m, glm::radians(deg), Vec3{0, 0, 1}); }
glm::mat4 move(const glm::mat4& m, Vec3 v) { return glm::translate(m, v); }

Vec4 shade(Vec4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

constexpr float kGripTurn = 65;  // degrees from the forearm's forward face toward its length

}  // namespace

void FigureBody::add(const glm::mat4& m, Vec3 size, Vec4 color) {
    if (count < kMaxParts) parts[count++] = {m, size, color};
}

// Eyes, brows, nose and mouth on the front (+z) of the head: the face says where it looks.
void FigureBody::addFace(const glm::mat4& neck, float head, const BodyLooks& look) {
    const float front = head * 0.5f;
    const Vec4 dark{0.05f, 0.04f, 0.04f, 1};
    for (int side = -1; side <= 1; side += 2) {
        add(move(neck, {side * head * 0.2f, head * 0.58f, front}), {head * 0.16f, head * 0.13f, head * 0.04f}, Vec4{0.95f, 0.95f, 0.92f, 1});
        add(move(neck, {side * head * 0.2f, head * 0.57f, front + head * 0.02f}), {head * 0.08f, head * 0.1f, head * 0.03f}, dark);
        add(move(neck, {side * head * 0.2f, head * 0.72f, front}), {head * 0.22f, head * 0.05f, head * 0.05f}, shade(look.hair, 0.8f));
    }
    add(move(neck, {0, head * 0.42f, front + head * 0.04f}), {head * 0.12f, head * 0.16f, head * 0.1f}, shade(look.skin, 0.85f));
    add(move(neck, {0, head * 0.22f, front}), {head * 0.36f, head * 0.06f, head * 0.04f}, Vec4{0.45f, 0.15f, 0.15f, 1});
}

// The back of the head is all hair (or the cap's band): from behind no face is seen. Each look
// keeps a shape of its own: the cap's visor, or a knot of hair at the back.
void FigureBody::addHairAndHeadwear(const glm::mat4& neck, float head, const BodyLooks& look) {
    add(move(neck, {0, head * 0.55f, -head * 0.5f}), {head * 0.94f, head * 0.9f, head * 0.08f}, look.hair);
    if (look.cap) {
        add(move(neck, {0, head * 1.02f, 0}), {head * 0.98f, head * 0.22f, head * 1.04f}, look.top);
        add(move(neck, {0, head * 0.94f, head * 0.75f}), {head * 0.9f, head * 0.06f, head * 0.55f}, look.top);
    } else {
        add(move(neck, {0, head * 0.98f, -0.04f * head}), {head * 0.96f, head * 0.2f, head * 1.0f}, look.hair);
        add(move(neck, {0, head * 0.62f, -head * 0.62f}), {head * 0.34f, head * 0.3f, head * 0.26f}, look.hair);
    }
}

namespace {

/// Box sizes from the figure's height and bulk.
struct Sizes {
    explicit Sizes(const BodyLooks& look)
        : H(look.height), B(look.bulk), hipY(0.47f * H), upperLeg(0.235f * H), lowerLeg(0.225f * H), torsoLen(0.30f * H), torsoW(0.25f * H * B), torsoD(0.14f * H * B), head(0.135f * H), upperArm(0.165f * H), lowerArm(0.165f * H), armW(0.07f * H * std::max(B, 0.8f)), legW(0.095f * H * B) {}
    float H, B, hipY, upperLeg, lowerLeg, torsoLen, torsoW, torsoD, head, upperArm, lowerArm, armW, legW;
};

// The joints that carry the hand, shared by the whole body and the grip alone, so both give
// the very same numbers.
glm::mat4 pelvisOf(const Sizes& z, const FigurePose& pose) {
    glm::mat4 root = move(glm::mat4(1), pose.rootOffset * z.H);
    root = rotY(root, pose.rootYaw);
    root = rotX(root, pose.rootPitch);
    root = rotZ(root, pose.rootRoll);
    return move(root, {0, z.hipY, 0});
}

glm::mat4 torsoOf(const Sizes& z, const FigurePose& pose, const glm::mat4& pelvis) {
    const glm::mat4 torso = rotX(rotY(pelvis, pose.twist), pose.lean);
    return move(torso, {0, 0.05f * z.H, 0});
}

glm::mat4 shoulderOf(const Sizes& z, const LimbPose& arm, int side, const glm::mat4& torso) {
    const glm::mat4 shoulder = move(torso, {side * (z.torsoW * 0.5f + z.armW * 0.55f), z.torsoLen - z.armW * 0.5f, 0});
    return rotX(rotZ(shoulder, side * arm.raise), -arm.swing);
}

glm::mat4 elbowOf(const Sizes& z, const LimbPose& arm, const glm::mat4& shoulder) {
    return rotX(move(shoulder, {0, -z.upperArm, 0}), -arm.bend);
}

// The grip turns what the hand holds (its +z) out past the fist along the forearm, tipped
// forward, so a weapon follows the swing instead of standing up behind the head.
glm::mat4 gripOf(const Sizes& z, const glm::mat4& elbow) { return rotX(move(elbow, {0, -z.lowerArm * 0.95f, 0}), kGripTurn); }

}  // namespace

glm::mat4 FigureBody::grip(const BodyLooks& look, const FigurePose& pose) {
    const Sizes z(look);
    const glm::mat4 torso = torsoOf(z, pose, pelvisOf(z, pose));
    return gripOf(z, elbowOf(z, pose.armR, shoulderOf(z, pose.armR, 1, torso)));
}

void FigureBody::build(const BodyLooks& look, const FigurePose& pose) {
    count = 0;
    const Sizes z(look);
    const float H = z.H;
    const float upperLeg = z.upperLeg, lowerLeg = z.lowerLeg;
    const float torsoLen = z.torsoLen, torsoW = z.torsoW, torsoD = z.torsoD;
    const float head = z.head, upperArm = z.upperArm, lowerArm = z.lowerArm;
    const float armW = z.armW, legW = z.legW;

    const glm::mat4 pelvis = pelvisOf(z, pose);
    add(move(pelvis, {0, 0.02f * H, 0}), {torsoW * 0.95f, 0.09f * H, torsoD * 0.95f}, look.bottom);
    // Legs hang from the pelvis, unaffected by the torso's lean.
    for (int side = -1; side <= 1; side += 2) {
        const LimbPose& leg = side < 0 ? pose.legL : pose.legR;
        glm::mat4 hip = rotX(move(pelvis, {side * torsoW * 0.26f, 0, 0}), -leg.swing);
        add(move(hip, {0, -upperLeg * 0.5f, 0}), {legW, upperLeg, legW * 1.05f}, look.bottom);
        glm::mat4 knee = rotX(move(hip, {0, -upperLeg, 0}), leg.bend);
        add(move(knee, {0, -lowerLeg * 0.5f, 0}), {legW * 0.9f, lowerLeg, legW * 0.95f}, shade(look.bottom, 0.85f));
        add(move(knee, {0, -lowerLeg - 0.02f * H, 0.03f * H}), {legW * 1.05f, 0.045f * H, legW * 1.7f}, look.shoes);
    }

    const glm::mat4 torso = torsoOf(z, pose, pelvis);
    add(move(torso, {0, torsoLen * 0.5f, 0}), {torsoW, torsoLen, torsoD}, look.top);
    if (look.jacket)  // an open jacket shows the shirt down the front
        add(move(torso, {0, torsoLen * 0.5f, torsoD * 0.5f}), {torsoW * 0.3f, torsoLen * 0.92f, 0.01f * H}, shade(look.top, 1.8f));

    if (look.scars) {  // three slashes on the front, two on the back
        const Vec4 scar = shade(look.top, 2.4f);
        for (int i = 0; i < 3; ++i)
            add(rotZ(move(torso, {(i - 1) * 0.05f * H, torsoLen * (0.35f + 0.2f * i), torsoD * 0.5f + 0.004f * H}), 30.0f - 25 * i),
                {torsoW * 0.45f, 0.012f * H, 0.008f * H}, scar);
        for (int i = 0; i < 2; ++i)
            add(rotZ(move(torso, {0, torsoLen * (0.4f + 0.3f * i), -torsoD * 0.5f - 0.004f * H}), -35.0f + 60 * i),
                {torsoW * 0.6f, 0.012f * H, 0.008f * H}, scar);
    }
    if (look.coat) {  // tails that hang from the waist and turn with the hips, open at the front
        const glm::mat4 waist = rotY(pelvis, pose.twist * 0.5f);
        const Vec4 cloth = shade(look.top, 0.85f);
        const float tail = upperLeg * 1.15f;
        add(move(waist, {0, -tail * 0.45f, -torsoD * 0.45f}), {torsoW * 1.05f, tail, 0.02f * H}, cloth);
        for (int side = -1; side <= 1; side += 2)
            add(move(waist, {side * torsoW * 0.52f, -tail * 0.45f, 0}), {0.02f * H, tail, torsoD * 0.95f}, cloth);
    }

    glm::mat4 neck = rotX(move(torso, {0, torsoLen + 0.015f * H, 0}), pose.nod);
    add(move(neck, {0, head * 0.5f, 0}), {head * 0.9f, head, head}, look.skin);
    addFace(neck, head, look);
    addHairAndHeadwear(neck, head, look);
    if (look.jacket)  // a turned-up collar behind the neck: the back reads from afar
        add(move(torso, {0, torsoLen * 0.98f, -torsoD * 0.42f}), {torsoW * 0.72f, 0.07f * H, torsoD * 0.22f}, shade(look.top, 0.75f));

    for (int side = -1; side <= 1; side += 2) {
        const LimbPose& arm = side < 0 ? pose.armL : pose.armR;
        const glm::mat4 shoulder = shoulderOf(z, arm, side, torso);
        const Vec4 sleeve = look.jacket ? shade(look.top, 0.9f) : look.top;
        add(move(shoulder, {0, -upperArm * 0.5f, 0}), {armW, upperArm, armW}, sleeve);
        const glm::mat4 elbow = elbowOf(z, arm, shoulder);
        add(move(elbow, {0, -lowerArm * 0.45f, 0}), {armW * 0.9f, lowerArm * 0.9f, armW * 0.9f}, look.jacket ? sleeve : look.skin);
        add(move(elbow, {0, -lowerArm * 0.95f, 0}), {armW * 1.1f, armW * 1.1f, armW * 1.1f}, look.skin);
        if (side > 0) rightHand = gripOf(z, elbow);
    }
}

}  // namespace engine

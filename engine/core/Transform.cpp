/*
 * Stores a local pose and derives world values by walking up the parent links on each call, with
 * nothing cached. The world setters convert into the parent's space and end in the local setters,
 * which bump the version. Parent and child links are plain pointers that setParent and the
 * destructor keep in step on both sides; neither side owns the other.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform::~Transform() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Children are not destroyed with their parent; they become roots and keep their local values.
    for (Transform* c : children_) c->parent_ = nullptr;
}

void Transform::touch() {
    ++version_;
}

unsigned Transform::version() const {
    // Summing up the chain shows a parent's change in every descendant without visiting them: 3
    // here under a parent at 5 gives 8, and moving the parent makes it 9.
    unsigned v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v += p->version_;
    return v;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

glm::mat4 Transform::localMatrix() const {
    // Built as translate × rotate × scale, so a point is scaled first, then turned, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(worldMatrix() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1));
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    // Solves parent rotation × local = q for the local rotation.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::translateLocal(Vec3 v) { setPosition(position() + rotation() * v); }

void Transform::rotateY(float degrees) {
    setLocalRotation(localRotation_ * glm::angleAxis(glm::radians(degrees), kUp));
}

void Transform::lookAt(Vec3 target) {
    setRotation(lookRotation(target - position(), rotation()));
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_ || newParent == this) return;
    // Only an object with children can end up under itself; a fresh one skips the walk.
    if (!children_.empty())
        for (Transform* p = newParent; p; p = p->parent_)
            if (p == this) return;  // would make a cycle
    // The world pose must be read before the links change; afterwards these calls would answer for
    // the new parent.
    const Vec3 pos = keepWorldPose ? position() : Vec3{0};
    const Quat rot = keepWorldPose ? rotation() : Quat{1, 0, 0, 0};
    const Vec3 scale = keepWorldPose ? lossyScale() : Vec3{1};
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // The owner is told once both links are in place but before the world pose is restored.
    owner_->parentChanged();
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        // Divides the new parent's scale out: world 6 under a parent of 2 becomes local 3. An axis
        // where the parent's scale is 0 cannot be divided, so it takes the world value as it is.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1};
        setLocalScale(Vec3{ps.x ? scale.x / ps.x : scale.x, ps.y ? scale.y / ps.y : scale.y,
                           ps.z ? scale.z / ps.z : scale.z});
    }
    // Without a kept pose no setter has run, yet the world pose may have changed with the parent.
    touch();
}

// Matches one name per level, so only direct children are compared with the first part; an empty
// path gives this transform itself.
Transform* Transform::find(std::string_view path) const {
    if (path.empty()) return const_cast<Transform*>(this);
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name, so when the rest of the path is not under this one the search
        // goes on to the next.
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

}  // namespace engine

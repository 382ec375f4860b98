// engine/core/Transform.h — an object's place: local position, rotation and scale under an
// optional parent; world values are derived on demand.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform : public Tracked {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    /// World scale, ignoring any rotation of the parents (no shear is modelled).
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// Moves by rotation × v: "in local axes", scale ignored.
    void translateLocal(Vec3 v);
    /// Rotates about the object's own vertical axis by `degrees`.
    void rotateY(float degrees);
    /// Points the forward axis at `target` keeping world up; no-op if target is straight above.
    void lookAt(Vec3 target);

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Re-parents; by default the world pose stays where it is.
    void setParent(Transform* newParent, bool keepWorldPose = true);
    /// Finds a descendant by a path of names ("Eyes" or "Body/Hand").
    Transform* find(std::string_view path) const;

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// Bumped on every change of this transform or a parent; lets physics see what game code moved.
    unsigned version() const;

private:
    void touch();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    unsigned version_ = 0;
};

}  // namespace engine

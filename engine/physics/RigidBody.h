// engine/physics/RigidBody.h — puts its object under physics: gravity, pushes, collisions.
//
// The body's pose is its object's transform. Game code may move the transform at any time:
// the body is placed there before the next step (a teleport: no velocity is implied), and the
// simulated pose is written back after every step. A kinematic body is moved only by game code
// and pushes dynamic bodies out of its way without being pushed back.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace engine {

class RigidBody : public Component {
public:
    float mass = 1;             ///< kg, above 0
    float drag = 0;             ///< fraction of linear speed lost per second, 0 to 1
    float angularDrag = 0.05f;  ///< fraction of spin lost per second, 0 to 1
    bool useGravity = true;
    // Rotation locks about the world axes. Fighters lock x and z to stay upright and keep
    // turning freely about y.
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    /// Switchable at run time: turning kinematic stops the body; turning dynamic lets it fall
    /// from rest. Takes effect at the next physics step or ray cast.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);

    /// World-space velocity, m/s; zero for kinematic bodies.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    /// World-space spin, degrees per second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 degreesPerSecond);

    /// A world-space force, newtons, acting during the next physics step only:
    /// the velocity changes by force × step ÷ mass. Ignored while kinematic.
    void addForce(Vec3 force);
    /// The same with the force given in the object's local axes.
    void addRelativeForce(Vec3 localForce);
    /// The same applied at a world point: off-centre pushes also turn the body.
    void addForceAtPosition(Vec3 force, Vec3 point);
    /// A world-space impulse, N·s: the velocity changes at once by impulse ÷ mass.
    void addImpulse(Vec3 impulse);

    static void bind(Binding<RigidBody>& b);

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool isKinematic_ = false;
};

}  // namespace engine

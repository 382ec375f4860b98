#include "engine/physics/bullet/RayQuery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/RayShapes.h"

#include <algorithm>

namespace engine::bullet {

namespace {

bool isAncestor(const GameObject& maybeParent, const GameObject& o) {
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &maybeParent) return true;
    return false;
}

bool related(const GameObject& a, const GameObject& b) {
    return &a == &b || isAncestor(a, b) || isAncestor(b, a);
}

/// One ray: the segment from the origin to the closest exact hit so far.
class ClosestHit {
public:
    ClosestHit(const btVector3& from, const btVector3& dir, const GameObject* ignore, BodyId family)
        : from_(from), dir_(dir), ignore_(ignore), family_(family) {
        // Large rather than infinite along an axis the ray does not move on: no 0 × ∞.
        for (int i = 0; i < 3; ++i) inverse_[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
    }

    /// Where the ray enters the box, if it does before the closest hit so far.
    bool crosses(const btDbvtVolume& box, btScalar& enter) const {
        // The slab test without branches: the nearest exit and the farthest entry of the three.
        btScalar near = 0, far = best_;
        for (int i = 0; i < 3; ++i) {
            const btScalar a = (box.Mins()[i] - from_[i]) * inverse_[i];
            const btScalar b = (box.Maxs()[i] - from_[i]) * inverse_[i];
            near = std::max(near, std::min(a, b));
            far = std::min(far, std::max(a, b));
        }
        enter = near;
        return near <= far;
    }

    void process(const btCollisionObject& object) {
        const Owner* owner = ownerOf(&object);
        if (!owner || !seen(*owner)) return;
        int part = -1;
        const auto t = rayShape(*object.getCollisionShape(), object.getWorldTransform(), from_, dir_, part);
        if (t && *t <= best_) {
            best_ = *t;
            hit = owner;
            this->part = part;
        }
    }

    btScalar distance() const { return best_; }

    const Owner* hit = nullptr;
    int part = -1;

private:
    bool seen(const Owner& owner) const {
        if (!owner.object || owner.object->layer == layers::IgnoreRaycast) return false;
        if (family_ && owner.family == family_) return false;
        return !ignore_ || !related(*owner.object, *ignore_);
    }

    btVector3 from_, dir_, inverse_;
    btScalar best_ = kRayLength;
    const GameObject* ignore_;
    BodyId family_;
};

void walk(const btDbvt& tree, ClosestHit& hit, std::vector<RayQuery::Pending>& stack) {
    btScalar enter;
    if (!tree.m_root || !hit.crosses(tree.m_root->volume, enter)) return;
    stack.clear();
    stack.push_back({tree.m_root, enter});
    while (!stack.empty()) {
        const auto [node, at] = stack.back();
        stack.pop_back();
        if (at > hit.distance()) continue;  // a closer hit was found since it was pushed
        if (node->isleaf()) {
            hit.process(*static_cast<const btCollisionObject*>(node->data));
            continue;
        }
        btScalar enter0, enter1;
        const bool in0 = hit.crosses(node->childs[0]->volume, enter0);
        const bool in1 = hit.crosses(node->childs[1]->volume, enter1);
        // The nearer child goes on top, so it is opened first and shortens the ray for the other.
        if (in0 && in1 && enter0 <= enter1) {
            stack.push_back({node->childs[1], enter1});
            stack.push_back({node->childs[0], enter0});
        } else if (in0 && in1) {
            stack.push_back({node->childs[0], enter0});
            stack.push_back({node->childs[1], enter1});
        } else if (in0) {
            stack.push_back({node->childs[0], enter0});
        } else if (in1) {
            stack.push_back({node->childs[1], enter1});
        }
    }
}

constexpr int kTidyShare = 100;              // leaves per rebalancing pass after each step
constexpr btScalar kSlack = btScalar(0.05);  // metres a box may move inside its leaf unrefiled

btDbvtVolume boxOf(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    return btDbvtVolume::FromMM(min, max);
}

bool hiddenNow(const Owner& owner) { return !owner.object || owner.object->layer == layers::IgnoreRaycast; }

}  // namespace

void RayQuery::insert(const btCollisionObject& object, Owner& owner) {
    if (owner.rayLeaf) return;
    owner.rayHidden = hiddenNow(owner);
    owner.rayLeaf = treeFor(owner).insert(boxOf(object), const_cast<btCollisionObject*>(&object));
}

void RayQuery::remove(Owner& owner) {
    if (!owner.rayLeaf) return;
    treeFor(owner).remove(owner.rayLeaf);
    owner.rayLeaf = nullptr;
}

void RayQuery::refresh(const btCollisionObject& object, Owner& owner) {
    owner.rayStale = false;
    if (!owner.rayLeaf) return insert(object, owner);
    if (owner.rayHidden != hiddenNow(owner)) {
        remove(owner);
        return insert(object, owner);
    }
    if (owner.rayHidden) return;  // no ray walks that tree: fitted when it comes out
    btDbvtVolume box = boxOf(object);
    treeFor(owner).update(owner.rayLeaf, box, kSlack);
}

void RayQuery::refileChangedLayers() {
    if (layerChanges_ == Layer::changes()) return;
    layerChanges_ = Layer::changes();
    struct Collect : btDbvt::ICollide {
        std::vector<const btCollisionObject*>& out;
        explicit Collect(std::vector<const btCollisionObject*>& o) : out(o) {}
        void Process(const btDbvtNode* leaf) override { out.push_back(static_cast<const btCollisionObject*>(leaf->data)); }
    };
    std::vector<const btCollisionObject*> objects;
    Collect collect(objects);
    for (btDbvt* tree : {&visible_, &hidden_})
        if (tree->m_root) btDbvt::enumLeaves(tree->m_root, collect);
    for (const btCollisionObject* object : objects) {
        Owner& owner = *const_cast<Owner*>(ownerOf(object));
        if (owner.rayHidden == hiddenNow(owner)) continue;
        // Hidden boxes are not kept fitted: filed by its pose now.
        remove(owner);
        owner.rayHidden = hiddenNow(owner);
        owner.rayLeaf = treeFor(owner).insert(boxOf(*object), const_cast<btCollisionObject*>(object));
    }
}

void RayQuery::tidy() { visible_.optimizeIncremental(1 + visible_.m_leaves / kTidyShare); }

bool RayQuery::layersChanged() const { return layerChanges_ != Layer::changes(); }

RayResult RayQuery::cast(const Ray& ray, const GameObject* ignore, BodyId ignoreFamily) {
    const Vec3 dir = glm::length(ray.direction) > 0 ? glm::normalize(ray.direction) : kForward;
    ClosestHit hit(toBt(ray.origin), toBt(dir), ignore, ignoreFamily);
    refileChangedLayers();
    walk(visible_, hit, stack_);
    if (!hit.hit) return {};
    const float distance = static_cast<float>(hit.distance());
    return {hit.hit->colliderAt(hit.part), distance, ray.origin + dir * distance};
}

}  // namespace engine::bullet

#include "engine/replay/WorldPoseCache.h"

namespace engine {

WorldPoseCache::Node& WorldPoseCache::node(const Entity& e) {
    auto [it, fresh] = nodes_.try_emplace(&e);
    return refresh(it->second, e, fresh);
}

WorldPoseCache::Node& WorldPoseCache::refresh(Node& n, const Entity& e, bool fresh) {
    if (!fresh && n.checked == round_) return n;
    n.checked = round_;
    const Entity* parent = e.parent();
    Node* up = nullptr;
    if (parent && n.parentNode && n.linkedParent == parent) {
        up = &refresh(*n.parentNode, *parent, false);
    } else if (parent) {
        n.parentNode = &node(*parent);
        n.linkedParent = parent;
        up = n.parentNode;
    }
    const Transform& t = e.transform();
    // An object at a reused address is caught here too: whatever differs from the entry's pose or
    // parent makes it dirty, and what does not differ gives the same figures anyway.
    const bool clean = !fresh && n.parent == parent && (!up || up->changed < round_) &&
                       n.localPosition == t.localPosition() && n.localRotation == t.localRotation() &&
                       n.localScale == t.localScale();
    if (clean) return n;
    n.parent = parent;
    n.localPosition = t.localPosition();
    n.localRotation = t.localRotation();
    n.localScale = t.localScale();
    n.toWorldKnown = false;
    if (up) {
        const glm::mat4& parentToWorld = toWorld(*up, *parent);
        n.world = {glm::vec3(parentToWorld * glm::vec4(n.localPosition, 1.0f)), up->world.rotation * n.localRotation};
    } else {
        n.world = {n.localPosition, n.localRotation};
    }
    n.changed = round_;
    return n;
}

const glm::mat4& WorldPoseCache::toWorld(Node& n, const Entity& e) {
    if (n.toWorldKnown) return n.toWorld;
    // A node refreshed this round has its parent's entry linked and refreshed too.
    if (n.parentNode && e.parent())
        n.toWorld = toWorld(*n.parentNode, *e.parent()) * e.transform().localMatrix();
    else
        n.toWorld = e.transform().localMatrix();
    n.toWorldKnown = true;
    return n.toWorld;
}

WorldPoseCache::Pose WorldPoseCache::pose(const Entity& e) { return node(e).world; }

WorldPoseCache::Pose WorldPoseCache::pose(const Entity& e, std::size_t slot) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    Slot& s = slots_[slot];
    if (s.entity == &e) return refresh(*s.node, e, false).world;
    Node& n = node(e);
    s = Slot{&e, &n};
    return n.world;
}

}  // namespace engine

/*
 * Keeps the entity tree and its active state. An entity is active only if it and all its ancestors
 * are, so setActive and setParent compare that combined state before and after a change and call
 * the runtime only when it flips. Components are owned here and announced to the runtime as they
 * are attached.
 */
#include "engine/core/Entity.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

Entity::Entity(Runtime& runtime, std::string name, int scene)
    : runtime_(runtime), name_(std::move(name)), scene_(scene), transform_(*this) {}

Entity::~Entity() = default;

bool Entity::activeInHierarchy() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (!e->activeSelf_) return false;
    return true;
}

void Entity::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    // Switching a child on under an inactive parent ends here: its flag is stored, but it stays
    // inactive.
    if (was == now) return;
    if (now)
        runtime_.activateTree(*this);
    else
        runtime_.deactivateTree(*this);
}

// Looks at direct children only and returns the first match, or null.
Entity* Entity::findChild(const std::string& name) const {
    for (Entity* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Entity::setParent(Entity* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    for (Entity* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose must be read before the parent changes, since it depends on the old parent.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    const bool was = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        scene_ = newParent->scene_;
    }
    if (keepWorldPose) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        const glm::vec3 ps = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local scale 0.5; the floor avoids dividing
        // by zero.
        transform_.setLocalScale(scale / glm::max(ps, glm::vec3(1e-6f)));
    }
    const bool now = activeInHierarchy();
    if (was != now) {
        if (now)
            runtime_.activateTree(*this);
        else
            runtime_.deactivateTree(*this);
    }
}

void Entity::attach(std::unique_ptr<Component> c) {
    // Set before the runtime is told, because the component reaches its entity and runtime through
    // this pointer.
    c->entity_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    runtime_.attached(ref);
}

}  // namespace engine

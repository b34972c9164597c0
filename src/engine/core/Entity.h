/*
 * Joins a tree of nodes with component lookup by type. add builds a component and hands its
 * ownership to attach; get finds one by dynamic_cast, and the child searches apply the same test
 * down through children_, an entity before its descendants. The tree links are plain pointers that
 * own nothing, while components_ owns what it holds. Component is only declared here, so a
 * caller's T must be a complete type derived from it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Runtime;

// A scene object: a named node of the hierarchy with a transform and components.
// Entities are created and owned by the Runtime; hold them through Handle<Entity>.
class Entity : public Object {
  public:
    Entity(Runtime& runtime, std::string name, int scene);
    // Defined out of line because destroying components_ deletes Component objects, which needs
    // the full type that this header lacks.
    ~Entity() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Entity* parent() const { return parent_; }
    const std::vector<Entity*>& children() const { return children_; }
    Entity* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    Entity* findChild(const std::string& name) const;
    // Re-parent; keepWorldPose keeps the world position/rotation/scale where the parent changes.
    void setParent(Entity* newParent, bool keepWorldPose = true);

    int scene() const { return scene_; }
    bool destroyRequested() const { return destroyRequested_; }
    Runtime& runtime() const { return runtime_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves owned empty and no longer fit to dereference.
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const {
        // A base class or interface works as T too; the first match in components_ order wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Runtime;
    void attach(std::unique_ptr<Component> c);
    void propagateActivation(bool nowActive);

    Runtime& runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    int scene_;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

template <class T>
T* Entity::getInChildren(bool includeInactive) const {
    // Returning here skips the whole branch, children included, not just this entity's own
    // components.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = get<T>()) return t;
    // Depth first: with children A and B, a match deep under A is returned before one on B itself.
    for (Entity* c : children_)
        if (T* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    // Unlike get, this keeps each match, so two components of type T on one entity both appear.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Entity* c : children_) {
        auto sub = c->getAllInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace engine

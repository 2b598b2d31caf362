#pragma once
// A scene object: name, tag, layer, active flag, a Transform and the components it owns.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/snapshot.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace eng {

class World;

namespace detail {
// One address per type, for the entity's look-up memo.
template <class T>
inline constexpr char kComponentType = 0;
}  // namespace detail

class Entity : public Object {
public:
    Entity(World& world, std::string name);
    ~Entity() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n);
    const std::string& tag() const { return *tag_; }
    void SetTag(const std::string& t);
    bool CompareTag(const std::string& t) const { return *tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) {
        if (l == layer_) return;
        layer_ = static_cast<std::uint8_t>(l);
        transform_.NotifyListeners();  // colliders read their entity's layer
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isDestroying() const { return destroyPending_; }
    // Whether a component here overrides a trigger hook: a pair of colliders on entities that
    // both hear nothing makes no trigger contact.
    bool hearsTriggers() const { return triggerHearers_ > 0; }
    // Changes whenever its children (which, their order, their names) or its components change,
    // so that what was found below it by name or type can be kept until then.
    std::uint32_t shapeVersion() const { return shapeVersion_; }
    // Moves with every entity's shapeVersion(), so while it stays none needs reading.
    static std::uint64_t shapeChanges() { return shapeChanges_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        ref.Component::emptyHooks_ = Component::EmptyHooksOf<T>();
        ref.Component::class_ = detail::ComponentClassOf<T>();
        Attach(std::move(c));
        return ref;
    }

    // Room for this many components, for a builder that knows how many it adds: the list then
    // grows once, not at every doubling.
    void ReserveComponents(std::size_t count) { components_.reserve(count); }

    // Remembered per type until the components change, so a hot path pays the walk once.
    template <class T>
    T* GetComponent() const {
        const void* type = &detail::kComponentType<T>;
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) {
                found = t;
                break;
            }
        lookups_.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    // Depth first, this entity first; inactive children are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->entity().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->entity().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components as GetComponents<Component>() lists them, for calls that may change the
    // list, with no allocation for a short one.
    Snapshot<Component> ComponentsNow() const;

    void SendMessage(const std::string& message);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void OnHierarchyChanged();  // recompute activeInHierarchy below here
    void Reshaped() {
        ++shapeVersion_;
        ++shapeChanges_;
    }
    void ComponentsChanged() {
        Reshaped();
        lookups_.clear();
    }
    // A component that hears triggers comes (by 1) or goes (by -1).
    void CountHearer(const Component& c, int by);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->entity().CollectInChildren(out, includeInactive);
    }

    static inline std::uint64_t shapeChanges_ = 0;
    World* world_;
    std::uint32_t index_ = 0;  // place in the world's list of entities
    std::uint32_t shapeVersion_ = 0;
    std::string name_;
    // Tags are few and shared by many entities: each is kept once for the program.
    const std::string* tag_;
    std::uint8_t layer_ = 0;  // 0 to 31
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dead_ = false;  // destroyed; freed at the end of the world's destroy pass
    bool keepOnLoad_ = false;
    std::uint16_t triggerHearers_ = 0;  // after the flags: it fits their padding
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    struct Lookup {
        const void* type;
        void* found;  // the T* found, or null
    };
    mutable std::vector<Lookup> lookups_;
};

}  // namespace eng

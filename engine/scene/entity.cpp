/*
 * Ties components to their entity and carries changes of active state down the transform tree.
 * Attach wires a new component up before its first hook, and OnHierarchyChanged recomputes the
 * cached activeInHierarchy_ from the parent's, then visits the children. Hooks may change the
 * lists being walked, so the walks that call them go over snapshots.
 */
#include "engine/scene/entity.h"

#include <unordered_set>

#include "engine/scene/world.h"

namespace eng {

namespace {
const std::string* Interned(const std::string& tag) {
    // Never destroyed: entities of statics may outlive it; the set's nodes do not move.
    static auto* tags = new std::unordered_set<std::string>();
    // insert returns the existing element for a known tag, so equal tags share one pointer.
    return &*tags->insert(tag).first;
}

// Every entity starts with it: looked up once, not hashed again for each of thousands.
const std::string* Untagged() {
    static const std::string* untagged = Interned("Untagged");
    return untagged;
}
}  // namespace

Entity::Entity(World& world, std::string name)
    : world_(&world), name_(std::move(name)), tag_(Untagged()), transform_(*this) {}

Snapshot<Component> Entity::ComponentsNow() const {
    Snapshot<Component> out(components_.size());
    for (const auto& c : components_)
        if (!c->destroyPending_) out.Add(c.get());
    return out;
}

void Entity::SetTag(const std::string& t) { tag_ = Interned(t); }

Entity::~Entity() = default;

void Entity::SetName(std::string n) {
    name_ = std::move(n);
    // A child's name counts as part of its parent's shape, so what was found by name there must go
    // stale.
    if (Transform* p = transform_.parent()) p->entity().Reshaped();
}

void Entity::Attach(std::unique_ptr<Component> c) {
    ComponentsChanged();
    Component& comp = *c;
    comp.entity_ = this;
    comp.createdFrame_ = world_->time().frameCount;
    components_.push_back(std::move(c));
    CountHearer(comp, 1);
    // OnCreate may use entity() and world(), so both steps above it come first; RefreshActive
    // follows so that OnEnable comes after OnCreate.
    world_->RegisterComponent(comp);
    comp.OnCreate();
    comp.RefreshActive();
}

void Entity::CountHearer(const Component& c, int by) {
    if (c.emptyHooks_ & Component::kTriggerHooks) return;
    const bool heard = hearsTriggers();
    triggerHearers_ = static_cast<std::uint16_t>(triggerHearers_ + by);
    // Only crossing zero matters: going from 0 hearers to 1 notifies, from 1 to 2 does not.
    if (heard != hearsTriggers()) transform_.NotifyListeners();  // its colliders look for their pairs again
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    OnHierarchyChanged();
}

void Entity::OnHierarchyChanged() {
    Transform* p = transform_.parent();
    bool nowActive = activeSelf_ && (!p || p->entity().activeInHierarchy_);
    bool changed = nowActive != activeInHierarchy_;
    activeInHierarchy_ = nowActive;
    if (changed) {
        // Copy: a hook may add components.
        Snapshot<Component> comps(components_.size());
        for (auto& c : components_) comps.Add(c.get());
        for (Component* c : comps) {
            // Routines stop before RefreshActive, hence before OnDisable runs.
            if (!nowActive && c->liveRoutines_) world_->StopRoutinesOf(*c);
            c->RefreshActive();
        }
    }
    // Read after the hooks, so children they added are visited too.
    const std::span<Transform* const> now = transform_.children();
    Snapshot<Transform> kids(now.size());
    for (Transform* t : now) kids.Add(t);
    for (Transform* child : kids) child->entity().OnHierarchyChanged();
}

void Entity::SendMessage(const std::string& message) {
    Snapshot<Component> comps(components_.size());
    for (auto& c : components_) comps.Add(c.get());
    for (Component* c : comps) c->OnMessage(message);
}

}  // namespace eng

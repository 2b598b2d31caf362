#pragma once
// Marker on a tappable collider naming the object that owns it, so a tap listener can go from
// the tapped collider to its owner.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Tap_Parent_Object : public eng::Component {
public:
    eng::Ref<eng::Entity> objParent;
    eng::Entity* m_ObjParent() const { return objParent.get(); }

    // Whether a tapped object is owner itself or a collider that names owner as its parent.
    static bool BelongsTo(const eng::Entity* tapped, const eng::Entity& owner) {
        if (!tapped) return false;
        if (tapped == &owner) return true;
        const auto* marker = tapped->GetComponent<Tap_Parent_Object>();
        return marker && marker->m_ObjParent() == &owner;
    }
};

}  // namespace game

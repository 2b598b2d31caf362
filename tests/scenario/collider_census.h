#pragma once
// The colliders a world holds, counted by what owns them: a node's body or revealer (by the
// node's state), a wild beast's (living or dead; hunters are units), or anything else. A
// collider counts where the physics counts it (active and enabled). Its trigger contacts are
// counted by the kinds of their two colliders.
#include <map>
#include <string>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/world/beast_base.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/object_resources.h"

namespace testing_support {

using Collider_Census = std::map<std::string, int>;

inline std::string ColliderKind(eng::Collider& c) {
    eng::Entity& e = c.entity();
    const char* role = e.GetComponent<game::Fog_Of_War_Revealer>() ? " revealer" : (c.isTrigger() ? " trigger" : " solid");
    if (auto* node = e.GetComponentInParent<game::Object_Resources>()) {
        const char* state = node->m_IsAlive() ? "alive" : (node->m_IsClean() ? "cleaned" : "dead");
        return std::string("node ") + state + role;
    }
    if (auto* beast = e.GetComponentInParent<game::Beast_Base>(); beast && beast->fog_Of_War_Object_SetActive)
        return std::string("beast ") + (beast->m_IsDead() ? "dead" : "alive") + role;
    return std::string("other") + role;
}

inline Collider_Census CountColliders(eng::World& world) {
    Collider_Census out;
    for (eng::Collider* c : world.FindAll<eng::Collider>(true))
        if (c->isActiveAndEnabled()) ++out[ColliderKind(*c)];
    return out;
}

// By "kind x kind", the two kinds in name order.
inline Collider_Census CountContacts(eng::World& world) {
    Collider_Census out;
    world.Service<eng::Physics>().ForEachContact([&](eng::Collider& a, eng::Collider& b) {
        std::string first = ColliderKind(a), second = ColliderKind(b);
        if (second < first) std::swap(first, second);
        ++out[first + " x " + second];
    });
    return out;
}

}  // namespace testing_support

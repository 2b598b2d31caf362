#pragma once
// The design template of a resource-node kind: its states with hit counts, drops and start
// chances, its building sprites by tier (and per later world), size, building and decoration kind,
// sprite pack, level, progress-bar offset and animator.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/design_items.h"

namespace game {

// The nine building sprites of a node kind, by tier and step: the kind's own (the base world's)
// and one set per later world.
struct Tier_Sprites {
    Sprite tier1, tier1_2, tier1_3, tier2, tier2_2, tier2_3, tier3, tier3_2, tier3_3;
    template <class V> void visit(V& v) {
        v("tier1", tier1);
        v("tier1_2", tier1_2);
        v("tier1_3", tier1_3);
        v("tier2", tier2);
        v("tier2_2", tier2_2);
        v("tier2_3", tier2_3);
        v("tier3", tier3);
        v("tier3_2", tier3_2);
        v("tier3_3", tier3_3);
    }
};

class Object_Resources_Data : public Base_Scriptable_Object, public Tier_Sprites {
public:
    enum class ObjectSize { Small = 0, Large = 1, Medium = 2 };
    enum class BuildingsType { Wood = 0, Stone = 1, Copper = 2, Decoration = 3, Building = 4, Farm = 5 };
    enum class DecorationType { Wood = 0, Stone = 1, Copper = 2 };
    using TierSkinData = Tier_Sprites;

    Resources_State_Data resources_State_Data;
    // tier1 ... tier3_3: the base world's sprites, from Tier_Sprites.
    std::vector<TierSkinData> tierSkinDatas;  // entry w - 1 for world w
    ObjectSize objectSize = ObjectSize::Small;
    BuildingsType buildingsType = BuildingsType::Wood;
    DecorationType decorationType = DecorationType::Wood;
    int spritePack = 0;
    int level = 1;
    eng::Vec3 actionBar_offset;
    std::string active_animator;

    template <class V> void visit(V& v) {
        visitBase(v);
        v("resources_State_Data", resources_State_Data);
        Tier_Sprites::visit(v);
        v("tierSkinDatas", tierSkinDatas);
        v("objectSize", objectSize);
        v("buildingsType", buildingsType);
        v("decorationType", decorationType);
        v("spritePack", spritePack);
        v("level", level);
        v("actionBar_offset", actionBar_offset);
        v("active_animator", active_animator);
    }

    const std::vector<Resource_State_Data>& States() const { return resources_State_Data.resource_State_Datas; }
    // The sum of dropQuantity over every state.
    int m_MaxDrop() const {
        int sum = 0;
        for (const Resource_State_Data& s : States()) sum += s.dropQuantity;
        return sum;
    }
    // The tier sprites of a world; a world without its own entry (a designer's gap) uses the base
    // world's with a log line.
    TierSkinData GetTierSkin(int world) const;
};

}  // namespace game

#pragma once
// A farm: its plots advance together. The lowest state among the living plots is the target, so
// farmers work the slowest plots first and none runs more than one state ahead.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

class Farm_Level;

class Object_Resources_Group : public eng::Component, public Holder_Access {
public:
    using OnFarmWorking = eng::Event<bool>;

    bool isUseSameTier = false;
    std::vector<eng::Ref<Site_Node>> resources;
    bool isInit = false;
    int targetFarmingTier = -1;
    eng::Ref<Farm_Level> farm_Level;
    eng::Ref<eng::Component> lastWorkerGroup;
    bool isWorking = false;
    OnFarmWorking onFarmWorking;

    void OnCreate() override;

    const std::string& m_UID();
    bool m_IsUseSameTier() const { return isUseSameTier; }
    const std::vector<eng::Ref<Site_Node>>& m_Resources() const { return resources; }
    Farm_Level* m_FarmLevel() const { return farm_Level.get(); }
    int m_TargetFarmingTier() const { return targetFarmingTier; }
    void m_TargetFarmingTier(int t) { targetFarmingTier = t; }

    // Zone phase two, and the zone's own call once its markers have spawned.
    void World_onInitPhase2();
    void FetchResources();
    void IsFarmAllSameTier();
    std::vector<Site_Node*> GetAllObjectResourceUnsameTier() const;
    void SetFarmWorking(bool working);
    bool IsStumpClear() const;
    // Any plot marked as a work target.
    bool IsAnyPlotMarked() const;

private:
    std::string uid;
};

}  // namespace game

#pragma once
// Every building site of the world in one list, nearest to the King first: which site is ready
// for a builder, which still needs its land cleared, and which the King's cutters clear next.
// The list is sorted 2 s after the last site registered; until the first sort nobody is served.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources_Clean_Detector;
class Object_Resources_Priority_Container;
struct Save_Data;

class Resource_Priority : public eng::Component, public Holder_Access, public eng::WorldInstance<Resource_Priority> {
public:
    // Of(world) (eng::WorldInstance): the last one created.
    static eng::Static<bool> isSorted;  // true from the first completed sort on

    static constexpr float kSortWait = 2;      // seconds of frame time after the last registration
    static constexpr float kRangeMargin = 2;   // beyond the farthest revealed distance

    std::vector<eng::Ref<Object_Resources_Clean_Detector>> specialDatas;
    eng::RoutineHandle waitABit;
    std::vector<eng::Ref<Object_Resources_Priority_Container>> datas;

    void OnCreate() override;

    const std::vector<eng::Ref<Object_Resources_Clean_Detector>>& m_SpecialDatas() const { return specialDatas; }

    Object_Resources_Priority_Container* GetDataForNeedMoreLandOnlyReadyToBuildAndInRange(
        bool isFarm, bool isDecoration, const std::vector<Site_Node*>& alreadyTargetList);
    Object_Resources_Priority_Container* GetDataForNeedMoreLandAndInRange(
        bool isFarm, bool isDecoration, const std::vector<Site_Node*>& alreadyTargetList);
    bool IsTargetLocatedOutsideRevealRange(eng::Vec3 target);
    Site_Node* GetDataForCutter();
    // A stone or marble decoration in range whose land is ready: what it waits for is its stone or
    // marble (or the draw), not land, so a builder should not be told to find more land.
    bool IsDecorationWaitingForMaterial(const std::vector<Site_Node*>& alreadyTargetList);

private:
    void OnPriorityInit(Object_Resources_Priority_Container* container);
    void OnPrioritySpecialInit(Object_Resources_Clean_Detector* detector);
    eng::Routine WaitABit();
    void Sort();
    Save_Data* World();
    // Present, not yet targeted by anyone, alive, unmarked and of the asked kind.
    static Site_Node* OpenSiteOfKind(Object_Resources_Priority_Container* c, bool isFarm, bool isDecoration,
                                     const std::vector<Site_Node*>& alreadyTargetList);
    // The stock, miner and chance gates of a stone or copper decoration.
    bool PassesDecorationGates(const Site_Node& site);
};

}  // namespace game

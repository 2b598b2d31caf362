#pragma once
// The construction countdown of a house, farm building or decoration site. The countdown is set
// when the player accepts the build request, starts at the first builder action, is saved in the
// world's building row every frame and catches up on time away.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_map_records.h"
#include "game/unit_framework/base_object.h"
#include "game/world/site_node.h"

namespace game {

class Base_Object;

class Building_Built : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onBuilt;
    // A house was finished: onHouseStep before the node is struck built (its bed bubble
    // refreshes, its healing queue announces itself), onHouseBuilt after onBuilt (waiting lines
    // elsewhere move into it). The parts above the map listen on the house's own component.
    eng::Event<> onHouseStep;
    eng::Event<> onHouseBuilt;

    eng::Ref<Site_Node> object_Resources;
    float builtTimer = 0;
    eng::Ref<Base_Object> worker;
    float maxBuiltTimer = 0;
    float realMaxTimeCost = 0;
    float maxTime = 0;

    void OnCreate() override;
    // Links the node and listens to its hits.
    void Bind(Site_Node& node);

    void SetupTimer(float timer, float realMaxTimeCost);
    void StartTime(Base_Object* worker);
    float m_BuiltTimer() const { return builtTimer; }
    bool IsCounting() const { return maxTime > 0; }

    void Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus);

private:
    eng::Routine Countdown();
    void Complete();
    void HouseStep();
    void DecorationStep();
    void ObjRes_onHit();
    Building_Inventory* Rows();
    Building_Inventory::Data* Row();
    eng::RoutineHandle timeCostCoroutine;
};

}  // namespace game

#pragma once
// The King's start area: at world-ready its revealer clears the fog within `radius` of the
// King's place and shows the objects there, as the King's workers would on their first round.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Fog_Of_War_Revealer;

class Fog_Of_War_Start_Area : public eng::Component {
public:
    static constexpr const char* kUid = "FOW_START_AREA";

    eng::Ref<Fog_Of_War_Revealer> revealer;
    float radius = 10;  // a new world's farthest revealed distance

    void OnCreate() override;
    void Reveal();
};

}  // namespace game

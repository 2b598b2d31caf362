#pragma once
// Switches the fog on at world-ready: the fog's visual layers show (unless the scene runs
// without visible fog) and objects under the fog follow the fog switch of the game settings.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Fog_Of_War_Controller : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::StaticEvent<>;

    std::vector<eng::Ref<eng::Entity>> objsFogOfWar;  // the fog's visual layers
    bool isNotUseFoW = false;

    static NoArg onFoWControllerInit;        // end of the world-ready frame; nothing listens
    static NoArg onFoWControllerInitPhase2;  // end of the frame after

    void OnCreate() override;
    void WorldReady();
    // The debug fog switch: the layers, then every revealer and fog-hidden object of this world
    // in creation order, as if each listened (thousands of nodes listening cost a megabyte).
    void OnFowChange(bool isOn);

private:
    void ShowLayers(bool on);
    eng::Routine RaiseInitEvents();
};

}  // namespace game

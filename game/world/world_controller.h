#pragma once
// Runs the world-ready road: spawns the open zones one after another behind the loading
// overlay, then raises onZoneSpawnDone, onResourcesInit and onInit one frame apart. Opens one
// more zone when the King runs out of work or a unit is sent beyond the open area.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_signals.h"

namespace game {

class Zone;

class World_Controller : public eng::Component, public Holder_Access, public World_Signals, public eng::WorldInstance<World_Controller> {
public:
    using NoArg = eng::StaticEvent<>;

    // Of(world) (eng::WorldInstance): the first one created.
    static eng::Static<int> maxResources;                     // map markers in the scene when created

    // onInit, onResourcesInit and onZoneSpawnDone come from World_Signals.

    // The zone folders, innermost first; a zone's index is its place here.
    std::vector<eng::Ref<Zone>> zones;
    float loadTime = 0;  // share of the loading bar, 0 up to kLoadShare

    static constexpr float kLoadShare = 55;

    const std::vector<eng::Ref<Zone>>& sectionPrefabs() const { return zones; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Both next-zone requests do the same.
    void King_onNeedMoreZone() { OpenNextZone(); }
    void Worker_Movement_onNeedToSpawnNextZone() { OpenNextZone(); }

    // The saved last open zone of the running world in `holder`'s save: the zones below it spawn
    // one after another as the world comes up.
    static int LastEnabledZone(Scriptable_Object_Holder* holder);

private:
    int LastEnabledZone() { return LastEnabledZone(m_ScriptableObjectHolder()); }
    void OpenNextZone();
    eng::Routine StartUp();
    void HoldNavigation(bool hold);

    bool holdsNavigation_ = false;
};

}  // namespace game

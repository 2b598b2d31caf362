#pragma once
// A ruined portal on the map, a work target of the explorer. Once the fog uncovers it its record
// is made; an idle explorer sent to take it down works there until the next day, when the
// start-up completes the work and the portal stands restored. Once the portal feature is
// unlocked a tap on the restored portal opens the world-travel panel.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/foundation/portal_inventory.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/exploration_places.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Object_Resources;
class Worker;

class Portal : public Portal_Base, public Holder_Access {
public:
    using OnPortalTap = eng::StaticEvent<>;
    static OnPortalTap onPortalTap;  // a restored portal was tapped: the travel panel opens

    static constexpr const char* kWaitForTomorrow = "Wait for tomorrow!";
    static constexpr const char* kExplorerNotAvailable = "Explorer is not available!";
    static constexpr float kStoppingDistance = 0.1f;
    static constexpr float kResumeSpeedBonus = 9999;  // back at the portal at once after a reload
    static constexpr float kResumeSpeedSeconds = 1;

    Portal_Data portalData;  // the destination
    eng::Ref<Object_Resources> object_Resources;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
    eng::Ref<eng::Entity> objTakedown, objTomorrow, objPortal;  // the bubbles
    eng::Ref<eng::Entity> objLocked, objUnlocked;             // the ruined and the restored look
    eng::Ref<eng::Entity> attackPosition;                      // where the explorer works
    eng::Ref<Worker> currentExplorer;
    bool isAttacking = false;  // the explorer works here now

    void OnCreate() override;

    bool m_IsSeen();
    bool IsUnlocked();
    bool IsWorking();
    bool IsCompleted();
    bool IsPortalDailymanUnlocked();
    // Seen, not being worked and an idle explorer exists; seen and not worked but with no idle
    // explorer it says so.
    bool IsTapable() override;

    void ExplorerTakedownNow(Worker& explorer) override;
    // The King's idle explorer, or null.
    Worker* IdleExplorer();
    // While the portal is worked, an idle explorer goes back to it at once.
    void ResumeExplorer();
    void RefreshBubble();
    void RefreshSprite();

    void World_Controller_onInit();
    void Dailyman_Controller_onUnlock(const std::string& unlockFeature);
    void Touch_Tap_onPortalEntranceTap(eng::Entity* tapped);
    void Fog_Of_War_Object_SetActive_onShow();

private:
    Portal_Inventory::Data* Record();
    const std::string& PortalFeature();
    void OnExplorerReachActionPosition();
    void FreeExplorer();
    void Toast(const char* text);
};

}  // namespace game

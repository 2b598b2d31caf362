#pragma once
// Now and then a group's priced request turns into a rewarded one: for a while the request panel
// offers it free after a video. This decides when and on which bubble, by the world's cooldown
// (first a longer one, then the later one; it runs only while the game runs), a chance, a cap on
// how many show at once, and a bubble that is not red and is either dear or not affordable. By
// default a dealt request that finds the cooldown run out gets its chance; in the timer mode the
// bubbles showing are searched the moment the cooldown runs out, and it is re-armed at once.
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker_Group;
struct GameSettingData;
struct Save_Data;

class Rewarded_Request_Controller : public eng::Component,
                                    public Holder_Access,
                                    public eng::WorldInstance<Rewarded_Request_Controller> {
  public:
    bool isFound = false;  // a bubble was turned in the current search
    std::vector<eng::Ref<Worker_Group>> availableGroup;
    eng::Random* random = &eng::Random::Global();

    void OnCreate() override;
    void OnUpdate() override;

    // A request was dealt to wg and shown with a price.
    void TryToTurnToRewardedRequestBubble(Worker_Group* wg);
    // Arms the world's cooldown when it has run out.
    void Initialize();
    void FindAvailableBubble();
    void FindAvailableBubble2(int index);
    // The debug panel's: the first bubble showing that is not red nor rewarded already turns,
    // whatever the chance, the cap and the price say.
    void TurnAnyShownBubble();
    // Rewarded requests showing now reach the most allowed.
    bool IsMax();
    // A fresh draw of 0 to 99 against the chance.
    bool IsChancePass();
    int GetCurrentRewardedRequestCount();

  private:
    // Shown, not red, and dear or not affordable.
    static bool IsQualified(Worker_Group& wg, const GameSettingData& g);
    void Turn(Worker_Group& wg);
    Save_Data* World();
    const GameSettingData* Settings();

    bool isWorldReady = false;
};

}  // namespace game

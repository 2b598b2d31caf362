#pragma once
// The income of the time away. The seconds the player was gone (kept in the save until paid, at
// most four hours) become food, wood and stone by the village's hunters, harvesters, woodcutters
// and miners; they wait in a pile on the King, whose tap opens this panel. Collect pays them into
// storage; Collect twice pays double after a watched video. The view is built in code and handed
// in at construction.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/presentation/base_item.h"
#include "game/presentation/base_panel.h"

namespace game {

// One row of the panel: its object shows while its amount is above 0.
class Passive_Income_Item : public Base_Item {};

class Passive_Income_Panel : public Base_Panel,
                             public eng::WorldInstance<Passive_Income_Panel> {
public:
    using OnPileChange = eng::StaticEvent<bool>;              // isShow
    using OnWatchAds = eng::StaticEvent<const std::string&>;  // the video's placement
    static OnPileChange onPileChange;  // the away income's pile on the King shows or goes
    static OnWatchAds onWatchAds;      // "doubleIdleResource" after a watched video

    static constexpr int kMaxSeconds = 14400;  // four hours
    static constexpr int kDebugAwaySeconds = 3600;
    static constexpr int kSecondsPerStep = 100;  // the income grows with the root of these steps
    static constexpr const char* kPlacement = "doubleIdleResource";
    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr float kClosedBarWait = 0.15f;  // s for the upper bar to slide in first
    static constexpr int kWaitFrames = 6;
    static constexpr int kKeyCollected = 2;
    enum Row { kFood = 0, kWood = 1, kStone = 2 };
    // The holder's fly sprites: three food kinds, then stone and wood.
    static constexpr int kFoodIcons = 3, kStoneIcon = 3, kWoodIcon = 4;

    int offlineSecond = 0;  // the seconds the shown income stands for
    int foodReward = 0, woodReward = 0, stoneReward = 0;
    eng::Ref<eng::Text> txtOfflineTime;
    eng::Ref<eng::Button> btnCollect, btnCollectAds;
    std::vector<eng::Ref<Passive_Income_Item>> passive_Income_Items;  // food, wood, stone
    eng::Ref<eng::Camera> m_camera;

    Passive_Income_Panel() = default;
    Passive_Income_Panel(Base_Panel::Objects objects, const std::function<void(Passive_Income_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void TearDown() override;

    // Time away reported by the clock: s more seconds, while no other panel is open.
    void Play_Scene_Controller_onTimePassed(int secondPassed);
    // The debug panel's away-income cheat: an hour away.
    void Debugger_onOpenPassiveIncomePanel() { Play_Scene_Controller_onTimePassed(kDebugAwaySeconds); }
    bool isShowPile() const { return foodReward > 0 || woodReward > 0 || stoneReward > 0; }
    void OpenPassiveIncomePanel() { ShowPanel(0); }
    void OnCollectButtonTap();
    void OnCollectAdsButtonTap();
    void OnWatchVideoAdsCallback(bool isSuccess);
    // Pays the pending amounts, doubled after a video, flying them from pos (a screen point).
    void GiveReward(bool isAds, eng::Vec3 pos);

    // "Away for <color=#F4BE0E>N" with "h </color>" or "m </color>".
    static std::string AwayText(int seconds);
    // An amount of the income for `seconds` away and `workers` of its classes.
    static int Reward(int seconds, int workers);

private:
    void AnnouncePile(bool isShow);
    // The pending income worked out anew from offlineSecond and the village's workers.
    void Refresh();
    void Collect(bool isAds);
    eng::Routine CollectOnEndFrame(bool isAds, eng::Vec3 pos);
    void Fly(int icon, float amount, Currency_Type currency, eng::Vec3 pos);
    eng::Vec3 KingOnScreen();
};

}  // namespace game

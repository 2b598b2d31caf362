#pragma once
// The starter pack, brought by the offer visitor (or a merchant carrying it): the pack's title,
// rewards, countdown and two answers. Taking it (through the store) executes it once the store
// reports the purchase (shop_purchase.h: its currencies stored, its workers queued), then sends
// the visitor away with the offer taken and lets the pack's workers walk in one per game
// second (those still queued at the scene's end come at the next world-ready). Declining leaves
// the visitor waiting, with his bubble back while the offer runs; the countdown's end declines.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/design_items.h"
#include "game/foundation/offer_quote.h"
#include "game/presentation/base_panel.h"
#include "game/visitors/iap_starter_pack_item.h"

namespace game {

class Worker;

class IAP_Starter_Pack_Panel : public Base_Panel,
                               public eng::WorldInstance<IAP_Starter_Pack_Panel> {
public:
    using Step = Deck_Data::Data::Step;
    using Walkers = std::vector<eng::Ref<Worker>>;
    using OnIAPPanelDecide = eng::StaticEvent<const std::string&>;  // the pack's uid
    static OnIAPPanelDecide onIAPPanelAccept, onIAPPanelDecline, onIAPPanelSuccess;

    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr float kWorkerEvery = 1;  // game seconds between the pack's workers
    static constexpr int kKeyTaken = 2;
    static constexpr float kBubbleShift = 2;  // the bubble put back, up the map from the visitors
    static constexpr const char* kPurchaseFailed = "The purchase did not go through";

    bool isShowTimer = false;
    Step step;
    Walkers workers;
    const IAP_Pack_Data* iapData = nullptr;
    std::string iapUID;
    eng::Ref<eng::Text> txtTimer;
    eng::Ref<eng::Entity> objTimer;
    std::vector<eng::Ref<eng::Text>> txtsPackTitle;
    std::vector<eng::Ref<IAP_Starter_Pack_Item>> iAP_Starter_Pack_Items;
    eng::Ref<eng::Button> btnNo, btnYes, btnYesNotEnough, btnYesFree;
    eng::Ref<eng::Entity> objYes, objYesNotEnough, objYesFree;
    std::vector<eng::Ref<eng::Text>> txtsCost;

    IAP_Starter_Pack_Panel() = default;
    // The view is handed in before the set-up binds its buttons.
    IAP_Starter_Pack_Panel(Base_Panel::Objects objects, const std::function<void(IAP_Starter_Pack_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void OnShow();
    void OnYesButtonTap();
    void OnNoButtonTap();
    void OnYesBtnTap();
    void OnNoBtnTap();
    // The store reported the purchase.
    void SuccessBought();
    void StartGiveWorker(eng::Vec3 pos);
    bool IsGivingWorkers() const { return giveWorkerCoroutine.IsRunning(); }

    // A pack's rows merged for display: rows of the same class and currency add up, in order.
    static std::vector<IAP_Pack_Data::Data> MergedRows(const IAP_Pack_Data& pack);

private:
    void Open(const Step& step, const Walkers& workers, bool isOfferVisitor);
    void ParseTimer();
    void ParseTitle();
    void ParseItemReward();
    void ParseCost();
    void IAP_Inventory_onTimeChanged(const std::string& uid);
    void FlyCurrencies(const Offer_Quote& quote);
    eng::Routine GiveWorkerCoroutine(eng::Vec3 pos);
    Worker* FirstWorker() const;
    void BlockTaps();

    eng::RoutineHandle giveWorkerCoroutine;
};

}  // namespace game

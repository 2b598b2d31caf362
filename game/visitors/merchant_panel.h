#pragma once
// The merchant's panel: three offers of the day, the free gems for a video and two workers of
// drawn classes for gems, each shown by its quote (merchant_deal.h). A deal is executed there and
// then the merchant walks away, his next visit 60 s later at the soonest; No leaves him waiting
// at the King with his bubble.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/merchant_daily_save.h"
#include "game/foundation/offer_quote.h"
#include "game/presentation/base_panel.h"
#include "game/visitors/merchant_item.h"

namespace game {

class Worker;

class Merchant_Panel : public Base_Panel, public eng::WorldInstance<Merchant_Panel> {
public:
    using Step = Deck_Data::Data::Step;
    using Walkers = std::vector<eng::Ref<Worker>>;
    using OnSuccessBuy = eng::StaticEvent<const std::string&, int, int>;  // contents, amount, gem price
    using OnWatchAds = eng::StaticEvent<const std::string&>;            // placement
    static OnSuccessBuy onSuccessBuy;
    static OnWatchAds onWatchAds;

    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr int kKeyDeal = 2;
    static constexpr const char* kPlacement = "merchant";

    static constexpr float kWoodHeight = 1550;  // the panel's rectangles while a merchant visits
    static constexpr std::size_t kPiecesShown = 4;
    std::vector<eng::Ref<eng::UIRect>> rectTransformsWood;
    std::vector<eng::Ref<eng::Entity>> objsPiece;  // decorations: the first kPiecesShown show
    std::vector<eng::Ref<Merchant_Item>> merchant_Items;
    eng::Ref<eng::Button> btnNo;
    eng::Ref<eng::Text> txtTitle;
    std::vector<Worker_Group_Type> currentWorkerClasses;  // one per slot
    Step step;
    Walkers workers;

    Merchant_Panel() = default;
    // The view is handed in before the set-up binds its buttons.
    Merchant_Panel(Base_Panel::Objects objects, const std::function<void(Merchant_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    int m_ShowItemAmount() const { return 3; }
    void SetUp() override;
    void OnShow();
    void ParseItemReward();
    void OnNoButtonTap();
    void OnNoBtnTap(bool isTimeOut);
    // Executes a deal tapped on an item (a video's once it was watched); what follows only shows it.
    void Deal(const Merchant_Deal_Tap& tap);

  private:
    void Wandering_Worker_onMerchantSpawn();
    void Wandering_Worker_Bubble_onMerchantTapEvent(const Step& step, const Walkers& workers);
    void RebuildWorkerClasses();
    void ShowVideoOffer(Merchant_Item& item, const Offer_Quote& quote);
    void ShowWorkerOffer(Merchant_Item& item, Worker_Group_Type type, const Offer_Quote& quote);
    void ShowDeal(const Merchant_Deal_Tap& tap);
    Worker* FirstWorker() const;
    // Where a bought worker walks in: the merchant's place, or anywhere when he is gone already.
    eng::Vec3 HireAt() const;
};

}  // namespace game

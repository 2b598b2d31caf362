#pragma once
// One of the merchant's three offers on his panel: the free gems for a video, or a worker of a
// class for gems. A tap quotes the offer (merchant_deal.h): a refusal is toasted, a video is
// played, and a deal that stands is handed to the panel, which executes it.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/merchant_daily_save.h"
#include "game/foundation/offer_quote.h"
#include "game/foundation/shared_types.h"
#include "game/presentation/base_item.h"

namespace game {

// A deal the player made on the panel: the offer's slot in the day's offers, its quote, and the
// button's screen point the gems fly from.
struct Merchant_Deal_Tap {
    int slot = -1;
    Offer_Quote quote;
    eng::Vec3 at;
};

class Merchant_Item : public Base_Item {
public:
    using OnNotEnough = eng::StaticEvent<const std::string&>;
    using OnEnough = eng::StaticEvent<const Merchant_Deal_Tap&>;
    static OnNotEnough onNotEnough;
    static OnEnough onEnough;
    static constexpr float kTapBlockSeconds = 1.5f;

    eng::Ref<eng::Image> imgCost;
    eng::Ref<eng::Text> txtCost, txtAmount;
    eng::Ref<eng::Entity> objBought;  // over a taken offer
    int m_Cost = 0;
    Currency_Type currency_Type = Currency_Type::Wood;
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
    int data = -1;  // the slot of the offer shown in the day's offers; -1 for none

    void OnStart() override;
    void OnMerchantItemTap();
    void OnWatchAds(bool isSuccess);

  private:
    eng::Vec3 ButtonPoint() const;
};

}  // namespace game

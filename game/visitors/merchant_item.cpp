/*
 * Turns a tap on one offer into an event for the panel. The offer is quoted afresh at the tap, so
 * the result does not depend on what the panel last displayed. A refusal goes out through
 * onNotEnough, a worker deal at once through onEnough, and a video deal through onEnough only
 * after the video has been watched.
 */
#include "game/visitors/merchant_item.h"

#include "engine/core/log.h"
#include "game/foundation/ads.h"
#include "game/foundation/save.h"
#include "game/presentation/screen_center.h"
#include "game/presentation/tap_blocker.h"
#include "game/visitors/merchant_deal.h"

namespace game {

Merchant_Item::OnNotEnough Merchant_Item::onNotEnough;
Merchant_Item::OnEnough Merchant_Item::onEnough;

void Merchant_Item::OnStart() {
    if (btn) Listen(btn->onClick, [this] { OnMerchantItemTap(); });
}

eng::Vec3 Merchant_Item::ButtonPoint() const { return ScreenCenterOf(btn ? btn->entity() : entity()); }

void Merchant_Item::OnMerchantItemTap() {
    // The block comes before the quote, so refused taps are held back for 1.5 seconds too.
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(entity(), kTapBlockSeconds);
    eng::Log::Info("OnMerchantItemTap");
    const Offer_Quote quote = QuoteMerchantDeal(data, Village::Of(world()));
    if (!quote.CanExecute()) {
        if (!quote.refusal.empty()) onNotEnough.Invoke(quote.refusal);
        return;
    }
    if (!quote.isPaidByVideo) {
        onEnough.Invoke({.slot = data, .quote = quote, .at = ButtonPoint()});
        return;
    }
    Ads* ads = Ads::Get();
    if (!ads) return;
    // The video can outlast this item, so the callback holds a reference and checks it instead of
    // capturing this.
    eng::Ref<Merchant_Item> self(this);
    ads->ShowVideoAds([self](bool ok) {
        if (Merchant_Item* item = self.get()) item->OnWatchAds(ok);
    });
    eng::Log::Info("Merchant item request to watch ad");
}

// The video's deal is quoted when the video reports it was watched.
void Merchant_Item::OnWatchAds(bool isSuccess) {
    eng::Log::Info(std::string("Merchant item ads callback >> isSuccess: ") + (isSuccess ? "True" : "False"));
    if (isSuccess)
        onEnough.Invoke(
            {.slot = data, .quote = QuoteMerchantDeal(data, Village::Of(world())), .at = ButtonPoint()});
}

}  // namespace game

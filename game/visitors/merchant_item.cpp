#include "game/visitors/merchant_item.h"

#include "engine/core/log.h"
#include "game/foundation/ads.h"
#include "game/foundation/save.h"
#include "game/presentation/screen_center.h"
#include "game/presentation/tap_blocker.h"

namespace game {

Merchant_Item::OnNotEnough Merchant_Item::onNotEnough;
Merchant_Item::OnEnough Merchant_Item::onEnough;

void Merchant_Item::OnStart() {
    if (btn) Listen(btn->onClick, [this] { OnMerchantItemTap(); });
}

Merchant_Daily_Save::Data* Merchant_Item::Offer() {
    Save* save = HeldSave();
    if (!save || data < 0 || data >= static_cast<int>(save->merchant_Daily_Save.datas.size())) return nullptr;
    return &save->merchant_Daily_Save.datas[static_cast<std::size_t>(data)];
}

eng::Vec3 Merchant_Item::ButtonPoint() const { return ScreenCenterOf(btn ? btn->entity() : entity()); }

void Merchant_Item::OnMerchantItemTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Get()) blocker->BlockNow(entity(), kTapBlockSeconds);
    eng::Log::Info("OnMerchantItemTap");
    // A taken offer stays taken for the day.
    const Merchant_Daily_Save::Data* offer = Offer();
    if (!offer || offer->isBought) return;
    switch (currency_Type) {
    case Currency_Type::Wood:
    case Currency_Type::Stone:
    case Currency_Type::Gem: {
        Save_Data* world = WorldData();
        if (!world || !world->inventory.IsResourcesInStorageEnough(m_Cost, currency_Type)) {
            const char* name = currency_Type == Currency_Type::Wood    ? "Wood"
                               : currency_Type == Currency_Type::Stone ? "Stone"
                                                                       : "Gem";
            onNotEnough.Invoke(std::string(name) + " is not enough");
            return;
        }
        onEnough.Invoke(m_Cost, worker_Group_Type, currency_Type, data, ButtonPoint());
        return;
    }
    case Currency_Type::WatchAd: {
        Ads* ads = Ads::Get();
        if (!ads) return;
        eng::Ref<Merchant_Item> self(this);
        ads->ShowVideoAds([self](bool ok) {
            if (Merchant_Item* item = self.get()) item->OnWatchAds(ok);
        });
        eng::Log::Info("Merchant item request to watch ad");
        return;
    }
    default: return;
    }
}

void Merchant_Item::OnWatchAds(bool isSuccess) {
    eng::Log::Info(std::string("Merchant item ads callback >> isSuccess: ") + (isSuccess ? "True" : "False"));
    if (isSuccess) onEnough.Invoke(m_Cost, worker_Group_Type, currency_Type, data, ButtonPoint());
}

}  // namespace game

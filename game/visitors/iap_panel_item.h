#pragma once
// One offer of the shop, bound to one offer design object of four kinds: a hiring board (a worker
// for gems, dearer with each take in this world), a pack (currencies and workers, maybe limited in
// time and shown by the starter pack's and the explorer's rules), a gem offer, or another offer
// (the speed boost). It shows the offer, keeps a limited offer's countdown, and on a tap quotes it
// (shop_purchase.h): a hiring board's gem price is executed at once, the rest once the store
// reports the purchase; the flies and the panel's close follow the execute.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_items.h"
#include "game/foundation/iap_store.h"
#include "game/foundation/offer_quote.h"
#include "game/presentation/base_item.h"
#include "game/visitors/iap_starter_pack_item.h"
#include "game/visitors/shop_purchase.h"

namespace game {

class IAP_Panel_Item : public Base_Item,
                       public Locked_Look {
public:
    using NoArg = eng::StaticEvent<>;
    using OnBought = eng::StaticEvent<const std::string&>;
    static NoArg onIAPWorkerBought, onIAPGemBought, onIAPPackBought;
    static OnBought onIAPOtherBought;  // the offer's uid

    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr int kGemFlySprite = 6;  // of the holder's fly sprites
    static constexpr int kFewGemsParticles = 10;
    static constexpr const char* kDiscountText = "%\n<color=#FDD419>OFF</color>";
    static constexpr const char* kPurchaseFailed = "The purchase did not go through";
    static constexpr const char* kNoPlaceForWorker = game::kNoPlaceForWorker;

    bool isPrintDebug = false;
    // Exactly one is set: the item's kind is the first set, in this order.
    const IAP_Hiring_Board_Data* hiringBoardData = nullptr;
    const IAP_Pack_Data* packData = nullptr;
    const IAP_Gem_Data* gemData = nullptr;
    const IAP_Other_Data* otherData = nullptr;
    eng::Ref<eng::Text> txtCost;
    int gemPrice = 0;  // worked out on every set-up; above 0 the gem balance pays
    eng::Ref<eng::Image> imgCostType;
    eng::Ref<eng::Image> imgReward;
    eng::Ref<eng::Animator> animator;  // the worker figure of a hiring board
    eng::Ref<eng::Text> txtReward, txtPackTitle;
    std::vector<eng::Ref<IAP_Starter_Pack_Item>> packItems;  // currency slots of a pack
    eng::Ref<eng::Text> txtPackCost, txtPackCostIncreased, txtDiscountPercentage, txtPackTimer;
    std::vector<eng::Ref<IAP_Starter_Pack_Item>> workers;  // worker slots of a pack

    const std::string& m_Title() const;
    const std::string& m_UID() const;
    bool m_IsActive() const;
    float m_ShowTimer() const;
    float m_DiscountPercentage() const { return packData && !hiringBoardData ? packData->discountPercentage : 0; }
    bool m_IsBought();
    bool m_IsPaidByGem() const { return gemPrice > 0; }
    bool m_IsHiringBoard() const { return hiringBoardData != nullptr; }
    bool m_IsPackData() const { return !m_IsHiringBoard() && packData; }
    bool m_IsGemData() const { return !m_IsHiringBoard() && !packData && gemData; }
    bool m_IsOtherData() const { return !m_IsHiringBoard() && !packData && !gemData && otherData; }
    // The store's product of the offer (its design `sku`).
    const std::string& m_ProductId() const;
    bool m_IsLocked() const { return isLocked; }

    void OnCreate() override;
    void Initialize();
    void OnBuyTap();
    // The store reported the purchase.
    void OnSuccessBought();
    void UpdatePackTimer();
    // The offer behind the item, as the shop's quote and execute read it.
    Shop_Offer ShopOffer() const;

  private:
    const Base_Scriptable_Object* Offer() const;
    void SetupCost();
    void SetupCostType();
    void SetupRewardImage();
    void SetupRewardText();
    void SetupPackTitle();
    void SetupPackItem();
    void SetupPackCost();
    void SetupPackTimer();
    void ApplyPackRules();
    void SetLocked(bool locked);
    void Buy();
    void Execute(const Offer_Quote& quote);
    void FlyPack(const Offer_Quote& quote);
    void Fly(const Sprite& icon, float amount, Currency_Type currency, int particles);
    void Toast(const std::string& text);
    void Log(const std::string& line) const;

    bool isImageCostSet = false, isImageSet = false, isRewardTextSet = false, isPackTitleSet = false,
         isPackItemSet = false, isPackCostSet = false;
    bool isLocked = false;
    bool isButtonBound = false;
};

}  // namespace game

/*
 * Shows one offer and carries its purchase through. Initialize may run again and again: titles,
 * pictures, rewards and pack prices are filled once behind flags, while visibility, gem price,
 * lock and countdown are worked out each time, so an item must keep the offer it had at its first
 * set-up. A tap is quoted in OnBuyTap; a gem price goes straight to Execute, a store price goes
 * through Buy and is quoted again when the store answers. Execute hands the offer over first, then
 * starts the flies and raises the static events the shop panel listens to.
 */
#include "game/visitors/iap_panel_item.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/get_timer_by_second.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/screen_center.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/tap_blocker.h"
#include "game/unit_framework/unit_animations.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/visitors/shop_purchase.h"

namespace game {
namespace {

// Getters that return a reference need a string that outlives the call when no offer is bound.
const std::string kNone;

// A price in the store's own form: its price text's sign before the digits, two decimals.
std::string PriceLike(const std::string& storeText, double v) {
    // With the store text $5.00 and v 7.5 the result is $7.50. Only what precedes the first digit
    // is kept; a text without digits gives the bare number.
    const std::size_t digits = storeText.find_first_of("0123456789");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return (digits == std::string::npos ? std::string() : storeText.substr(0, digits)) + text;
}

// The currency test keeps worker and currency rows apart, so a row is never both. A row that is
// neither, such as one with amount 0, takes no slot in SetupPackItem.
bool IsWorkerRow(const IAP_Pack_Data::Data& row) {
    return row.currency == Currency_Type::None && row._class != Worker_Group_Type::Null && row.costOrReward >= 1;
}
bool IsCurrencyRow(const IAP_Pack_Data::Data& row) {
    return row.currency != Currency_Type::None && row.costOrReward > 0;
}

// A worker figure moves as the class's villagers do, standing idle.
void AnimateFigure(eng::Animator* animator, const Worker_Data& worker, bool isPlaying) {
    if (!animator) return;
    animator->SetController(unit_animations::Controller(worker.animatorController));
    if (isPlaying) animator->Play("Idle");
}

}  // namespace

IAP_Panel_Item::NoArg IAP_Panel_Item::onIAPWorkerBought;
IAP_Panel_Item::NoArg IAP_Panel_Item::onIAPGemBought;
IAP_Panel_Item::NoArg IAP_Panel_Item::onIAPPackBought;
IAP_Panel_Item::OnBought IAP_Panel_Item::onIAPOtherBought;

// The getters below and the kind tests in the header use this same order; changing it in one place
// would mix the uid of one design object with the price of another.
const Base_Scriptable_Object* IAP_Panel_Item::Offer() const {
    if (hiringBoardData) return hiringBoardData;
    if (packData) return packData;
    if (gemData) return gemData;
    return otherData;
}

const std::string& IAP_Panel_Item::m_Title() const { return Offer() ? Offer()->title : kNone; }
const std::string& IAP_Panel_Item::m_UID() const { return Offer() ? Offer()->uid : kNone; }

bool IAP_Panel_Item::m_IsActive() const {
    if (hiringBoardData) return hiringBoardData->isActive;
    if (packData) return packData->isActive;
    if (gemData) return gemData->isActive;
    return otherData && otherData->isActive;
}

float IAP_Panel_Item::m_ShowTimer() const {
    if (hiringBoardData) return hiringBoardData->showTimer;
    if (packData) return packData->showTimer;
    if (gemData) return gemData->showTimer;
    return otherData ? otherData->showTimer : 0;
}

const std::string& IAP_Panel_Item::m_ProductId() const {
    if (hiringBoardData) return hiringBoardData->sku;
    if (packData) return packData->sku;
    if (gemData) return gemData->sku;
    return otherData ? otherData->sku : kNone;
}

bool IAP_Panel_Item::m_IsBought() {
    Save* save = HeldSave();
    return save && save->iap_Inventory.IsBought(m_UID());
}

void IAP_Panel_Item::OnCreate() {
    // The event comes for every offer. The uid is read when it arrives, so design data assigned
    // after creation works as well.
    Listen(IAP_Inventory::onTimeChanged, [this](const std::string& uid) {
        if (uid == m_UID()) UpdatePackTimer();
    });
}

void IAP_Panel_Item::Initialize() {
    // The scene hands the button in after creation; the first set-up binds it.
    if (btn && !isButtonBound) {
        isButtonBound = true;
        Listen(btn->onClick, [this] { OnBuyTap(); });
    }
    if (!Offer()) {
        eng::Log::Error("IAP Database is null");
        return;
    }
    eng::Entity& self = obj ? *obj : entity();
    // A bought pack is hidden and left before SetupPackTimer, so it starts no countdown.
    if (m_IsPackData() && m_IsBought()) {
        self.SetActive(false);
        return;
    }
    // The object is switched first because SetupRewardImage plays the figure only while the item
    // is active in the hierarchy.
    self.SetActive(m_IsActive());
    if (m_IsOtherData() || m_IsPackData()) {
        SetupPackTitle();
        if (m_IsPackData()) SetupPackItem();
        SetupPackCost();
        SetupPackTimer();
        if (m_IsPackData()) ApplyPackRules();
    } else {
        // SetupCost comes first: SetupCostType decides on the gem icon from the gemPrice it
        // leaves.
        SetupCost();
        SetupCostType();
        SetupRewardImage();
        SetupRewardText();
    }
    if (!m_IsHiringBoard()) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Save* save = h ? h->m_Save() : nullptr;
    // Without a save nothing is locked. A save also means h is not null, which the unlock list
    // call relies on.
    const bool minerLocked = hiringBoardData->_class == Worker_Group_Type::Miner && save &&
                             !Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::miner);
    SetLocked(minerLocked);
}

// These rules replace the design's isActive for three packs. IAP_003 and IAP_004 exclude each
// other: a starter row that was bought shows the first, a starter row not bought shows the second,
// and no starter row hides both. IAP_002 needs a king whose explorer holder has a worker.
void IAP_Panel_Item::ApplyPackRules() {
    Save* save = HeldSave();
    if (!save) return;
    eng::Entity& self = obj ? *obj : entity();
    const std::string& uid = m_UID();
    IAP_Inventory& offers = save->iap_Inventory;
    const bool bought = offers.IsBought(uid);
    const Base_Timer_Inventory::Data* starter = offers.GetData(kStarterPackOffer);
    if (uid == "IAP_002") {
        const King* king = King::Of(world());
        const King_Explorer_Worker_Holder* explorers = king ? king->king_Explorer_Worker_Holder.get() : nullptr;
        self.SetActive(explorers && !explorers->workers.empty() && !bought);
    } else if (uid == "IAP_003") {
        self.SetActive(starter && starter->isBought && !bought);
    } else if (uid == "IAP_004") {
        self.SetActive(starter && !starter->isBought && !bought);
    }
}

void IAP_Panel_Item::SetLocked(bool locked) {
    isLocked = locked;
    SetActiveInActiveObjects(locked);
}

void IAP_Panel_Item::SetupCost() {
    // Quoted anew each time because a hiring board gets dearer with each take. A cost of 30 shows
    // 30; a cost of 0, as for the other kinds, shows the store's price text, or kBuyText without a
    // store.
    gemPrice = m_IsHiringBoard() ? QuoteShopPurchase(ShopOffer(), Village::Of(world())).cost : 0;
    const IAP_Store* store = IAP_Store::Get();
    if (txtCost)
        txtCost->text = gemPrice > 0 ? std::to_string(gemPrice)
                                     : (store ? store->PriceText(m_ProductId()) : IAP_Store::kBuyText);
}

void IAP_Panel_Item::SetupCostType() {
    if (isImageCostSet) return;
    isImageCostSet = true;
    if (!imgCostType) return;
    imgCostType->entity().SetActive(gemPrice > 0);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const Resources_Data* gem = db ? db->GetResourcesDataByCurrencyType(Currency_Type::Gem) : nullptr;
    if (gemPrice > 0 && gem) ShowSprite(imgCostType.get(), gem->icon);
}

void IAP_Panel_Item::SetupRewardImage() {
    if (isImageSet) return;
    isImageSet = true;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!db) return;
    const Base_Scriptable_Object* found = nullptr;
    if (m_IsHiringBoard()) found = db->GetIAPHiringBoardData(m_UID());
    else if (m_IsPackData()) found = db->GetIAPPackData(m_UID());
    else if (m_IsGemData()) found = db->GetIAPGemData(m_UID());
    else found = db->GetIAPOtherData(m_UID());
    if (found) ShowSprite(imgReward.get(), found->icon);
    if (const Worker_Data* w = m_IsHiringBoard() ? db->GetWorkerByType(hiringBoardData->_class) : nullptr)
        AnimateFigure(animator.get(), *w, entity().activeInHierarchy());
}

void IAP_Panel_Item::SetupRewardText() {
    if (isRewardTextSet) return;
    isRewardTextSet = true;
    if (!txtReward) return;
    std::string text;
    if (m_IsGemData()) {
        // A reward of 500 with a bonus of 50 reads 500+50, the bonus coloured and rounded to a
        // whole number. A hiring board's text is cleared.
        text = std::to_string(gemData->costOrReward);
        if (gemData->costIncreaseOrBonus > 0)
            text += "+<color=#EC972D>" + std::to_string(static_cast<int>(std::lround(gemData->costIncreaseOrBonus))) + "</color>";
    }
    txtReward->text = text;
}

void IAP_Panel_Item::SetupPackTitle() {
    if (isPackTitleSet) return;
    isPackTitleSet = true;
    if (txtPackTitle) txtPackTitle->text = m_Title();
}

void IAP_Panel_Item::SetupPackItem() {
    if (isPackItemSet) return;
    isPackItemSet = true;
    // All slots return to empty first: currency slots take their locked look, worker slots
    // disappear. What the pack does not fill keeps that state.
    for (const eng::Ref<IAP_Starter_Pack_Item>& slot : packItems)
        if (slot) slot->SetActiveInActiveObjects(true);
    for (const eng::Ref<IAP_Starter_Pack_Item>& slot : workers)
        if (slot && slot->obj) slot->obj->SetActive(false);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    if (!db) return;
    std::size_t currency = 0, worker = 0;
    for (const IAP_Pack_Data::Data& row : packData->datas) {
        if (IsCurrencyRow(row)) {
            IAP_Starter_Pack_Item* slot = currency < packItems.size() ? packItems[currency].get() : nullptr;
            // The index moves on even when the slot is missing, so a gap does not shift later
            // rewards. For gems, a worker and wood, gems take currency slot 0, the worker takes
            // worker slot 0 and wood takes currency slot 1.
            ++currency;
            if (!slot) continue;
            slot->SetActiveInActiveObjects(false);
            if (const Resources_Data* r = db->GetResourcesDataByCurrencyType(row.currency)) ShowSprite(slot->m_Img(), r->icon);
            if (slot->txt) slot->txt->text = "<size=65%>x</size>" + std::to_string(row.costOrReward);
        } else if (IsWorkerRow(row)) {
            IAP_Starter_Pack_Item* slot = worker < workers.size() ? workers[worker].get() : nullptr;
            ++worker;
            if (!slot) continue;
            if (slot->obj) slot->obj->SetActive(true);
            if (const Worker_Data* w = db->GetWorkerByType(row._class)) {
                ShowSprite(slot->m_Img(), w->illustrationClass);
                AnimateFigure(slot->animator.get(), *w, true);
            }
        }
    }
}

void IAP_Panel_Item::SetupPackCost() {
    if (isPackCostSet) return;
    isPackCostSet = true;
    const IAP_Store* store = IAP_Store::Get();
    const double p = store ? store->Price(m_ProductId()) : 0;
    const std::string price = store ? store->PriceText(m_ProductId()) : IAP_Store::kBuyText;
    if (txtPackCost) txtPackCost->text = price;
    // The percentage is added to the store's price: at 5.00 and 50 percent the increased text
    // shows 5 + 0.5 * 5 = 7.50. An offer other than a pack has 0 percent, so nothing is added.
    if (txtPackCostIncreased) txtPackCostIncreased->text = PriceLike(price, p + m_DiscountPercentage() / 100.0 * p);
    if (txtDiscountPercentage)
        txtDiscountPercentage->text = std::to_string(static_cast<int>(std::lround(m_DiscountPercentage()))) + kDiscountText;
}

void IAP_Panel_Item::SetupPackTimer() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    if (save && Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::iap)) {
        // This runs at every set-up, so Keep is passed to leave a running countdown alone. An
        // offer with showTimer 0 gets no row here, and before the shop is unlocked no countdown is
        // started.
        if (m_ShowTimer() > 0) save->iap_Inventory.AddTimeOut(m_UID(), m_ShowTimer(), Timeout_Renewal::Keep);
        save->iap_Inventory.ResumeTimeOut(m_UID());
    }
    UpdatePackTimer();
}

void IAP_Panel_Item::UpdatePackTimer() {
    Save* save = HeldSave();
    const Base_Timer_Inventory::Data* row = save ? save->iap_Inventory.GetData(m_UID()) : nullptr;
    // An offer without a row has nothing to count down, so its text and visibility stay untouched.
    if (!row) return;
    if (txtPackTimer) txtPackTimer->text = Get_Timer_By_Second::GetTimeSpanBySecond(row->timeLeft);
    if (row->timeLeft <= 0) (obj ? *obj : entity()).SetActive(false);
}

Shop_Offer IAP_Panel_Item::ShopOffer() const {
    return {.hiringBoard = hiringBoardData, .pack = packData, .gems = gemData, .other = otherData};
}

void IAP_Panel_Item::OnBuyTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(entity(), kTapBlockSeconds);
    Log("OnBuyTap");
    if (isLocked || !Offer()) return;
    // Quoted at the tap rather than taken from gemPrice, which dates from the last set-up.
    const Offer_Quote quote = QuoteShopPurchase(ShopOffer(), Village::Of(world()));
    if (!quote.CanExecute()) {
        Log("OnBuyTap >> refused: " + quote.refusal);
        Toast(quote.refusal);
        return;
    }
    if (quote.isPaidByStore) {
        // This quote only decides whether the store may be asked; OnSuccessBought makes a new one,
        // since the village can change meanwhile.
        Buy();
        return;
    }
    Log("OnBuyTap >> m_IsPaidByGem >> Enough");
    Execute(quote);
}

void IAP_Panel_Item::Buy() {
    IAP_Store* store = IAP_Store::Get();
    if (!store) {
        Toast(kPurchaseFailed);
        return;
    }
    eng::Ref<IAP_Panel_Item> self(this);
    // The item may be gone when the store answers, so the callback holds a Ref and tests it. An
    // outcome other than Bought and Failed, such as a cancel, stays silent.
    store->Buy(m_ProductId(), [self](IAP_Store::Outcome outcome) {
        IAP_Panel_Item* item = self.get();
        if (!item) return;
        if (outcome == IAP_Store::Outcome::Bought) item->OnSuccessBought();
        else if (outcome == IAP_Store::Outcome::Failed) item->Toast(kPurchaseFailed);
    });
}

// The store reported the purchase: the offer is quoted and executed then.
void IAP_Panel_Item::OnSuccessBought() {
    Execute(QuoteShopPurchase(ShopOffer(), Village::Of(world())));
}

void IAP_Panel_Item::Execute(const Offer_Quote& quote) {
    // If the execute fails, no fly starts, no event is raised and the entry stays.
    if (!ExecuteShopPurchase(ShopOffer(), quote, Village::Of(world()))) return;
    // What follows only shows the purchase.
    if (m_IsGemData()) {
        const int amount = quote.gives.empty() ? 0 : quote.gives.front().amount;
        Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
        const std::vector<Sprite> sprites = h ? h->m_FlySprites() : std::vector<Sprite>{};
        const Sprite icon = sprites.size() > kGemFlySprite ? sprites[kGemFlySprite] : Sprite{};
        // Below 1000 gems ten particles fly, from 1000 on one per hundred: 999 gives 10, 1000
        // gives 10 and 2500 gives 25, so there is no jump at the limit.
        Fly(icon, static_cast<float>(amount), gemData->currency,
            amount < 1000 ? kFewGemsParticles : amount / 100);
        onIAPGemBought.Invoke();
    } else if (m_IsHiringBoard()) {
        onIAPWorkerBought.Invoke();
    } else if (m_IsOtherData()) {
        (obj ? *obj : entity()).SetActive(false);
    } else if (m_IsPackData()) {
        FlyPack(quote);
        onIAPPackBought.Invoke();
        (obj ? *obj : entity()).SetActive(false);
    }
}

void IAP_Panel_Item::FlyPack(const Offer_Quote& quote) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    for (const Offer_Quote::Gift& gift : quote.gives) {
        // Workers have no currency and do not fly. A currency missing from the database still
        // flies, with an empty icon.
        if (gift.currency == Currency_Type::None) continue;
        const Resources_Data* r = db ? db->GetResourcesDataByCurrencyType(gift.currency) : nullptr;
        Fly(r ? r->icon : Sprite{}, static_cast<float>(gift.amount), gift.currency, 0);
    }
}

void IAP_Panel_Item::Fly(const Sprite& icon, float amount, Currency_Type currency, int particles) {
    UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke({.pos = ScreenCenterOf(entity()),
                              .amount = amount,
                              .currencyType = currency,
                              .fixedParticleCount = particles,
                              .icon = icon});
}

void IAP_Panel_Item::Toast(const std::string& text) {
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage(text);
}

void IAP_Panel_Item::Log(const std::string& line) const {
    if (isPrintDebug) eng::Log::Info(line);
}

}  // namespace game

/*
 * Turns reported seconds away into three pending amounts and later pays them into storage. An
 * accepted time report adds to offlineSecond, and Refresh derives the amounts and the pile from
 * that total. Both collect buttons lead to Collect, which zeroes offlineSecond at once but pays
 * through a routine that waits first, so the amounts must stay in the reward fields until
 * GiveReward has run. King taps reach the panel through two static hooks that SetUp installs and
 * TearDown removes.
 */
#include "game/visitors/passive_income_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/foundation/ads.h"
#include "game/foundation/debugger.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/units/king.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/units/king_sprite_changer.h"
#include "game/units/king_tap.h"

namespace game {

Passive_Income_Panel::OnPileChange Passive_Income_Panel::onPileChange;
Passive_Income_Panel::OnWatchAds Passive_Income_Panel::onWatchAds;

// The King's look, below, shows the pile too.
void Passive_Income_Panel::AnnouncePile(bool isShow) {
    onPileChange.Invoke(isShow);
    if (King_Sprite_Changer* look = King_Sprite_Changer::OfKing(world())) look->Passive_Income_Panel_onPileChange(isShow);
}

void Passive_Income_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    offlineSecond = 0;
    // A cold start reports the time away and has already added it to the saved seconds: the
    // pending income is built from those once the start-up is done, so the time counts once.
    Listen(Play_Scene_Controller::onTimePassed, [this](const Play_Scene_Controller::Time_Passed& t) {
        if (t.isFromFocus) Play_Scene_Controller_onTimePassed(t.secondPassed);
    });
    Listen(Play_Scene_Controller::onInit, [this] {
        Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
        // Counting from 0 again makes the saved stack the whole total instead of an addition to an
        // earlier one.
        offlineSecond = 0;
        if (h && h->m_Save()) Play_Scene_Controller_onTimePassed(h->m_Save()->passiveIncomeSecondStack);
    });
    Listen(Debugger::onOpenPassiveIncomePanel, [this] { Debugger_onOpenPassiveIncomePanel(); });
    Bind(btnCollect, &Passive_Income_Panel::OnCollectButtonTap);
    Bind(btnCollectAds, &Passive_Income_Panel::OnCollectAdsButtonTap);
    // The hooks are static and can outlive this panel, so they hold a Ref and test it on each
    // call.
    const eng::Ref<Passive_Income_Panel> self(this);
    King_Tap::pileShown = [self] { return self && self->isShowPile(); };
    King_Tap::openPanel = [self] {
        if (self) self->OpenPassiveIncomePanel();
    };
}

void Passive_Income_Panel::TearDown() {
    // Only the world's current instance clears the hooks; a panel that was replaced would
    // otherwise remove those of its successor.
    if (Of(world()) != this) return;
    King_Tap::pileShown = nullptr;
    King_Tap::openPanel = nullptr;
}

// Whole units, rounded down: 5400 s reads 1h, 150 s reads 2m and 59 s reads 0m. From kMaxSeconds
// on the text stays at 4h.
std::string Passive_Income_Panel::AwayText(int seconds) {
    std::string text = "Away for <color=#F4BE0E>";
    if (seconds >= kMaxSeconds) return text + std::to_string(kMaxSeconds / 3600) + "h </color>";
    if (seconds >= 3600) return text + std::to_string(seconds / 3600) + "h </color>";
    return text + std::to_string(seconds / 60) + "m </color>";
}

// The integer division comes before the root, so time counts in full steps of 100 s and anything
// shorter gives 0. For 3600 s and 5 workers: 36 steps, root 6, 6 * 5 * 0.5 = 15. A lone worker
// brings his first unit at 400 s, where the root reaches 2. At the four-hour cap the root is 12,
// so each worker is worth 6.
int Passive_Income_Panel::Reward(int seconds, int workers) {
    const float f = std::sqrt(static_cast<float>(seconds / kSecondsPerStep));
    return static_cast<int>(f * static_cast<float>(workers) * 0.5f);
}

void Passive_Income_Panel::Play_Scene_Controller_onTimePassed(int secondPassed) {
    // A report that arrives while a panel is open is not added, so the amounts on show do not
    // change under the player.
    if (m_IsAnyPanelOpened()) return;
    // Summed wide: the time away of a damaged clock can be nearly the largest int.
    const std::int64_t sum = std::int64_t{offlineSecond} + std::max(0, secondPassed);
    // Works as a cap: 14399 is kept, 14400 and more become kMaxSeconds, so the cast back to int
    // fits. Negative reports were already raised to 0.
    offlineSecond = sum > kMaxSeconds - 1 ? kMaxSeconds : static_cast<int>(sum);
    Refresh();
}

// Recomputes everything from offlineSecond instead of adding to the old amounts, so calling it
// again with the same seconds and workers gives the same result. Without a save or world data the
// worker counts are 0, and so are the amounts.
void Passive_Income_Panel::Refresh() {
    if (txtOfflineTime) txtOfflineTime->text = AwayText(offlineSecond);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Save_Data* world = save ? save->GetWorldData() : nullptr;
    const auto count = [world](Worker_Group_Type t) {
        return world ? world->save_Workers.GetWorkerCountByType(t, false) : 0;
    };
    foodReward = Reward(offlineSecond, count(Worker_Group_Type::Hunter) + count(Worker_Group_Type::Harvester));
    woodReward = Reward(offlineSecond, count(Worker_Group_Type::Woodcutter));
    stoneReward = Reward(offlineSecond, count(Worker_Group_Type::Miner));
    const int amounts[] = {foodReward, woodReward, stoneReward};
    for (std::size_t i = 0; i < passive_Income_Items.size(); ++i) {
        Passive_Income_Item* item = passive_Income_Items[i].get();
        if (!item) continue;
        // Each row is hidden first and shown again only for an amount above 0; rows beyond the
        // three amounts stay hidden.
        item->Hide();
        if (i >= std::size(amounts) || amounts[i] <= 0) continue;
        if (item->obj) item->obj->SetActive(true);
        if (item->txt) item->txt->text = std::to_string(amounts[i]);
    }
    // Must follow the three assignments above, since isShowPile reads them. When they are all 0
    // the saved seconds are cleared, but offlineSecond keeps its count and the next report adds to
    // it.
    const bool pending = isShowPile();
    if (!pending && save) save->passiveIncomeSecondStack = 0;
    AnnouncePile(pending);
}

// The camera is looked up once and then kept. Without a camera or a King the result is the zero
// vector.
eng::Vec3 Passive_Income_Panel::KingOnScreen() {
    if (!m_camera) m_camera = eng::Camera::Main();
    King* king = King::Of(world());
    return m_camera && king ? m_camera->WorldToScreenPoint(king->transform().position()) : eng::Vec3{};
}

void Passive_Income_Panel::OnCollectButtonTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world()))
        blocker->BlockNow(animator ? animator->entity() : entity(), kTapBlockSeconds);
    Collect(false);
}

void Passive_Income_Panel::OnCollectAdsButtonTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world()))
        blocker->BlockNow(animator ? animator->entity() : entity(), kTapBlockSeconds);
    Ads* ads = Ads::Get();
    // No ad service takes the same path as a failed video: nothing is paid and the amounts stay
    // pending.
    if (!ads) {
        OnWatchVideoAdsCallback(false);
        return;
    }
    // The answer can come after the panel is gone, hence the Ref tested inside the callback.
    ads->ShowVideoAds([panel = eng::Ref<Passive_Income_Panel>(this)](bool isSuccess) {
        if (panel) panel->OnWatchVideoAdsCallback(isSuccess);
    });
}

void Passive_Income_Panel::OnWatchVideoAdsCallback(bool isSuccess) {
    if (!isSuccess) {
        eng::Log::Info("Failed to received Video Ads Rewarded");
        return;
    }
    Collect(true);
    // Sent when the payout has been started; the amounts themselves arrive after the routine's
    // wait.
    onWatchAds.Invoke(kPlacement);
}

void Passive_Income_Panel::Collect(bool isAds) {
    offlineSecond = 0;
    // The King's screen point is taken now, so the icons start from where he stood at the collect,
    // even if he or the camera moves during the wait.
    StartRoutine(CollectOnEndFrame(isAds, KingOnScreen()));
}

eng::Routine Passive_Income_Panel::CollectOnEndFrame(bool isAds, eng::Vec3 pos) {
    Lower_Panel* bar = Lower_Panel::Of(world());
    // Read before the bar is told to show, as the call below may change it. A missing bar counts
    // as open and adds no wait.
    const bool wasOpen = !bar || bar->isUpperBarOpen;
    if (bar) bar->ShowUpperBarForFirstTime();
    // Six frames at the current frame time, plus 0.15 s if the bar was closed: at 60 frames per
    // second 0.1 s or 0.25 s.
    co_await eng::WaitSeconds{(wasOpen ? 0.0 : kClosedBarWait) + kWaitFrames * eng::Time::Get().deltaTime};
    GiveReward(isAds, pos);
}

void Passive_Income_Panel::Fly(int icon, float amount, Currency_Type currency, eng::Vec3 pos) {
    if (!UI_Coin_Fly_Effect::onFlySpecificIcon.HasListeners()) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const std::vector<Sprite> icons = h ? h->m_FlySprites() : std::vector<Sprite>{};
    // The cast turns a negative index into a huge one, so a single comparison covers both ends; an
    // index outside the list flies with an empty sprite.
    const Sprite sprite = static_cast<std::size_t>(icon) < icons.size() ? icons[icon] : Sprite{};
    UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke(
        {.pos = pos, .amount = amount, .currencyType = currency, .icon = sprite});
}

// Stores the full amounts first and only then starts the flights. The reward fields are zeroed at
// the end, so a second call without a Refresh between them stores 0 of each.
void Passive_Income_Panel::GiveReward(bool isAds, eng::Vec3 pos) {
    const int factor = isAds ? 2 : 1;
    const int food = foodReward * factor, wood = woodReward * factor, stone = stoneReward * factor;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    if (Save_Data* world = save ? save->GetWorldData() : nullptr) {
        world->inventory.StoreResourcesInStorage(food, Currency_Type::Food);
        world->inventory.StoreResourcesInStorage(wood, Currency_Type::Wood);
        world->inventory.StoreResourcesInStorage(stone, Currency_Type::Stone);
    }
    eng::Log::Info("Passive_Income_Panel >> Collected: food " + std::to_string(food) + ", wood " +
                   std::to_string(wood) + ", stone " + std::to_string(stone) + (isAds ? " (doubled)" : ""));
    // Food flies as three icons with a third each, rounded down: 10 shows 3 per icon while storage
    // received all 10. For 1 or 2 the division would give 0, so each icon carries 1.
    if (food > 0)
        for (int icon = 0; icon < kFoodIcons; ++icon)
            Fly(icon, static_cast<float>(food <= 2 ? 1 : food / kFoodIcons), Currency_Type::Food, pos);
    if (wood > 0) Fly(kWoodIcon, static_cast<float>(wood), Currency_Type::Wood, pos);
    if (stone > 0) Fly(kStoneIcon, static_cast<float>(stone), Currency_Type::Stone, pos);
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyCollected);
    // Without this the next start would build the same income again from the saved seconds.
    if (save) save->passiveIncomeSecondStack = 0;
    if (SFX_Controller* sfx = SFX_Controller::Get()) {
        sfx->PlayKingTap();
        if (King* king = King::Of(this->world())) sfx->PlayWorkerResponse(king->transform().position());
    }
    // Zeroed before the announcement, so that isShowPile already answers false to whoever asks
    // while the pile goes.
    foodReward = woodReward = stoneReward = 0;
    AnnouncePile(false);
}

}  // namespace game

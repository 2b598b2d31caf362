/*
 * Moves what lies on the floor into storage, either on a tap on the King or by itself under
 * automatic order. A tap first gives way to a waiting away-income pile, then moves the camera,
 * plays a sound and starts Collect, which waits for the upper bar before calling OnTap. The
 * one-second tick calls OnTap directly once enough time has been counted. OnTap does the
 * transfers, sends the flying icons, tells the listeners and empties the saved piles.
 */
#include "game/units/king_tap.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/foundation/save.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/resource_bar.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/touch_tap.h"
#include "game/presentation/ui_coin_fly_effect.h"

namespace game {

King_Tap::OnTapEvent King_Tap::onTapEvent;
King_Tap::OnTapEvent King_Tap::onAdditionalCurrencyTapEvent;
eng::Static<std::function<bool()>> King_Tap::pileShown;
eng::Static<std::function<void()>> King_Tap::openPanel;

void King_Tap::OnCreate() {
    Listen(Touch_Tap::onKingTap, [this](eng::Entity* tapped) { Touch_Tap_onKingTap(tapped); });
    Listen(One_Second_Coroutine::onOneSecondPass, [this] { One_Second_Coroutine_onOneSecondPass(); });
}

eng::Camera* King_Tap::Camera() {
    // Looked up on first use and kept; while no main camera is found, each call looks again.
    if (!m_camera) m_camera = eng::Camera::Main();
    return m_camera.get();
}

// While the away income waits in its pile, a tap opens its panel and leaves the floor alone; with
// no panel to open the tap collects the floor as usual.
void King_Tap::Touch_Tap_onKingTap(eng::Entity*) {
    if (pileShown.get() && pileShown.get()() && openPanel.get()) {
        openPanel.get()();
        return;
    }
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    if (!world) return;
    const Inventory& purse = world->inventory;
    const int marble = purse.copper_Inventory.m_OnTheFloorAmount(), food = purse.food_Inventory.m_OnTheFloorAmount(),
              gem = purse.gem_Inventory.m_OnTheFloorAmount(), key = purse.key_Inventory.m_OnTheFloorAmount(),
              stone = purse.stone_Inventory.m_OnTheFloorAmount(), wood = purse.wood_Inventory.m_OnTheFloorAmount();
    // Food is left out here: 5 food alone leaves the additional bar closed but still counts as
    // something to collect below.
    if (wood > 0 || marble > 0 || gem > 0 || key > 0 || stone > 0) {
        onAdditionalCurrencyTapEvent.Invoke();
        if (Resource_Bar* bar = Resource_Bar::Of(this->world())) bar->OpenAdditionalCurrencyBarButtonTap();
    }
    const bool anything = marble > 0 || food > 0 || gem > 0 || key > 0 || stone > 0 || wood > 0;
    const Game_Settings* settings = h->m_GameSettings();
    // With the setting on, a tap on an empty floor still gets the camera move and the sound, but
    // no collection.
    if (!anything && !(settings && settings->isKingTapLerpWhenNoResource)) return;
    if (Camera_Follow_Target* follow = Camera_Follow_Target::Of(this->world())) follow->LerpToAndFollowTarget(&entity(), false, false);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayWorkerResponse(transform().position());
    if (anything) StartRoutine(Collect());
}

eng::Routine King_Tap::Collect() {
    Lower_Panel* bar = Lower_Panel::Of(world());
    // Read before the bar is asked to show, since afterwards it could no longer tell whether it
    // had been closed. Without a bar there is nothing to wait for, so it counts as open.
    const bool wasOpen = !bar || bar->isUpperBarOpen;
    if (bar) bar->ShowUpperBarForFirstTime();
    // Engine time, not game time: the collection waits for the bar, not for the village.
    const double wait = (wasOpen ? 0.0 : kClosedBarWait) + kWaitFrames * eng::Time::Get().deltaTime;
    // The amounts tested at the tap are not carried over; OnTap reads the purse afresh after the
    // wait.
    co_await eng::WaitSeconds{wait};
    OnTap();
}

void King_Tap::One_Second_Coroutine_onOneSecondPass() {
    if (!IsAutomaticOrder()) return;
    const float kingTapHintTimer = HeldSettings()->kingTapHintTimer;
    const float s = Debugger::speedChange();
    // Every tick is a second of game time; below a factor of 1 it still counts one, so slow
    // motion slows the collection down instead of stopping it.
    delayCount += std::max(1, static_cast<int>(s));
    // Both sides grow with the speed factor, so the number of ticks stays about the same. With a
    // hint time of 10, factor 1 needs 2 + 10 = 12 in steps of 1, and factor 3 needs 6 + 30 = 36 in
    // steps of 3: 12 ticks each.
    if (2 * s + kingTapHintTimer * s <= static_cast<float>(delayCount)) {
        OnTap();
        delayCount = 0;
    }
}

void King_Tap::FlyPile(int pileCount, Fly_Icon icon, Currency_Type currency, eng::Vec3 from) {
    if (pileCount <= 0 || !UI_Coin_Fly_Effect::onFlySpecificIcon.HasListeners()) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const std::vector<Sprite> icons = h ? h->m_FlySprites() : std::vector<Sprite>{};
    // A missing holder or a list too short for this icon gives an empty sprite, and the event is
    // still sent.
    const Sprite sprite = static_cast<std::size_t>(icon) < icons.size() ? icons[icon] : Sprite{};
    UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke(
        {.pos = from, .amount = static_cast<float>(pileCount), .currencyType = currency, .icon = sprite});
}

void King_Tap::OnTap() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    if (!world) return;
    Inventory& purse = world->inventory;
    // A copy taken before any transfer, so the icons show the piles as they lay when the
    // collection began.
    const Save_Piles piles = world->save_Piles;
    const eng::Camera* camera = Camera();
    const eng::Vec3 from = camera ? camera->WorldToScreenPoint(transform().position()) : eng::Vec3{};
    auto move = [&](Currency_Type c) { return purse.TransferResourcesToStorageInt(kMaxTransfer, c); };
    auto fly = [&](float amount, Currency_Type c) {
        if (UI_Coin_Fly_Effect::onFlySpecificIcon.HasListeners())
            UI_Coin_Fly_Effect::onFlySpecificIcon.Invoke({.pos = from, .amount = amount, .currencyType = c});
    };
    bool movedAny = false;
    if (move(Currency_Type::Marble) > 0) {
        movedAny = true;
        fly(static_cast<float>(piles.copper), Currency_Type::Marble);
    }
    // Food is one currency lying in three kinds of pile, so one transfer sends up to three
    // flights, each with its own icon.
    if (move(Currency_Type::Food) > 0) {
        movedAny = true;
        FlyPile(piles.carrot, kCarrot, Currency_Type::Food, from);
        FlyPile(piles.meat, kMeat, Currency_Type::Food, from);
        FlyPile(piles.tomato, kTomato, Currency_Type::Food, from);
    }
    // Gems and keys fly the amount just moved; the other currencies fly their saved pile counts.
    if (const int gem = move(Currency_Type::Gem); gem > 0) {
        movedAny = true;
        fly(static_cast<float>(gem), Currency_Type::Gem);
    }
    if (const int key = move(Currency_Type::Key); key > 0) {
        movedAny = true;
        fly(static_cast<float>(key), Currency_Type::Key);
    }
    if (move(Currency_Type::Stone) > 0) {
        movedAny = true;
        FlyPile(piles.stone, kStone, Currency_Type::Stone, from);
    }
    if (move(Currency_Type::Wood) > 0) {
        movedAny = true;
        FlyPile(piles.wood, kWood, Currency_Type::Wood, from);
    }
    if (movedAny)
        if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayKingTap();
    // Raised even when nothing moved, and after the transfers, so listeners find the purse already
    // updated. The King's look ends its hint wait on this event.
    if (onTapEvent.HasListeners()) onTapEvent.Invoke();
    // Cleared last and whatever was moved, so the next collection counts its piles from zero;
    // listeners of the event above still see the old counts.
    world->save_Piles = Save_Piles{};
}

}  // namespace game

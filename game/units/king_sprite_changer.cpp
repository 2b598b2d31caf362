/*
 * Works out a look from the floor total and keeps the King's sprite, loot piles, animator key and
 * collect bubble in step with it. Stores, save resets and the end of a cutscene lead to Refresh,
 * which finds the tier and, above tier 0, starts one waiting routine that ends by showing the
 * bubble. A King tap stops that routine. The away-income pile overrides this look until it goes,
 * and then Refresh rebuilds it.
 */
#include "game/units/king_sprite_changer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/king_tap.h"

namespace game {

void King_Sprite_Changer::OnCreate() {
    Listen(Inventory::onStoreResource, [this] { Refresh(); });
    Listen(Save::onResetSave, [this](bool) { Refresh(); });
    Listen(Cinematic_State::onEndCutscene, [this] {
        // Set before Refresh, because a hint started there reads it. A wait already running keeps
        // the longer time it began with.
        cutsceneEnded = true;
        Refresh();
    });
    Listen(King_Tap::onTapEvent, [this] { StopHint(); });
    if (objPassiveIncomeHintIcon) objPassiveIncomeHintIcon->SetActive(false);
}

King_Sprite_Changer* King_Sprite_Changer::OfKing(const eng::World& world) {
    King* king = King::Of(world);
    return king ? king->entity().GetComponent<King_Sprite_Changer>() : nullptr;
}

// The bubbles come back after the King's notices.
void King_Sprite_Changer::Dailyman_Text_Hint_onKingSpeechDone() {
    if (!objCollectBubble || !objCollectBubble->activeSelf()) return;
    objCollectBubble->SetActive(false);
    objCollectBubble->SetActive(true);
}

void King_Sprite_Changer::SetKey(int key) {
    // A key asked for while the camera switches worlds is dropped, not stored; a later call has to
    // set it again.
    if (kingAnim && !Play_Scene_Controller::isCameraZoomWorldSwitching.get()) kingAnim->SetInteger(kKey, key);
}

void King_Sprite_Changer::StopHint() { StopRoutine(hint_); }

void King_Sprite_Changer::Refresh() {
    currentTier = 0;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    if (!world) return;
    const int total = world->inventory.GetOnTheFloorResource();
    if (const Game_Settings* settings = h->m_GameSettings()) {
        const std::vector<int>& tiers = settings->gameSettingData.totalResourcesAmountTiers;
        // Counts the tiers reached, so the list must rise. With tiers 10, 50, 200 and 60 on the
        // floor the count stops at 2.
        for (std::size_t i = 0; i < tiers.size() && i < sprites.size(); ++i) {
            if (tiers[i] > total) break;
            ++currentTier;
        }
    }
    // With as many sprites as tiers the count can run one past the last sprite: 3 of each, all
    // reached, gives 3 and is cut to 2. The inner max keeps the upper bound at 0 when there are no
    // sprites.
    currentTier = std::clamp(currentTier, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    if (spriteRenderer && static_cast<std::size_t>(currentTier) < sprites.size() && sprites[currentTier])
        spriteRenderer->sprite = sprites[currentTier];
    ShowLoot(currentTier);
    if (currentTier > 0) {
        SetKey(kKeyCollect);
        // Deliveries during a wait don't restart it, or steady work would keep putting the bubble
        // off.
        if (!hint_.IsRunning()) hint_ = StartRoutine(HintTimer());
        return;
    }
    // This icon marks the away income's bubble, which an empty floor must not take down.
    if (objPassiveIncomeHintIcon && objPassiveIncomeHintIcon->activeSelf()) return;
    if (objCollectBubble) objCollectBubble->SetActive(false);
    SetKey(kKeyNormal);
}

void King_Sprite_Changer::ShowLoot(int tier) {
    for (std::size_t i = 0; i < objLootPiles.size(); ++i)
        if (objLootPiles[i]) objLootPiles[i]->SetActive(static_cast<int>(i) < tier);
}

// The away income's piles stand in for the King, and the collect bubble asks for them.
void King_Sprite_Changer::Passive_Income_Panel_onPileChange(bool isShow) {
    cutsceneEnded = false;
    if (spriteRenderer) spriteRenderer->SetEnabled(!isShow);
    if (isShow) ShowLoot(0);
    if (objPassiveIncomePiles) objPassiveIncomePiles->SetActive(isShow);
    if (isShow) {
        StopHint();
        SetKey(kKeyCollect);
        if (objCollectBubble) objCollectBubble->SetActive(true);
        if (objNormalHintIcon) objNormalHintIcon->SetActive(false);
        if (objPassiveIncomeHintIcon) objPassiveIncomeHintIcon->SetActive(true);
        return;
    }
    SetKey(kKeyNormal);
    if (objCollectBubble) objCollectBubble->SetActive(false);
    // Hidden before Refresh, which would otherwise return early at tier 0 because of this icon.
    if (objPassiveIncomeHintIcon) objPassiveIncomeHintIcon->SetActive(false);
    Refresh();
}

eng::Routine King_Sprite_Changer::HintTimer() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const float wait = h && h->m_GameSettings() ? h->m_GameSettings()->kingTapHintTimer : 0;
    // With a setting of 10 the wait is 10 s after a cutscene has ended, else 2 * 10 + 5 = 25 s.
    hintTimer = cutsceneEnded ? wait : 2 * wait + kFirstStartExtra;
    while (hintTimer > 0) {
        co_await eng::NextFrame{};
        // Scaled by the speed factor, so the wait shortens as the game is sped up.
        hintTimer = std::max(0.0f, hintTimer - eng::Time::Get().deltaTime * Debugger::speedChange());
    }
    if (objCollectBubble) objCollectBubble->SetActive(true);
    if (objNormalHintIcon) objNormalHintIcon->SetActive(true);
    if (objPassiveIncomeHintIcon) objPassiveIncomeHintIcon->SetActive(false);
}

}  // namespace game

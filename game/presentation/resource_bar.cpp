/*
 * Shows the stored currencies from the save's world data and folds the additional part in or out.
 * Refresh rewrites the texts and covers when the world starts or the save is loaded or reset;
 * RefreshHiddenIcon updates covers and seen flags when a flown icon lands. Both do nothing while
 * the holder, save or world data is absent.
 */
#include "game/presentation/resource_bar.h"

#include "engine/core/format.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"
#include "game/presentation/ui_coin_fly_effect.h"

namespace game {

void Resource_Bar::OnCreate() {
    SetInstance();
    Listen(World_Signals::onInit, [this] {
        Refresh();
        SetActiveAdditionalBar(false);
    });
    Listen(Save::onResetSave, [this](bool) { Refresh(); });
    Listen(Save::onGameProgressionLoaded, [this] { Refresh(); });
    Listen(UI_Coin_Fly_Effect::onCurrencyReachPosition, [this](Currency_Type) { RefreshHiddenIcon(); });
}

void Resource_Bar::OnStart() {
    if (btnOpenCloseAdditionalCurrencyBar)
        Listen(btnOpenCloseAdditionalCurrencyBar->onClick,
               [this] { OnOpenCloseAdditionalCurrencyBarButtonTap(); });
}

// Pairs each coverable currency with its widgets and its seen flag in the save; marble uses the
// copper widgets. The rows point into this bar and the save, so they must not outlive either.
std::vector<Resource_Bar::Row> Resource_Bar::HiddenRows(Save& save) {
    return {{Currency_Type::Stone, &txtStone, &stoneMystery, &save.isStoneIconSeen},
            {Currency_Type::Marble, &txtCopper, &copperMystery, &save.isMarbleIconSeen},
            {Currency_Type::Gem, &txtGem, &gemMystery, &save.isGemIconSeen}};
}

void Resource_Bar::SetCover(eng::Ref<eng::Entity>& cover, bool active) {
    if (cover && cover->activeSelf() != active) cover->SetActive(active);
}

void Resource_Bar::Refresh() {
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    Save::Data* data = save ? save->GetWorldData() : nullptr;
    if (!data) return;
    const Inventory& inv = data->inventory;
    if (txtFood) txtFood->text = std::to_string(inv.GetStorageAmount(Currency_Type::Food));
    // The additional part too: its counters only move when icons land, so a restart showed 0.
    if (txtWood) txtWood->text = std::to_string(inv.GetStorageAmount(Currency_Type::Wood));
    if (txtKey) txtKey->text = std::to_string(inv.GetStorageAmount(Currency_Type::Key));
    for (Row& r : HiddenRows(*save)) {
        const int amount = inv.GetStorageAmount(r.currency);
        const bool known = amount > 0 || *r.seen;
        SetCover(*r.cover, !known);
        if (*r.text) (*r.text)->text = known ? std::to_string(amount) : kUnknown;
    }
}

void Resource_Bar::RefreshHiddenIcon() {
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    Save::Data* data = save ? save->GetWorldData() : nullptr;
    if (!data) return;
    for (Row& r : HiddenRows(*save)) {
        if (data->inventory.GetStorageAmount(r.currency) > 0) {
            // The flag is set here and not in Refresh; once set, spending the stock down to 0 does
            // not bring the cover back.
            SetCover(*r.cover, false);
            *r.seen = true;
        } else if (*r.cover && !(*r.cover)->activeSelf() && !*r.seen) {
            // Covers again a currency with no stock and no seen flag, for instance after the flags
            // were cleared.
            SetCover(*r.cover, true);
        }
    }
}

void Resource_Bar::SetActiveAdditionalBar(bool isActive) {
    for (auto& o : objAdditionalCurrencyBars)
        if (o) o->SetActive(isActive);
    if (objDropdownClosed) objDropdownClosed->SetActive(!isActive);
    if (imgShade) imgShade->raycastTarget = isActive;
    if (rt) rt->SetSize({rt->size().x, isActive ? expandHeight : collapseHeight});
    if (verticalLayoutGroup) {
        // Switched off and on after the resize, so the group is enabled anew with the new height
        // already in place.
        verticalLayoutGroup->SetEnabled(false);
        verticalLayoutGroup->SetEnabled(true);
    }
}

void Resource_Bar::OnOpenCloseAdditionalCurrencyBarButtonTap() {
    // The first additional entry stands for the whole part; an empty list or a lost first entry
    // counts as closed, so the tap opens.
    const bool open = !objAdditionalCurrencyBars.empty() && objAdditionalCurrencyBars.front() &&
                      objAdditionalCurrencyBars.front()->activeSelf();
    SetActiveAdditionalBar(!open);
}

void Resource_Bar::OpenAdditionalCurrencyBarButtonTap() {
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    // The flag lives in the save, so this opens the part once per save and later calls leave the
    // player's choice alone.
    if (!save || save->additioncalCurrenctHasOpened == 1) return;
    save->additioncalCurrenctHasOpened = 1;
    SetActiveAdditionalBar(true);
}

}  // namespace game

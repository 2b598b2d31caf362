// The stamina row of the request panel: the group's worker count, its boxes as dots, the hint of
// its tier, the tired header of its class, the offer to rest, and the switch to the rest request
// when the tier forces it.
#include <algorithm>
#include <array>

#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_stamina_dot.h"
#include "game/requests/request_panel_view.h"
#include "game/units/groups/worker_group.h"
#include "game/units/stamina.h"

namespace game {
namespace {

using panel_view::SetActive;

void SetText(const Request_Panel::Texts& texts, const std::string& line) {
    for (const eng::Ref<eng::Text>& t : texts)
        if (t) t->text = line;
}

}  // namespace

void Request_Panel::ParseStamina(bool isFromSimulateStaminaDecease) {
    const bool simulate = isFromSimulateStaminaDecease;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Save* save = holder ? holder->m_Save() : nullptr;
    Save_Data* world = WorldData();
    const Unlock_List* unlocks = holder ? holder->m_UnlockList() : nullptr;
    const Stamina_List* list = holder ? holder->m_StaminaList() : nullptr;
    if (!save || !world || !unlocks || !unlocks->GetData(Unlock_List::Unlock_Type::stamina)) return;
    const bool unlocked = Unlock_List::IsUnlocked(save->unlockedFeatures, unlocks, Unlock_List::Unlock_Type::stamina);
    SetActive(objStaminaLocked, !unlocked);
    SetActive(objStaminaHint, unlocked);
    SetActive(objOutOfStamina, false);
    SetActive(objSwitchToRestTutorial, false);
    Worker_Group* group = Group();
    if (!group) return;
    if (simulate && world->freeStaminaRequest >= 1) return;
    SetText(txtWorkerCountInStaminaHeader, WorkerCountLine());
    Stamina* stamina = Stamina::Of(*group);
    const Stamina_Inventory::Data* entry = stamina ? stamina->m_StaminaInventory() : nullptr;
    if (!entry) return;
    const int boxes = simulate ? std::max(entry->stamina, 0) : entry->stamina;
    const int max = stamina->m_MaxStamina();
    const float fill = max > 0 ? std::clamp(static_cast<float>(boxes) / static_cast<float>(max), 0.0f, 1.0f) : 1.0f;
    const Stamina_List::Data* row = Stamina::TierOf(list, fill);
    if (!simulate) {
        group->staminaData = row;
        group->staminaDataPreviously = Stamina::TierOf(list, std::min(fill + Stamina::kSlowTierLead, 1.0f));
    }
    // Without any tier row there is nothing to show of the group's tiredness.
    if (!row) {
        SetActive(objStaminaHint, false);
        return;
    }
    staminaData = *row;
    const int tier = row->staminaId - 1;
    SetText(txtStaminaHint, list->GetStaminaHint(tier));
    if (Request_Panel_Stamina_Dot* dots = Request_Panel_Stamina_Dot::Of(this->world()))
        dots->ShowStaminaDot(boxes, max, tier, simulate);
    if (tier < 1 && !simulate) SetActive(objStaminaHint, false);  // a full group shows no hint
    const std::size_t grass = row->isHealPopUpBubble ? 1 : 0;
    if (imgKingActionPanelHeaderGrass && grass < imgsHeaderGrass.size())
        SetImages({imgKingActionPanelHeaderGrass}, imgsHeaderGrass[grass]);
    SetActive(objSwitchToHealButton, row->isHealPopUpBubble && !simulate);
    ShowTiredHeader(group->worker_Group_Type, tier);
    if (simulate) return;
    if (row->isRequestForceRest) {
        // The request is replaced by the rest request, opened anew: nothing below is for it.
        OnSwitchToHealBtnTapInstant();
        return;
    }
    if (row->percent > 0) return;
    if (list->isZeroStaminaWorkable) return;
    // Out of stamina and not allowed to work: the group counts as resting, and rather than
    // leave it on a panel that is never shown, its rest request opens.
    SetActive(objOutOfStamina, true);
    group->isHealingStamina = true;
    OnSwitchToHealBtnTapInstant();
}

void Request_Panel::ShowTiredHeader(Worker_Group_Type type, int tier) {
    const std::array<std::pair<Worker_Group_Type, const Images*>, 6> headers{{
        {Worker_Group_Type::Woodcutter, &imgsHeaderWoodcutterTire},
        {Worker_Group_Type::Miner, &imgsHeaderMinerTire},
        {Worker_Group_Type::Harvester, &imgsHeaderHarvesterTire},
        {Worker_Group_Type::Builder, &imgsHeaderBuilderTire},
        {Worker_Group_Type::Farmer, &imgsHeaderFarmerTire},
        {Worker_Group_Type::Hunter, &imgsHeaderHunterTire},
    }};
    for (const auto& [klass, images] : headers)
        for (const eng::Ref<eng::Image>& image : *images)
            if (image) image->entity().SetActive(false);
    for (const auto& [klass, images] : headers) {
        // A tier without a picture (the array is shorter) shows none.
        if (klass != type || tier < 0 || static_cast<std::size_t>(tier) >= images->size()) continue;
        if (const eng::Ref<eng::Image>& image = (*images)[static_cast<std::size_t>(tier)]) image->entity().SetActive(true);
    }
}

}  // namespace game

#include "game/exploration/portal_entrance_panel.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/tap_blocker.h"

namespace game {

void Portal_Entrance_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Bind(btnNo, &Portal_Entrance_Panel::OnNoButtonTap);
    Bind(btnYes, &Portal_Entrance_Panel::OnYesButtonTap);
    Bind(btnYesFree, &Portal_Entrance_Panel::OnYesFreeButtonTap);
    Bind(btnYesNotEnough, &Portal_Entrance_Panel::OnYesNotEnoughButtonTap);
}

int Portal_Entrance_Panel::m_Cost() {
    const Game_Settings* s = HeldSettings();
    return s ? s->gameSettingData.portalEntranceTakeDownCost : 0;
}

Currency_Type Portal_Entrance_Panel::m_Currency() {
    const Game_Settings* s = HeldSettings();
    return Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(s ? s->gameSettingData.explorerRequestCurrencyCost
                                                                           : std::string());
}

void Portal_Entrance_Panel::OpenPanel(std::function<void(bool)> answer) {
    callback = std::move(answer);
    RefreshPanel();
    ShowPanel(0);
}

void Portal_Entrance_Panel::RefreshPanel() {
    for (const eng::Ref<eng::Button>* b : {&btnNo, &btnYes, &btnYesFree, &btnYesNotEnough})
        if (*b) (*b)->entity().SetActive(b == &btnNo);
    const int cost = m_Cost();
    const Currency_Type currency = m_Currency();
    const Save_Data* data = WorldData();
    const eng::Ref<eng::Button>& yes = cost <= 0 ? btnYesFree
                                       : data && data->inventory.IsResourcesInStorageEnough(cost, currency)
                                           ? btnYes
                                           : btnYesNotEnough;
    if (yes) yes->entity().SetActive(true);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const Resources_Data* item = db ? db->GetResourcesDataByCurrencyType(currency) : nullptr;
    const std::string icon = !item ? std::string() : item->icon20px.empty() ? item->icon : item->icon20px;
    auto& library = world().Service<eng::SpriteLibrary>();
    for (const eng::Ref<eng::Image>& img : imgsCurrencyCost)
        if (img && library.Contains(icon)) img->sprite = library.Find(icon);
    for (const eng::Ref<eng::Text>& txt : txtsCurrencyCost)
        if (txt) txt->text = std::to_string(cost);
}

void Portal_Entrance_Panel::Answer(bool isSuccess) {
    eng::Entity& parent = animator ? animator->entity() : entity();
    if (Tap_Blocker* blocker = Tap_Blocker::Get()) blocker->BlockNow(parent, kTapBlockSeconds);
    if (callback) callback(isSuccess);
    HidePanel(false, false, kHideSeconds, false);
}

void Portal_Entrance_Panel::OnNoButtonTap() { Answer(false); }
void Portal_Entrance_Panel::OnYesFreeButtonTap() { Answer(true); }

// The price shown is the price paid.
void Portal_Entrance_Panel::OnYesButtonTap() {
    Save_Data* world = WorldData();
    const int cost = m_Cost();
    const Currency_Type currency = m_Currency();
    if (!world || !world->inventory.IsResourcesInStorageEnough(cost, currency)) {
        OnYesNotEnoughButtonTap();
        return;
    }
    world->inventory.UseResourcesFromStorage(cost, currency);
    Answer(true);
}

void Portal_Entrance_Panel::OnYesNotEnoughButtonTap() {
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Get()) toast->ShowToastMessage(kNotEnough);
}

}  // namespace game

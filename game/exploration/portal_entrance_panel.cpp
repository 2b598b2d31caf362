/*
 * Shows the price of sending the explorer and turns the answer into an order. Opening stores the
 * portal and refreshes the view, which takes a quote and lights one of three yes buttons by it. A
 * yes takes the quote again before paying, so it is judged by the storage of that moment. Both
 * buttons that end the question go through Close, while a refusal for lack of resources leaves the
 * panel open.
 */
#include "game/exploration/portal_entrance_panel.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/exploration/portal.h"
#include "game/foundation/game_database.h"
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

void Portal_Entrance_Panel::Requote() {
    Portal* asked = portal.get();
    // Without a portal the quote falls back to a default one, so the view can still be filled.
    quote = asked ? QuotePortalEntrance(*asked, Village::Of(world())) : Offer_Quote{};
}

void Portal_Entrance_Panel::OpenPanel(Portal& asked) {
    portal = &asked;
    RefreshPanel();
    ShowPanel(0);
}

void Portal_Entrance_Panel::RefreshPanel() {
    Requote();
    // The three yes buttons go dark first, so that the one chosen below is the only one lit; btnNo
    // stays on whatever the quote says.
    for (const eng::Ref<eng::Button>* b : {&btnNo, &btnYes, &btnYesFree, &btnYesNotEnough})
        if (*b) (*b)->entity().SetActive(b == &btnNo);
    // Free is tested before covered, so a free quote gets btnYesFree even when isCovered is set
    // too.
    const eng::Ref<eng::Button>& yes = quote.IsFree()    ? btnYesFree
                                       : quote.isCovered ? btnYes
                                                         : btnYesNotEnough;
    if (yes) yes->entity().SetActive(true);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const Resources_Data* item = db ? db->GetResourcesDataByCurrencyType(quote.currency) : nullptr;
    // icon20px wins when it is set, otherwise icon is used. The images keep their present sprite
    // when the library lacks the name.
    const std::string icon = !item ? std::string() : item->icon20px.empty() ? item->icon : item->icon20px;
    auto& library = world().Service<eng::SpriteLibrary>();
    for (const eng::Ref<eng::Image>& img : imgsCurrencyCost)
        if (img && library.Contains(icon)) img->sprite = library.Find(icon);
    for (const eng::Ref<eng::Text>& txt : txtsCurrencyCost)
        if (txt) txt->text = std::to_string(quote.cost);
}

void Portal_Entrance_Panel::Close() {
    eng::Entity& parent = animator ? animator->entity() : entity();
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(parent, kTapBlockSeconds);
    HidePanel();
}

void Portal_Entrance_Panel::OnNoButtonTap() {
    Close();
}
void Portal_Entrance_Panel::OnYesFreeButtonTap() {
    OnYesButtonTap();
}

// The price shown is the price paid.
void Portal_Entrance_Panel::OnYesButtonTap() {
    Requote();
    Portal* asked = portal.get();
    if (!quote.isCovered) {
        OnYesNotEnoughButtonTap();
        return;
    }
    // The panel closes whether or not the explorer could be sent.
    if (asked) ExecutePortalEntrance(quote, *asked, Village::Of(world()));
    Close();
}

void Portal_Entrance_Panel::OnYesNotEnoughButtonTap() {
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage(kNotEnough);
}

}  // namespace game

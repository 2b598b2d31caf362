/*
 * Turns a bed-upgrade quote into what the panel shows, and a tap into paying for and starting that
 * upgrade. The open event stores the house, then ParseCost takes a quote and sets the button faces
 * from it. Execute quotes again through the same method, so a tap acts on the village as it is
 * then, not as it was when the panel opened. Starting the upgrade, declining it and lacking a
 * builder all close the panel, while a shortage of gems only shows a hint and leaves it open.
 */
#include "game/requests/house_healing_upgrade_panel.h"

#include <cmath>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/bed_upgrade_action.h"
#include "game/requests/request_panel.h"
#include "game/world/house_healing_upgrade.h"

namespace game {
namespace {

void SetActive(const eng::Ref<eng::Entity>& e, bool on) {
    if (e) e->SetActive(on);
}

std::string Whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void House_Healing_Upgrade_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Bind(btnNo, &House_Healing_Upgrade_Panel::OnNoButtonTap);
    Bind(btnNotEnough, &House_Healing_Upgrade_Panel::OnNotEnoughButtonTap);
    Bind(btnEnough, &House_Healing_Upgrade_Panel::OnEnoughButtonTap);
    Bind(btnFree, &House_Healing_Upgrade_Panel::OnFreeButtonTap);
    Listen(House_Healing_Upgrade::onOpenPanel, [this](House_Healing_Upgrade* h) { OnHouseHealingUpgradeBubbleTap(h); });
}

// Minutes are rounded down and the plural needs more than one minute: 150 seconds read "2
// Minutes", while 60 or 45 seconds read "1 Minute".
std::string House_Healing_Upgrade_Panel::UpgradeTimeText(float seconds) {
    const float minutes = seconds / 60;
    if (minutes > 1) return "<color=#fb8a22>" + Whole(minutes) + "</color> Minutes";
    return "<color=#fb8a22>1</color> Minute";
}

void House_Healing_Upgrade_Panel::OnHouseHealingUpgradeBubbleTap(House_Healing_Upgrade* house) {
    if (!house) return;
    // Stored before ParseCost, which reads the house from this field; the two texts below need the
    // quote that ParseCost takes.
    house_Healing_Upgrade = house;
    ParseCost();
    if (txtUpgradeTo) txtUpgradeTo->text = UpgradeTimeText(quote.seconds);
    SetTextRequestReward();
    ShowPanel(1);
}

// The beds the house will have once this upgrade is done, as the house's heal rounds count them.
void House_Healing_Upgrade_Panel::SetTextRequestReward() {
    bedCount = std::to_string(quote.bedsAfter);
    if (txtsRequestReward)
        txtsRequestReward->text = "Upgrade the house to have <color=#FDA11C>" + bedCount +
                                  "</color> <color=#646349>Beds</color>";
}

void House_Healing_Upgrade_Panel::ParseCost() {
    House_Healing_Upgrade* house = house_Healing_Upgrade.get();
    // Without a house the quote is a default one, so the fields below are refilled instead of
    // keeping the last house's values.
    quote = house ? QuoteBedUpgrade(*house, Village::Of(world())) : Bed_Upgrade_Quote{};
    isBuilderNotEnough = !quote.isOpen;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    for (const eng::Ref<eng::Text>& t : txtCosts)
        if (t) t->text = std::to_string(quote.cost);
    auto& library = world().Service<eng::SpriteLibrary>();
    const Sprite icon = db ? db->gemData.GetIcon(IconWeight::icon_20px, 0) : Sprite();
    const eng::SpritePtr picture = !icon.empty() && library.Contains(icon) ? library.Find(icon) : nullptr;
    for (const eng::Ref<eng::Image>& image : imgCosts)
        if (image) image->sprite = picture;
    // Exactly one of the three faces is on. A price of 0 shows the free face even when no builder
    // is free, which is why OnFreeButtonTap checks for the builder itself.
    const bool paid = quote.cost > 0;
    SetActive(objFree, !paid);
    SetActive(objEnough, paid && quote.CanExecute());
    SetActive(objNotEnough, paid && !quote.CanExecute());
    notEnoughText = quote.refusal;
    // The builder sign appears only when the gems would suffice, so it names the one thing still
    // lacking.
    SetActive(objNeedMoreBuilder, isBuilderNotEnough && quote.isCovered);
}

// The gems are taken only when the quote at the tap says they are there and a builder is free.
void House_Healing_Upgrade_Panel::OnEnoughButtonTap() {
    Execute();
}

void House_Healing_Upgrade_Panel::OnFreeButtonTap() {
    if (isBuilderNotEnough) {
        BuilderNotEnough();
        return;
    }
    Execute();
}

void House_Healing_Upgrade_Panel::Execute() {
    House_Healing_Upgrade* house = house_Healing_Upgrade.get();
    // This also redraws the faces, so when the upgrade is refused below the panel stays open
    // showing the new state.
    ParseCost();
    if (!house || !ExecuteBedUpgrade(quote, *house, Village::Of(world()))) return;
    OnStartUpgrading();
}

void House_Healing_Upgrade_Panel::OnNotEnoughButtonTap() {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayNotEnough();
    // A missing builder goes before missing gems: with both lacking, the player gets the builder
    // message and the panel closes.
    if (isBuilderNotEnough) {
        BuilderNotEnough();
        return;
    }
    if (Not_Enough_Cost_Hint* hint = not_Enough_Cost_Hint.get()) hint->SetText(notEnoughText, kHintSeconds);
}

void House_Healing_Upgrade_Panel::Close() {
    HidePanel();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyClosed);
}

void House_Healing_Upgrade_Panel::OnNoButtonTap() {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestDecline();
    Close();
}

void House_Healing_Upgrade_Panel::OnStartUpgrading() {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestAccept();
    Close();
}

void House_Healing_Upgrade_Panel::BuilderNotEnough() {
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world()))
        toast->ShowToastMessage(Bed_Upgrade_Quote::kBuilderNotFree);
    if (Request_Panel* panel = Request_Panel::Of(world())) panel->HintFirstBuilder();
    Close();
}

}  // namespace game

#pragma once
// The bed-upgrade panel: opened by a tap on a house's bed-upgrade bubble, it shows the upgrade's
// quote (bed_upgrade_action.h: its time, the beds the house will have and the gem price on every
// button face) and executes the upgrade (paid, or free) when a builder is free. With none free,
// or too few gems, it says so.
// The view is built in code and handed in at construction.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/base_panel.h"
#include "game/requests/bed_upgrade_action.h"

namespace game {

class House_Healing_Upgrade;
class Not_Enough_Cost_Hint;

class House_Healing_Upgrade_Panel : public Base_Panel, public eng::WorldInstance<House_Healing_Upgrade_Panel> {
public:
    static constexpr float kHintSeconds = 2;
    static constexpr int kKeyClosed = 2;
    static constexpr const char* kBuilderNotFree = Bed_Upgrade_Quote::kBuilderNotFree;

    eng::Ref<House_Healing_Upgrade> house_Healing_Upgrade;
    eng::Ref<eng::Text> txtUpgradeTo;
    eng::Ref<eng::Text> txtsRequestReward;
    std::string bedCount;
    std::vector<eng::Ref<eng::Text>> txtCosts;
    std::vector<eng::Ref<eng::Image>> imgCosts;
    eng::Ref<eng::Button> btnNo, btnEnough, btnNotEnough, btnFree;
    eng::Ref<eng::Entity> objEnough, objNotEnough, objFree, objNeedMoreBuilder;
    eng::Ref<Not_Enough_Cost_Hint> not_Enough_Cost_Hint;
    std::string notEnoughText;
    bool isBuilderNotEnough = false;
    Bed_Upgrade_Quote quote;  // taken at every show and tap

    House_Healing_Upgrade_Panel() = default;
    House_Healing_Upgrade_Panel(Base_Panel::Objects objects,
                                const std::function<void(House_Healing_Upgrade_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;

    void OnHouseHealingUpgradeBubbleTap(House_Healing_Upgrade* house);
    void OnNoButtonTap();
    void OnEnoughButtonTap();
    void OnNotEnoughButtonTap();
    void OnFreeButtonTap();
    void OnStartUpgrading();
    void BuilderNotEnough();
    void ParseCost();
    void ParseItem() {}  // the panel lists no items
    void SetTextRequestReward();

    // "<color=#fb8a22>N</color> Minutes", or one minute for an hour's sixtieth or less.
    static std::string UpgradeTimeText(float seconds);

private:
  // Quotes again and executes the upgrade when it stands.
  void Execute();
  void Close();
};

}  // namespace game

#pragma once
// The world-travel panel: a mini-map page with a row per world and an unlock page. A tap on an
// unlocked world warps there; on a locked one it opens the unlock page, where one portal token
// buys the world and warps. The warp makes a world never entered, saves and reloads the game
// from the loading scene in the chosen world. The view is built in code and handed in at
// construction.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/exploration/world_unlock.h"
#include "game/foundation/design_items.h"
#include "game/foundation/world_travel_state.h"
#include "game/presentation/base_panel.h"

namespace game {

class Portal_Item;

class Portal_Panel : public Base_Panel, public World_Travel_State, public eng::WorldInstance<Portal_Panel> {
public:
    static constexpr int kFirstClosedWorld = 3;  // worlds from here on are not open yet
    static constexpr float kRowTapBlockSeconds = 0.5f;
    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr float kCloseSeconds = 1;
    static constexpr double kReopenMiniMapSeconds = 0.5;
    static constexpr int kLoadingSceneIndex = 0;
    static constexpr int kTokenPrice = kWorldUnlockTokens;
    static constexpr const char* kComingSoon = "Coming soon!";
    static constexpr const char* kCurrentWorld = "That is current world!";
    static constexpr const char* kNeedToken = game::kNeedToken;
    static constexpr const char* kFadeIn = "Fade In";
    static constexpr const char* kFadeOut = "Fade Out";

    Portal_Data minimapSelected;  // the row last chosen
    bool hasSelection = false;
    eng::Ref<eng::Animator> animBackground;
    eng::Ref<eng::Entity> objMiniMapPanel, objUnlockPanel;
    eng::Ref<eng::Button> btnMinimapClose, btnUnlock, btnUnlockClose;
    std::vector<eng::Ref<Portal_Item>> portal_Items;
    eng::Ref<eng::Entity> objUnlockNotEnough;  // shown while no token is left
    eng::Ref<eng::Text> txtTargetUnlockWorldName;
    eng::Ref<eng::Animator> animScroll, animBuyPanel;

    Portal_Panel() = default;
    Portal_Panel(Base_Panel::Objects objects, const std::function<void(Portal_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;

    void OpenMiniMapPanel();
    void RefreshAllMiniMapItem();
    void OpenUnlockPanel();
    void RefreshUnlockPanel();
    void OnWarpButtonTap();
    void OnMinimapCloseButtonTap();
    void OnUnlockButtonTap();
    void OnUnlockCloseButtonTap();

    // The world button and an open portal on the map open the panel alike.
    void Portal_UI_onWorldButtonTap();
    void Portal_Item_onPortalMinimapTap(const Portal_Data& portalData, bool isLocked);

    // "Use <color=#FDA11C>{0} Token</color> to unlock <color=#646349>{1}</color>"
    static std::string UnlockText(int tokens, const std::string& worldTitle);

private:
    void BlockTaps(float seconds);
    void Toast(const char* text);
    static void SetKey(const eng::Ref<eng::Animator>& a, int key);
};

}  // namespace game

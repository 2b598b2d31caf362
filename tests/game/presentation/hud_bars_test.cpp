/*
 * Checks when the menu bars and the resource bar open, close and refresh. The tests raise the same
 * static events that taps, drags, panels and world loading use, advance the clock where the idle
 * time matters, then read animator keys, texts and active states. What a bar may show depends on
 * flags in the shared save and settings, so most cases set those first and fire the event after.
 * Both fixtures build on HudFixture, which supplies the save, the settings and the holder.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_database.h"
#include "game/foundation/museum_visit_state.h"
#include "game/world/world_controller.h"
#include "game/presentation/base_panel.h"
#include "game/presentation/currency_icon_changer.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/panel_animations.h"
#include "game/presentation/resource_bar.h"
#include "game/presentation/touch_camera_control.h"
#include "game/presentation/touch_tap.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "hud_fixture.h"
#include "support/log_capture.h"

namespace {

using game::Lower_Panel;
using PC = Lower_Panel::PanelControl;

// A Lower_Panel over two animators, with a database that lists "iap" as its one unlockable
// feature. The tests start with the first-collect flag unset and set it themselves when the bars
// should be allowed to show.
class MenuBarsTest : public hud_testing::HudFixture {
protected:
    MenuBarsTest() {
        database = std::make_shared<game::Game_Database>();
        game::Unlock_List::Data iap;
        iap.unlockFeature = "iap";
        database->unlock_List.datas.push_back(iap);
        // The base fixture filled the holder with the save and settings only. Assigning again adds
        // the database, before the panel is created.
        holder->Assign(save, settings, database);
        eng::Entity& bars = world().CreateEntity("Bars", &canvasEntity->transform());
        lower = &world().CreateEntity("Lower", &bars.transform()).AddComponent<eng::Animator>(
            game::panel_animations::MenuBar({0, -300, 0}));
        upper = &world().CreateEntity("Upper", &bars.transform()).AddComponent<eng::Animator>(
            game::panel_animations::MenuBar({0, 300, 0}));
        button = &world().CreateEntity("ShopButton", &lower->entity().transform());
        wood = &lower->entity().AddComponent<eng::Image>();
        panel = &bars.AddComponent<Lower_Panel>();
        panel->animator = lower;
        panel->animatorUpper = upper;
        // The active state of this child decides whether the lower bar has anything to offer, see
        // NoActiveButtonLeavesTheLowerBarOff.
        panel->objChilds = {button};
        panel->imgsWoodPanel = {wood};
        // The idle time in seconds. The 2.9 s and 0.2 s waits below are chosen around it.
        settings->gameSettingData.timeToHideMenu = 3;
    }
    // The key is 1 for a shown bar, 0 for a hidden one and -1 while the panel has not set it yet.
    int LowerKey() { return lower->GetInteger("key"); }
    int UpperKey() { return upper->GetInteger("key"); }

    std::shared_ptr<game::Game_Database> database;
    eng::Animator* lower = nullptr;
    eng::Animator* upper = nullptr;
    eng::Entity* button = nullptr;
    eng::Image* wood = nullptr;
    Lower_Panel* panel = nullptr;
};

TEST_F(MenuBarsTest, NothingShowsBeforeTheFirstCollect) {
    game::Touch_Tap::onAnyTap.Invoke({});
    // onDrag carries the panel choice as a plain int, hence the cast.
    game::Touch_Camera_Control::onDrag.Invoke(true, static_cast<int>(PC::Both));
    EXPECT_EQ(UpperKey(), -1);
    EXPECT_FALSE(panel->isUpperBarOpen);
    EXPECT_FALSE(panel->isAutoHidePending());
}

TEST_F(MenuBarsTest, FirstCollectSetsTheFlagForGoodAndTheBarsHideAfterTheIdleTime) {
    panel->ShowUpperBarForFirstTime();
    EXPECT_EQ(save->isShowUpperPanelFirstTime, 1);
    EXPECT_EQ(UpperKey(), 1);
    EXPECT_EQ(LowerKey(), -1);  // the lower bar is not in use yet
    d.Seconds(2.9);
    EXPECT_EQ(UpperKey(), 1);
    game::Touch_Tap::onAnyTap.Invoke({});  // a tap restarts the idle time
    // The tap at 2.9 s moves the hide from 3 s to 5.9 s: at 5.8 s the bar still shows, at 6.0 s it
    // is gone.
    d.Seconds(2.9);
    EXPECT_EQ(UpperKey(), 1);
    d.Seconds(0.2);
    EXPECT_EQ(UpperKey(), 0);
    // Hiding writes both keys, so the lower one goes from -1 to 0 without ever having been shown.
    EXPECT_EQ(LowerKey(), 0);
    EXPECT_FALSE(panel->isUpperBarOpen);
}

TEST_F(MenuBarsTest, FirstTimeWhileOpenKeepsTheSavedFlag) {
    save->isShowUpperPanelFirstTime = 1;
    panel->ShowMenuBar(PC::Both);
    save->isShowUpperPanelFirstTime = 0;  // as if a reset happened while the bars were open
    // While the bars are open this call does not write the flag, so the 0 set above survives.
    panel->ShowUpperBarForFirstTime();
    EXPECT_EQ(save->isShowUpperPanelFirstTime, 0);
}

TEST_F(MenuBarsTest, LowerWhileNotEnabledOnlyMarksOpen) {
    save->isShowUpperPanelFirstTime = 1;
    // The lower bar is not enabled, so neither animator moves, yet the panel still counts as open
    // and its idle countdown starts.
    panel->ShowMenuBar(PC::Lower);
    EXPECT_EQ(LowerKey(), -1);
    EXPECT_EQ(UpperKey(), -1);
    EXPECT_TRUE(panel->isUpperBarOpen);
    EXPECT_TRUE(panel->isAutoHidePending());
}

TEST_F(MenuBarsTest, WoodPanelJoinsOnceTheShopIsUnlocked) {
    save->isShowUpperPanelFirstTime = 1;
    panel->UpdateWoodPanel();
    EXPECT_FALSE(panel->isLowerPanelEnabled);
    EXPECT_FALSE(wood->enabled());
    // The upper bar opens even though the shop is locked; only the lower bar and its wood image
    // wait for the unlock.
    EXPECT_EQ(UpperKey(), 1);
    save->unlockedFeatures.push_back("iap");
    // The handler reads the unlocked features again, so "iap" must be in the save before it is
    // called.
    panel->Dailyman_Controller_onUnlock();
    EXPECT_TRUE(panel->isLowerPanelEnabled);
    EXPECT_TRUE(wood->enabled());
    EXPECT_EQ(LowerKey(), 1);
}

TEST_F(MenuBarsTest, NoActiveButtonLeavesTheLowerBarOff) {
    save->isShowUpperPanelFirstTime = 1;
    save->unlockedFeatures.push_back("iap");
    // The shop is unlocked, but the only child button is off, so the lower bar stays disabled
    // while the upper one opens as usual.
    button->SetActive(false);
    panel->UpdateWoodPanel();
    EXPECT_FALSE(panel->isLowerPanelEnabled);
    EXPECT_EQ(UpperKey(), 1);
    EXPECT_EQ(LowerKey(), -1);
}

TEST_F(MenuBarsTest, PanelsHoldTheBarsAndAutomaticOrderKeepsThemAfterAClose) {
    save->isShowUpperPanelFirstTime = 1;
    panel->ShowMenuBar(PC::Both);
    // Showing a panel cancels the pending hide, so the bars cannot slide away while it is open.
    game::Base_Panel::onShowPanel.Invoke();
    EXPECT_FALSE(panel->isAutoHidePending());
    // The setting is read when a panel closes: with automatic order on, the countdown is not
    // started again; with it off, the next close starts it.
    settings->gameSettingData.isAutomaticOrder = true;
    game::Base_Panel::onHidePanel.Invoke();
    EXPECT_FALSE(panel->isAutoHidePending());
    settings->gameSettingData.isAutomaticOrder = false;
    game::Base_Panel::onHidePanel.Invoke();
    EXPECT_TRUE(panel->isAutoHidePending());
}

TEST_F(MenuBarsTest, MuseumAndIntroEnd) {
    save->isShowUpperPanelFirstTime = 1;
    game::Museum_Visit_State::isUsing = true;
    panel->ShowMenuBar(PC::Both);
    EXPECT_EQ(UpperKey(), -1);
    // The state is static and would outlive this test, so it is put back here, which also lets the
    // next call show the bars.
    game::Museum_Visit_State::isUsing = false;
    panel->ShowMenuBar(PC::Upper);
    game::Cinematic_State::onEndCutscene.Invoke();  // the flag is set: the keys stay
    EXPECT_EQ(UpperKey(), 1);
    // The open mark and the animator key are separate: the end of the cutscene clears the mark
    // while the key stays at 1.
    EXPECT_FALSE(panel->isUpperBarOpen);
}

// A resource bar with its labels, covers and extra part wired by hand. Its closed height of 153 is
// also what the dropdown test measures against.
class ResourceBarTest : public hud_testing::HudFixture {
protected:
    ResourceBarTest() {
        eng::Entity& e = Element("Bar", nullptr, {540, 1800}, {1000, 153}).entity();
        bar = &e.AddComponent<game::Resource_Bar>();
        bar->rt = e.GetComponent<eng::UIRect>();
        bar->txtFood = &Label("Food", {100, 100});
        bar->txtStone = &Label("Stone", {100, 200});
        bar->stoneMystery = &world().CreateEntity("StoneCover", &e.transform());
        bar->txtGem = &Label("Gem", {100, 300});
        bar->gemMystery = &world().CreateEntity("GemCover", &e.transform());
        bar->txtCopper = &Label("Marble", {100, 400});
        bar->copperMystery = &world().CreateEntity("MarbleCover", &e.transform());
        extra = &world().CreateEntity("Extra", &e.transform());
        closed = &world().CreateEntity("Closed", &e.transform());
        bar->objAdditionalCurrencyBars = {extra};
        bar->objDropdownClosed = closed;
    }
    game::Resource_Bar* bar = nullptr;
    eng::Entity* extra = nullptr;
    eng::Entity* closed = nullptr;
};

TEST_F(ResourceBarTest, UnseenStoneShowsTheCoverUntilItsIconsArrive) {
    // onInit makes the bar read the inventory, so the food has to be stored before it fires.
    inventory().StoreResourcesInStorage(12, game::Currency_Type::Food);
    game::World_Controller::onInit.Invoke();
    EXPECT_EQ(bar->txtFood->text, "12");
    // Stone has not been seen and its amount is 0, so the bar shows question marks and the cover
    // instead of a number.
    EXPECT_EQ(bar->txtStone->text, "??");
    EXPECT_TRUE(bar->stoneMystery->activeSelf());
    inventory().StoreResourcesInStorage(5, game::Currency_Type::Stone);
    // The arrival of the flying icons lifts the cover, and the seen flag is written to the save
    // with it.
    game::UI_Coin_Fly_Effect::onCurrencyReachPosition.Invoke(game::Currency_Type::Stone);
    EXPECT_FALSE(bar->stoneMystery->activeSelf());
    EXPECT_TRUE(save->isStoneIconSeen);
    EXPECT_TRUE(bar->gemMystery->activeSelf());  // no gems yet
    inventory().UseResourcesFromStorage(5, game::Currency_Type::Stone);
    game::UI_Coin_Fly_Effect::onCurrencyReachPosition.Invoke(game::Currency_Type::Food);
    EXPECT_FALSE(bar->stoneMystery->activeSelf());  // spent back to 0: the cover stays off
    bar->Refresh();
    EXPECT_EQ(bar->txtStone->text, "0");
}

TEST_F(ResourceBarTest, AdditionalPartOpensOnceBySaveAndTogglesByButton) {
    game::World_Controller::onInit.Invoke();
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FLOAT_EQ(bar->rt->size().y, 153);
    bar->OpenAdditionalCurrencyBarButtonTap();
    EXPECT_TRUE(extra->activeSelf());
    // The bar grows from 153 to 250 to make room for the extra part.
    EXPECT_FLOAT_EQ(bar->rt->size().y, 250);
    EXPECT_EQ(save->additioncalCurrenctHasOpened, 1);
    bar->SetActiveAdditionalBar(false);
    // The saved flag is already 1, so this first-time opener does nothing now. The toggle below
    // ignores the flag and works each time.
    bar->OpenAdditionalCurrencyBarButtonTap();
    EXPECT_FALSE(extra->activeSelf());
    bar->OnOpenCloseAdditionalCurrencyBarButtonTap();
    EXPECT_TRUE(extra->activeSelf());
    bar->OnOpenCloseAdditionalCurrencyBarButtonTap();
    EXPECT_FALSE(extra->activeSelf());
}

TEST_F(ResourceBarTest, IconChangerUsesTheWorldsSkinAndFallsBackToTheBase) {
    // The atlas has to be loaded first, or the icon names could not be resolved to sprites.
    world().Service<eng::SpriteLibrary>().LoadAtlas(eng::SpriteLibrary::DefaultAtlasPath());
    auto& img = Panel("Icon", nullptr, {50, 50}, {64, 64});
    auto& changer = img.entity().AddComponent<game::Currency_Icon_Changer>();
    changer.imgs = &img;
    changer.resources_Data.icon = "icon_stone";
    // The base icon serves world 0 and the skins start at world 1, so this entry, index 0, is used
    // when currentWorld is 1. World 2 would need index 1, which does not exist, and falls back to
    // the base icon.
    changer.resources_Data.skinDatas.push_back({"icon_marble", "", "", ""});
    game::World_Controller::onInit.Invoke();
    EXPECT_EQ(img.sprite->name, "icon_stone");
    save->currentWorld = 1;
    game::World_Controller::onInit.Invoke();
    EXPECT_EQ(img.sprite->name, "icon_marble");
    save->currentWorld = 2;  // no skin for world 2
    // The capture must exist before the event fires, or the message would be missed.
    testing_support::LogCapture log;
    game::World_Controller::onInit.Invoke();
    EXPECT_EQ(img.sprite->name, "icon_stone");
    EXPECT_TRUE(log.Contains("has no skin for world 2"));
}

}  // namespace

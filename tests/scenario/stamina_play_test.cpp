// Group stamina in the real play scene on world 1, once the feature is unlocked: the request
// panel's stamina row shows the group's boxes; an accepted request spends a free request first,
// then a box while the panel holds 0.5 s with the last box emptying; a tired group is offered the
// switch to rest, which re-opens the panel 0.4 s later as a rest request; an exhausted group is
// switched to rest by the panel itself; with no house free the rest request is blocked: the
// toast tells why and the ring points at the builder, or, for an automatic request, the group is
// only let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/not_enough_cost.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_stamina_dot.h"
#include "game/units/groups/worker_group.h"
#include "game/units/house_queue.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/stamina.h"
#include "game/units/worker.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Request_Panel;
using game::Stamina;
using game::Worker_Group;
using game::Worker_Group_Type;
using testing_support::Play_Run;

class StaminaPlayTest : public ::testing::Test {
protected:
    // The world is ready, stamina unlocked with one free request left, a woodcutter and a builder
    // hired (bought, so no house is needed to make room).
    void Start(Play_Run& run) {
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        run.save().unlockedFeatures.emplace_back(game::Unlock_List::NameOf(game::Unlock_List::Unlock_Type::stamina));
        run.save().GetWorldData()->freeStaminaRequest = 1;
        game::King* king = game::King::Of(run.world());
        ASSERT_NE(king, nullptr);
        game::Worker* cutter = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(),
                                               nullptr, {.isIAPBought = true});
        builder = king->AddWorker(Worker_Group_Type::Builder, king->transform().position(), nullptr,
                                  {.isIAPBought = true});
        ASSERT_TRUE(cutter && builder);
        group = dynamic_cast<Worker_Group*>(cutter->m_WorkerGroup());
        ASSERT_NE(group, nullptr);
        panel = Request_Panel::Of(run.world());
        ASSERT_NE(panel, nullptr);
        Request_Panel::onNotEnoughCost.Add([this](const std::string& text) { toasts.push_back(text); });
        Request_Panel::onHintArea.Add([this](eng::Vec3 at, float range, float) { rings.push_back({at, range}); });
    }
    int Boxes() { return Stamina::Of(*group)->m_StaminaInventory()->stamina; }
    bool UntilBubble(Play_Run& run, int seconds = 300) {
        game::Worker_Group_Hover& bubble = *testing_support::BubbleOf(*group);
        for (int i = 0; i < seconds * 10 && !bubble.IsBubbleEnable(); ++i) run.driver.Seconds(0.1);
        return bubble.IsBubbleEnable();
    }
    void TapBubble(Play_Run& run) {
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        ASSERT_TRUE(run.driver.TapObject(*testing_support::BubbleOf(*group)->objTapListener));
        run.driver.Frames(1);
    }
    void TapAccept(Play_Run& run) {
        const bool free = panel->action.objYesFree && panel->action.objYesFree->activeSelf();
        ASSERT_TRUE(run.driver.TapUI((free ? panel->action.btnYesFree : panel->action.btnYes)->entity()));
    }
    static bool Active(const eng::Ref<eng::Entity>& e) { return e && e->activeInHierarchy(); }
    int ShownDots() {
        int n = 0;
        for (const auto& d : game::Request_Panel_Stamina_Dot::Of(panel->world())->objDots) n += d->activeSelf() ? 1 : 0;
        return n;
    }
    int FilledDots() {
        int n = 0;
        for (const auto& d : game::Request_Panel_Stamina_Dot::Of(panel->world())->imgDotsFill) n += d->entity().activeSelf() ? 1 : 0;
        return n;
    }
    // The group's first blocked rest request ended as the not-enough path ends a player's.
    void ExpectRestBlockedForWantOfAHouse(Play_Run& run) {
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), Request_Panel::kNeedMoreHouse);
        ASSERT_FALSE(rings.empty());
        EXPECT_EQ(rings.back().at, builder->transform().position()) << "the ring points at the builder";
        EXPECT_FLOAT_EQ(rings.back().range, Request_Panel::kFocusRange);
        const game::Not_Enough_Cost* toast = game::Not_Enough_Cost::Of(run.world());
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(toast->objPopUp->activeSelf());
        EXPECT_EQ(toast->txtDescription->text, Request_Panel::kNeedMoreHouse);
        EXPECT_FALSE(group->isUsingRequestPanel) << "the group is let go";
        EXPECT_FALSE(group->isHealingStamina);
        run.driver.Seconds(0.6);
        EXPECT_FALSE(panel->IsShow());
    }

    struct Ring {
        eng::Vec3 at;
        float range;
    };
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Worker_Group* group = nullptr;
    game::Worker* builder = nullptr;
    Request_Panel* panel = nullptr;
    std::vector<std::string> toasts;
    std::vector<Ring> rings;
};

TEST_F(StaminaPlayTest, AcceptsSpendStaminaTheRowShowsItAndATiredGroupSwitchesToRest) {
    Play_Run run;
    Start(run);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Boxes(), 6);

    // A full group: every box shown and filled, no hint.
    ASSERT_TRUE(UntilBubble(run));
    TapBubble(run);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(ShownDots(), 6);
    EXPECT_EQ(FilledDots(), 6);
    EXPECT_FALSE(Active(panel->objStaminaHint)) << "a full group shows no hint";
    EXPECT_FALSE(Active(panel->objStaminaLocked));
    EXPECT_NE(panel->txtWorkerCountInStaminaHeader.front()->text.find(">1</color>"), std::string::npos);
    EXPECT_FALSE(Active(panel->objSwitchToHealButton));
    // The world's free request goes first: no box, no wait.
    TapAccept(run);
    EXPECT_EQ(Boxes(), 6);
    EXPECT_EQ(run.save().GetWorldData()->freeStaminaRequest, 0);
    EXPECT_FALSE(panel->isHangForStaminaChange);

    // The next accept spends a box while the panel holds, the last full box emptying.
    ASSERT_TRUE(UntilBubble(run));
    TapBubble(run);
    TapAccept(run);
    EXPECT_EQ(Boxes(), 5);
    EXPECT_TRUE(panel->isHangForStaminaChange);
    eng::Animator* last = game::Request_Panel_Stamina_Dot::Of(run.world())->staminaDots[5].get();
    EXPECT_EQ(last->GetInteger(game::Request_Panel_Stamina_Dot::kKey), game::Request_Panel_Stamina_Dot::kKeyDeplete);
    run.driver.Seconds(0.6);
    EXPECT_FALSE(panel->isHangForStaminaChange);
    EXPECT_FALSE(group->isUsingRequestPanel);

    // Tired (1 box of 6): the hint, the tired mark of the class and the offer to rest.
    Stamina::Of(*group)->m_StaminaInventory()->stamina = 1;
    group->RefreshStaminaData();
    ASSERT_TRUE(UntilBubble(run));
    TapBubble(run);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(FilledDots(), 1);
    EXPECT_TRUE(Active(panel->objStaminaHint));
    const int tier = panel->staminaData.staminaId - 1;
    EXPECT_EQ(panel->txtStaminaHint.front()->text, run.session->design->game_Database->stamina_List.GetStaminaHint(tier));
    ASSERT_LT(static_cast<std::size_t>(tier), panel->imgsHeaderWoodcutterTire.size());
    EXPECT_TRUE(panel->imgsHeaderWoodcutterTire[static_cast<std::size_t>(tier)]->entity().activeSelf());
    EXPECT_FALSE(panel->imgsHeaderWoodcutterTire[0]->entity().activeSelf());
    ASSERT_TRUE(Active(panel->objSwitchToHealButton));
    EXPECT_EQ(run.save().restTutorial, 0);

    // The player's switch: the panel hides, and 0.4 s later the rest request opens.
    toasts.clear();
    rings.clear();
    ASSERT_TRUE(run.driver.TapUI(panel->btnSwitchToHealButton->entity()));
    EXPECT_EQ(run.save().restTutorial, 1);
    EXPECT_TRUE(panel->isHidePending());
    EXPECT_TRUE(group->isUsingRequestPanel) << "the group waits on the panel for its rest request";
    run.driver.Seconds(0.3);
    EXPECT_TRUE(toasts.empty());
    run.driver.Seconds(0.15);
    EXPECT_TRUE(panel->request.isHealing);
    ExpectRestBlockedForWantOfAHouse(run);
    EXPECT_EQ(Boxes(), 1) << "a rest request spends nothing";
}

TEST_F(StaminaPlayTest, AnExhaustedGroupIsSwitchedToRestAndAnAutomaticRestWithNoBedIsShownOnce) {
    Play_Run run;
    Start(run);
    if (HasFatalFailure()) return;
    Stamina::Of(*group)->m_StaminaInventory()->stamina = 0;
    group->RefreshStaminaData();
    ASSERT_TRUE(group->staminaData && group->staminaData->isRequestForceRest);
    ASSERT_TRUE(UntilBubble(run));
    toasts.clear();
    rings.clear();
    TapBubble(run);
    EXPECT_TRUE(panel->request.isHealing) << "the tier forced the rest request";
    ExpectRestBlockedForWantOfAHouse(run);

    // Automatically: no toast, no ring; the group is only let go, and asks again. Switched on as
    // the debug toggle does, so a bubble already showing is served too.
    run.settings().isAutomaticOrder = true;
    game::Debugger::onAutoOrder.Invoke(true);
    ASSERT_TRUE(UntilBubble(run));
    toasts.clear();
    rings.clear();
    for (int i = 0; i < 50 && testing_support::BubbleOf(*group)->IsBubbleEnable(); ++i) run.driver.Seconds(0.1);
    ASSERT_FALSE(testing_support::BubbleOf(*group)->IsBubbleEnable()) << "the automatic tap came";
    EXPECT_TRUE(panel->isFromAutoOrder);
    EXPECT_TRUE(panel->request.isHealing);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(rings.empty());
    EXPECT_FALSE(group->isUsingRequestPanel);
    EXPECT_FALSE(panel->IsShow());
    // "Need more house!" is shown once: while no house has room the group is only retried.
    EXPECT_FALSE(UntilBubble(run, 30)) << "not asked again with no bed come";
    game::House_Queue::onAddInitialize.Invoke(nullptr);  // a house announced
    EXPECT_TRUE(UntilBubble(run, 30)) << "asked again once a house may have room";
}

}  // namespace

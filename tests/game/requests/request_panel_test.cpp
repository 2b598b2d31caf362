// The request panel's decisions on a worker group's request: an accept raises the accept event
// with the count before it rises, then the order event of its kind, and frees the group; a
// decline frees it with no order; the first tutorial's request cannot be refused by the player,
// yet an automatic decision never leaves the group marked as using the panel.
#include "game/requests/request_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/build_requests.h"
#include "game/requests/request_action.h"
#include "game/units/groups/worker_group.h"
#include "tests/support/request_panel_view.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class RequestPanelTest : public Unit_Fixture {
  protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        panel = &testing_support::AddRequestPanel(
            world(), [](Request_Panel& p, const auto& view) { p.action.root = view.Object("Action"); });
        wg = &CreateWorkerGroupObject(world());
        wg->worker_Group_Type = Worker_Group_Type::Woodcutter;
        Worker& w = MakeWorker({1, 0, 1}, Worker_Group_Type::Woodcutter, wg);
        wg->AddWorkerToGroup(w);
        Request_Panel::onRequestPanelAccept.Add(
            [this](const std::string&, const std::string&, int order, int) {
                events.push_back("accept " + std::to_string(order));
            });
        Request_Panel::onRequestPanelDecline.Add(
            [this](const std::string&, const std::string&, int order, int) {
                events.push_back("decline " + std::to_string(order));
            });
        Request_Panel::onOrderOnResources.Add(
            [this](const Order& o) { events.push_back("resources " + std::to_string(o.object_Resources.size())); });
        Request_Panel::onOrderOnBeasts.Add([this](const Order&) { events.push_back("beasts"); });
        Request_Panel::onHealing.Add([this](const Order&) { events.push_back("healing"); });
        Request_Panel::onGaveABirth.Add([this](const Order&) { events.push_back("birth"); });
    }
    // The panel holds wg's request for the first tree, as an opening would leave it.
    void HoldTreeRequest() {
        panel->request.worker_Group = wg;
        panel->quote.holdingResources = {nodes[0]};
        wg->isUsingRequestPanel = true;
    }

    Request_Panel* panel = nullptr;
    Worker_Group* wg = nullptr;
    std::vector<std::string> events;
};

TEST_F(RequestPanelTest, ThePanelIsTheSingletonAndStartsHidden) {
    EXPECT_EQ(Request_Panel::Of(world()), panel);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(panel->lastWorkerCount, -1);
}

TEST_F(RequestPanelTest, AnAcceptRaisesTheAcceptWithTheCountBeforeItRisesThenTheOrder) {
    save->requestOrder = 4;
    HoldTreeRequest();
    panel->OnActionYesBtnTap();
    EXPECT_EQ(events, (std::vector<std::string>{"accept 4", "resources 1"}));
    EXPECT_EQ(save->requestOrder, 5);
    EXPECT_FALSE(wg->isUsingRequestPanel);
}

// The group is looked up before anything is paid: a request whose group went since its quote
// costs nothing and orders nothing, while the explorer's, which no group serves, is paid.
TEST_F(RequestPanelTest, AnExecuteWhoseGroupIsGonePaysNothingWhileTheExplorersIsPaid) {
    struct Case {
        const char* name;
        bool isGroupGone;
        bool isExplorer;
        int paid;
    };
    for (const Case& c : {Case{"the group's request", false, false, 5},
                          Case{"its group gone", true, false, 0}, Case{"the explorer's", true, true, 5}}) {
        SCOPED_TRACE(c.name);
        Worker_Group& group = CreateWorkerGroupObject(world());
        Request request;
        request.worker_Group = &group;
        if (c.isExplorer) request.step.deck_Action = Deck_Data::Deck_Action::Explore;
        Request_Quote quote;
        quote.holdingResources = {nodes[0]};
        quote.costs = {{.item = "wood", .quantity = 5}};
        if (c.isGroupGone) {
            world().Destroy(group.entity());
            driver->Frames(1);
        }
        data().inventory.StoreResourcesInStorage(20, Currency_Type::Wood);
        const int wood = data().inventory.GetStorageAmount(Currency_Type::Wood);
        events.clear();
        const Request_Accepted accepted =
            ExecuteRequest(request, quote, Village{holder, &data(), nullptr}, {});
        EXPECT_EQ(wood - data().inventory.GetStorageAmount(Currency_Type::Wood), c.paid);
        EXPECT_EQ(accepted.kind.has_value(), !c.isGroupGone);
        EXPECT_EQ(events.empty(), c.isGroupGone);
    }
}

TEST_F(RequestPanelTest, EachKindOfAcceptRaisesItsOwnOrderEvent) {
    struct Case {
        const char* name;
        bool healing, birth;
        int accept;  // 0 action, 1 heal or rest, 2 birth
        const char* order;
    };
    const Case cases[] = {
        {"cut", false, false, 0, "resources 1"},
        {"heal", true, false, 1, "healing"},
        {"birth", false, true, 2, "birth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        HoldTreeRequest();
        panel->request.isHealing = c.healing;
        panel->request.isGaveABirth = c.birth;
        if (c.accept == 0)
            panel->OnActionYesBtnTap();
        else if (c.accept == 1)
            panel->OnHealingYesBtnTap();
        else
            panel->OnBirthYesBtnTap();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1], c.order);
        EXPECT_FALSE(wg->isUsingRequestPanel);
    }
}

TEST_F(RequestPanelTest, ADeclineFreesTheGroupWithNoOrderAndTheCountUnchanged) {
    save->requestOrder = 2;
    HoldTreeRequest();
    panel->OnActionNoBtnTap();
    EXPECT_EQ(events, (std::vector<std::string>{"decline 2"}));
    EXPECT_EQ(save->requestOrder, 2);
    EXPECT_FALSE(wg->isUsingRequestPanel);
    EXPECT_TRUE(wg->m_IsJobDone());
}

TEST_F(RequestPanelTest, DuringTheFirstTutorialThePlayerCannotDeclineButAnUnseenDecisionFreesTheGroup) {
    Tutorial_State::id = Tutorial_State::kFirstTutorial;
    Tutorial_State::isDone = false;
    save->requestOrder = 0;
    HoldTreeRequest();
    panel->OnActionNoBtnTap();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(wg->isUsingRequestPanel);

    // The automatic decision declines a request it cannot pay: the group is not left marked.
    Tuning().isAutomaticOrder = true;
    eng::Entity& notEnough = world().CreateEntity("NotEnough");
    panel->action.objYesNotEnough = &notEnough;
    Request unpaid;
    unpaid.worker_Group = wg;
    unpaid.hint = Request_Panel::kForceNotEnough;
    panel->Worker_Group_Hover_onTapToOrder(true, wg, nullptr, unpaid);
    EXPECT_EQ(events, (std::vector<std::string>{"decline 0"}));
    EXPECT_FALSE(wg->isUsingRequestPanel);
    EXPECT_FALSE(panel->IsShow());

    // A step that skips the panel, tapped by the player with automatic ordering off: nobody could
    // answer a panel that never shows, so it is decided the same way and frees the group.
    Tuning().isAutomaticOrder = false;
    events.clear();
    Request skipped = unpaid;
    skipped.step.isPanelSkip = true;
    panel->Worker_Group_Hover_onTapToOrder(false, wg, nullptr, skipped);
    EXPECT_EQ(events, (std::vector<std::string>{"decline 0"}));
    EXPECT_FALSE(wg->isUsingRequestPanel);
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(RequestPanelTest, AManualTapShowsThePanelEvenWithAutomaticOrderingAndAnyHideTakesHalfASecond) {
    Tuning().isAutomaticOrder = true;
    std::vector<bool> active;
    Request_Panel::onPanelActive.Add([&](bool a) { active.push_back(a); });
    Request unpaid;
    unpaid.worker_Group = wg;
    unpaid.hint = Request_Panel::kForceNotEnough;
    // A request the village cannot pay still shows (the player sees why).
    panel->Worker_Group_Hover_onTapToOrder(false, wg, nullptr, unpaid);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->action.root->activeSelf());
    EXPECT_EQ(active, (std::vector<bool>{true}));
    EXPECT_TRUE(wg->isUsingRequestPanel);

    panel->HidePanel({.isUsingShowReverseToHide = true,
                      .timer = 5,
                      .isNotSendEvent = true});  // the caller's timer is ignored
    driver->Seconds(0.4);
    EXPECT_TRUE(panel->IsShow());
    driver->Seconds(0.2);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(active, (std::vector<bool>{true, false}));
}

TEST_F(RequestPanelTest, AManualAcceptWaitsHalfASecondForTheStaminaDotOnlyWhenStaminaCounts) {
    struct Case {
        const char* name;
        bool staminaUnlocked;
        int freeStaminaRequest;
        bool isAuto;
        bool waits;
    };
    const Case cases[] = {
        {"manual, stamina unlocked", true, 0, false, true},
        {"manual, stamina locked", false, 0, false, false},
        {"manual, free requests left", true, 2, false, false},
        {"automatic", true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        save->unlockedFeatures.clear();
        if (c.staminaUnlocked)
            save->unlockedFeatures.emplace_back(Unlock_List::NameOf(Unlock_List::Unlock_Type::stamina));
        data().freeStaminaRequest = c.freeStaminaRequest;
        HoldTreeRequest();
        panel->isFromAutoOrder = c.isAuto;
        panel->OnActionYesBtnTap();
        if (c.waits) {
            EXPECT_TRUE(events.empty());
            panel->OnActionYesBtnTap();  // a second tap during the wait is ignored
            panel->OnActionNoBtnTap();
            driver->Seconds(0.6);
        }
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1], "resources 1");
        EXPECT_FALSE(panel->isHangForStaminaChange);
    }
}

}  // namespace

// The game's main loop in the real play scene on world 1, from a seeded random: a hired group
// comes home and is ready, the deck deals it a request, its bubble shows, a tap on the bubble opens
// the request panel, a tap on Accept pays and orders the work, the workers fell the target and
// deliver, a tap on the King stores the floor, and the group is ready again. Declining frees the
// group with nothing paid or ordered, and each kind of request opened automatically ends in its
// own order event or frees its group. The panel's estimate of the first request is measured against
// its real finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/currency_type_helper.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/foundation/game_settings.h"
#include "game/requests/request_panel.h"
#include "game/units/king_tap.h"
#include "game/units/groups/work_eta.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/beasts/beast.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Request_Panel;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 1515;

class RequestLoopTest : public ::testing::Test {
  protected:
    // After the run is made: building the game resets every static event.
    void Listen() {
        game::Worker_Group::onReadyToOrder.Add([this](game::Worker_Group* g, bool) {
            if (g == group) Note("ready");
        });
        game::Deck_Step_Runner::onAction.Add([this](const game::Request& d) {
            if (d.worker_Group == group) Note("deal");
        });
        game::Worker_Group_Hover::onRequestBubbleShow.Add(
            [this](const std::string&, const std::string&, int, int) { Note("bubble"); });
        // The map's tap on the bubble, as the bubble hands it to the panel.
        game::Worker_Group_Hover::onTapToOrder.Add(
            [this](bool isAuto, game::Worker_Group* g, game::Worker_Group_Hover*, const game::Request&) {
                if (!isAuto && g == group) Note("tap");
            });
        Request_Panel::onPanelActive.Add([this](bool active) {
            if (active) Note("panel");
        });
        Request_Panel::onRequestPanelAccept.Add(
            [this](const std::string&, const std::string&, int order, int) {
                Note("accept");
                acceptedAt = order;
            });
        Request_Panel::onRequestPanelDecline.Add(
            [this](const std::string&, const std::string&, int, int) { Note("decline"); });
        Request_Panel::onOrderOnResources.Add([this](const game::Order& o) {
            if (o.Group() != group) return;
            Note("order");
            ordered = o.object_Resources;
        });
        Request_Panel::onOrderOnBeasts.Add([this](const game::Order& o) {
            if (o.Group() != group) return;
            Note("order");
            orderedBeasts = o.beasts;
        });
        game::Object_Resources::onResourceDropped.Add([this](game::Object_Resources* n, game::Base_Object*) {
            if (IsOrdered(n)) Note("drops");
        });
        game::Inventory::onStoreResource.Add([this] { Note("stores"); });
        game::Object_Resources::onDead.Add([this](game::Object_Resources* n) {
            if (IsOrdered(n)) Note("node dead");
        });
        game::King_Tap::onTapEvent.Add([this] { Note("King tap"); });
    }
    void Note(const std::string& what) {
        events.push_back(what);
        frames.push_back(run_->frame());
    }
    bool IsOrdered(const game::Object_Resources* n) const {
        return std::any_of(ordered.begin(), ordered.end(), [n](const auto& r) { return r.get() == n; });
    }
    // The position of the first event of this name at or after from, or npos.
    std::size_t First(const std::string& what, std::size_t from = 0) const {
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i] == what) return i;
        return std::string::npos;
    }
    // The first event of this name raised in frame or later, or npos.
    std::size_t FirstFrom(const std::string& what, std::int64_t frame) const {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i] == what && frames[i] >= frame) return i;
        return std::string::npos;
    }

    // A hired woodcutter's group, home and shown its bubble.
    game::Worker_Group_Hover* HireAndWaitForTheBubble(Play_Run& run, Worker_Group_Type type) {
        game::King* king = game::King::Of(run.world());
        if (!king) return nullptr;
        worker = king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true});
        group = worker ? dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup()) : nullptr;
        game::Worker_Group_Hover* bubble = group ? testing_support::BubbleOf(*group) : nullptr;
        for (int i = 0; bubble && i < 600 && !bubble->IsBubbleEnable(); ++i) run.driver.Seconds(0.1);
        return bubble && bubble->IsBubbleEnable() ? bubble : nullptr;
    }
    // The game up on world 1 with this test listening, a woodcutter hired and his bubble tapped:
    // the request panel, or null when any of it failed.
    Request_Panel* OpenTheFirstRequest(Play_Run& run) {
        run_ = &run;
        Listen();
        if (!run.UntilReady()) return nullptr;
        run.driver.Frames(3);
        game::Worker_Group_Hover* bubble = HireAndWaitForTheBubble(run, Worker_Group_Type::Woodcutter);
        Request_Panel* panel = Request_Panel::Of(run.world());
        if (!bubble || !panel) return nullptr;
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        run.driver.TapObject(*bubble->objTapListener);
        run.driver.Frames(2);
        return panel;
    }
    // A tap in the middle of an interface element, as the player's finger would give it.
    // The panel's accept button in the form the cost check switched on.
    static const eng::Entity* AcceptButton(const Request_Panel& p) {
        if (p.action.objYesFree && p.action.objYesFree->activeInHierarchy())
            return &p.action.btnYesFree->entity();
        if (p.action.objYesEnough && p.action.objYesEnough->activeInHierarchy())
            return &p.action.btnYes->entity();
        return nullptr;
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    // What happened to the group, in the order heard, with the frame of each. Listeners of one
    // event hear it in the order they subscribed, after the game's own (the deck deals inside the
    // ready signal), so the road is checked frame by frame.
    std::vector<std::string> events;
    std::vector<std::int64_t> frames;
    Play_Run* run_ = nullptr;
    game::Worker* worker = nullptr;
    game::Worker_Group* group = nullptr;
    game::Resource_List ordered;
    game::Beast_List orderedBeasts;
    int acceptedAt = -1;
};

TEST_F(RequestLoopTest, AHiredGroupIsDealtTappedAcceptedWorksDeliversIsStoredAndAsksAgain) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    Request_Panel* panel = OpenTheFirstRequest(run);
    ASSERT_NE(panel, nullptr);
    game::Save_Data& world = *run.save().GetWorldData();

    // The tap opened the panel with the request's sentence, target and cost.
    ASSERT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->action.root->activeSelf());
    EXPECT_TRUE(group->isUsingRequestPanel);
    ASSERT_FALSE(panel->quote.holdingResources.empty());
    ASSERT_FALSE(panel->txtsRequestReward.empty());
    EXPECT_NE(panel->txtsRequestReward.front()->text, "");
    ASSERT_FALSE(panel->quote.costs.empty());
    const game::Currency_Type currency =
        game::Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(panel->quote.costs.front().item);
    const int price = panel->quote.costs.front().quantity;
    const int storedBefore = world.inventory.GetStorageAmount(currency);
    const int orderBefore = run.save().requestOrder;

    const eng::Entity* accept = AcceptButton(*panel);
    ASSERT_NE(accept, nullptr) << "the village cannot pay for its first request";
    ASSERT_TRUE(run.driver.TapUI(*accept));
    run.driver.Frames(2);
    EXPECT_EQ(acceptedAt, orderBefore);
    EXPECT_EQ(run.save().requestOrder, orderBefore + 1);
    EXPECT_EQ(world.inventory.GetStorageAmount(currency), storedBefore - price);
    ASSERT_FALSE(ordered.empty());
    EXPECT_FALSE(group->isUsingRequestPanel);
    const std::string workUID = group->m_WorkUID();
    ASSERT_FALSE(workUID.empty());
    EXPECT_NE(world.save_Work_Lists.Find(workUID), nullptr);

    // The workers fell every target and deliver everything.
    auto done = [&] {
        return group->m_IsJobDone() && std::none_of(ordered.begin(), ordered.end(),
                                                    [](const auto& r) { return r && r->m_IsAlive(); });
    };
    for (int second = 0; second < 600 && !done(); ++second) run.driver.Seconds(1);
    ASSERT_TRUE(done());
    EXPECT_EQ(world.save_Work_Lists.Find(workUID), nullptr);
    for (const auto& target : ordered) {
        ASSERT_TRUE(target);
        EXPECT_FALSE(target->m_IsAlive());
        EXPECT_FALSE(target->m_IsMarked());
        EXPECT_TRUE(world.resources_Drop_Inventory.GetDropDatas(target.get()).empty());
    }

    // The King's tap stores the floor; the group comes home and asks again.
    run.driver.world().Service<eng::Physics>().SyncTransforms();
    ASSERT_TRUE(run.driver.TapObject(game::King::Of(run.world())->entity()));
    run.driver.Seconds(1);
    const std::size_t kingTap = First("King tap");
    for (int i = 0; i < 60 && First("ready", kingTap) == std::string::npos; ++i) run.driver.Seconds(1);

    // A woodcutter whose load holds the whole tree fells it before carrying: the delivery and the
    // node's death come in either order after the first drop, both before the King's tap.
    std::int64_t frame = 0;
    auto step = [&](const std::string& name, std::int64_t from) {
        const std::size_t found = FirstFrom(name, from);
        EXPECT_NE(found, std::string::npos)
            << name << " from frame " << from << " in " << ::testing::PrintToString(events);
        return found == std::string::npos ? from : frames[found];
    };
    for (const char* name : {"ready", "deal", "bubble", "tap", "panel", "accept", "order", "drops"})
        frame = step(name, frame);
    frame = std::max(step("stores", frame), step("node dead", frame));
    frame = step("King tap", frame);
    step("ready", frame + 1);  // the group asks again after the tap, not only before it
}

TEST_F(RequestLoopTest, ADeclineFreesTheGroupPaysNothingOrdersNothingAndTheGroupAsksAgain) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    Request_Panel* panel = OpenTheFirstRequest(run);
    ASSERT_NE(panel, nullptr);
    game::Save_Data& world = *run.save().GetWorldData();
    ASSERT_TRUE(panel->IsShow());
    const int wood = world.inventory.GetStorageAmount(game::Currency_Type::Wood);
    const int food = world.inventory.GetStorageAmount(game::Currency_Type::Food);
    const int orderBefore = run.save().requestOrder;
    const std::size_t deals = std::count(events.begin(), events.end(), "deal");

    ASSERT_TRUE(run.driver.TapUI(panel->action.btnNo->entity()));
    run.driver.Seconds(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(std::count(events.begin(), events.end(), "decline"), 1);
    EXPECT_EQ(First("accept"), std::string::npos);
    EXPECT_EQ(First("order"), std::string::npos);
    EXPECT_EQ(run.save().requestOrder, orderBefore);
    EXPECT_EQ(world.inventory.GetStorageAmount(game::Currency_Type::Wood), wood);
    EXPECT_EQ(world.inventory.GetStorageAmount(game::Currency_Type::Food), food);
    EXPECT_FALSE(group->isUsingRequestPanel);
    EXPECT_TRUE(group->m_IsJobDone());
    for (int i = 0;
         i < 30 && std::count(events.begin(), events.end(), "deal") == static_cast<std::ptrdiff_t>(deals);
         ++i)
        run.driver.Seconds(1);
    EXPECT_GT(std::count(events.begin(), events.end(), "deal"), static_cast<std::ptrdiff_t>(deals));
}

// Each kind of request, opened by an automatic tap with automatic ordering on: the panel never
// shows; a request the village can serve and pay is accepted, paid and ordered with live marked
// targets; one it cannot serve frees its group with no order.
enum class Outcome { Ordered, Freed };
const std::vector<game::Currency_Type> kPurse{game::Currency_Type::Wood, game::Currency_Type::Stone,
                                              game::Currency_Type::Food, game::Currency_Type::Marble};

struct Kind_Case {
    const char* name;
    Worker_Group_Type type;
    bool isHealing = false, isGaveABirth = false, isCleanUpStump = false, isMarble = false;
    int tier = -1, farmTier = -1, beastLv = 1;
    Outcome outcome = Outcome::Ordered;
    bool isAfterFelling = false;  // two trees felled first, so their stumps stand
};

class RequestKindTest : public RequestLoopTest, public ::testing::WithParamInterface<Kind_Case> {};

TEST_P(RequestKindTest, AnAutomaticTapDecidesWithoutThePanel) {
    const Kind_Case& c = GetParam();
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    run_ = &run;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    run.settings().isAutomaticOrder = true;
    if (c.isAfterFelling) testing_support::CutTwoTrees(run);
    game::King* king = game::King::Of(run.world());
    worker = king->AddWorker(c.type, king->transform().position(), nullptr, {.isIAPBought = true});
    ASSERT_NE(worker, nullptr);
    group = dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    run.driver.Frames(1);
    game::Save_Data& world = *run.save().GetWorldData();
    const int orderBefore = run.save().requestOrder;
    game::Request request;
    request.step.worker_Group_Type = c.type;
    request.worker_Group = group;
    request.tier = c.tier;
    request.isGaveABirth = c.isGaveABirth;
    request.isCleanUpStump = c.isCleanUpStump;
    request.farmTier = c.farmTier;
    request.isHealing = c.isHealing;
    request.beastLv = c.beastLv;
    request.isMarble = c.isMarble;
    Request_Panel* panel = Request_Panel::Of(run.world());
    events.clear();

    // The purse before, with enough of everything to pay: what the panel charges is read from
    // its cost line after the opening.
    for (game::Currency_Type cur : kPurse) world.inventory.StoreResourcesInStorage(200, cur);
    std::vector<int> before;
    for (game::Currency_Type cur : kPurse) before.push_back(world.inventory.GetStorageAmount(cur));
    game::Worker_Group_Hover::onTapToOrder.Invoke(true, group, testing_support::BubbleOf(*group), request);
    EXPECT_EQ(First("panel"), std::string::npos);
    EXPECT_FALSE(group->isUsingRequestPanel);
    if (c.outcome == Outcome::Freed) {
        EXPECT_EQ(First("order"), std::string::npos) << ::testing::PrintToString(events);
        EXPECT_EQ(run.save().requestOrder, orderBefore);
        return;
    }
    ASSERT_NE(First("accept"), std::string::npos) << ::testing::PrintToString(events);
    EXPECT_LT(First("accept"), First("order"));
    EXPECT_EQ(run.save().requestOrder, orderBefore + 1);
    if (c.type == Worker_Group_Type::Hunter) {
        // A hunt takes the map's beasts: living, of its level and marked for the group.
        ASSERT_FALSE(orderedBeasts.empty());
        for (const auto& beast : orderedBeasts) {
            ASSERT_TRUE(beast);
            EXPECT_FALSE(beast->m_IsDead());
            EXPECT_EQ(beast->m_Level(), c.beastLv);
            EXPECT_TRUE(beast->m_IsMarked());
        }
    }
    ASSERT_TRUE(!ordered.empty() || !orderedBeasts.empty());
    for (const auto& target : ordered) {
        ASSERT_TRUE(target);
        if (c.isCleanUpStump)
            EXPECT_FALSE(target->m_IsClean());  // a stump: felled, not yet cleared
        else
            EXPECT_TRUE(target->m_IsAlive());
        EXPECT_TRUE(target->m_IsMarked());
        if (c.type == Worker_Group_Type::Miner) {
            EXPECT_EQ(target->isCopper, c.isMarble);
        }
    }
    // Storage pays the charge.
    for (std::size_t i = 0; i < kPurse.size(); ++i) {
        int charged = 0;
        for (const auto& line : panel->quote.costs)
            if (game::Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(line.item) == kPurse[i])
                charged += line.quantity;
        EXPECT_EQ(world.inventory.GetStorageAmount(kPurse[i]), before[i] - charged) << i;
    }
    EXPECT_FALSE(group->m_IsJobDone());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RequestKindTest,
    // What world 1 holds at the start: trees, rocks, bushes and farms, no marble open yet, no
    // stump until trees fall, building sites still to clear, the first level's beasts, no house to
    // heal or birth in.
    ::testing::Values(
        Kind_Case{"cut", Worker_Group_Type::Woodcutter}, Kind_Case{"stone", Worker_Group_Type::Miner},
        Kind_Case{"marble", Worker_Group_Type::Miner, false, false, false, true, -1, -1, 1, Outcome::Freed},
        Kind_Case{"harvest", Worker_Group_Type::Harvester},
        Kind_Case{"stump", Worker_Group_Type::Harvester, false, false, true, false, -1, -1, 1,
                  Outcome::Ordered, true},
        Kind_Case{"stump_none_yet", Worker_Group_Type::Harvester, false, false, true, false, -1, -1, 1,
                  Outcome::Freed},
        Kind_Case{"build", Worker_Group_Type::Builder, false, false, false, false, -1, -1, 1, Outcome::Freed},
        Kind_Case{"farm", Worker_Group_Type::Farmer, false, false, false, false, -1, 1},
        Kind_Case{"hunt", Worker_Group_Type::Hunter},
        Kind_Case{"heal", Worker_Group_Type::Woodcutter, true, false, false, false, -1, -1, 1,
                  Outcome::Freed},
        Kind_Case{"birth", Worker_Group_Type::Woodcutter, false, true, false, false, -1, -1, 1,
                  Outcome::Freed}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel's estimate for the first woodcutter's request against the finish measured in the real
// play scene, from the accept to the last target felled and delivered.
TEST_F(RequestLoopTest, TheFirstRequestsEstimateIsWithinAFifthOfItsMeasuredFinish) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    Request_Panel* panel = OpenTheFirstRequest(run);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->quote.holdingResources.empty());
    ASSERT_FALSE(panel->txtFinishIn.empty());
    EXPECT_NE(panel->txtFinishIn.front()->text.find("</color> Minute"), std::string::npos);
    EXPECT_NE(panel->txtTargetAmount.front()->text, "");
    std::vector<game::Worker*> workers;
    for (const auto& b : group->workers)
        if (b) workers.push_back(b.get());
    ASSERT_FALSE(workers.empty());
    game::Scriptable_Object_Holder* holder = panel->m_ScriptableObjectHolder();
    const game::Game_Settings& settings = *holder->m_GameSettings();
    const float estimate = game::WorkETA::GetWorkerETA(
        panel->quote.holdingResources, workers, workers.front()->m_ObjectMovement()->m_Agent(),
        settings.gameSettingData.workerCarrySpeedMultiplier, settings.dropOffDistance);
    const eng::Entity* accept = AcceptButton(*panel);
    ASSERT_NE(accept, nullptr);
    double start = -1;  // the work starts with the order, after the panel's hide and the cost's flight
    Request_Panel::onOrderOnResources.Add([&](const game::Order&) { start = run.driver.world().time().time; });
    ASSERT_TRUE(run.driver.TapUI(*accept));
    run.driver.Frames(2);
    ASSERT_FALSE(ordered.empty());
    ASSERT_GE(start, 0);
    auto done = [&] {
        return group->m_IsJobDone() && std::none_of(ordered.begin(), ordered.end(),
                                                    [](const auto& r) { return r && r->m_IsAlive(); });
    };
    for (int i = 0; i < 6000 && !done(); ++i) run.driver.Seconds(0.1);
    ASSERT_TRUE(done());
    const double measured = run.driver.world().time().time - start;
    EXPECT_NEAR(estimate, measured, 0.2 * measured);
}

}  // namespace

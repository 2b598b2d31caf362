// A brand-new game in the real play scene: the first newcomers' offer bubble shows over them at
// the King, a tap on it (or automatic ordering) opens the hire, and accepting it hires the
// hunter into a group (priced in food; the first hires are free); the harvester stays, is offered
// next and, hired, is dealt its first request soon after.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/message_bubble.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/panel_animations.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/object_command.h"
#include "game/units/worker.h"
#include "game/units/worker_count.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Request_Panel;
using game::Wandering_Worker_Bubble;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr double kFirstRequestWithin = 20;  // game seconds after the hire

class NewcomerHirePlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    std::vector<std::string> events;

    void Listen() {
        Wandering_Worker_Bubble::onRequestBubbleShow.Add(
            [this](const std::string& type, const std::string& kind, int, int) { events.push_back("show " + type + " " + kind); });
        Wandering_Worker_Bubble::onRequestBubbleTap.Add(
            [this](const std::string& type, const std::string&, int, int) { events.push_back("tap " + type); });
        Wandering_Worker_Bubble::onNewWorkerTapEvent.Add(
            [this](bool isAuto, const game::Deck_Data::Data::Step&, const game::King::Walkers&) {
                events.push_back(isAuto ? "open(auto)" : "open");
            });
        Request_Panel::onRequestPanelAccept.Add(
            [this](const std::string& type, const std::string&, int, int) { events.push_back("accept " + type); });
        Request_Panel::onRequestPanelAccept.Add([this](const std::string& type, const std::string& kind, int, int) {
            if (kind == "hire") events.push_back("hired " + type);
        });
        Request_Panel::onRequestPanelDecline.Add([this](const std::string& type, const std::string& kind, int, int) {
            if (kind == "hire") events.push_back("declined " + type);
        });
    }

    long Count(const std::string& prefix) const {
        return std::count_if(events.begin(), events.end(),
                             [&prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }

    // Automatic ordering hires the first pair of a new game; then a pair of two classes walks in.
    static void HireFirstPairThenOfferTwo(Play_Run& run) {
        game::Save_Data& world = *run.save().GetWorldData();
        for (int i = 0; i < 300 && world.save_Workers.GetWorkerCount() < 2; ++i) run.driver.Seconds(1);
        ASSERT_EQ(world.save_Workers.GetWorkerCount(), 2);
        auto* deck = run.driver.world().FindFirst<game::Deck_Step_Runner>();
        ASSERT_NE(deck, nullptr);
        ASSERT_NE(deck->m_CurrentStepOfPlayingDeck(), nullptr);
        game::Deck_Step_Runner::onNewWorker.Invoke(*deck->m_CurrentStepOfPlayingDeck(), true, Worker_Group_Type::Hunter,
                                                   Worker_Group_Type::Builder);
    }

    static Wandering_Worker_Bubble* ShownBubble(eng::World& world) {
        auto* pool = game::Wandering_Worker_Bubble_Pooling::Of(world);
        if (!pool) return nullptr;
        for (const eng::Ref<eng::Entity>& e : pool->inUsed)
            if (auto* b = e ? e->GetComponent<Wandering_Worker_Bubble>() : nullptr; b && b->IsBubbleEnable()) return b;
        return nullptr;
    }


    // The group of the class, once hired; null before.
    static game::Worker_Group* GroupOf(eng::World& world, Worker_Group_Type type) {
        for (const auto& g : game::King::Of(world)->m_worker_Groups())
            if (auto* wg = dynamic_cast<game::Worker_Group*>(g.get()); wg && wg->worker_Group_Type == type) return wg;
        return nullptr;
    }

    enum class Tapped { Bubble, Newcomer };

    // Taps the shown bubble (or the newcomer under it) and accepts the one candidate offered, of
    // the class expected.
    void HireByTaps(Play_Run& run, Worker_Group_Type expected, Tapped tapped = Tapped::Bubble) {
        Wandering_Worker_Bubble* bubble = ShownBubble(run.world());
        ASSERT_NE(bubble, nullptr) << "a newcomer's bubble shows";
        game::Worker* first = bubble->m_FirstWorker();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->worker_Group_Type, expected);
        EXPECT_GT(bubble->objBubble->transform().position().z, first->transform().position().z + 1) << "over the heads";
        game::Save_Data& world = *run.save().GetWorldData();
        const int food = world.inventory.GetStorageAmount(game::Currency_Type::Food);
        const int order = run.save().requestOrder;
        const int hired = world.save_Workers.GetWorkerCount();
        if (tapped == Tapped::Bubble) {
            ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
        } else {
            run.driver.world().Service<eng::Physics>().SyncTransforms();
            ASSERT_TRUE(run.driver.TapObject(first->transform().Find("Tap")->entity()));
        }
        run.driver.Frames(2);
        Request_Panel* panel = Request_Panel::Of(run.world());
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsShow());
        EXPECT_TRUE(panel->newWorker.root->activeSelf());
        EXPECT_FALSE(bubble->IsBubbleEnable()) << "the tapped bubble went back to its pool";
        ASSERT_EQ(panel->allWanderingWorker.size(), 1u) << "a first world offers one class at a time";
        EXPECT_EQ(panel->allWanderingWorker[0]->worker_Group_Type, expected);
        EXPECT_EQ(panel->selectNewWorkerIndex, 0);
        // The first hires cost nothing in the design tables; any price is in food.
        const int price = panel->quote.costs.empty() ? 0 : panel->quote.costs.front().quantity;
        if (!panel->quote.costs.empty()) {
            EXPECT_EQ(panel->quote.costs.front().item, "food");
        }
        const bool isFree = panel->newWorker.objYesFree->activeSelf();
        ASSERT_TRUE(isFree || panel->newWorker.objYesEnough->activeSelf()) << "a fresh village can pay";
        ASSERT_TRUE(run.driver.TapUI((isFree ? panel->newWorker.btnYesFree : panel->newWorker.btnYes)->entity()));
        run.driver.Seconds(1);
        EXPECT_FALSE(panel->IsShow());
        EXPECT_EQ(world.save_Workers.GetWorkerCount(), hired + 1);
        EXPECT_EQ(world.inventory.GetStorageAmount(game::Currency_Type::Food), std::max(0, food - price));
        EXPECT_EQ(run.save().requestOrder, order + 1);
        EXPECT_NE(GroupOf(run.world(), expected), nullptr);
    }

    // The harvesters are dealt a request within the limit (hunters wait for beasts, which a new
    // world does not have yet).
    static void ExpectDealt(Play_Run& run, game::Worker_Group& group) {
        auto* hover = group.entity().GetComponent<game::Worker_Group_Hover>();
        ASSERT_NE(hover, nullptr);
        bool dealt = false;
        for (double t = 0; t < kFirstRequestWithin && !dealt; t += 0.1) {
            run.driver.Seconds(0.1);
            dealt = hover->IsBubbleEnable() || group.isUsingRequestPanel || !group.m_IsJobDone();
        }
        EXPECT_TRUE(dealt) << "the hired group is dealt a request within " << kFirstRequestWithin << " s";
    }

    static int Price(const Request_Panel& p) { return p.quote.costs.empty() ? 0 : p.quote.costs.front().quantity; }
};

TEST_F(NewcomerHirePlayTest, ThePlayerHiresTheHunterThenTheHarvester) {
    Play_Run run;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "show Hunter hire");
    HireByTaps(run, Worker_Group_Type::Hunter);
    game::King* king = game::King::Of(run.world());
    ASSERT_EQ(king->newcomerWorkers.size(), 1u) << "the harvester stays for the next hire";
    EXPECT_EQ(king->newcomerWorkers[0]->worker_Group_Type, Worker_Group_Type::Harvester);
    run.driver.Frames(3);
    // A tap on the waiting newcomer himself reaches his bubble, as a tap on the bubble does.
    HireByTaps(run, Worker_Group_Type::Harvester, Tapped::Newcomer);
    EXPECT_TRUE(king->newcomerWorkers.empty());
    EXPECT_NE(std::find(events.begin(), events.end(), "accept Harvester"), events.end());
    game::Worker_Group* harvesters = GroupOf(run.world(), Worker_Group_Type::Harvester);
    ASSERT_NE(harvesters, nullptr);
    ExpectDealt(run, *harvesters);
}

// Closed after the first hire: the newcomer whose bubble shows after the restart opens the hire
// panel when tapped, whatever class walked in, rather than the bubble going away with no panel.
TEST_F(NewcomerHirePlayTest, AfterARestartTheNextNewcomersBubbleOpensTheHire) {
    eng::SysTime quitAt;
    {
        Play_Run first;
        Listen();
        ASSERT_TRUE(first.UntilReady());
        first.driver.Frames(3);
        HireByTaps(first, Worker_Group_Type::Hunter);
        first.driver.Seconds(30);
        first.driver.Quit();
        quitAt = first.driver.clock().UtcNow();
    }
    Play_Run second(quitAt + std::chrono::minutes(1));
    ASSERT_TRUE(second.UntilReady());
    Wandering_Worker_Bubble* bubble = nullptr;
    for (int i = 0; i < 300 && !bubble; ++i) {
        second.driver.Seconds(0.1);
        bubble = ShownBubble(second.world());
    }
    ASSERT_NE(bubble, nullptr) << "a newcomer's bubble shows after the restart";
    ASSERT_TRUE(second.driver.TapObject(*bubble->objNormalTapListener));
    second.driver.Frames(2);
    Request_Panel* panel = Request_Panel::Of(second.world());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShow()) << "the tapped bubble opens the hire";
    EXPECT_EQ(panel->allWanderingWorker.size(), 1u);
}

TEST_F(NewcomerHirePlayTest, AutomaticOrderingHiresBothByItself) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    game::Save_Data& world = *run.save().GetWorldData();
    for (int i = 0; i < 200 && world.save_Workers.GetWorkerCount() < 2; ++i) run.driver.Seconds(0.1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "open(auto)"), 2);
    EXPECT_EQ(world.save_Workers.GetWorkerCount(), 2);
    EXPECT_NE(GroupOf(run.world(), Worker_Group_Type::Hunter), nullptr);
    game::Worker_Group* harvesters = GroupOf(run.world(), Worker_Group_Type::Harvester);
    ASSERT_NE(harvesters, nullptr);
    ExpectDealt(run, *harvesters);
}

// A village at capacity refuses the hire before taking its price; the newcomers stay to ask again.
TEST_F(NewcomerHirePlayTest, AHireAtCapacityIsRefusedBeforePayment) {
    Play_Run run;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    Wandering_Worker_Bubble* bubble = ShownBubble(run.world());
    ASSERT_NE(bubble, nullptr);
    game::King* king = game::King::Of(run.world());
    ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
    run.driver.Frames(2);
    Request_Panel* panel = Request_Panel::Of(run.world());
    ASSERT_TRUE(panel->IsShow());
    // The village fills up while the offer is open.
    auto& settings = run.settings();
    settings.isUsingWorkerCapacity = true;
    settings.maxWorkerInitial = 0;
    king->ResetMaxWorkersCalculateStatus();
    const int food = run.save().GetWorldData()->inventory.GetStorageAmount(game::Currency_Type::Food);
    const int order = run.save().requestOrder;
    panel->OnNewWorkerYesBtnTap();
    run.driver.Seconds(1);
    EXPECT_EQ(run.save().GetWorldData()->inventory.GetStorageAmount(game::Currency_Type::Food), food);
    EXPECT_EQ(run.save().GetWorldData()->save_Workers.GetWorkerCount(), 0);
    EXPECT_EQ(run.save().requestOrder, order);
    EXPECT_EQ(king->newcomerWorkers.size(), 2u) << "both newcomers stay near the King";
    EXPECT_FALSE(panel->IsShow());
}

// The player taps the newcomers' bubble in a full village: the toast and the not-enough sound,
// the worker counter shakes and the camera points at the first builder (a tight ring while he
// walks, a wide one once he stands); the bubble stays over the newcomers.
TEST_F(NewcomerHirePlayTest, ATapWithNoRoomShakesTheWorkerCounterAndPointsAtTheBuilder) {
    Play_Run run;
    run.settings().cameraFollowOnRequest = true;  // the ring shows only while the camera points
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    game::King* king = game::King::Of(run.world());
    game::Worker* builder = king->AddWorker(Worker_Group_Type::Builder, king->transform().position(), nullptr,
                                            {.isIAPBought = true, .isExtra = true});
    ASSERT_NE(builder, nullptr);
    auto& settings = run.settings();
    settings.isUsingWorkerCapacity = true;
    settings.maxWorkerInitial = 0;
    king->ResetMaxWorkersCalculateStatus();
    ASSERT_TRUE(king->IsWorkersFull());
    std::vector<std::pair<eng::Vec3, float>> hints;
    Request_Panel::onHintArea.Add([&](eng::Vec3 at, float range, float) { hints.emplace_back(at, range); });
    game::Worker_Count* counter = game::Worker_Count::Of(run.world());
    ASSERT_TRUE(counter && counter->animator);

    struct Case {
        const char* name;
        bool waitsUntilHeStands;  // else tapped right after the hire, while he walks to his group
        float range;
    };
    for (const Case& c : {Case{"walking to his group", false, 0}, Case{"standing free", true, 2}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 600 && c.waitsUntilHeStands && !builder->IsOrderFinished(); ++i) run.driver.Seconds(0.1);
        Wandering_Worker_Bubble* bubble = ShownBubble(run.world());
        ASSERT_NE(bubble, nullptr);
        ASSERT_EQ(builder->IsOrderFinished(), c.range > 0);
        const eng::Vec3 builderAt = builder->transform().position();
        events.clear();
        hints.clear();
        ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
        run.driver.Frames(2);
        EXPECT_EQ(game::Not_Enough_Cost::Of(run.world())->txtDescription->text, "Not enough buildings");
        EXPECT_TRUE(counter->animator->IsInState(game::panel_animations::kIconShakeAlert));
        ASSERT_EQ(hints.size(), 1u);
        EXPECT_LT(eng::Vec3::Distance(hints[0].first, builderAt + eng::Vec3{0, 0, 1}), 0.01f);
        EXPECT_EQ(hints[0].second, c.range);
        EXPECT_EQ(ShownBubble(run.world()), bubble) << "the bubble stays over the newcomers";
        EXPECT_TRUE(bubble->objNewWorkerNormalBubble->activeSelf());
        EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 0);
        EXPECT_EQ(events.front(), "show Hunter hire") << "its face is chosen again";
        run.driver.Seconds(1);
        EXPECT_TRUE(counter->animator->IsInState("Idle")) << "the counter shakes once";
    }
}

// Automatic ordering in a full village: the automatic tap on the newcomers' bubble is refused
// and they wait at the King. Once a house makes room they are asked again and hired; without
// that the village would never hire again, as no new pair walks in while they wait.
TEST_F(NewcomerHirePlayTest, AutomaticOrderingHiresTheWaitingNewcomersOnceThereIsRoom) {
    Play_Run run;
    auto& settings = run.settings();
    settings.isAutomaticOrder = true;
    settings.isUsingWorkerCapacity = true;
    settings.maxWorkerInitial = 0;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    game::King* king = game::King::Of(run.world());
    king->ResetMaxWorkersCalculateStatus();
    king->UpdateWorkerCount();
    game::Save_Data& world = *run.save().GetWorldData();
    run.driver.Seconds(10);
    EXPECT_EQ(world.save_Workers.GetWorkerCount(), 0) << "no room yet";
    EXPECT_EQ(std::count(events.begin(), events.end(), "open(auto)"), 0);
    ASSERT_EQ(king->newcomerWorkers.size(), 2u) << "the newcomers wait at the King";
    ASSERT_NE(ShownBubble(run.world()), nullptr);

    // A house is finished: the King counts its beds.
    settings.maxWorkerInitial = 2;
    king->ResetMaxWorkersCalculateStatus();
    king->UpdateWorkerCount();
    for (int i = 0; i < 200 && world.save_Workers.GetWorkerCount() < 2; ++i) run.driver.Seconds(0.1);
    EXPECT_EQ(world.save_Workers.GetWorkerCount(), 2);
    EXPECT_NE(GroupOf(run.world(), Worker_Group_Type::Hunter), nullptr);
    EXPECT_NE(GroupOf(run.world(), Worker_Group_Type::Harvester), nullptr);
}

// A world other than the first, from its new record: the candidate not chosen in the first
// offer walks away like in any later one, so the next offers come and the village grows.
TEST_F(NewcomerHirePlayTest, ASecondWorldKeepsHiringAfterItsFirstWorker) {
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        first.save().InitializeWorldData(1, 0);
        first.save().currentWorld = 1;
        first.driver.Quit();
        first.driver.Frames(1);
    }
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    ASSERT_TRUE(run.UntilReady());
    ASSERT_EQ(run.save().currentWorld, 1);
    game::Save_Data& world = *run.save().GetWorldData();
    for (int i = 0; i < 600 && world.save_Workers.GetWorkerCount() < 3; ++i) run.driver.Seconds(1);
    EXPECT_GE(world.save_Workers.GetWorkerCount(), 3) << "hired beyond the first pair's choice within ten minutes";
}

// Offered two classes, the village hires one; the other walks off with a sad face over its head.
TEST_F(NewcomerHirePlayTest, TheCandidateNotChosenWalksAwaySad) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    ASSERT_TRUE(run.UntilReady());
    game::Save_Data& world = *run.save().GetWorldData();
    for (int i = 0; i < 300 && world.save_Workers.GetWorkerCount() < 2; ++i) run.driver.Seconds(1);
    const int hired = world.save_Workers.GetWorkerCount();
    ASSERT_GE(hired, 2);
    auto* deck = run.driver.world().FindFirst<game::Deck_Step_Runner>();
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(deck->m_CurrentStepOfPlayingDeck(), nullptr);
    game::Deck_Step_Runner::onNewWorker.Invoke(*deck->m_CurrentStepOfPlayingDeck(), true, Worker_Group_Type::Hunter,
                                               Worker_Group_Type::Builder);
    bool sad = false;
    for (int i = 0; i < 240 && !(sad && world.save_Workers.GetWorkerCount() > hired); ++i) {
        run.driver.Seconds(0.5);
        for (game::Worker* w : run.driver.world().FindAll<game::Worker>()) {
            const game::Emoji_Bubble* mood = w->m_EmojiBubble();
            if (mood && mood->m_IsUsing() && w->isWanderingWorker && mood->imgs[0]->sprite &&
                mood->imgs[0]->sprite->name == "emoji_sad")
                sad = true;
        }
    }
    EXPECT_GT(world.save_Workers.GetWorkerCount(), hired) << "one of the pair is hired";
    EXPECT_TRUE(sad) << "the other walks away sad";
}

// A newcomer walks in to one of the King's visitor slots; hired, he gives it back, as the one
// not chosen does when he walks away. A slot kept by nobody stays taken: with all of them taken,
// later newcomers find none to walk to and stand where they came in, and the village stops hiring.
TEST_F(NewcomerHirePlayTest, EveryVisitorSlotTakenIsHeldByAUnitStillThere) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    ASSERT_TRUE(run.UntilReady());
    HireFirstPairThenOfferTwo(run);
    game::King* king = game::King::Of(run.world());
    game::Action_Positions* slots = king->king_Wandering_Worker_Positions.get();
    ASSERT_NE(slots, nullptr);
    const auto heldByNobody = [&run, slots] {
        int n = 0;
        for (const eng::Ref<eng::Entity>& slot : slots->inUsed) {
            const auto units = run.driver.world().FindAll<game::Object_Command>();
            n += std::none_of(units.begin(), units.end(), [&slot, slots](const game::Object_Command* c) {
                return c->m_TargetToMove() == slot.get() && c->m_ActionPositions() == slots;
            });
        }
        return n;
    };
    game::Save_Data& world = *run.save().GetWorldData();
    bool held = false;
    for (int i = 0; i < 600; ++i) {  // five minutes: the pair walks in, one is hired, one walks off
        run.driver.Seconds(0.5);
        held |= !slots->IsAllPositionUnused();
        ASSERT_EQ(heldByNobody(), 0) << "at " << (i + 1) * 0.5 << " s";
    }
    ASSERT_TRUE(held) << "the pair walked in to a visitor slot";
    EXPECT_GT(world.save_Workers.GetWorkerCount(), 2) << "one of the pair is hired";
}

// An offer the village cannot pay waits at the King: automatic ordering looks at it again every
// second, but it is one offer, shown and declined once; once food comes in it is hired, and the
// hire is told under the class hired (of a pair, not always the first walker's).
TEST_F(NewcomerHirePlayTest, AnOfferTooDearIsShownAndDeclinedOnceThenHiredUnderItsClass) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    HireFirstPairThenOfferTwo(run);
    game::Save_Data& world = *run.save().GetWorldData();
    auto& food = world.inventory;
    events.clear();
    for (int i = 0; i < 300; ++i) {  // half a minute with empty storage
        food.UseResourcesFromStorage(food.GetStorageAmount(game::Currency_Type::Food), game::Currency_Type::Food);
        run.driver.Seconds(0.1);
    }
    EXPECT_EQ(Count("show "), 1) << "one offer, one show";
    EXPECT_EQ(Count("declined "), 1) << "one offer, one decline";
    EXPECT_EQ(Count("hired "), 0);
    std::vector<int> before;
    for (const auto& w : world.save_Workers.datas) before.push_back(static_cast<int>(w.worker_Group_Type));
    food.StoreResourcesInStorage(1000, game::Currency_Type::Food);
    for (int i = 0; i < 300 && Count("hired ") == 0; ++i) run.driver.Seconds(0.1);
    ASSERT_EQ(Count("hired "), 1);
    ASSERT_EQ(world.save_Workers.datas.size(), before.size() + 1);
    const std::string hired(game::NameOf(world.save_Workers.datas.back().worker_Group_Type));
    EXPECT_TRUE(std::find(events.begin(), events.end(), "hired " + hired) != events.end())
        << "the accept names the class hired, " << hired;
}

// A newcomers' bubble whose first visitor is gone has nothing to offer: it goes, and no tap
// opens an offer for nobody.
TEST_F(NewcomerHirePlayTest, ABubbleWhoseFirstVisitorIsGoneGoesAwayUntapped) {
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    HireFirstPairThenOfferTwo(run);
    Wandering_Worker_Bubble* bubble = nullptr;
    for (int i = 0; i < 600 && !bubble; ++i) {
        run.driver.Seconds(0.1);
        bubble = ShownBubble(run.world());
    }
    ASSERT_NE(bubble, nullptr);
    game::Worker* first = bubble->m_FirstWorker();
    ASSERT_NE(first, nullptr);
    events.clear();
    run.driver.world().Destroy(first->entity());
    run.driver.Seconds(3);
    EXPECT_FALSE(bubble->IsBubbleEnable());
    EXPECT_EQ(Count("tap Null"), 0);
    EXPECT_EQ(Count("open"), 0);
}

}  // namespace


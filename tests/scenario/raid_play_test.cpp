// Raids on world 1: with the boar feature unlocked, the first raid comes at once against a busy
// woodcutter group. The raider takes the group's workers as its victims and attacks them; taps on
// its scare bubble drive it off: its gone events come once, its bubble goes, the group is free
// again, and the raider walks to its exit and goes back to the pool. Hunters standing near a
// worker it hits answer the call for help and drive it off as well.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/units/groups/worker_group.h"
#include "game/units/beasts/aggressive_beast.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/hunter.h"
#include "game/foundation/play_scene_controller.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Aggressive_Beast_Controller;
using game::Beast;
using game::Worker_Group_Type;
using testing_support::Play_Run;

class RaidPlay : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Random::Global().Seed(4242);
        ASSERT_TRUE(run.UntilReady());
        game::Scriptable_Object_Holder* h = game::Scriptable_Object_Holder::Get();
        settings = &h->m_GameSettings()->gameSettingData;
        settings->isAutomaticOrder = true;
        UnlockBoar();
        Aggressive_Beast_Controller::onBeastGone.Add([this] { ++gone; });
    }
    void UnlockBoar() {
        const auto* list = game::Scriptable_Object_Holder::Get()->m_UnlockList();
        const game::Unlock_List::Data* boar = list->GetData(game::Unlock_List::Unlock_Type::boar);
        ASSERT_TRUE(boar);
        run.save().unlockedFeatures.push_back(boar->unlockFeature);
    }
    // A woodcutter group of two at work.
    game::Worker_Group* BusyWoodcutters() {
        game::King* king = game::King::Of(run.world());
        game::Worker* w = nullptr;
        for (int i = 0; i < 2; ++i)
            w = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(), nullptr,
                                {.isIAPBought = true});
        auto* g = w ? dynamic_cast<game::Worker_Group*>(w->m_WorkerGroup()) : nullptr;
        for (int i = 0; g && i < 1200 && !g->IsCurrentWorkNotFinished(); ++i) run.driver.Seconds(0.1);
        return g && g->IsCurrentWorkNotFinished() ? g : nullptr;
    }
    Beast* Raider() {
        auto* pool = game::Aggressive_Beast_Pooling::Of(run.world());
        if (!pool) return nullptr;
        for (auto& e : pool->inUsed)
            if (e) return e->GetComponent<Beast>();
        return nullptr;
    }
    bool InPool(const Beast* b) {
        for (auto& e : game::Aggressive_Beast_Pooling::Of(run.world())->notUsed)
            if (e.get() == &b->entity()) return true;
        return false;
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 0.1) run.driver.Seconds(0.1);
        return done();
    }

    testing_support::TempDataFolder folder;
    Play_Run run;
    game::GameSettingData* settings = nullptr;
    int gone = 0;
};

TEST_F(RaidPlay, ARaiderAttacksABusyGroupAndTapsDriveItOff) {
    game::Worker_Group* group = BusyWoodcutters();
    ASSERT_TRUE(group);
    auto* controller = Aggressive_Beast_Controller::Of(run.world());
    controller->OnCheckFirstTimeSpawn();  // no house yet: the first raid waits
    EXPECT_FALSE(controller->isAggBeastOnMap);
    settings->aggBeastHouseCondition = false;
    settings->aggBeastWorkerCount = 2;
    controller->OnCheckFirstTimeSpawn();
    ASSERT_TRUE(controller->isAggBeastOnMap);
    EXPECT_TRUE(run.save().isFirstAggressiveBeastPass);
    EXPECT_TRUE(group->isCurrentlyRaidByAggressiveBeast);
    Beast* raider = Raider();
    ASSERT_TRUE(raider);
    game::Aggressive_Beast* part = raider->m_AggressiveBeast();
    ASSERT_TRUE(part);
    EXPECT_TRUE(raider->isAggressive);
    EXPECT_EQ(part->worker_Hurts.size(), 2u);
    EXPECT_TRUE(part->IsAttackBubbleShown());
    // The raid shows it through the fog, but a raider is not a discovery.
    ASSERT_TRUE(raider->m_FogOfWarObjectSetActive());
    EXPECT_TRUE(raider->m_FogOfWarObjectSetActive()->m_IsActive());
    EXPECT_FALSE(run.save().GetWorldData()->fog_Of_War_Inventory.IsHadData(raider->m_UID()));

    // It goes for its first victim and hits.
    game::Worker_Hurt* first = part->worker_Hurts.front().get();
    run.driver.Seconds(2);
    EXPECT_EQ(raider->m_TargetWorker(), first);
    ASSERT_TRUE(Until([&] { return first->m_Hp() < first->maxHp; }, 120));
    EXPECT_EQ(run.save().aggBeastTutorial, 1) << "the tap hint shows at the first attack";

    // The player taps its bubble until it gives up.
    const int taps = static_cast<int>(std::ceil(raider->m_Hp() / settings->userDamageOnAggressiveBeast));
    for (int i = 0; i < taps; ++i) {
        if (auto* camera = game::Camera_Lerp_To_Target::Of(run.world())) camera->ForceSetPositionTo(raider->transform().position());
        run.driver.Frames(1);
        ASSERT_TRUE(run.driver.TapObject(*part->objScareBeast));
    }
    EXPECT_TRUE(raider->m_IsDead());
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(controller->isAggBeastOnMap);
    EXPECT_FALSE(part->IsAttackBubbleShown()) << "its bubble goes as it leaves";
    EXPECT_FALSE(group->isCurrentlyRaidByAggressiveBeast);
    EXPECT_EQ(run.save().aggBeastTutorial, 2) << "the first tap ends the hint";
    ASSERT_TRUE(Until([&] { return InPool(raider); }, 120)) << "it walked to its exit and left";
    EXPECT_EQ(gone, 1);
}

}  // namespace

namespace {

// The combat reports a fallen last victim twice; the raid ends once, and the raider leaves with
// its bubble gone.
TEST_F(RaidPlay, AFinishedRaidEndsOnceAndItsBubbleGoesWithTheRaider) {
    game::Worker_Group* group = BusyWoodcutters();
    ASSERT_TRUE(group);
    auto* controller = Aggressive_Beast_Controller::Of(run.world());
    controller->ForceSpawn();
    Beast* raider = Raider();
    ASSERT_TRUE(raider && controller->isAggBeastOnMap);
    game::Aggressive_Beast* part = raider->m_AggressiveBeast();
    int goneWithRaider = 0;
    Aggressive_Beast_Controller::onBeastGoneWithParam.Add([&](Beast* b) { goneWithRaider += b == raider; });
    // A hunter who went for the raider lets it go once its hunt is over.
    game::King* king = game::King::Of(run.world());
    game::Worker* hunterWorker = king->AddWorker(Worker_Group_Type::Hunter, king->transform().position(),
                                                 nullptr, {.isIAPBought = true});
    ASSERT_TRUE(hunterWorker);
    game::Hunter* hunter = hunterWorker->entity().GetComponent<game::Hunter>();
    ASSERT_TRUE(hunter);
    hunter->m_TargetEnemy(raider);

    // The first victim falls: the raider turns to the next.
    part->worker_Hurts[0]->TakeDamage(raider, 999);
    game::Beast_Command::onAggressiveFinishHunt.Invoke(raider);
    EXPECT_EQ(raider->m_TargetWorker(), part->worker_Hurts[1].get());
    EXPECT_EQ(gone, 0);
    // The last one falls, reported twice.
    part->worker_Hurts[1]->TakeDamage(raider, 999);
    game::Beast_Command::onAggressiveFinishHunt.Invoke(raider);
    game::Beast_Command::onAggressiveFinishHunt.Invoke(raider);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(goneWithRaider, 1);
    EXPECT_EQ(hunter->m_TargetEnemy(), nullptr);
    EXPECT_FALSE(controller->isAggBeastOnMap);
    EXPECT_FALSE(part->IsAttackBubbleShown());
    EXPECT_FALSE(group->isCurrentlyRaidByAggressiveBeast);
    // A tap on where its bubble was does nothing now.
    controller->Touch_Tap_onScareBeastBubbleTap(part->objScareBeast.get());
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(raider->m_IsDead());
    ASSERT_TRUE(Until([&] { return InPool(raider); }, 120));
    EXPECT_EQ(gone, 1);
}

// Who is raided: a busy group of a class that works the land, a woodcutter first; never
// builders or hunters; nobody idle, unless the raid is the forced first one.
TEST_F(RaidPlay, TheRaidChoosesABusyGroupWoodcuttersFirst) {
    game::King* king = game::King::Of(run.world());
    auto hire = [&](Worker_Group_Type t) {
        game::Worker* w = king->AddWorker(t, king->transform().position(), nullptr, {.isIAPBought = true});
        return w ? dynamic_cast<game::Worker_Group*>(w->m_WorkerGroup()) : nullptr;
    };
    game::Worker_Group* builders = hire(Worker_Group_Type::Builder);
    game::Worker_Group* hunters = hire(Worker_Group_Type::Hunter);
    game::Worker_Group* miners = hire(Worker_Group_Type::Miner);
    game::Worker_Group* woodcutters = hire(Worker_Group_Type::Woodcutter);
    ASSERT_TRUE(builders && hunters && miners && woodcutters);
    auto* controller = Aggressive_Beast_Controller::Of(run.world());
    run.driver.Frames(2);
    ASSERT_FALSE(miners->IsCurrentWorkNotFinished());
    EXPECT_EQ(controller->ChooseGroup(false), nullptr) << "nobody busy";
    EXPECT_EQ(controller->ChooseGroup(true), miners) << "forced: the first that works the land";
    ASSERT_TRUE(Until([&] { return miners->IsCurrentWorkNotFinished() && woodcutters->IsCurrentWorkNotFinished(); }, 120));
    EXPECT_EQ(controller->ChooseGroup(false), woodcutters);
    woodcutters->isCurrentlyRaidByAggressiveBeast = true;
    EXPECT_EQ(controller->ChooseGroup(false), miners);
}

// Locked, nothing comes; time away shortens the timer, never below 0; a timer of 0 waits a frame
// between attempts.
TEST_F(RaidPlay, TheScheduleWaitsForTheFeatureAndCountsTimeAway) {
    auto* controller = Aggressive_Beast_Controller::Of(run.world());
    game::Save::Data* data = run.save().GetWorldData();
    run.save().unlockedFeatures.clear();
    ASSERT_TRUE(BusyWoodcutters());
    controller->ForceSpawn();
    EXPECT_FALSE(controller->isAggBeastOnMap) << "boar locked";
    EXPECT_FALSE(run.save().isFirstAggressiveBeastPass);

    data->aggressiveBeastTimer = 50;
    game::Play_Scene_Controller::onTimePassed.Invoke({.secondPassed = 30, .isFromFocus = true});
    EXPECT_FLOAT_EQ(data->aggressiveBeastTimer, 20);
    game::Play_Scene_Controller::onTimePassed.Invoke({.secondPassed = 30, .isFromFocus = true});
    EXPECT_FLOAT_EQ(data->aggressiveBeastTimer, 0);

    // Unlocked, the first raid is forced; with a raid timer of 0 the schedule tries once a frame.
    UnlockBoar();
    settings->aggressiveBeastSpawnTimer = 0;
    controller->ForceSpawn();
    ASSERT_TRUE(controller->isAggBeastOnMap);
    run.driver.Frames(3);
    EXPECT_EQ(data->aggressiveBeastTimer, 0);
    EXPECT_EQ(game::Aggressive_Beast_Pooling::Of(run.world())->inUsed.size(), 1u) << "one raider at a time";
}

}  // namespace

namespace {

// The first raid is forced, even against an idle group: the raider goes for the woodcutters at
// their waiting place, and the hunters waiting beside them answer the first cry for help and
// drive it off.
TEST_F(RaidPlay, HuntersNearAHitWorkerDriveTheRaiderOff) {
    game::King* king = game::King::Of(run.world());
    settings->isAutomaticOrder = false;  // everybody stays home
    game::Worker* woodcutter = nullptr;
    for (int i = 0; i < 2; ++i) {
        woodcutter = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(), nullptr,
                                     {.isIAPBought = true});
        ASSERT_TRUE(king->AddWorker(Worker_Group_Type::Hunter, king->transform().position(), nullptr,
                                    {.isIAPBought = true}));
    }
    auto* group = dynamic_cast<game::Worker_Group*>(woodcutter->m_WorkerGroup());
    run.driver.Seconds(10);  // all home
    int calls = 0;
    game::Worker_Hurt::onCallForHelp.Add([&](game::Worker_Hurt*) { ++calls; });
    auto* controller = Aggressive_Beast_Controller::Of(run.world());
    controller->ForceSpawn();
    Beast* raider = Raider();
    ASSERT_TRUE(raider && controller->isAggBeastOnMap);
    EXPECT_TRUE(group->isCurrentlyRaidByAggressiveBeast);
    ASSERT_TRUE(Until([&] { return gone > 0; }, 180)) << "cries for help: " << calls;
    EXPECT_GE(calls, 1);
    EXPECT_TRUE(raider->m_IsDead()) << "driven off by the hunters, not done with its victims";
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(group->isCurrentlyRaidByAggressiveBeast);
    ASSERT_TRUE(Until([&] { return InPool(raider); }, 120));
    EXPECT_EQ(gone, 1);
}

}  // namespace

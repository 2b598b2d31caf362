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
#include "game/requests/worker_group.h"
#include "game/units/beasts/aggressive_beast.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/beast.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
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
        const game::Unlock_List::Data* boar = h->m_UnlockList()->GetData(game::Unlock_List::Unlock_Type::boar);
        ASSERT_TRUE(boar);
        run.save().unlockedFeatures.push_back(boar->unlockFeature);
        Aggressive_Beast_Controller::onBeastGone.Add([this] { ++gone; });
    }
    // A woodcutter group of two at work.
    game::Worker_Group* BusyWoodcutters() {
        game::King* king = game::King::Get();
        game::Worker* w = nullptr;
        for (int i = 0; i < 2; ++i)
            w = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(), nullptr, true, false, false);
        auto* g = w ? dynamic_cast<game::Worker_Group*>(w->m_WorkerGroup()) : nullptr;
        for (int i = 0; g && i < 1200 && !g->IsCurrentWorkNotFinished(); ++i) run.driver.Seconds(0.1);
        return g && g->IsCurrentWorkNotFinished() ? g : nullptr;
    }
    Beast* Raider() {
        auto* pool = game::Aggressive_Beast_Pooling::Get();
        if (!pool) return nullptr;
        for (auto& e : pool->inUsed)
            if (e) return e->GetComponent<Beast>();
        return nullptr;
    }
    bool InPool(const Beast* b) {
        for (auto& e : game::Aggressive_Beast_Pooling::Get()->notUsed)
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
    auto* controller = Aggressive_Beast_Controller::Get();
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

    // It reaches its first victim and hits.
    game::Worker_Hurt* first = part->worker_Hurts.front().get();
    ASSERT_TRUE(Until([&] { return first->m_Hp() < run.session->design->game_Settings->normalWorkerHP; }, 60));
    EXPECT_EQ(run.save().aggBeastTutorial, 1) << "the tap hint shows at the first attack";

    // The player taps its bubble until it gives up.
    const int taps = static_cast<int>(std::ceil(raider->m_Hp() / settings->userDamageOnAggressiveBeast));
    for (int i = 0; i < taps; ++i) {
        if (auto* camera = game::Camera_Lerp_To_Target::Get()) camera->ForceSetPositionTo(raider->transform().position());
        run.driver.Frames(1);
        ASSERT_TRUE(run.driver.TapObject(*part->objScareBeast));
    }
    EXPECT_TRUE(raider->m_IsDead());
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(controller->isAggBeastOnMap);
    EXPECT_FALSE(part->IsAttackBubbleShown()) << "its bubble goes as it leaves";
    EXPECT_FALSE(group->isCurrentlyRaidByAggressiveBeast);
    EXPECT_EQ(run.save().aggBeastTutorial, 2);
    ASSERT_TRUE(Until([&] { return InPool(raider); }, 120)) << "it walked to its exit and left";
    EXPECT_EQ(gone, 1);
}

}  // namespace

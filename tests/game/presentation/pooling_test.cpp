#include "game/presentation/pooling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "game/foundation/debugger.h"
#include "game/presentation/new_object_pooler_script.h"
#include "game/presentation/pooling_returner.h"
#include "support/driver.h"

using namespace game;
using testing_support::Driver;

namespace {

class Test_Pooling : public Template_Pooling<Test_Pooling> {};

class PoolingTest : public ::testing::Test {
protected:
    PoolingTest() {
        d.world().RegisterTemplate("puff", [this](eng::World& w) -> eng::Entity& {
            eng::Entity& e = w.CreateEntity("puff_" + std::to_string(made++));
            e.AddComponent<Pooling_Returner>().returnTimer = storedReturnTime;
            return e;
        });
        pool = &d.world().CreateEntity("pool").AddComponent<Test_Pooling>();
        pool->prefab = "puff";
    }
    Driver d;
    Test_Pooling* pool = nullptr;
    int made = 0;
    float storedReturnTime = 0;
};

TEST_F(PoolingTest, GrowsWhenEmptyAndReusesInReturnOrder) {
    eng::Entity* a = pool->GetUnusedObject();
    eng::Entity* b = pool->GetUnusedObject();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Test_Pooling::Of(d.world()), pool);
    pool->ReturnObject(b);
    pool->ReturnObject(a);
    pool->ReturnObject(a);  // a second return changes nothing
    EXPECT_EQ(pool->notUsed.size(), 2u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->GetUnusedObject(), b);
    EXPECT_EQ(pool->GetUnusedObject(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool->inUsed.size(), 2u);
}

// A free object destroyed behind the pool's back, at the front of the free list or further in,
// is never handed out: the next live one is, in return order, and a new one once none is left.
TEST_F(PoolingTest, DestroyedFreeObjectsArePassedOver) {
    eng::Entity* taken[4];
    for (eng::Entity*& e : taken) e = pool->GetUnusedObject();
    for (eng::Entity* e : taken) pool->ReturnObject(e);
    d.world().Destroy(*taken[0]);
    d.world().Destroy(*taken[2]);
    d.Frames(1);
    EXPECT_EQ(pool->GetUnusedObject(), taken[1]);
    EXPECT_EQ(pool->GetUnusedObject(), taken[3]);
    EXPECT_EQ(made, 4);
    EXPECT_NE(pool->GetUnusedObject(), nullptr);
    EXPECT_EQ(made, 5);
}

TEST_F(PoolingTest, ObjectsFromElsewhereAreNotTaken) {
    eng::Entity& stranger = d.world().CreateEntity("stranger");
    pool->ReturnObject(&stranger);
    EXPECT_TRUE(pool->notUsed.empty());
    EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(PoolingTest, SpawnAtPositionScalesButTheOtherSpawnKeepsTheScale) {
    pool->SpawnAtPosition({1, 0, 2}, 2);
    eng::Entity* first = pool->inUsed.back().get();
    EXPECT_EQ(first->transform().position(), eng::Vec3(1, 0, 2));
    EXPECT_EQ(first->transform().localScale(), eng::Vec3(2, 2, 2));
    pool->ReturnObject(first);
    eng::Entity* again = pool->SpawnAtPositionAndReturnGameObject({5, 0, 5});
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform().localScale(), eng::Vec3(2, 2, 2));
}

TEST_F(PoolingTest, ReturnTimeCountsGameTime) {
    struct Case {
        float stored;
        bool slowMotion;
        int framesBack;  // frames of 0.1 s until back; -1: never
    };
    for (const Case& c : {Case{0, false, -1}, Case{2, false, 20}, Case{0.2f, true, 20}}) {
        storedReturnTime = c.stored;
        Debugger::SetSlowMotion(c.slowMotion);
        auto& own = d.world().CreateEntity("own").AddComponent<Test_Pooling>();
        own.prefab = "puff";
        d.LongFrame(0.1f);
        eng::Entity* obj = own.GetUnusedObject();  // the first step counts in this frame
        int frames = -1;
        for (int i = 1; i <= 100 && frames < 0; ++i) {
            d.LongFrame(0.1f);
            if (!obj->activeSelf()) frames = i;
        }
        EXPECT_NEAR(frames, c.framesBack, 1) << "stored " << c.stored << " slow " << c.slowMotion;
    }
}

// The world counts the return time for the returner; it must give the object back on the very
// frame a routine stepping the time itself each frame would, the game speed changing on the way
// and tenths that do not sum to whole seconds.
TEST_F(PoolingTest, TheCountedReturnComesOnTheFrameOfAFrameByFrameCount) {
    struct FrameByFrame : eng::Component {
        std::int64_t backAt = -1;
        eng::Routine Run(float remaining) {
            while (remaining > 0) {
                remaining = std::max(0.0f, remaining - Debugger::GameDeltaTime());
                co_await eng::NextFrame{};
            }
            backAt = world().time().frameCount;
        }
    };
    for (float stored : {0.1f, 0.3f, 1.0f, 2.7f}) {
        storedReturnTime = stored;
        auto& own = d.world().CreateEntity("own").AddComponent<Test_Pooling>();  // made with this time
        own.prefab = "puff";
        d.LongFrame(0.1f);
        eng::Entity* obj = own.GetUnusedObject();
        auto& twin = d.world().CreateEntity("twin").AddComponent<FrameByFrame>();
        twin.StartRoutine(twin.Run(stored));
        std::int64_t backAt = -1;
        for (int i = 1; i <= 100 && backAt < 0; ++i) {
            Debugger::SetSlowMotion(i % 7 == 3);  // a tenth of the speed now and then
            d.LongFrame(i % 2 ? 0.1f : 0.05f);
            if (!obj->activeSelf()) backAt = d.world().time().frameCount;
        }
        Debugger::SetSlowMotion(false);
        EXPECT_GT(backAt, 0) << stored;
        EXPECT_EQ(backAt, twin.backAt) << stored;
    }
}

TEST_F(PoolingTest, SetReturningTimerRestartsAndIsKeptForTheNextUse) {
    storedReturnTime = 10;
    eng::Entity* obj = pool->GetUnusedObject();
    auto* returner = obj->GetComponent<Pooling_Returner>();
    d.Seconds(1);
    returner->SetReturningTimer(0.5f);
    d.Seconds(0.6);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(pool->GetUnusedObject(), obj);
    EXPECT_FLOAT_EQ(returner->returnTimer, 0.5f);
    d.Seconds(0.6);
    EXPECT_FALSE(obj->activeSelf());
    // Zero is stored but does not stop a running countdown.
    EXPECT_EQ(pool->GetUnusedObject(), obj);
    returner->SetReturningTimer(0);
    d.Seconds(0.6);
    EXPECT_FALSE(obj->activeSelf());
    // ...and from then on the object stays out.
    EXPECT_EQ(pool->GetUnusedObject(), obj);
    d.Seconds(5);
    EXPECT_TRUE(obj->activeSelf());
}

}  // namespace

namespace {

TEST(NewObjectPoolerScriptTest, HandsOutInactiveCopiesAndGrowsOnlyWhenAllowed) {
    for (bool willGrow : {true, false}) {
        Driver d;
        d.world().RegisterTemplate("bubble",
                                   [](eng::World& w) -> eng::Entity& { return w.CreateEntity("bubble"); });
        auto& pool = d.world().CreateEntity("pooler").AddComponent<NewObjectPoolerScript>();
        pool.pooledObject = "bubble";
        pool.pooledAmount = 2;
        pool.willGrow = willGrow;
        d.Frames(1);
        ASSERT_EQ(pool.pooledObjects.size(), 2u);
        eng::Entity* first = pool.GetPooledObject();
        EXPECT_FALSE(first->activeSelf());  // the caller switches it on
        EXPECT_EQ(pool.GetPooledObject(), first);
        first->SetActive(true);
        pool.GetPooledObject()->SetActive(true);
        eng::Entity* third = pool.GetPooledObject();
        EXPECT_EQ(third != nullptr, willGrow);
        if (third) {
            EXPECT_TRUE(third->activeSelf());  // a grown copy keeps the template's state
        }
        EXPECT_EQ(pool.pooledObjects.size(), willGrow ? 3u : 2u);
    }
}

}  // namespace

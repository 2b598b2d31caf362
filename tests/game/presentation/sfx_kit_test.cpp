/*
 * Checks the sound kit from the single play up to the shared pool. SfxData holds the clips and
 * their ranges, SfxController decides whether and when to play them, each SfxObject carries one
 * playing sound, and SfxPooler keeps such objects for reuse. Random draws are queued just before
 * the call that uses them, so chance and clip choice are fixed. The driver steps 10 ms a frame,
 * fine enough to check fades and loop times.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/presentation/sfx_data.h"
#include "game/presentation/sfx_kit_controller.h"
#include "game/presentation/sfx_object.h"
#include "support/driver.h"
#include "support/log_capture.h"

using namespace game;

namespace {

// A clip without samples; its length alone sets when the sound ends.
SfxData::ClipPtr Clip(const char* name, float length) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

class SfxKit : public ::testing::Test {
protected:
    testing_support::Driver d{0.01f};
    testing_support::LogCapture log;
    std::shared_ptr<SfxData> data = std::make_shared<SfxData>();
    eng::World& w() { return d.world(); }

    void SetUp() override {
        data->name = "Chop";
        data->clips = {Clip("a", 3), Clip("b", 3), Clip("c", 3)};
    }
    SfxController& Controller() { return w().CreateEntity("Axe").AddComponent<SfxController>(data, false); }
    std::vector<SfxObject*> Playing() { return w().FindAll<SfxObject>(); }
};

TEST_F(SfxKit, ChanceAndCooldownGateThePlays) {
    SfxController& c = Controller();
    c.chance = 50;
    c.coolDown = 2;
    // A chance of 50 lets draws up to and including 50 through, so 51 is refused and 50 plays. The
    // refused play starts no cooldown, or the next one would be blocked too.
    eng::Random::Global().QueueInts({51});
    c.Play();
    EXPECT_TRUE(Playing().empty());
    eng::Random::Global().QueueInts({50});
    c.Play();
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->entity().name(), "SFX - Chop");
    // 0 passes the chance check, so only the 2 s cooldown can stop this play.
    eng::Random::Global().QueueInts({0});
    c.Play();  // cooling down
    EXPECT_EQ(c.sfxFromThisPlayer.size(), 1u);

    // A hard stop ends the sounds and the cooldown, so the controller plays again.
    c.HardStop();
    d.Frames(1);
    EXPECT_TRUE(Playing().empty());
    eng::Random::Global().QueueInts({0});
    c.Play();
    EXPECT_EQ(c.sfxFromThisPlayer.size(), 1u);
}

TEST_F(SfxKit, UniqueShuffleDoesNotRepeatTheLastClip) {
    data->shuffleMode = SfxData::ShuffleMode::randomUnique;
    // The zeros stand for clip "a". The second play may not repeat it, so it passes over them
    // until 2 gives "c".
    eng::Random::Global().QueueInts({0, 0, 0, 2});
    SfxObject* first = data->Test(w());
    SfxObject* second = data->Test(w());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->AS->clip()->name, "a");
    EXPECT_EQ(second->AS->clip()->name, "c");
    EXPECT_EQ(data->audioObjectsPlaying.size(), 2u);
    data->TestStop();
    EXPECT_TRUE(data->audioObjectsPlaying.empty());

    SfxData none;
    // Data without clips returns null and logs a message, so callers have to check the result.
    EXPECT_EQ(none.Test(w()), nullptr);
    EXPECT_TRUE(log.Contains("No clip is attached to this Sound Object"));
}

TEST_F(SfxKit, ALoopRepeatsBeforeItsFadeOutWithoutFadingInAgain) {
    data->clips = {Clip("loop", 3)};
    data->FadeInDuration = 0.5f;
    data->FadeOutDuration = 1;
    SfxController& c = Controller();
    c.loop = true;
    std::vector<double> starts;
    c.OnSfxStart.Add([&] { starts.push_back(eng::Time::Get().realtimeSinceStartup); });
    int ends = 0;
    c.OnSfxEndEvent.Add([&](SfxController&) { ++ends; });
    c.Play();
    SfxObject* first = c.sfxFromThisPlayer.at(0).get();
    EXPECT_EQ(first->currentState, SfxObject::SfxObjectState::fadingIn);
    d.Seconds(1);
    EXPECT_EQ(first->currentState, SfxObject::SfxObjectState::playing);
    // The repeat starts when the fade-out would begin, at 3 - 1 = 2 s, so by 2.05 s two starts and
    // one end have been reported.
    d.Seconds(1.05);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[1] - starts[0], 2.0, 0.02);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(c.sfxFromThisPlayer.size(), 1u);
    // Read from the list again, because the entry may now be a different object.
    SfxObject* again = c.sfxFromThisPlayer[0].get();
    EXPECT_TRUE(again->looping);
    EXPECT_EQ(again->currentState, SfxObject::SfxObjectState::playing);
    // Only 0.05 s into the repeat, a 0.5 s fade-in would be at about a tenth of the volume, so
    // full volume shows there was none.
    EXPECT_FLOAT_EQ(again->AS->volume(), 1);
}

TEST_F(SfxKit, AFadeInOfAQuieterDrawEndsAtItsOwnVolume) {
    data->rangeVolume = true;
    // Equal bounds make the random volume certain, and the fade-in must stop at 0.4 and not go on
    // to 1.
    data->volumeRange = {0.4f, 0.4f};
    data->FadeInDuration = 0.2f;
    SfxObject* sfx = data->Test(w());
    d.Seconds(1);
    EXPECT_EQ(sfx->currentState, SfxObject::SfxObjectState::playing);
    EXPECT_NEAR(sfx->AS->volume(), 0.4f, 0.03f);
}

TEST_F(SfxKit, APoolerGrowsWhenEveryObjectIsBusyAndTakesFinishedOnesBack) {
    auto& pooler = w().CreateEntity("Pooler").AddComponent<SfxPooler>();
    ASSERT_EQ(pooler.readyList.size(), 10u);
    // No time passes between these plays, so the first ten keep every object busy and the eleventh
    // makes the pool grow by one.
    for (int i = 0; i < 11; ++i) data->Test(w());
    EXPECT_EQ(pooler.readyList.size(), 11u);
    d.Seconds(3.1);
    for (auto& sfx : pooler.readyList) {
        EXPECT_FALSE(sfx->entity().activeSelf());
        EXPECT_EQ(sfx->entity().name(), SfxPooler::kReadyName);
    }
    // A second kept pooler removes itself.
    auto& extra = w().CreateEntity("Extra").AddComponent<SfxPooler>();
    // The Ref turns empty when its target is destroyed, while the plain reference could no longer
    // be used by then.
    eng::Ref<SfxPooler> ref(extra);
    d.Frames(1);
    EXPECT_FALSE(ref);

    // Objects destroyed behind the pooler's back are dropped, not handed out.
    SfxController& c = Controller();
    eng::Random::Global().QueueInts({0});
    c.Play();
    c.ForceStop();
    d.Frames(1);
    SfxObject& next = pooler.Fetch();
    EXPECT_TRUE(next.entity().activeSelf());
    // The pool held 11 objects. Fetch drops the destroyed one and hands out one of the other 10
    // without making a new one.
    EXPECT_EQ(pooler.readyList.size(), 10u);
}

}  // namespace

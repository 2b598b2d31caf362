/*
 * Checks where sounds are played, when pooled audio objects return, that music starts once and how
 * the mixers are switched. The fixture sets up a main camera, an audio template and a pool, then
 * lets Audio_Init bring up the controllers. The tests play through SFX_Controller and read the
 * result from the recording audio device, so no real sound output is involved.
 */
#include "game/presentation/sfx_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recorder_audio_device.h"
#include "engine/render/camera.h"
#include "game/foundation/debugger.h"
#include "game/presentation/audio_follow_camera.h"
#include "game/presentation/audio_init.h"
#include "game/presentation/audio_pooling.h"
#include "game/presentation/bgm_controller.h"
#include "game/presentation/pooling_returner.h"
#include "support/driver.h"

using namespace game;
using testing_support::Driver;

namespace {

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        eng::Entity& cam = d.world().CreateEntity("camera");
        cam.SetTag(eng::Camera::kMainTag);
        cam.transform().SetPosition({2, 50, 3});
        camera = &cam.AddComponent<eng::Camera>();
        // The sound plane lies at 100 minus this size, here 83. The camera height of 50 is
        // different on purpose, so the tests can tell the two positions apart.
        camera->orthographicSize = 17;
        d.world().RegisterTemplate("audio", [](eng::World& w) -> eng::Entity& {
            eng::Entity& e = w.CreateEntity("audio");
            e.AddComponent<Pooling_Returner>();
            return e;
        });
        eng::Entity& poolEntity = d.world().CreateEntity("audio pool");
        pool = &poolEntity.AddComponent<Audio_Pooling>();
        pool->prefab = "audio";
        pool->toParentFollowCamera = &d.world().CreateEntity("follow camera parent");
        d.world().CreateEntity("audio init").AddComponent<Audio_Init>();
        // Audio_Init needs this frame to do its work, so the controller is fetched only
        // afterwards.
        d.Frames(1);
        sfx = SFX_Controller::Get();
    }
    // At least one sound must have been played, since back() needs an element. Call it again after
    // each sound instead of keeping the reference.
    const eng::PlayedSound& Last() { return d.world().Service<eng::Audio>().recorder()->played().back(); }
    Driver d;
    eng::Camera* camera = nullptr;
    Audio_Pooling* pool = nullptr;
    SFX_Controller* sfx = nullptr;
};

TEST_F(SoundTest, SoundsSitOnTheSoundPlaneOrAtTheCamera) {
    ASSERT_TRUE(sfx);
    // x and z are kept while the height 3 is replaced by the plane, 100 - 17 = 83. Without a
    // position the sound plays at the camera.
    EXPECT_EQ(sfx->GetSFXPosition({10, 3, -4}), eng::Vec3(10, 83, -4));
    EXPECT_EQ(sfx->GetSFXPosition({}), eng::Vec3(2, 50, 3));
    sfx->PlayItemDrop({10, 3, -4});
    EXPECT_EQ(Last().clip, "pick");
    EXPECT_EQ(Last().params.group, "SFX");
    EXPECT_EQ(Last().params.position, eng::Vec3(10, 83, -4));
    sfx->PlayKingTap();
    EXPECT_EQ(Last().params.position, eng::Vec3(2, 50, 3));
}

TEST_F(SoundTest, AudioObjectGoesBackOneSecondAfterTheClipInGameTime) {
    sfx->PlayStateChange({1, 0, 1});
    eng::Entity* obj = pool->inUsed.back().get();
    const float length = obj->GetComponent<eng::AudioSource>()->clip()->length;
    Debugger::SetSlowMotion(true);
    // Slow motion runs at a tenth of the speed. For a 2 s clip the return is due after 3 s of game
    // time, but these 3.2 s count only 0.32 s; the same wait at normal speed then covers the rest.
    d.Seconds(length + 1.2);
    EXPECT_TRUE(obj->activeSelf());  // slow motion stretches it
    Debugger::SetSlowMotion(false);
    d.Seconds(length + 1.2);
    EXPECT_FALSE(obj->activeSelf());
    sfx->PlayBuildingDone({1, 0, 1});
    EXPECT_EQ(pool->inUsed.back().get(), obj);  // reused, not made anew
}

TEST_F(SoundTest, MusicStartsOnceAndTheFollowerRidesTheSoundPlane) {
    auto& recorded = d.world().Service<eng::Audio>().recorder()->played();
    ASSERT_TRUE(BGM_Controller::Get());
    int music = 0;
    for (const auto& s : recorded) music += s.clip == "music_loop";
    EXPECT_EQ(music, 1);
    // A second init must find the existing music controller and not add another.
    d.world().CreateEntity("second init").AddComponent<Audio_Init>();
    d.Frames(2);
    EXPECT_EQ(d.world().FindAll<BGM_Controller>().size(), 1u);

    auto& follower = d.world().CreateEntity("listener").AddComponent<Audio_Follow_Camera>();
    follower.OnPositionChange({5, 0, 6});
    // The follower rides 15 above the sound plane: 83 + 15 = 98.
    EXPECT_EQ(follower.transform().position(), eng::Vec3(5, 100 - 17 + 15, 6));
    camera->orthographicSize = 20;  // zoomed out: the plane sinks
    // Passing its own position keeps x and z, and the height is worked out afresh, 100 - 20 + 15 =
    // 95, not added to the old one.
    follower.OnPositionChange(follower.transform().position());
    EXPECT_EQ(follower.transform().position(), eng::Vec3(5, 100 - 20 + 15, 6));
}

TEST_F(SoundTest, VolumeSwitchesSetTheMixers) {
    // True means muted: the mixer drops to -80 dB, and false brings it back to 0 dB.
    sfx->OnSFXVolumeChanged(true);
    EXPECT_FLOAT_EQ(d.world().Service<eng::Audio>().Mixer("SFX").volumeDb(), -80);
    sfx->OnSFXVolumeChanged(false);
    EXPECT_FLOAT_EQ(d.world().Service<eng::Audio>().Mixer("SFX").volumeDb(), 0);
}

}  // namespace

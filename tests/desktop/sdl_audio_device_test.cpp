/*
 * Loads a real WAV through the SDL audio device and drives voices through start, update and stop,
 * with the recorder device's reading of the same file as the yardstick for clip length.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/recorder_audio_device.h"
#include "engine/backends/sdl/sdl_audio_device.h"

using namespace eng;

namespace {

const std::string kTap = std::string(VILLAGE_CONTENT_DIR) + "/sounds/tap.wav";

// The dummy driver mixes without any sound card, as in CI.
struct SdlAudioDeviceTest : ::testing::Test {
    std::unique_ptr<SdlAudioDevice> device;
    void SetUp() override {
        // Must come before Open: SDL reads this variable when its audio starts up, so set later it
        // would not choose the driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = SdlAudioDevice::Open();
        ASSERT_NE(device, nullptr);
    }
};

TEST_F(SdlAudioDeviceTest, ClipsKeepTheirLengthAndVoicesStartAndStop) {
    auto clip = device->LoadClip("tap", kTap);
    ASSERT_NE(clip, nullptr);
    RecorderAudioDevice recorder;
    auto recorded = recorder.LoadClip("tap", kTap);
    ASSERT_NE(recorded, nullptr);
    EXPECT_NEAR(clip->length, recorded->length, 0.002f);

    VoiceParams params;
    const VoiceId a = device->Start(clip, 0, params, 0);
    params.pitch = 1.5f;
    params.loop = true;
    // Starts halfway into the clip, looping at one and a half times the pitch, while the first
    // voice still holds its id; hence the ids must differ.
    const VoiceId b = device->Start(clip, clip->length * 0.5f, params, 0);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    device->Update(b, params);
    device->Stop(a, 0);
    device->Stop(b, 0);
    device->Stop(b, 0);  // twice is harmless
    // An offset past the end plays nothing rather than reading past the samples.
    params.loop = false;
    // With looping off, four clip lengths in leaves nothing to play, and id 0 stands for no voice.
    EXPECT_EQ(device->Start(clip, clip->length * 4, params, 0), 0u);
}

TEST_F(SdlAudioDeviceTest, MissingOrDamagedFilesGiveNoClip) {
    EXPECT_EQ(device->LoadClip("none", "/nonexistent/none.wav"), nullptr);
    const std::string bad = ::testing::TempDir() + "/bad.wav";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadClip reads it.
    std::ofstream(bad) << "RIFF not really a wave";
    EXPECT_EQ(device->LoadClip("bad", bad), nullptr);
    EXPECT_EQ(device->Start(nullptr, 0, {}, 0), 0u);
}

}  // namespace

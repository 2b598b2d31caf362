#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recorder_audio_device.h"
#include "engine/core/log.h"
#include "support/driver.h"
#include "wav_bytes.h"

using namespace eng;
using testing_support::Driver;

namespace {

// A sounds folder with a 2.5 s clip, a 1 s clip and a damaged file; warnings are captured.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        folder = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        wav_bytes::Write((folder / "buttonTap.wav").string(), wav_bytes::Silence(2.5f));
        wav_bytes::Write((folder / "bgm.wav").string(), wav_bytes::Silence(1.0f));
        wav_bytes::Write((folder / "broken.wav").string(), wav_bytes::Bytes{'R', 'I', 'F', 'F', 1, 2});
        audio().SetSoundsFolder(folder.string());
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
        Entity& e = d.world().CreateEntity("sfx");
        e.transform().SetPosition({10, 83, -4});
        source = &e.AddComponent<AudioSource>();
    }
    ~AudioTest() override {
        Log::SetSink({});
        std::filesystem::remove_all(folder);
    }
    Audio& audio() { return d.world().Service<Audio>(); }
    const PlayedSound& last() { return audio().recorder()->played().back(); }

    Driver d;
    std::filesystem::path folder;
    std::vector<std::string> warnings;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsLoadByNameOnceAndBadOnesGiveNullWithOneWarning) {
    auto clip = audio().LoadClip("buttonTap");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "buttonTap");
    EXPECT_NEAR(clip->length, 2.5f, 1e-4);
    EXPECT_EQ(audio().LoadClip("buttonTap"), clip);
    for (const char* bad : {"missing", "broken", "../buttonTap", "/etc/passwd", ""}) {
        warnings.clear();
        EXPECT_FALSE(audio().LoadClip(bad)) << bad;
        EXPECT_FALSE(audio().LoadClip(bad)) << bad;
        EXPECT_EQ(warnings.size(), 1u) << bad;
    }
}

TEST_F(AudioTest, RecorderKeepsWhatPlayedAndPlaybackFollowsClipLength) {
    source->SetClip(audio().LoadClip("buttonTap"));
    source->SetMixerGroup(Audio::kSfxGroup);
    source->SetVolume(0.5f);
    d.Frames(3);
    double started = audio().now();
    source->Play();
    ASSERT_EQ(audio().recorder()->played().size(), 1u);
    EXPECT_EQ(last().clip, "buttonTap");
    EXPECT_DOUBLE_EQ(last().time, started);
    EXPECT_FLOAT_EQ(last().params.volume, 0.5f);
    EXPECT_EQ(last().params.group, "SFX");
    EXPECT_EQ(last().params.position, (Vec3{10, 83, -4}));

    // Real time drives playback: time scale 0 (a rewarded video) does not hold it.
    d.world().time().timeScale = 0;
    d.Seconds(2.4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 2.4f, 0.02f);
    d.Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    // Pitch 2 halves it; a start offset shortens it.
    source->SetPitch(2);
    source->SetTime(2.0f);
    source->Play();
    EXPECT_FLOAT_EQ(last().offset, 2.0f);
    d.Seconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    d.Seconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, GroupVolumeInDecibelsReachesPlayingSounds) {
    source->SetClip(audio().LoadClip("bgm"));
    source->SetLoop(true);
    source->SetMixerGroup(Audio::kMusicGroup);
    source->Play();
    AudioMixer& music = audio().Mixer(Audio::kMusicGroup);
    struct Case {
        float db;
        float gain;
    };
    for (Case c : {Case{-6.0206f, 0.5f}, Case{-80, 0}, Case{-200, 0}, Case{0, 1}, Case{20, 10}}) {
        ASSERT_TRUE(music.SetFloat("Volume", c.db));
        EXPECT_NEAR(last().params.volume, c.gain, 1e-3) << c.db << " dB";
    }
    float db = 1;
    ASSERT_TRUE(music.GetFloat("Volume", db));
    EXPECT_FLOAT_EQ(db, 20);
    EXPECT_FALSE(music.SetFloat("Volume", NAN));
    EXPECT_FALSE(music.SetFloat("Pitch", 3));
    EXPECT_FLOAT_EQ(music.volumeDb(), 20);
    // The effects group is apart.
    audio().Mixer(Audio::kSfxGroup).SetFloat("Volume", -80);
    EXPECT_NEAR(last().params.volume, 10, 1e-3);

    // A loop plays on and wraps its time.
    d.Seconds(2.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // Turning the loop off mid-way lets it end at the clip's end.
    source->SetLoop(false);
    d.Seconds(0.7);
    EXPECT_TRUE(source->isPlaying());
    d.Seconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StopAndSwitchingOffEndTheSoundAndMovesFollowTheSource) {
    source->SetClip(audio().LoadClip("bgm"));
    source->SetLoop(true);
    source->Play();
    source->transform().SetPosition({1, 2, 3});
    d.Frames(1);
    EXPECT_EQ(last().params.position, (Vec3{1, 2, 3}));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GE(last().stoppedAt, 0);

    source->Play();
    source->entity().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GE(last().stoppedAt, 0);
    warnings.clear();
    source->Play();  // switched off: refused
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(audio().recorder()->played().size(), 2u);

    source->entity().SetActive(true);
    source->SetMixerGroup("Ambience");  // unknown: warned, plays in none
    EXPECT_EQ(source->mixerGroup(), "");
}

// A frame visits only the sources that sound: one that ended by itself and plays again is
// followed again, and one destroyed while it sounds is let go.
TEST_F(AudioTest, ASoundThatEndedAndPlaysAgainFollowsItsSourceAndADestroyedOneIsLetGo) {
    source->SetClip(audio().LoadClip("bgm"));
    source->Play();
    d.Seconds(1.2);
    ASSERT_FALSE(source->isPlaying());
    EXPECT_EQ(source->voice(), 0u);
    source->Play();
    source->transform().SetPosition({4, 5, 6});
    d.Frames(1);
    EXPECT_EQ(last().params.position, (Vec3{4, 5, 6}));

    Entity& other = d.world().CreateEntity("loop");
    AudioSource& looping = other.AddComponent<AudioSource>();
    looping.SetClip(audio().LoadClip("bgm"));
    looping.SetLoop(true);
    looping.Play();
    d.world().Destroy(other);
    d.Frames(2);
    EXPECT_GE(last().stoppedAt, 0);
    source->transform().SetPosition({7, 8, 9});
    d.Frames(1);
    EXPECT_EQ(audio().recorder()->played()[1].params.position, (Vec3{7, 8, 9}));
}

// Fewer records kept drops the oldest at once; with none kept, sounds still play, move and stop.
TEST_F(AudioTest, TheRecorderKeepsOnlyTheNewestItIsToldTo) {
    source->SetClip(audio().LoadClip("bgm"));
    for (int i = 0; i < 3; ++i) source->Play();
    RecorderAudioDevice& recorder = *audio().recorder();
    const VoiceId newest = recorder.played().back().voice;
    recorder.Keep(1);
    ASSERT_EQ(recorder.played().size(), 1u);
    EXPECT_EQ(recorder.played().front().voice, newest);
    recorder.Keep(0);
    EXPECT_TRUE(recorder.played().empty());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->transform().SetPosition({1, 2, 3});
    d.Frames(2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder.played().empty());
}

// Stops and updates find their record by the voice's place among those kept: a voice let go
// or never started changes nothing, through trims and a clear alike.
TEST_F(AudioTest, StopsAndUpdatesReachTheirOwnRecordAfterTrimsAndClears) {
    RecorderAudioDevice recorder;
    const auto clip = audio().LoadClip("bgm");
    std::vector<VoiceId> voices;
    for (int i = 0; i < 5; ++i) voices.push_back(recorder.Start(clip, 0, {}, i));
    recorder.Keep(3);
    recorder.Clear();
    for (int i = 0; i < 5; ++i) voices.push_back(recorder.Start(clip, 0, {}, 10 + i));
    recorder.Keep(3);  // the last three started are kept
    VoiceParams louder;
    louder.volume = 0.25f;
    // Let go, cleared, the first and last kept, never started; the middle one kept is left alone.
    for (VoiceId v : {voices[0], voices[4], voices[6], voices[7], voices[9], voices[9] + 1, VoiceId{0}}) {
        recorder.Update(v, louder);
        recorder.Stop(v, 100.0 + v);
    }
    ASSERT_EQ(recorder.played().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const PlayedSound& p = recorder.played()[i];
        const bool touched = i != 1;
        EXPECT_EQ(p.voice, voices[7 + i]);
        EXPECT_DOUBLE_EQ(p.time, 12.0 + static_cast<double>(i));
        EXPECT_FLOAT_EQ(p.params.volume, touched ? 0.25f : 1.0f);
        EXPECT_DOUBLE_EQ(p.stoppedAt, touched ? 100.0 + p.voice : -1.0);
    }
}

}  // namespace

#pragma once
// A designer's sound effect: candidate clips, volume and pitch (fixed or random), shuffle,
// fades, trims and a mixer group. Sounds started from it are SfxObjects; SfxController plays it
// from scene objects. Independent of the game's own sound service.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace eng {
class World;
}

namespace game {

class SfxObject;

// Owned by a shared pointer, as every design asset is: its sounds hold it while they play.
struct SfxData : std::enable_shared_from_this<SfxData> {
    enum class ShuffleMode { canRepeat = 0, randomUnique = 1 };
    using ClipPtr = std::shared_ptr<const eng::AudioClip>;

    std::string name;
    ClipPtr lastPlayedClip;
    std::vector<eng::Ref<SfxObject>> audioObjectsPlaying;
    bool rangeVolume = false;
    bool randomPitch = false;
    std::vector<ClipPtr> clips;
    eng::Vec2 volumeRange{1, 1};
    float volume = 1;  // also the level a fade-in ends at
    eng::Vec2 pitchRange{1, 1};
    float pitch = 1;
    bool advancedSettings = false;
    ShuffleMode shuffleMode = ShuffleMode::canRepeat;
    std::string audioMixer;  // mixer group of the sources
    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    float shortestClipDuration = 0;
    float TrimHead = 0;  // skipped at the start
    float TrimTail = 0;  // cut from the end

    static constexpr int kMaxUniqueDraws = 20;

    // Fades and trims raised to 0; shortestClipDuration from the clips.
    void Validate();
    // A sound started from the data alone (no controller); null when there is no clip.
    SfxObject* Test(eng::World& world);
    void TestStop();
    void SfxFinished(SfxObject& sfx);

    // Test in two halves, so a controller can bind the sound in between.
    SfxObject* Prepare(eng::World& world);
    void Start(SfxObject& sfx);

private:
    ClipPtr ChooseClip();
};

}  // namespace game

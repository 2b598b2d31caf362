#pragma once
// A sound on an entity. Its position is the entity's world position. Playback runs on real
// time (engine time scale and game speed do not slow it), sped up by pitch; isPlaying() follows
// from the start time, the clip's length and loop. Switching the component or its entity off
// stops it.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace eng {

class Audio;

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the current sound.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // kept within 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // kept within 0.01..3
    // A group of Audio ("Music", "SFX"), or "" for none; an unknown name warns and plays in none.
    const std::string& mixerGroup() const { return group_; }
    void SetMixerGroup(const std::string& group);

    // Seconds into the clip: while playing, where playback is; otherwise where the next Play
    // starts (0 after a sound ended or stopped). Setting it while playing jumps there.
    float time() const;
    void SetTime(float seconds);

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Audio side.
    VoiceParams Params() const;
    VoiceId voice() const { return voice_; }
    bool sounding() const { return playing_ || voice_ != 0; }
    void Settle();  // forgets a sound that has ended; passes a moved position on

private:
    friend class Audio;
    double playhead() const;  // seconds into the clip, not wrapped
    void Rebase();            // restarts the clock at the current place (pitch or loop change)
    void PushParams();

    Audio* audio_ = nullptr;  // the world's service; it outlives every source
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    std::string group_;
    float time_ = 0;
    bool playing_ = false;
    VoiceId voice_ = 0;
    double startedAt_ = 0;
    float startOffset_ = 0;
    Vec3 lastPosition_;
    bool listedSounding_ = false;  // in the audio's sounding list
};

}  // namespace eng

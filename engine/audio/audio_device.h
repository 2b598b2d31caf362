#pragma once
// What a sound backend implements: the desktop one plays through SDL2_mixer, the headless one
// records. Volumes arrive already multiplied by the mixer group's gain.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace eng {

using VoiceId = std::uint32_t;  // 0: none

struct VoiceParams {
    float volume = 1;   // linear: the source's 0..1 times its group's gain (above 1 past 0 dB)
    float pitch = 1;    // playback speed
    bool loop = false;
    std::string group;  // mixer group name, "" for none
    Vec3 position;      // world position of the source
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Loads the file at path; null when it is missing or damaged (the device logs why).
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& path) = 0;
    // Starts playing offset seconds into the clip; now is the world's real time. 0 when it
    // cannot play.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceParams& params,
                          double now) = 0;
    virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId voice, double now) = 0;
};

}  // namespace eng

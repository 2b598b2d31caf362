#pragma once
// Sound through SDL2_mixer. Clips are WAV files decoded to the device's 16-bit format. A voice
// is one mixer channel; pitch resamples the clip (cached per clip and pitch), a start offset
// plays from there, and a looping voice with an offset loops the whole clip from that point.
// Volumes above 1 (past 0 dB) play at full volume; the position is not used (no panning).
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace eng {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    // Opens the sound output; null, with a warning, when there is none (the world keeps its
    // recorder then).
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& path) override;
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceParams& params,
                  double now) override;
    void Update(VoiceId voice, const VoiceParams& params) override;
    void Stop(VoiceId voice, double now) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    // Samples owned here, so that the chunks made from them never outlive them.
    struct Sound {
        std::vector<std::int16_t> samples;
        ChunkPtr chunk;
    };
    struct Voice {
        int channel = -1;
        std::unique_ptr<Sound> sound;  // the samples this voice plays
    };

    SdlAudioDevice(int rate, int channels) : rate_(rate), channels_(channels) {}
    std::vector<std::int16_t> Resampled(const AudioClip& clip, float pitch) const;
    std::unique_ptr<Sound> MakeSound(std::vector<std::int16_t> samples) const;
    bool Owns(const Voice& v) const;
    void ForgetFinished();

    int rate_;
    int channels_;
    std::map<const AudioClip*, std::shared_ptr<AudioClip>> clips_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 0;
};

}  // namespace eng

#pragma once
// The headless device: plays nothing and records the sounds started, with their latest settings,
// so tests can check what the game played. Only the newest kMaxRecords (or as many as Keep says)
// are kept, so a long headless run does not grow without end.
#include <deque>
#include <string>

#include "engine/audio/audio_device.h"

namespace eng {

struct PlayedSound {
    VoiceId voice = 0;
    std::string clip;
    double time = 0;     // real time of the start
    float offset = 0;    // seconds into the clip
    VoiceParams params;  // the latest, updated while it plays
    double stoppedAt = -1;  // real time of a stop, -1 while not stopped
};

class RecorderAudioDevice : public AudioDevice {
public:
    static constexpr std::size_t kMaxRecords = 4096;

    std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::string& path) override;
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceParams& params,
                  double now) override;
    void Update(VoiceId voice, const VoiceParams& params) override;
    void Stop(VoiceId voice, double now) override;

    const std::deque<PlayedSound>& played() const { return played_; }
    void Clear() { played_.clear(); }
    // How many of the newest records to keep; a run that no one checks keeps none.
    void Keep(std::size_t records);

private:
    PlayedSound* Find(VoiceId voice);

    std::deque<PlayedSound> played_;
    std::size_t kept_ = kMaxRecords;
    VoiceId nextVoice_ = 0;
};

}  // namespace eng

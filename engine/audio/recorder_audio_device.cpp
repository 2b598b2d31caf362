/*
 * Takes the place of an audible device by keeping a bounded queue of the sounds started. Start
 * adds a record and drops the oldest one over the limit; Update and Stop amend a record through
 * Find and do nothing when it is gone. Voice numbers rise by one with each start, which lets Find
 * compute a record's place.
 */
#include "engine/audio/recorder_audio_device.h"

#include <utility>

#include "engine/audio/wav_info.h"
#include "engine/core/log.h"

namespace eng {

std::shared_ptr<AudioClip> RecorderAudioDevice::LoadClip(const std::string& name, const std::string& path) {
    std::string error;
    std::optional<WavInfo> info = ReadWavFile(path, error);
    if (!info) {
        Log::Warning("Audio: cannot load sound \"" + name + "\": " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = info->length;
    clip->sampleRate = info->sampleRate;
    clip->channels = info->channels;
    return clip;
}

VoiceId RecorderAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float offset,
                                   const VoiceParams& params, double now) {
    PlayedSound p;
    // Counted up before use, so the first voice is 1 and 0 stays free for "none".
    p.voice = ++nextVoice_;
    p.clip = clip ? clip->name : "";
    p.time = now;
    p.offset = offset;
    p.params = params;
    // Read before the record is moved away; with kept_ at 0 the record is dropped again at once.
    const VoiceId voice = p.voice;
    played_.push_back(std::move(p));
    if (played_.size() > kept_) played_.pop_front();
    return voice;
}

void RecorderAudioDevice::Keep(std::size_t records) {
    kept_ = records;
    while (played_.size() > kept_) played_.pop_front();
}

PlayedSound* RecorderAudioDevice::Find(VoiceId voice) {
    // The records are the latest voices in start order, one each, so a voice's place is its
    // distance from the first: a week away starts thousands, and each stop had scanned them.
    if (played_.empty() || voice < played_.front().voice) return nullptr;
    // With voices 5 to 8 kept, voice 7 is at place 2, while voice 9 gives 4, past the end, and so
    // null.
    const std::size_t at = voice - played_.front().voice;
    return at < played_.size() ? &played_[at] : nullptr;
}

void RecorderAudioDevice::Update(VoiceId voice, const VoiceParams& params) {
    if (PlayedSound* p = Find(voice)) p->params = params;
}

void RecorderAudioDevice::Stop(VoiceId voice, double now) {
    // The first stop time stands; later stops do not overwrite it.
    if (PlayedSound* p = Find(voice); p && p->stoppedAt < 0) p->stoppedAt = now;
}

}  // namespace eng

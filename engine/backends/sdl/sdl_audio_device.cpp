/*
 * Plays clips on mixer channels, giving each voice its own copy of the samples. LoadClip registers
 * a clip; Start accepts registered clips alone, resamples and offsets the copy, then files the
 * playing voice under a new id. The mixer reuses channels, so Update and Stop first check through
 * Owns that a channel still plays their voice. Voices that ended by themselves are freed at the
 * next Start.
 */
#include "engine/backends/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {

// A volume of 0.5 gives 64 of the mixer's 128 steps.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Each failure undoes the steps before it, so a null result leaves no audio subsystem held.
std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The output may open with another rate or channel count than asked for, so the device works
    // with the values read back.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS || channels < 1) {
        Log::Warning("No sound: the output is not 16-bit");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(rate, channels));
}

// Channels stop first, then the voices free their chunks while the mixer is still open; the
// subsystem taken in Open goes last.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::string& name, const std::string& path) {
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        Log::Warning("Cannot load the sound '" + path + "': " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate_;
    clip->channels = channels_;
    // Mix_LoadWAV converts to the output's format, so the bytes are 16-bit frames.
    clip->samples.resize(chunk->alen / sizeof(std::int16_t));
    // The clip needs its own copy, because the chunk frees its buffer on return.
    std::memcpy(clip->samples.data(), chunk->abuf, clip->samples.size() * sizeof(std::int16_t));
    // Samples count every channel: 88200 of them in stereo at 44100 Hz are 44100 frames, or one
    // second.
    clip->length = static_cast<float>(clip->samples.size() / channels_) / rate_;
    // Holding the clip here keeps its address from being reused, so the pointer identifies it in
    // Start.
    clips_[clip.get()] = clip;
    return clip;
}

// Blends linearly between neighbouring frames. Pitch 2 turns 100 frames into 50, read from 0, 2, 4
// and so on; at pitch 0.5, output frame 1 is half of frame 0 and half of frame 1. The pitch must
// be above zero, which Start ensures.
std::vector<std::int16_t> SdlAudioDevice::Resampled(const AudioClip& clip, float pitch) const {
    const std::size_t frames = clip.samples.size() / channels_;
    if (std::fabs(pitch - 1.0f) < 1e-3f || frames == 0) return clip.samples;
    const auto outFrames = static_cast<std::size_t>(frames / pitch);
    std::vector<std::int16_t> out(outFrames * channels_);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = i * static_cast<double>(pitch);
        // Both neighbours are held inside the clip, so the last frame blends with itself.
        const std::size_t a = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t b = std::min(a + 1, frames - 1);
        const double t = at - a;
        for (int c = 0; c < channels_; ++c)
            out[i * channels_ + c] = static_cast<std::int16_t>(
                clip.samples[a * channels_ + c] * (1 - t) + clip.samples[b * channels_ + c] * t);
    }
    return out;
}

// The chunk points into the vector instead of copying it, so both live in one heap object and
// moving its owner leaves the samples in place. Empty samples give null.
std::unique_ptr<SdlAudioDevice::Sound> SdlAudioDevice::MakeSound(std::vector<std::int16_t> samples) const {
    auto sound = std::make_unique<Sound>();
    sound->samples = std::move(samples);
    if (sound->samples.empty()) return nullptr;
    sound->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                         static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t))));
    return sound->chunk ? std::move(sound) : nullptr;
}

// A channel number alone proves nothing, as a later voice may have taken it over; the chunk is
// unique to the voice.
bool SdlAudioDevice::Owns(const Voice& v) const {
    return v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.sound->chunk.get();
}

void SdlAudioDevice::ForgetFinished() {
    std::erase_if(voices_, [this](const auto& kv) { return !Owns(kv.second); });
}

VoiceId SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceParams& params,
                              double) {
    ForgetFinished();
    // Ids start at 1, so 0 means that nothing was started.
    if (!clip || clips_.count(clip.get()) == 0) return 0;
    std::vector<std::int16_t> samples = Resampled(*clip, params.pitch > 0 ? params.pitch : 1.0f);
    // The offset is in clip seconds; after resampling a clip second lasts 1 / pitch.
    const std::size_t frames = samples.size() / channels_;
    // At 44100 Hz and pitch 2, an offset of 1 second skips 22050 frames. An offset past the end of
    // a clip that doesn't loop leaves no samples, and Start returns 0.
    const auto skip = std::min(frames, static_cast<std::size_t>(std::max(0.0f, offset) * rate_ / params.pitch));
    if (skip > 0) {
        auto from = samples.begin() + static_cast<std::ptrdiff_t>(skip * channels_);
        if (params.loop) std::rotate(samples.begin(), from, samples.end());
        else samples.erase(samples.begin(), from);
    }
    std::unique_ptr<Sound> sound = MakeSound(std::move(samples));
    if (!sound) return 0;
    // The mixer picks a free channel; when all are busy the new sound is dropped and no playing
    // voice is cut.
    const int channel = Mix_PlayChannel(-1, sound->chunk.get(), params.loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, MixVolume(params.volume));
    const VoiceId id = ++nextVoice_;
    voices_[id] = Voice{channel, std::move(sound)};
    return id;
}

// Only the volume can change while playing, as the pitch is already worked into the samples.
void SdlAudioDevice::Update(VoiceId voice, const VoiceParams& params) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Owns(it->second)) return;
    Mix_Volume(it->second.channel, MixVolume(params.volume));
}

void SdlAudioDevice::Stop(VoiceId voice, double) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // A voice that lost its channel is just forgotten, since halting would silence whatever plays
    // there now.
    if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

}  // namespace eng

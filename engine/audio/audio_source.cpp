/*
 * Plays one clip at a time through the world's Audio and works out the playback position from the
 * clock, without asking the device. The position is the start offset plus the real time since the
 * start times the pitch, so a change of pitch or loop first moves that starting point to the
 * present. Setters pass new settings on while a voice is held, and Settle notices at the end of a
 * frame that a sound has run out.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3.0f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void AudioSource::OnCreate() {
    audio_ = &world().Service<Audio>();
    audio_->Register(*this);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // Null before OnCreate and after an earlier OnDestroy. Stop needs the pointer, so it is
    // cleared last.
    if (!audio_) return;
    Stop();
    audio_->Unregister(*this);
    audio_ = nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Runs under the old loop setting, so the position is still wrapped. A 2 s clip looped for 5 s
    // at pitch 1 is at 1 s; unwrapped, switching the loop off would end it at once.
    Rebase();
    loop_ = loop;
    PushParams();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(Finite(volume, 0));
    PushParams();
}

void AudioSource::SetPitch(float pitch) {
    // Without this the new pitch would also count for the time already played: 3 s in at pitch 1,
    // a change to 2 would jump to 6 s.
    Rebase();
    pitch_ = Clamp(Finite(pitch, 1), kMinPitch, kMaxPitch);
    PushParams();
}

void AudioSource::SetMixerGroup(const std::string& group) {
    if (!group.empty() && audio_ && !audio_->FindMixer(group)) {
        Log::Warning("AudioSource " + name() + ": no mixer group \"" + group + "\"");
        group_.clear();
    } else {
        group_ = group;
    }
    PushParams();
}

double AudioSource::playhead() const { return startOffset_ + (audio_->now() - startedAt_) * pitch_; }

bool AudioSource::isPlaying() const {
    // Refusing a length of 0 also keeps time() from dividing by it when looping.
    if (!playing_ || !clip_ || clip_->length <= 0 || !audio_) return false;
    return loop_ || playhead() < clip_->length;
}

float AudioSource::time() const {
    if (!isPlaying()) return time_;
    double at = playhead();
    return static_cast<float>(loop_ ? std::fmod(at, static_cast<double>(clip_->length)) : at);
}

void AudioSource::SetTime(float seconds) {
    float limit = clip_ ? clip_->length : INFINITY;
    time_ = Clamp(Finite(seconds, 0), 0.0f, limit);
    // Play takes its start from time_, so restarting is what makes the jump.
    if (isPlaying()) Play();
}

void AudioSource::Play() {
    if (!audio_ || !isActiveAndEnabled()) {
        Log::Warning("AudioSource " + name() + ": cannot play while switched off");
        return;
    }
    if (!clip_) {
        Log::Warning("AudioSource " + name() + ": no clip to play");
        return;
    }
    if (voice_ != 0) audio_->device().Stop(voice_, audio_->now());
    startOffset_ = std::min(time_, clip_->length);
    time_ = 0;
    startedAt_ = audio_->now();
    playing_ = true;
    // Set before Start, because Params reads the position from here.
    lastPosition_ = transform().position();
    // If the device returns 0, the source still counts as playing until the clip's length has
    // passed.
    voice_ = audio_->device().Start(clip_, startOffset_, Params(), startedAt_);
    audio_->Sounds(*this);
}

void AudioSource::Stop() {
    if (voice_ != 0 && audio_) audio_->device().Stop(voice_, audio_->now());
    voice_ = 0;
    playing_ = false;
    time_ = 0;
}

void AudioSource::Rebase() {
    if (!isPlaying()) return;
    // The offset must be taken first: time() still depends on the old startedAt_.
    startOffset_ = time();
    startedAt_ = audio_->now();
}

VoiceParams AudioSource::Params() const {
    VoiceParams p;
    const AudioMixer* mixer = audio_ && !group_.empty() ? audio_->FindMixer(group_) : nullptr;
    p.volume = volume_ * (mixer ? mixer->gain() : 1.0f);
    p.pitch = pitch_;
    p.loop = loop_;
    p.group = group_;
    p.position = lastPosition_;
    return p;
}

void AudioSource::PushParams() {
    if (voice_ != 0 && audio_) audio_->device().Update(voice_, Params());
}

void AudioSource::Settle() {
    if (playing_ && !isPlaying()) {
        // Ended by itself: the device lets the voice go on its own.
        playing_ = false;
        voice_ = 0;
        return;
    }
    if (voice_ == 0) return;
    Vec3 p = transform().position();
    if (p == lastPosition_) return;
    lastPosition_ = p;
    PushParams();
}

}  // namespace eng

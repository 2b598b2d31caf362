/*
 * Holds a world's sound device, mixer groups and clip cache, and tracks its sources in two lists:
 * all that registered, and those that sound. A source enters the second list through Sounds when
 * it plays, and OnEndFrame drops it once it has finished. A changed group volume goes at once to
 * the voices playing in that group.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/recorder_audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/content.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// Names stay inside the sounds folder.
bool SafeName(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

Audio::Audio(World& world)
    : world_(world), device_(std::make_unique<RecorderAudioDevice>()), folder_(Content::Path("sounds")) {
    Mixer(kMusicGroup);
    Mixer(kSfxGroup);
}

Audio::~Audio() = default;

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) return;
    // Stopped while the old device is still in place, since a voice number belongs to the device
    // that gave it out.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->Stop();
    device_ = std::move(device);
    recording_ = false;
    clips_.clear();  // clips come from the device that loaded them
}

RecorderAudioDevice* Audio::recorder() {
    // The cast holds because only the device made in the constructor leaves the flag set;
    // SetDevice clears it, even for another recorder.
    return recording_ ? static_cast<RecorderAudioDevice*>(device_.get()) : nullptr;
}

AudioMixer& Audio::Mixer(const std::string& name) {
    auto& slot = mixers_[name];
    if (!slot) slot = std::make_unique<AudioMixer>(name, [this](const AudioMixer& m) { MixerChanged(m); });
    return *slot;
}

AudioMixer* Audio::FindMixer(const std::string& name) {
    auto it = mixers_.find(name);
    return it == mixers_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const AudioClip> Audio::LoadClip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (SafeName(name))
        clip = device_->LoadClip(name, folder_ + "/" + name + ".wav");
    else
        Log::Warning("Audio: refused sound name \"" + name + "\"");
    // A failed load is stored as null too, so the name is not tried again until the cache is
    // emptied.
    clips_[name] = clip;
    return clip;
}

void Audio::SetSoundsFolder(std::string folder) {
    folder_ = std::move(folder);
    clips_.clear();
}

double Audio::now() const { return world_.time().realtimeSinceStartup; }

void Audio::Register(AudioSource& s) { sources_.push_back(&s); }
void Audio::Unregister(AudioSource& s) {
    std::erase(sources_, &s);
    if (s.listedSounding_) std::erase(sounding_, &s);
    s.listedSounding_ = false;
}

// Flagged, not searched for: a start paying a week's drops plays hundreds of sounds in a frame.
void Audio::Sounds(AudioSource& s) {
    if (s.listedSounding_) return;
    s.listedSounding_ = true;
    sounding_.push_back(&s);
}

void Audio::MixerChanged(const AudioMixer& mixer) {
    // The listed sources are enough, because Play lists each source it starts.
    for (AudioSource* s : sounding_)
        if (s->voice() != 0 && s->mixerGroup() == mixer.name()) device_->Update(s->voice(), s->Params());
}

void Audio::OnEndFrame(World&) {
    // Settling comes first: it clears the state that sounding() reads below, so a sound that has
    // ended leaves the list in the same frame.
    for (AudioSource* s : sounding_) s->Settle();
    std::erase_if(sounding_, [](AudioSource* s) {
        if (s->sounding()) return false;
        s->listedSounding_ = false;
        return true;
    });
}

}  // namespace eng

#pragma once
// Sound for one World: the device, the mixer groups and the clips loaded by name.
// The groups "Music" and "SFX" exist from the start, each with its exposed "Volume" in dB.
// Headless, the device is a recorder of what played; the desktop backend installs its own.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/world_service.h"

namespace eng {

class AudioSource;
class RecorderAudioDevice;
class World;

class Audio : public WorldService {
public:
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kSfxGroup = "SFX";

    explicit Audio(World& world);
    ~Audio() override;

    // Install at start-up, before clips are loaded: clips belong to the device that loaded
    // them. Sources playing on the old device are stopped first.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // The recorder while no other device is installed, else null.
    RecorderAudioDevice* recorder();

    // Made on first use.
    AudioMixer& Mixer(const std::string& name);
    AudioMixer* FindMixer(const std::string& name);

    // "<name>.wav" in the sounds folder (the content folder's sounds/ by default), loaded once and shared.
    // Null, with one warning, when the name is unsafe or the file is missing or damaged.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& name);
    void SetSoundsFolder(std::string folder);
    const std::string& soundsFolder() const { return folder_; }

    double now() const;  // the world's real time, the clock sounds play on

    // Source side.
    void Register(AudioSource& s);
    void Unregister(AudioSource& s);
    void Sounds(AudioSource& s);  // it started playing

    // Ends finished sounds and passes moved sources' positions to the device; a frame visits only
    // the sources that sound, not every source of the world.
    void OnEndFrame(World&) override;

private:
    void MixerChanged(const AudioMixer& mixer);

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    bool recording_ = true;
    std::map<std::string, std::unique_ptr<AudioMixer>> mixers_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null once a load failed
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> sounding_;  // playing or holding a voice, a subset of sources_
    std::string folder_;
};

}  // namespace eng

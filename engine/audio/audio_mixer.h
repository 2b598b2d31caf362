#pragma once
// A mixer group with its exposed "Volume" in decibels (-80 is silent, 0 unchanged, up to +20).
#include <functional>
#include <string>
#include <utility>

namespace eng {

class AudioMixer {
public:
    static constexpr const char* kVolume = "Volume";
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer(std::string name, std::function<void(const AudioMixer&)> changed)
        : name_(std::move(name)), changed_(std::move(changed)) {}

    const std::string& name() const { return name_; }
    // Only "Volume" is exposed; other names and NaN are refused with a warning. Values are kept
    // within [-80, 20] dB.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    float volumeDb() const { return volumeDb_; }
    // The linear factor applied to the group's sources.
    float gain() const;

private:
    std::string name_;
    std::function<void(const AudioMixer&)> changed_;
    float volumeDb_ = 0;
};

}  // namespace eng

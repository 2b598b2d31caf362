/*
 * Keeps one group's volume in decibels, tells its owner of each accepted value and converts it to
 * a linear gain.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace eng {

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    if (parameter != kVolume) {
        Log::Warning("AudioMixer " + name_ + ": no exposed parameter \"" + parameter + "\"");
        return false;
    }
    if (std::isnan(value)) {
        Log::Warning("AudioMixer " + name_ + ": volume is not a number");
        return false;
    }
    // Stored before the callback runs, as the owner reads the new gain from there.
    volumeDb_ = Clamp(value, kMinDb, kMaxDb);
    if (changed_) changed_(*this);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    if (parameter != kVolume) return false;
    value = volumeDb_;
    return true;
}

// +20 dB gives 10 and -20 dB gives 0.1; the lowest setting gives exactly 0 instead of 0.0001.
float AudioMixer::gain() const { return volumeDb_ <= kMinDb ? 0.0f : std::pow(10.0f, volumeDb_ / 20.0f); }

}  // namespace eng

#pragma once
// A sound loaded by name. The length is always known; samples are kept only by devices that
// decode them (the desktop device keeps its own copy, the recorder none).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved, optional
};

}  // namespace eng

#pragma once
// Reads the header of a RIFF/WAVE file: format, channels, rate and the length of its sound data.
// Damaged files give an error text, never a crash; a data chunk cut short counts the bytes that
// are there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

struct WavInfo {
    int format = 0;  // 1 integer PCM, 3 float, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t dataBytes = 0;
    float length = 0;  // seconds
};

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<WavInfo> ReadWavFile(const std::string& path, std::string& error);

}  // namespace eng

/*
 * Finds the format and length of a WAV file without decoding its samples. ReadWavFile loads the
 * file into memory, and ParseWav walks its chunks until it has a format and then the data. On
 * failure the result is empty and error says why.
 */
#include "engine/audio/wav_info.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng {

namespace {

// 256 MiB, checked before the buffer is allocated.
constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

// Put together byte by byte, lowest first, so neither the host's byte order nor the pointer's
// alignment matters.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
bool Is(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool ReadFormat(const std::uint8_t* p, std::uint32_t size, WavInfo& info, int& blockAlign, std::string& error) {
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    info.format = U16(p);
    info.channels = U16(p + 2);
    // The cap keeps the unsigned value within int, where a huge rate could turn negative.
    info.sampleRate = static_cast<int>(std::min<std::uint32_t>(U32(p + 4), 1u << 30));
    blockAlign = U16(p + 12);
    info.bitsPerSample = U16(p + 14);
    if (info.channels == 0 || info.sampleRate == 0) {
        error = "no channels or no sample rate";
        return false;
    }
    // Worked out when the file leaves it 0: 2 channels of 16 bits give 2 * 2 = 4 bytes a frame,
    // and 12 bits round up to 2 bytes.
    if (blockAlign == 0) blockAlign = info.channels * ((info.bitsPerSample + 7) / 8);
    if (blockAlign == 0) {
        error = "no sample size";
        return false;
    }
    return true;
}

}  // namespace

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !Is(bytes.data(), "RIFF") || !Is(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    int blockAlign = 0;
    bool haveFormat = false, haveData = false;
    // 64 bits wide, so adding a chunk size near 4 GiB cannot wrap round and send the walk
    // backwards.
    std::uint64_t at = 12;
    while (at + 8 <= bytes.size() && !haveData) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = U32(chunk + 4);
        std::uint64_t available = bytes.size() - (at + 8);
        if (Is(chunk, "fmt ")) {
            if (size > available) {
                error = "format chunk cut short";
                return std::nullopt;
            }
            if (!ReadFormat(chunk + 8, size, info, blockAlign, error)) return std::nullopt;
            haveFormat = true;
        } else if (Is(chunk, "data")) {
            if (!haveFormat) break;
            // A data chunk that claims more than the file holds counts only the bytes present.
            info.dataBytes = std::min<std::uint64_t>(size, available);
            haveData = true;
        }
        // A chunk of size 5 takes 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<std::uint64_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no format chunk before the data";
        return std::nullopt;
    }
    // Whole frames only: 176403 bytes at 4 a frame make 44100 frames, 1 s at 44100 Hz. ReadFormat
    // has made sure that neither divisor is 0.
    std::uint64_t frames = info.dataBytes / static_cast<std::uint64_t>(blockAlign);
    info.length = static_cast<float>(static_cast<double>(frames) / info.sampleRate);
    return info;
}

std::optional<WavInfo> ReadWavFile(const std::string& path, std::string& error) {
    // Opened at its end so that tellg gives the size; hence the seek back before reading.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) {
        error = "unreadable or too large: " + path;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return ParseWav(bytes, error);
}

}  // namespace eng

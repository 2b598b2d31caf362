#pragma once
// Builds RIFF/WAVE files byte by byte, whole or damaged on purpose.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace wav_bytes {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutId(Bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }

inline Bytes Format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes b;
    PutId(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, bits);
    return b;
}

// A chunk that declares one size and holds another (zeros).
inline Bytes Chunk(const char* id, std::uint32_t declared, std::size_t actual) {
    Bytes b;
    PutId(b, id);
    Put32(b, declared);
    b.resize(b.size() + actual, 0);
    return b;
}

inline Bytes Riff(std::initializer_list<Bytes> chunks) {
    Bytes b;
    PutId(b, "RIFF");
    Put32(b, 0);  // readers must not trust it
    PutId(b, "WAVE");
    for (const Bytes& c : chunks) b.insert(b.end(), c.begin(), c.end());
    return b;
}

// Silence of the given length, 8 kHz mono 16-bit.
inline Bytes Silence(float seconds) {
    auto bytes = static_cast<std::uint32_t>(seconds * 8000) * 2;
    return Riff({Format(1, 8000, 16), Chunk("data", bytes, bytes)});
}

inline void Write(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace wav_bytes

// soundgen: synthesises the game's sound effects and its music loop as 16-bit mono WAV files.
//   soundgen OUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

using Samples = std::vector<float>;

struct Noise {  // deterministic white noise, so every build writes the same files
    std::uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    }
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

// Adds a decaying tone at `start` seconds; `harmonics` adds odd partials for a brighter colour.
void Tone(Samples& out, double start, double seconds, double hz, double amp, double decay, int harmonics = 1) {
    size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::exp(-t * decay) * std::min(1.0, t * 400);
        double v = 0;
        for (int h = 1; h <= harmonics; h += 2) v += std::sin(kTau * hz * h * t) / h;
        out[s0 + i] += static_cast<float>(v * amp * env);
    }
}

// A burst of filtered noise: `lowpass` near 1 gives a dull thud, near 0 a hiss.
void Burst(Samples& out, double start, double seconds, double amp, double decay, double lowpass, Noise& noise) {
    size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(seconds * kRate);
    float y = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        y = static_cast<float>(lowpass * y + (1 - lowpass) * noise.Next());
        out[s0 + i] += static_cast<float>(y * amp * std::exp(-t * decay));
    }
}

bool WriteWav(const std::string& path, const Samples& s) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float v : s) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000))));
    return static_cast<bool>(f);
}

Samples Music() {
    // 12 s at 100 beats a minute: four bars of five beats, one chord per bar, a plucked tune on top.
    const double beat = 0.6;
    Samples out = Silence(beat * 20);
    const double chords[4][3] = {{261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
    const double melody[] = {523.25, 587.33, 659.25, 587.33, 523.25, 440.00, 392.00, 440.00, 523.25, 659.25,
                             698.46, 659.25, 587.33, 523.25, 493.88, 523.25, 587.33, 523.25, 440.00, 392.00};
    for (int bar = 0; bar < 4; ++bar)
        for (int b = 0; b < 5; ++b) {
            double t = (bar * 5 + b) * beat;
            Tone(out, t, beat * 1.4, chords[bar][0] / 2, 0.16, 2.5, 3);  // bass pluck
            for (double hz : chords[bar]) Tone(out, t + beat * 0.5, beat * 0.9, hz, 0.05, 4.0);
            Tone(out, t, beat * 0.9, melody[bar * 5 + b], 0.12, 5.0, 3);
        }
    // Fade the last half second in and out so the loop point does not click.
    for (size_t i = 0; i < out.size(); ++i) {
        double edge = std::min(static_cast<double>(i), static_cast<double>(out.size() - 1 - i)) / (0.02 * kRate);
        out[i] *= static_cast<float>(std::min(1.0, edge));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Noise noise;
    Samples tap = Silence(0.06);
    Tone(tap, 0, 0.06, 1400, 0.5, 80);
    Samples chop = Silence(0.25);
    Burst(chop, 0, 0.25, 0.9, 30, 0.55, noise);
    Tone(chop, 0, 0.2, 140, 0.6, 25);
    Samples pick = Silence(0.35);
    Burst(pick, 0, 0.05, 0.5, 80, 0.1, noise);
    Tone(pick, 0, 0.35, 2100, 0.35, 14);
    Tone(pick, 0, 0.35, 3350, 0.2, 18);
    Samples coin = Silence(0.35);
    Tone(coin, 0, 0.1, 988, 0.35, 10, 3);
    Tone(coin, 0.08, 0.27, 1319, 0.35, 9, 3);
    Samples build = Silence(0.7);
    for (int i = 0; i < 3; ++i) {
        Tone(build, i * 0.2, 0.18, 180 + i * 20, 0.6, 30);
        Burst(build, i * 0.2, 0.08, 0.5, 60, 0.3, noise);
    }
    bool ok = WriteWav(dir + "/tap.wav", tap) && WriteWav(dir + "/chop.wav", chop) && WriteWav(dir + "/pick.wav", pick) &&
              WriteWav(dir + "/coin.wav", coin) && WriteWav(dir + "/build.wav", build) && WriteWav(dir + "/music_loop.wav", Music());
    if (!ok) std::fprintf(stderr, "soundgen: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}

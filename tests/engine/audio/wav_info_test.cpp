/*
 * Runs ParseWav over files built in memory and checks either the length it reports or that it
 * fails with a message. Each table row becomes one test, and the sign of its expected length picks
 * which of the two outcomes is required.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "wav_bytes.h"
#include "engine/audio/wav_info.h"
#include "support/case_name.h"

using namespace eng;
using namespace wav_bytes;

namespace {

struct WavCase {
    const char* name;
    Bytes bytes;
    float length;  // < 0: rejected
};

class WavHeader : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavHeader, GivesTheLengthOrAClearError) {
    const WavCase& c = GetParam();
    std::string error;
    auto info = ParseWav(c.bytes, error);
    if (c.length < 0) {
        EXPECT_FALSE(info) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    } else {
        // An empty info ends the test here, before the dereference below.
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_NEAR(info->length, c.length, 1e-5) << c.name;
    }
}

// Expected lengths are the data bytes present over the bytes per second: 16-bit stereo at 44.1 kHz
// takes 44100 * 2 * 2 = 176400 a second, so 88200 last 0.5 s. The cut-short row declares 16000
// bytes but holds 8000, which at 16000 a second gives 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavHeader,
    ::testing::Values(
        WavCase{"mono 8 kHz, one second", Riff({Format(1, 8000, 16), Chunk("data", 16000, 16000)}), 1.0f},
        WavCase{"stereo 44.1 kHz, half a second", Riff({Format(2, 44100, 16), Chunk("data", 88200, 88200)}), 0.5f},
        // An odd-sized chunk is padded to an even size before the next one.
        WavCase{"odd list chunk first",
                Riff({Format(1, 8000, 8), Chunk("LIST", 3, 4), Chunk("data", 4000, 4000)}), 0.5f},
        WavCase{"data cut short", Riff({Format(1, 8000, 16), Chunk("data", 16000, 8000)}), 0.5f},
        WavCase{"not a wave file", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, -1},
        WavCase{"empty", Bytes{}, -1},
        WavCase{"data before format", Riff({Chunk("data", 100, 100), Format(1, 8000, 16)}), -1},
        WavCase{"format too short", Riff({Chunk("fmt ", 8, 8), Chunk("data", 100, 100)}), -1},
        WavCase{"no channels", Riff({Format(0, 8000, 16), Chunk("data", 100, 100)}), -1},
        WavCase{"huge unknown chunk", Riff({Format(1, 8000, 16), Chunk("junk", 0xffffffffu, 10)}), -1},
        WavCase{"no data", Riff({Format(1, 8000, 16)}), -1}),
    testing_support::CaseName<WavCase>);

}  // namespace

#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/png.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace eng;

namespace {

Texture Gradient(PixelFormat format) {
    Texture t(5, 3, format);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) t.SetPixel(x, y, {x / 4.0f, y / 2.0f, 0.5f, (x + y * 5) / 14.0f});
    return t;
}

}  // namespace

TEST(PngTest, RoundTripKeepsEveryByteInBothFormats) {
    for (PixelFormat format : {PixelFormat::RGBA8, PixelFormat::Alpha8}) {
        Texture original = Gradient(format);
        std::vector<std::uint8_t> bytes = EncodePng(original);
        ASSERT_FALSE(bytes.empty());
        ImageResult back = DecodePng(bytes, format);
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(back.texture->width(), 5);
        EXPECT_EQ(back.texture->height(), 3);
        EXPECT_EQ(back.texture->format(), format);
        EXPECT_EQ(back.texture->pixels(), original.pixels());
    }
}

TEST(PngTest, AlphaMaskStaysInTheAlphaChannelForRgbaReaders) {
    Texture mask(2, 1, PixelFormat::Alpha8);
    mask.SetPixel(1, 0, {0, 0, 0, 1});
    ImageResult rgba = DecodePng(EncodePng(mask), PixelFormat::RGBA8);
    ASSERT_TRUE(rgba.ok());
    EXPECT_FLOAT_EQ(rgba.texture->GetAlpha(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(rgba.texture->GetAlpha(1, 0), 1.0f);
}

TEST(PngTest, DamagedBytesAreReportedNotDecoded) {
    const std::vector<std::uint8_t> good = EncodePng(Gradient(PixelFormat::RGBA8));
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
    auto scrambled = good;
    for (std::size_t i = 40; i < scrambled.size() - 12; ++i) scrambled[i] ^= 0x5a;
    auto huge = good;  // IHDR width at byte 16, big-endian
    huge[16] = 0x7f;
    auto longChunk = good;  // the chunk after the header claims 2 GiB
    longChunk[33] = 0x80;
    auto large = good;  // 5000 x 5000: a side the decoder takes, more pixels than the game uses
    for (int at : {16, 20}) {
        large[at] = 0, large[at + 1] = 0, large[at + 2] = 0x13, large[at + 3] = 0x88;
    }
    auto emptyData = good;  // an empty data chunk before the first one (found by fuzzing)
    const std::uint8_t empty[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
    emptyData.insert(emptyData.begin() + 33, std::begin(empty), std::end(empty));
    std::vector<std::uint8_t> text(std::begin("not a picture"), std::end("not a picture"));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"text", text}, Case{"truncated", truncated},
                          Case{"scrambled data", scrambled}, Case{"absurd size", huge},
                          Case{"chunk past the end", longChunk}, Case{"larger than any the game uses", large},
                          Case{"empty first data chunk", emptyData}}) {
        SCOPED_TRACE(c.what);
        for (PixelFormat format : {PixelFormat::RGBA8, PixelFormat::Alpha8}) {
            ImageResult r = DecodePng(c.bytes, format);
            EXPECT_FALSE(r.ok());
            EXPECT_FALSE(r.error.empty());
        }
    }
}

// A texture read from a file may let its pixels go (the desktop holds the atlas on the GPU) and
// reads them back from the file when asked; one changed since, or made in memory, keeps them.
TEST(PngTest, AFileTextureLetsItsPixelsGoAndReadsThemBack) {
    testing_support::TempDataFolder folder;
    const Texture original = Gradient(PixelFormat::RGBA8);
    ASSERT_TRUE(folder.files().WriteBytes("/picture.png", EncodePng(original)));
    ImageResult later = LoadPngFileLater(folder.files().PathOf("/picture.png"));
    ASSERT_TRUE(later.ok()) << later.error;
    Texture& t = *later.texture;
    EXPECT_TRUE(t.ReleasePixels());  // its pixels never asked for: never decoded
    EXPECT_TRUE(t.pixelsReleased());
    EXPECT_FALSE(t.ReleasePixels());
    // Made again a band at a time, never whole, as they came.
    std::vector<std::uint8_t> banded;
    std::vector<int> firstRows;
    EXPECT_TRUE(t.ReadBands(2, [&](int first, int rows, const std::uint8_t* rgba) {
        firstRows.push_back(first);
        banded.insert(banded.end(), rgba, rgba + static_cast<std::size_t>(rows) * 5 * 4);
    }));
    EXPECT_EQ(firstRows, (std::vector<int>{0, 2}));
    EXPECT_EQ(banded, original.pixels());
    EXPECT_TRUE(t.pixelsReleased());
    EXPECT_EQ(t.pixels(), original.pixels());
    EXPECT_FALSE(t.pixelsReleased());
    EXPECT_EQ(t.version(), 1u);

    EXPECT_TRUE(t.ReleasePixels());
    t.SetPixel(0, 0, {1, 1, 1, 1});  // read back, then changed
    t.MarkChanged();
    EXPECT_FALSE(t.ReleasePixels());
    EXPECT_FALSE(t.ReadBands(2, [](int, int, const std::uint8_t*) {}));
    EXPECT_FLOAT_EQ(t.GetAlpha(0, 0), 1.0f);
    EXPECT_EQ(t.GetPixel(1, 0), original.GetPixel(1, 0));

    Texture made = Gradient(PixelFormat::RGBA8);
    EXPECT_FALSE(made.ReleasePixels());
    EXPECT_EQ(made.pixels(), original.pixels());
}

// A file texture holds no bytes of its file until its pixels are first asked for (a headless run
// never asks): they are read then, and a file gone by then leaves the texture clear, not broken.
TEST(PngTest, AFileTextureReadsItsFileOnlyWhenItsPixelsAreFirstAsked) {
    testing_support::TempDataFolder folder;
    Texture first = Gradient(PixelFormat::RGBA8);
    ASSERT_TRUE(folder.files().WriteBytes("/picture.png", EncodePng(first)));
    ImageResult kept = LoadPngFileLater(folder.files().PathOf("/picture.png"));
    ImageResult gone = LoadPngFileLater(folder.files().PathOf("/picture.png"));
    ASSERT_TRUE(kept.ok() && gone.ok());

    Texture second = Gradient(PixelFormat::RGBA8);
    second.SetPixel(2, 1, {1, 0, 0, 1});
    ASSERT_TRUE(folder.files().WriteBytes("/picture.png", EncodePng(second)));
    EXPECT_EQ(kept.texture->pixels(), second.pixels());

    ASSERT_TRUE(folder.files().Delete("/picture.png"));
    testing_support::LogCapture log;
    EXPECT_EQ(gone.texture->pixels(), std::vector<std::uint8_t>(5 * 3 * 4, 0));
    EXPECT_EQ(gone.texture->width(), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot open"), std::string::npos);
}

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>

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

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t from = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + from, static_cast<uInt>(out.size() - from))));
}

// A grey-plus-alpha PNG of the rows given (filter bytes included), deflated whole into `idats`
// data chunks, with a text chunk before them when asked (libpng skips it; the straight read does not).
std::vector<std::uint8_t> GreyAlphaPng(int w, int h, const std::vector<std::uint8_t>& rows, int idats, bool text,
                                       const std::vector<std::uint8_t>& after = {}) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 4, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    if (text) PutChunk(out, "tEXt", {'k', 0, 'v'});
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> z(size);
    compress(z.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    z.resize(size);
    z.insert(z.end(), after.begin(), after.end());
    const std::size_t piece = (z.size() + static_cast<std::size_t>(idats) - 1) / static_cast<std::size_t>(idats);
    for (std::size_t at = 0; at < z.size(); at += piece)
        PutChunk(out, "IDAT", std::vector<std::uint8_t>(z.begin() + static_cast<long>(at), z.begin() + static_cast<long>(std::min(z.size(), at + piece))));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace

// Masks as the game writes them are read without libpng; whatever the bytes, the outcome must be
// libpng's: the same file with a text chunk added (which only libpng reads) decodes alike.
TEST(PngTest, AMaskReadStraightDecodesAsLibpngDoes) {
    constexpr int w = 16, h = 16;  // every alpha value once, under greys of all kinds
    std::vector<std::uint8_t> rows, subRows;
    for (int y = 0; y < h; ++y) {
        rows.push_back(0);
        subRows.push_back(1);  // "sub": each byte less the one a pixel before
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            rows.insert(rows.end(), {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i)});
            const std::uint8_t grey = static_cast<std::uint8_t>(i * 37), alpha = static_cast<std::uint8_t>(i);
            const std::uint8_t prevGrey = x ? static_cast<std::uint8_t>((i - 1) * 37) : 0, prevAlpha = x ? static_cast<std::uint8_t>(i - 1) : 0;
            subRows.insert(subRows.end(), {static_cast<std::uint8_t>(grey - prevGrey), static_cast<std::uint8_t>(alpha - prevAlpha)});
        }
    }
    std::vector<std::uint8_t> every(w * h);
    for (int i = 0; i < w * h; ++i) every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> shortRows(rows.begin(), rows.end() - 5), longRows = rows;
    longRows.insert(longRows.end(), {0, 1, 2});
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>(bool text)> bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"plain", [&](bool t) { return GreyAlphaPng(w, h, rows, 1, t); }, true},
        {"in three data chunks", [&](bool t) { return GreyAlphaPng(w, h, rows, 3, t); }, true},
        {"filtered rows", [&](bool t) { return GreyAlphaPng(w, h, subRows, 1, t); }, true},
        {"rows cut short", [&](bool t) { return GreyAlphaPng(w, h, shortRows, 1, t); }, false},
        {"rows too long", [&](bool t) { return GreyAlphaPng(w, h, longRows, 1, t); }, true},
        {"bytes past the stream", [&](bool t) { return GreyAlphaPng(w, h, rows, 1, t, {7, 7, 7}); }, true},
        {"a data chunk's CRC wrong", [&](bool t) {
             std::vector<std::uint8_t> b = GreyAlphaPng(w, h, rows, 2, t);
             b[b.size() - 13] ^= 1;  // the last data chunk's CRC, before IEND's 12 bytes
             return b;
         }, false},
        {"the end's CRC wrong", [&](bool t) {
             std::vector<std::uint8_t> b = GreyAlphaPng(w, h, rows, 1, t);
             b.back() ^= 1;
             return b;
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageResult straight = DecodePng(c.bytes(false), PixelFormat::Alpha8);
        const ImageResult libpng = DecodePng(c.bytes(true), PixelFormat::Alpha8);
        ASSERT_EQ(straight.ok(), libpng.ok()) << straight.error << " / " << libpng.error;
        if (!c.decodes) {
            EXPECT_FALSE(straight.ok());
            continue;
        }
        ASSERT_TRUE(straight.ok()) << straight.error;
        EXPECT_EQ(straight.texture->pixels(), libpng.texture->pixels());
        if (std::string(c.what) != "rows too long") {
            EXPECT_EQ(straight.texture->pixels(), every);
        }
    }
}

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

// The tile cache's layer packing: every buffer comes back as it went in, at the edges of runs and
// literal stretches too, and packed bytes that are cut short or would overrun are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/nav_layer_packer.h"

using eng::NavLayerPacker;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Repeat(int n, unsigned char v) { return Bytes(static_cast<std::size_t>(n), v); }
// Steps by 7 and wraps at 256 (0, 7, 14 up to 252, then 3), so neighbours differ and the packer
// finds no run in it, only literal bytes.
Bytes Counting(int n) {
    Bytes b;
    for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(i * 7));
    return b;
}
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// Packs into a buffer of the size the packer itself names as its worst case, then trims it to the
// size reported, so that callers see packed bytes and no slack.
Bytes Pack(const Bytes& in) {
    NavLayerPacker packer;
    Bytes out(static_cast<std::size_t>(packer.maxCompressedSize(static_cast<int>(in.size()))));
    int size = 0;
    EXPECT_TRUE(dtStatusSucceed(packer.compress(in.data(), static_cast<int>(in.size()), out.data(),
                                                static_cast<int>(out.size()), &size)));
    out.resize(static_cast<std::size_t>(size));
    return out;
}

TEST(NavLayerPackerTest, EveryBufferComesBackAsItWentIn) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte", {9}},
        {"runs of two stay literal", Join({Repeat(2, 1), Repeat(2, 2), Repeat(2, 3)})},
        {"the shortest run", Repeat(3, 4)},
        {"the longest run and one more", Repeat(131, 5)},
        {"long runs", Join({Repeat(1000, 0), Repeat(700, 255), Repeat(3, 1)})},
        {"the longest literal and one more", Counting(129)},
        {"literal, run, literal", Join({Counting(200), Repeat(50, 3), Counting(5)})},
        {"a layer's three grids", Join({Repeat(1156, 2), Join({Repeat(500, 63), Repeat(656, 0)}), Counting(1156)})},
    };
    NavLayerPacker packer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes packed = Pack(c.bytes);
        EXPECT_TRUE(NavLayerPacker::UnpacksTo(packed, c.bytes.size()));
        // The size has to match exactly: a caller expecting one byte more than was packed is told
        // no.
        EXPECT_FALSE(NavLayerPacker::UnpacksTo(packed, c.bytes.size() + 1));
        // The tile cache unpacks into a buffer larger than the layer.
        Bytes back(c.bytes.size() * 4 + 1, 0xee);
        // Starts at -1 so that a success which never wrote the size cannot pass for the empty
        // case's 0.
        int size = -1;
        ASSERT_TRUE(dtStatusSucceed(packer.decompress(packed.data(), static_cast<int>(packed.size()), back.data(),
                                                      static_cast<int>(back.size()), &size)));
        back.resize(static_cast<std::size_t>(size));
        EXPECT_EQ(back, c.bytes);
    }
    // 3468 bytes are three grids of 1156. With runs of at most 130 bytes that takes 27 runs, so
    // the limit leaves about two bytes a run.
    EXPECT_LT(Pack(Repeat(3468, 7)).size(), 60u);  // a flat layer packs to a sliver
}

TEST(NavLayerPackerTest, PackedBytesCutShortOrRunningOverAreRefused) {
    const Bytes layer = Join({Counting(40), Repeat(90, 1)});
    const Bytes packed = Pack(layer);
    NavLayerPacker packer;
    Bytes out(layer.size());
    int size = 0;
    for (std::size_t cut = 1; cut < packed.size(); ++cut) {
        const bool ok = dtStatusSucceed(packer.decompress(packed.data(), static_cast<int>(cut), out.data(),
                                                          static_cast<int>(out.size()), &size));
        // A cut between the literal stretch and the run leaves whole but fewer packets, which may
        // unpack without an error. That is allowed as long as the reported size stays below the
        // layer's 130 bytes, so the caller can tell.
        EXPECT_TRUE(!ok || size < static_cast<int>(layer.size())) << cut;
        // Here the full size is given, so a cut at any place must be refused, between packets too.
        EXPECT_FALSE(NavLayerPacker::UnpacksTo(std::span(packed).first(cut), layer.size())) << cut;
    }
    // All the packed bytes, but room for 129 of the 130 they hold: unpacking must fail rather than
    // write past the end.
    EXPECT_FALSE(dtStatusSucceed(packer.decompress(packed.data(), static_cast<int>(packed.size()), out.data(),
                                                   static_cast<int>(out.size()) - 1, &size)));
}

}  // namespace

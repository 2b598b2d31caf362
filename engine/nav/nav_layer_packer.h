#pragma once
// How the tile cache keeps its layers: heights, areas and connections run in long stretches of
// one value, so a layer packs into runs (a control byte, then either that many bytes as they are
// or one byte repeated) to a small part of its size. Our own format, so a build packs the same
// bytes on every machine, and kept or shipped tiles compare byte for byte with a fresh build.
#include <DetourTileCacheBuilder.h>

#include <cstddef>
#include <span>

namespace eng {

class NavLayerPacker final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    // Fails when the packed bytes are cut short or would run past the buffer.
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;

    // Whether packed bytes unpack to exactly `size` bytes, without unpacking them.
    static bool UnpacksTo(std::span<const unsigned char> packed, std::size_t size);
};

}  // namespace eng

/*
 * Packs a byte buffer into literals and runs, and unpacks it again for the tile cache. Packing
 * scans forward and only counts the bytes that repeat too little, writing them out once a run or
 * the end of the input is reached. compress, decompress and UnpacksTo each work with the control
 * bytes on their own, so a change to the format has to be made in all three.
 */
#include "engine/nav/nav_layer_packer.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// Control byte c: below 128, c + 1 bytes follow as they are; from 128, the next byte stands for
// c - 125 of itself (3 to 130): a run of two is cheaper kept among the bytes as they are.
constexpr int kMaxLiteral = 128;
// The shortest run gives control byte 3 + 125 = 128, the first value past the literals, and the
// longest gives 130 + 125 = 255, so the two kinds share the byte without overlap.
constexpr int kMinRun = 3;
constexpr int kMaxRun = 130;

int RunAt(const unsigned char* p, int left) {
    int n = 1;
    while (n < left && n < kMaxRun && p[n] == p[0]) ++n;
    return n;
}

}  // namespace

// Worst case is all literals, one control byte for each 128 or part of it: 300 bytes need at most
// 303. A run that splits a literal saves at least the control byte the split adds.
int NavLayerPacker::maxCompressedSize(int bufferSize) { return bufferSize + (bufferSize + kMaxLiteral - 1) / kMaxLiteral; }

dtStatus NavLayerPacker::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                  int maxCompressedSize, int* compressedSize) {
    int in = 0, out = 0, literal = 0;  // literal: bytes waiting before `in`
    auto flush = [&] {
        // The waiting bytes are found by counting back from `in`, so a flush has to come before
        // `in` moves past the run.
        for (int start = in - literal; literal > 0;) {
            const int n = std::min(literal, kMaxLiteral);
            if (out + 1 + n > maxCompressedSize) return false;
            compressed[out++] = static_cast<unsigned char>(n - 1);
            std::memcpy(compressed + out, buffer + start, static_cast<std::size_t>(n));
            out += n;
            start += n;
            literal -= n;
        }
        return true;
    };
    while (in < bufferSize) {
        const int run = RunAt(buffer + in, bufferSize - in);
        if (run < kMinRun) {
            in += run;
            literal += run;
            continue;
        }
        if (!flush() || out + 2 > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        compressed[out++] = static_cast<unsigned char>(run + 125);
        compressed[out++] = buffer[in];
        in += run;
    }
    if (!flush()) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus NavLayerPacker::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                    int maxBufferSize, int* bufferSize) {
    int in = 0, out = 0;
    while (in < compressedSize) {
        const int c = compressed[in++];
        if (c < kMaxLiteral) {
            const int n = c + 1;
            // Both ends are checked before the copy, so a damaged length neither reads nor writes
            // out of bounds.
            if (in + n > compressedSize || out + n > maxBufferSize) return DT_FAILURE;
            std::memcpy(buffer + out, compressed + in, static_cast<std::size_t>(n));
            in += n;
            out += n;
        } else {
            const int n = c - 125;
            if (in >= compressedSize || out + n > maxBufferSize) return DT_FAILURE;
            std::memset(buffer + out, compressed[in++], static_cast<std::size_t>(n));
            out += n;
        }
    }
    *bufferSize = out;
    return DT_SUCCESS;
}

bool NavLayerPacker::UnpacksTo(std::span<const unsigned char> packed, std::size_t size) {
    std::size_t in = 0, out = 0;
    while (in < packed.size()) {
        const int c = packed[in++];
        if (c < kMaxLiteral) {
            in += static_cast<std::size_t>(c) + 1;
            out += static_cast<std::size_t>(c) + 1;
        } else {
            ++in;
            out += static_cast<std::size_t>(c) - 125;
        }
        // Tested after each step, as a literal cut short carries `in` past the end. Control bytes
        // 2 and 130 stand for 3 + 5 = 8 bytes.
        if (in > packed.size() || out > size) return false;
    }
    return out == size;
}

}  // namespace eng

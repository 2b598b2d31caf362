#pragma once
// PNG bytes to and from textures. Fog tiles keep their masks as PNG bytes inside the save, so a
// damaged image must come back as an error, never as a crash or a half-filled texture.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

// Largest side and picture accepted, above the largest the game makes (its sprite atlas); a
// damaged header could otherwise ask for gigabytes before a byte is decoded.
constexpr int kMaxPngSide = 8192;
constexpr std::int64_t kMaxPngPixels = 4096 * 4096;

// Decodes into the asked format. Alpha8 keeps the image's alpha channel (opaque images read as
// fully set); RGBA8 keeps all four channels, images without alpha read as opaque.
ImageResult DecodePng(std::span<const std::uint8_t> bytes, PixelFormat format = PixelFormat::RGBA8,
                    std::string name = {});
ImageResult LoadPngFile(const std::string& path, PixelFormat format = PixelFormat::RGBA8);
// The same checks of the file's header and chunks at once, and the decode only when the texture's
// pixels are first read (see Texture::Later), on the reading thread: a run that never draws the
// image (headless) never decodes it. Damage only the decode finds is logged then; the pixels stay
// clear. The texture can let its pixels go and read them from the file again
// (Texture::ReleasePixels; one never read lets them go undecoded).
ImageResult LoadPngFileLater(const std::string& path, PixelFormat format = PixelFormat::RGBA8);

// RGBA8 is written as RGBA; Alpha8 as white grey-plus-alpha, so the mask stays in the alpha
// channel for any reader. Empty only if the encoder fails.
std::vector<std::uint8_t> EncodePng(const Texture& texture);

}  // namespace eng

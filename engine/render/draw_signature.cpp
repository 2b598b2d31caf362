/*
 * Boils draw commands down to 64-bit hashes by feeding their fields, one after another, into a
 * running Fingerprint. The order of the fields is part of the result, and so is the texture's
 * address, so the values are good for comparing within one run and not for storing.
 */
#include "engine/render/draw_signature.h"

#include <bit>

namespace eng {
namespace {

// FNV-1a over the fields, 64 bits.
class Fingerprint {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    // Hashes the bits, not the number: 0 and -0 compare equal as floats but hash differently.
    void Add(float v) { Add(std::bit_cast<std::uint32_t>(v)); }
    void Add(std::uint64_t v) { Bytes(&v, sizeof v); }
    void Add(std::uint32_t v) { Bytes(&v, sizeof v); }
    void Add(int v) { Add(static_cast<std::uint32_t>(v)); }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(const DrawCommand& c) {
        Add(static_cast<int>(c.kind));
        // The texture by identity and by version: a stamped fog tile is a new picture.
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c.texture.get())));
        Add(c.texture ? c.texture->version() : 0);
        Add(c.source);
        Add(c.dest);
        Add(c.rotationDegrees);
        // Packs three flags into one int: flipX with bold gives 1 + 4 = 5.
        Add((c.flipX ? 1 : 0) | (c.flipY ? 2 : 0) | (c.bold ? 4 : 0));
        Add(c.color.r);
        Add(c.color.g);
        Add(c.color.b);
        Add(c.color.a);
        Add(c.radialFill);
        // The length goes in before the characters, so text cannot run into the fields after it
        // unnoticed.
        Add(static_cast<std::uint32_t>(c.text.size()));
        Bytes(c.text.data(), c.text.size());
        Add(c.fontSize);
        Add(c.clip);
        Add(c.sortingLayer);
        Add(static_cast<int>(c.maskInteraction));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t CommandSignature(const DrawCommand& c) {
    Fingerprint f;
    f.Add(c);
    return f.value();
}

std::uint64_t MaskSignature(DrawList& list) {
    Fingerprint f;
    // Masks are hashed in list order, so the same masks in another order give another value.
    for (const MaskCommand& m : list.masks()) {
        f.Add(m.quad);
        f.Add(m.alphaCutoff);
        for (int layer : m.sortingLayers) f.Add(layer);
        f.Add(static_cast<std::uint32_t>(m.sortingLayers.size()));
    }
    return f.value();
}

}  // namespace eng

// Checks a screenshot for the desktop tests: image_check FILE [--size WxH] [--varied]
// --size: the picture must be exactly W by H pixels; --varied: it must not be one flat colour
// (at least kMinColours distinct colours). Prints what it found; exit 0 when every check holds.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "engine/render/png.h"

namespace {

constexpr std::size_t kMinColours = 8;

int Fail(const std::string& why) {
    std::fprintf(stderr, "image_check: %s\n", why.c_str());
    return 1;
}

std::size_t CountColours(const eng::Texture& image) {
    std::set<std::uint32_t> colours;
    const auto& px = image.pixels();
    for (std::size_t i = 0; i + 3 < px.size() && colours.size() < kMinColours; i += 4)
        colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
    return colours.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: image_check FILE [--size WxH] [--varied]");
    int wantW = 0, wantH = 0;
    bool varied = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--varied") {
            varied = true;
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &wantW, &wantH) != 2 || wantW <= 0 || wantH <= 0)
                return Fail(std::string("--size needs WxH, got '") + argv[i] + "'");
        } else {
            return Fail("unknown flag '" + a + "'");
        }
    }
    eng::ImageResult image = eng::LoadPngFile(argv[1]);
    if (!image.ok()) return Fail(std::string("cannot read '") + argv[1] + "': " + image.error);
    const int w = image.texture->width(), h = image.texture->height();
    const std::size_t colours = CountColours(*image.texture);
    std::printf("%s: %dx%d, %s%zu colours\n", argv[1], w, h, colours >= kMinColours ? "at least " : "", colours);
    if (wantW && (w != wantW || h != wantH))
        return Fail("expected " + std::to_string(wantW) + "x" + std::to_string(wantH));
    if (varied && colours < kMinColours) return Fail("the picture is (nearly) one flat colour");
    return 0;
}

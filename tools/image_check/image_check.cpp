// Checks a screenshot for the desktop tests: image_check FILE [--size WxH] [--varied] [--no-seams]
// [--bubbles-below Y]
// --size: the picture must be exactly W by H pixels; --varied: it must not be one flat colour
// (at least kMinColours distinct colours); --no-seams: no row or column, one or two pixels thick,
// runs darker than the pixels on both its sides across most of the picture (the grid that tiles
// bleeding their atlas neighbours draw); --bubbles-below Y: some request bubble (their cream
// face) shows, and none reaches above row Y from the top (the HUD's bar ends there: a bubble
// under it could not be tapped). Prints what it found; exit 0 when every check holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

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

constexpr int kSeamDarker = 8;         // grey levels below both neighbours
constexpr float kSeamShare = 0.5f;     // of the line's pixels

// Rows run top down.
const std::uint8_t* Pixel(const eng::Texture& image, int x, int y) {
    return &image.pixels()[(static_cast<std::size_t>(y) * image.width() + x) * 4];
}

int Luma(const eng::Texture& image, int x, int y) {
    const std::uint8_t* p = Pixel(image, x, y);
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
}

// Lines across the picture (rows when `rows`, else columns) darker than both sides; "row 12",
// "column 300"...
std::vector<std::string> Seams(const eng::Texture& image, bool rows) {
    const int lines = rows ? image.height() : image.width(), length = rows ? image.width() : image.height();
    auto at = [&](int line, int i) { return rows ? Luma(image, i, line) : Luma(image, line, i); };
    std::vector<std::string> found;
    for (int line = 1; line + 1 < lines; ++line)
        for (int thick = 1; thick <= 2 && line + thick < lines; ++thick) {
            int dark = 0;
            for (int i = 0; i < length; ++i) {
                int inner = 0;
                for (int k = 0; k < thick; ++k) inner = std::max(inner, at(line + k, i));
                dark += inner + kSeamDarker <= at(line - 1, i) && inner + kSeamDarker <= at(line + thick, i);
            }
            if (dark >= kSeamShare * static_cast<float>(length)) {
                found.push_back((rows ? "row " : "column ") + std::to_string(line));
                break;
            }
        }
    return found;
}

// --- bubbles ------------------------------------------------------------------------------

struct Patch {
    int x0, x1, y0, y1;
};

// Runs of pixels of a kind along rows, joined into patches where they touch the row before.
using PixelKind = bool (*)(const eng::Texture&, int, int);
std::vector<Patch> Patches(const eng::Texture& image, PixelKind kind, int minRun) {
    std::vector<Patch> patches;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width();) {
            if (!kind(image, x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < image.width() && kind(image, end, y)) ++end;
            if (end - x >= minRun) {
                auto joined = std::find_if(patches.begin(), patches.end(), [&](const Patch& p) {
                    return p.y1 >= y - 1 && p.x0 < end && x < p.x1;
                });
                if (joined == patches.end()) {
                    patches.push_back({x, end, y, y});
                } else {
                    joined->x0 = std::min(joined->x0, x);
                    joined->x1 = std::max(joined->x1, end);
                    joined->y1 = y;
                }
            }
            x = end;
        }
    return patches;
}

// The bubbles' cream face (#fbf5e8): light and warm, unlike the HUD's white numbers.
bool IsBubbleFace(const eng::Texture& image, int x, int y) {
    const std::uint8_t* p = Pixel(image, x, y);
    return p[0] >= 235 && p[1] >= 222 && p[2] >= 195 && p[0] >= p[1] && p[1] >= p[2] && p[0] - p[2] >= 8 &&
           p[0] - p[2] <= 45;
}

int CheckBubbles(const eng::Texture& image, int below) {
    constexpr int kMinFace = 10;  // pixels: smaller cream bits are no bubble
    int bubbles = 0;
    std::string covered;
    for (const Patch& p : Patches(image, IsBubbleFace, kMinFace)) {
        if (p.y1 - p.y0 + 1 < kMinFace) continue;
        ++bubbles;
        const int top = p.y0;  // rows run top down
        std::printf("  bubble face at %d,%d: %dx%d\n", p.x0, top, p.x1 - p.x0, p.y1 - p.y0 + 1);
        if (top <= below) covered += (covered.empty() ? "" : ", ") + std::to_string(p.x0) + "," + std::to_string(top);
    }
    std::printf("%d bubbles\n", bubbles);
    if (!covered.empty()) return Fail("bubbles reach under the HUD (row " + std::to_string(below) + ") at " + covered);
    if (bubbles == 0) return Fail("no bubble shows");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: image_check FILE [--size WxH] [--varied] [--no-seams] [--bubbles-below Y]");
    int wantW = 0, wantH = 0;
    bool varied = false, noSeams = false;
    int bubblesBelow = -1;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--varied") {
            varied = true;
        } else if (a == "--no-seams") {
            noSeams = true;
        } else if (a == "--bubbles-below" && i + 1 < argc) {
            bubblesBelow = std::atoi(argv[++i]);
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
    if (bubblesBelow >= 0)
        if (int failed = CheckBubbles(*image.texture, bubblesBelow)) return failed;
    if (noSeams) {
        std::vector<std::string> seams = Seams(*image.texture, true);
        for (std::string& c : Seams(*image.texture, false)) seams.push_back(std::move(c));
        if (!seams.empty()) {
            std::string list;
            for (const std::string& l : seams) list += (list.empty() ? "" : ", ") + l;
            return Fail("dark seams across the picture at " + list);
        }
    }
    return 0;
}

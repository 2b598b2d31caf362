// Ground tiles, trees, bushes, rocks and copper in their states, stumps, water and cliffs.
#include <cmath>
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

// Paints natural objects in three states and the ground tiles they stand on. FrameOf turns a
// canvas into a base point, and the painters place their shapes relative to it, shadow first and
// details last. The state number is both the index into kStates, which names the sprite, and the
// value that Tree, Bush and Rock branch on. DrawNature crosses states with sizes and, for plants,
// with foliage, while DrawGround derives a fixed seed for each tile, so the same tile is generated
// from the same numbers on each run.
constexpr float kOutline = 3;

struct Frame {
    float w, h, baseY, cx;  // the object's base point
};
// The base line lies at nine tenths of the height, leaving a tenth below it for the shadow. A 112
// by 144 canvas gives baseY 129.6 and cx 56.
Frame FrameOf(const Canvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    return {w, h, h * 0.9f, w * 0.5f};
}

void Canopy(Canvas& c, float cx, float cy, float r, Col leaf) {
    // Four overlapping circles merged into one shape, so a single outline runs round the whole
    // crown. The top circle reaches cy - 1.2 * r (0.45 + 0.75), which is where the gradient starts
    // and where Tree puts the snow.
    Sdf crown = Union(Union(Circle(cx, cy, r), Circle(cx - r * 0.62f, cy + r * 0.35f, r * 0.72f)),
                      Union(Circle(cx + r * 0.62f, cy + r * 0.35f, r * 0.72f), Circle(cx, cy - r * 0.45f, r * 0.75f)));
    c.Fill(crown, VGrad(leaf.Lighter(0.15f), leaf.Darker(0.2f), cy - r * 1.2f, cy + r), kOutline);
    c.Shade(Circle(cx - r * 0.3f, cy - r * 0.45f, r * 0.42f), 0.25f);
    c.Shade(Circle(cx + r * 0.5f, cy + r * 0.6f, r * 0.5f), -0.18f);
}

void Trunk(Canvas& c, const Frame& f, float hw, float top, bool notch) {
    c.Fill(Polygon({f.cx - hw * 1.3f, f.baseY, f.cx - hw, top, f.cx + hw, top, f.cx + hw * 1.3f, f.baseY}),
           VGrad(pal::kBark, pal::kBarkDark, top, f.baseY), kOutline);
    // The wedge opens on the right edge and its point ends just left of the trunk's middle.
    if (notch)  // a pale wedge where the axe bit in
        c.Fill(Polygon({f.cx + hw * 1.25f, f.baseY - hw * 2.2f, f.cx - hw * 0.1f, f.baseY - hw * 1.5f, f.cx + hw * 1.25f,
                        f.baseY - hw * 0.8f}),
               pal::kWoodCut, 1.5f);
}

void Stump(Canvas& c, const Frame& f, float hw) {
    float top = f.baseY - hw * 1.6f;
    c.Fill(Box(f.cx, (top + f.baseY) / 2, hw, (f.baseY - top) / 2, 4), VGrad(pal::kBark, pal::kBarkDark, top, f.baseY), kOutline);
    c.Fill(Ellipse(f.cx, top, hw, hw * 0.4f), pal::kWoodCut, kOutline);
    c.Fill(Ellipse(f.cx, top, hw * 0.5f, hw * 0.2f), pal::kWoodCut.Darker(0.15f), 0);
}

// The foliage of a world: world 1's green summer, world 2's autumn, world 3's snow.
struct Foliage {
    // Goes after the state, as in "tree_small_hit_w2".
    const char* suffix;  // appended to the sprite names; "" for world 1
    Col leaf, light, dark;
    bool snow;
};
const Foliage kFoliage[] = {
    {"", pal::kLeaf, pal::kLeafLight, pal::kLeafDark, false},
    {"_w2", Hex(0xd9822b), Hex(0xf2b251), Hex(0x9a4f1c), false},
    {"_w3", Hex(0x3e7a5e), Hex(0x6fa487), Hex(0x24523d), true},
};

// A cap of snow over the top of a crown or a bush.
void SnowCap(Canvas& c, float cx, float top, float r) {
    // top is the highest point of the shape below. The cap starts about 0.07 * r above it and so
    // covers the outline there.
    c.Fill(Union(Ellipse(cx, top + r * 0.25f, r * 0.8f, r * 0.32f), Ellipse(cx - r * 0.45f, top + r * 0.55f, r * 0.45f, r * 0.2f)),
           Hex(0xf8fbff), 2);
}

// scale sets only the trunk's thickness; the crown is sized from the canvas. State 2 uses none of
// the foliage, so the felled tree looks the same in all three worlds.
void Tree(Canvas& c, float scale, int state, const Foliage& look) {
    Frame f = FrameOf(c);
    c.Shadow(f.cx, f.baseY, f.w * 0.34f, f.w * 0.1f);
    float hw = 9 * scale;
    if (state == 2) {  // felled: the stump with the log beside it
        c.Fill(Capsule(f.cx - f.w * 0.3f, f.baseY - 6, f.cx + f.w * 0.05f, f.baseY - 14, hw * 0.9f), pal::kBark, kOutline);
        c.Fill(Circle(f.cx + f.w * 0.05f, f.baseY - 14, hw * 0.9f), pal::kWoodCut, 2);
        // A copy of the frame with its centre moved right, which lets Stump be reused beside the
        // log.
        Stump(c, {f.w, f.h, f.baseY, f.cx + f.w * 0.18f}, hw);
        return;
    }
    // A hit tree has a crown 12 percent smaller, shifted a little to the right and mixed with
    // wheat yellow.
    float r = f.w * 0.3f * (state == 1 ? 0.88f : 1.0f);
    float cy = f.baseY - f.h * 0.55f;
    // The trunk reaches up to the crown's centre and must be drawn first, so that the crown hides
    // its flat top.
    Trunk(c, f, hw, cy, state == 1);
    const float x = f.cx + (state == 1 ? f.w * 0.04f : 0);
    Canopy(c, x, cy, r, state == 1 ? look.leaf.Mix(pal::kWheat, 0.2f) : look.leaf);
    if (look.snow) SnowCap(c, x, cy - r * 1.2f, r);
    // The offsets and sizes of these leaves are plain pixels and don't grow with the tree.
    if (state == 1)  // a few leaves knocked loose
        for (int i = 0; i < 3; ++i) c.Fill(Ellipse(f.cx - f.w * 0.32f + i * 14, f.baseY - 20 - i * 11, 5, 3), look.light, 1.5f);
}

void Bush(Canvas& c, float scale, int state, const Foliage& look) {
    Frame f = FrameOf(c);
    c.Shadow(f.cx, f.baseY, f.w * 0.38f, f.w * 0.1f);
    float r = f.w * 0.22f;
    // With this height the lowest circles end 0.05 * r above the base line, so the bush seems to
    // rest on its shadow.
    float cy = f.baseY - r * 1.1f;
    if (state == 2) {  // picked bare: twigs only
        // Five twigs fan out from one root. The tip drops by 8 for each step from the middle, so
        // the centre twig is the tallest.
        for (int i = -2; i <= 2; ++i)
            c.Fill(Capsule(f.cx, f.baseY - 4, f.cx + i * r * 0.45f, cy - r * 0.6f + std::abs(i) * 8, 2.5f * scale), pal::kBarkDark, 2);
        c.Fill(Ellipse(f.cx, f.baseY - 6, r * 0.9f, r * 0.35f), look.dark, 2.5f);
        return;
    }
    Sdf blob = Union(Union(Circle(f.cx - r * 0.8f, cy + r * 0.2f, r * 0.85f), Circle(f.cx + r * 0.8f, cy + r * 0.2f, r * 0.85f)),
                     Circle(f.cx, cy - r * 0.25f, r));
    c.Fill(blob, VGrad(look.light, look.dark, cy - r, f.baseY), kOutline);
    c.Shade(Circle(f.cx - r * 0.4f, cy - r * 0.5f, r * 0.45f), 0.2f);
    if (look.snow) SnowCap(c, f.cx, cy - r * 1.25f, r * 0.9f);
    // Offsets from the bush's centre in units of r. A hit bush keeps the first two, so the order
    // of the rows decides which berries remain. The count of 6 below must not exceed the number of
    // rows.
    const float berries[][2] = {{-0.9f, 0.1f}, {-0.2f, -0.6f}, {0.5f, -0.1f}, {1.0f, 0.5f}, {-0.5f, 0.6f}, {0.2f, 0.45f}};
    int shown = state == 0 ? 6 : 2;
    for (int i = 0; i < shown; ++i) {
        float bx = f.cx + berries[i][0] * r, by = cy + berries[i][1] * r;
        c.Fill(Circle(bx, by, 5.5f * scale), pal::kBerry, 2);
        c.Fill(Circle(bx - 1.5f * scale, by - 1.5f * scale, 1.6f * scale), Hex(0xffd0d6), 0);
    }
}

void Boulder(Canvas& c, const Frame& f, float s, Col body) {
    // Coordinates are offsets from the base point times s: 46 * s to each side and 58 * s high.
    // Unlike the crowns, the boulder doesn't adapt to the canvas, so s has to fit it: 0.8 on a 96
    // wide canvas gives a half width of 36.8 out of 48.
    c.Fill(Polygon({f.cx - 46 * s, f.baseY, f.cx - 40 * s, f.baseY - 34 * s, f.cx - 14 * s, f.baseY - 58 * s, f.cx + 22 * s,
                    f.baseY - 54 * s, f.cx + 46 * s, f.baseY - 26 * s, f.cx + 44 * s, f.baseY}),
           VGrad(body.Lighter(0.1f), body.Darker(0.25f), f.baseY - 58 * s, f.baseY), kOutline);
    c.Shade(Polygon({f.cx - 36 * s, f.baseY - 32 * s, f.cx - 13 * s, f.baseY - 52 * s, f.cx + 8 * s, f.baseY - 48 * s,
                     f.cx - 10 * s, f.baseY - 28 * s}),
            0.3f);
}

void Rubble(Canvas& c, const Frame& f, float s, Col body, Col bits) {
    const float stones[][3] = {{-26, -8, 11}, {4, -10, 14}, {28, -6, 9}, {-8, -22, 8}};
    for (const auto& p : stones) c.Fill(Circle(f.cx + p[0] * s, f.baseY + p[1] * s, p[2] * s), body, 2.5f);
    c.Fill(Circle(f.cx + 14 * s, f.baseY - 20 * s, 5 * s), bits, 2);
}

void Rock(Canvas& c, float s, int state, bool copper) {
    Frame f = FrameOf(c);
    c.Shadow(f.cx, f.baseY, f.w * 0.42f, f.w * 0.1f);
    Col body = copper ? Hex(0x8a7f78) : pal::kStone;
    // Rubble replaces the boulder altogether, and its one small bit shows copper or pale stone.
    if (state == 2) return Rubble(c, f, s, body, copper ? pal::kCopper : pal::kStoneLight);
    Boulder(c, f, s, body);
    if (copper) {
        // Each row is x, y and half diagonal, relative to the base point and before scaling. With
        // s = 0.8 on a 96 by 80 canvas the first diamond is centred on (33.6, 48) and reaches 5.6
        // each way. A hit rock keeps the first two rows.
        const float nuggets[][3] = {{-18, -30, 7}, {12, -38, 8}, {26, -18, 6}, {-4, -14, 6}, {-28, -14, 5}};
        int shown = state == 0 ? 5 : 2;
        for (int i = 0; i < shown; ++i) {
            c.Fill(Polygon({f.cx + (nuggets[i][0] - nuggets[i][2]) * s, f.baseY + nuggets[i][1] * s,
                            f.cx + nuggets[i][0] * s, f.baseY + (nuggets[i][1] - nuggets[i][2]) * s,
                            f.cx + (nuggets[i][0] + nuggets[i][2]) * s, f.baseY + nuggets[i][1] * s,
                            f.cx + nuggets[i][0] * s, f.baseY + (nuggets[i][1] + nuggets[i][2]) * s}),
                   pal::kCopper, 2);
            c.Shade(Circle(f.cx + (nuggets[i][0] - 2) * s, f.baseY + (nuggets[i][1] - 2) * s, 3 * s), 0.45f);
        }
    }
    if (state == 1) {  // cracked and chipped
        // The two strokes share the point (4, -30) and so form one bent crack. They come after the
        // nuggets and run over them.
        c.Fill(Capsule(f.cx - 6 * s, f.baseY - 50 * s, f.cx + 4 * s, f.baseY - 30 * s, 1.6f), Canvas::OutlineColor());
        c.Fill(Capsule(f.cx + 4 * s, f.baseY - 30 * s, f.cx - 2 * s, f.baseY - 12 * s, 1.6f), Canvas::OutlineColor());
        // The chip reaches 58 * s to the right of the centre, which is 63.8 of the 64 pixels there
        // on the large canvas, so a bigger s needs a wider canvas.
        c.Fill(Circle(f.cx + 52 * s, f.baseY - 8 * s, 6 * s), body, 2);
    }
}

// A world's ground tile. Speckles and tufts keep off the edges, so the map may lay any variant
// beside any other without a seam.
struct World_Ground {
    const char* name;
    Col base, dark, light, bloom;
};
constexpr int kGroundVariants = 4;  // the tile and its "_v1" to "_v3" variants

void GroundTile(Canvas& c, const World_Ground& g, int variant, std::uint32_t seed) {
    c.Fill(Box(64, 64, 64, 64), g.base);
    c.Speckle(g.dark, 26 + variant * 8, 2, 5, seed);
    c.Speckle(g.light, 20 + variant * 4, 1.5f, 3.5f, seed + 101);
    // Tufts of three blades, and on some variants a few blooms.
    std::uint32_t h = seed * 2654435761u + 1;
    auto next = [&h](float lo, float hi) {
        // A linear congruential generator that relies on unsigned arithmetic wrapping at 32 bits.
        // The low bits of such a generator repeat quickly, so only the upper 24 are used. A float
        // holds 24 bits exactly, and dividing by 2 to the 24th gives a fraction from 0 to just
        // below 1.
        h = h * 1664525u + 1013904223u;
        return lo + static_cast<float>(h >> 8) / 16777216.0f * (hi - lo);
    };
    for (int t = 0; t < 3 + variant * 2; ++t) {
        // x and y are separate declarators, so x is always drawn before y. As two arguments of one
        // call their order would be up to the compiler, and the picture could differ between
        // builds.
        const float x = next(14, 114), y = next(16, 114);
        for (int b = -1; b <= 1; ++b) c.Fill(Capsule(x, y, x + b * 4.0f, y - 8 + std::abs(b) * 2.0f, 1.1f), g.dark.Darker(0.12f));
    }
    // Variants 1 and 3 get four blooms, variants 0 and 2 none.
    for (int f = 0; f < (variant % 2) * 4; ++f) {
        const float x = next(12, 116), y = next(12, 116);
        // Small and unoutlined, so no bloom reads as a pickup.
        c.Fill(Circle(x, y, 1.8f), g.bloom);
    }
}

// A round lake: a pale shore, a dark rim and deeper water toward the middle, transparent outside
// its disc so it sits on the grass like the other pictures.
void Lake(Canvas& c) {
    // The side circles stick out past the main one by about 5 and 3 pixels, which keeps the shore
    // from being a perfect circle. The water repeats the figure with smaller radii, leaving a
    // strip of shore all round.
    const Sdf shore = Union(Circle(64, 66, 58), Union(Circle(44, 54, 40), Circle(84, 78, 38)));
    c.Fill(shore, pal::kWater.Mix(pal::kWheat, 0.55f), kOutline);
    const Sdf water = Union(Circle(64, 66, 50), Union(Circle(46, 56, 33), Circle(82, 78, 31)));
    c.Fill(water, VGrad(pal::kWater.Lighter(0.2f), pal::kWater.Darker(0.25f), 14, 118), 2);
    c.Shade(Circle(72, 74, 26), -0.15f);
    for (const float r : {0.0f, 1.0f, 2.0f})
        c.Fill(Capsule(36 + r * 22, 46 + r * 18, 50 + r * 22, 46 + r * 18, 1.6f), pal::kWater.Lighter(0.55f));
}

// A low ridge of boulders with lit tops and dark clefts; the corners stay clear.
void Cliff(Canvas& c) {
    c.Shadow(64, 112, 58, 10);
    // Each row is centre x, centre y and the two radii. Rows are painted in order, so the two
    // upper rocks at the end overlap the lower ones.
    const float rocks[][4] = {{30, 88, 28, 30}, {70, 80, 34, 38}, {102, 92, 22, 24}, {50, 58, 22, 22}, {86, 50, 18, 18}};
    for (const auto& r : rocks) {
        c.Fill(Ellipse(r[0], r[1], r[2], r[3]), VGrad(pal::kStone, pal::kStoneDark, r[1] - r[3], r[1] + r[3]), kOutline);
        c.Shade(Ellipse(r[0] - r[2] * 0.25f, r[1] - r[3] * 0.45f, r[2] * 0.55f, r[3] * 0.35f), 0.3f);
    }
    c.Fill(Capsule(60, 62, 66, 96, 1.5f), Canvas::OutlineColor());
    c.Fill(Capsule(92, 70, 96, 100, 1.3f), Canvas::OutlineColor());
}

// The order is the meaning of the state number: 0 full, 1 hit, 2 depleted.
const char* kStates[] = {"full", "hit", "depleted"};

}  // namespace

void DrawGround(Sprite_Set& set) {
    const World_Ground grounds[] = {
        {"ground_w1", Hex(0x7fb85a), Hex(0x679f48), Hex(0x9dcf6e), Hex(0xf3efdc)},  // meadow
        {"ground_w2", Hex(0xc7a55e), Hex(0xae8a45), Hex(0xdcc07a), Hex(0xc9774a)},  // dry autumn steppe
        {"ground_w3", Hex(0xe4eef5), Hex(0xc5d6e4), Hex(0xffffff), Hex(0xa9c4dc)},  // snow
    };
    for (std::uint32_t i = 0; i < 3; ++i)
        for (int v = 0; v < kGroundVariants; ++v) {
            // Variant 0 has no suffix: "ground_w1", then "ground_w1_v1" and so on.
            const std::string name = grounds[i].name + (v ? "_v" + std::to_string(v) : std::string());
            // The seeds run from 11 to 94 without a repeat: 31 between worlds is more than the 21
            // that three variant steps add. GroundTile's second speckle pass adds 101 and so meets
            // none of them either.
            GroundTile(set.Add(name, 128, 128, 0.5f, 0.5f), grounds[i], v, 11 + i * 31 + v * 7);
        }
    Lake(set.Add("water", 128, 128, 0.5f, 0.5f));
    Cliff(set.Add("cliff", 128, 128, 0.5f, 0.1f));
}

void DrawNature(Sprite_Set& set) {
    for (int s = 0; s < 3; ++s) {
        // Trees and bushes wear each world's foliage; rocks and copper look alike everywhere.
        for (const Foliage& look : kFoliage) {
            const std::string state = std::string(kStates[s]) + look.suffix;
            Tree(set.Add("tree_small_" + state, 112, 144), 0.8f, s, look);
            Tree(set.Add("tree_large_" + state, 144, 192), 1.15f, s, look);
            Bush(set.Add("bush_small_" + state, 96, 80), 0.8f, s, look);
            Bush(set.Add("bush_large_" + state, 128, 104), 1.1f, s, look);
        }
        Rock(set.Add(std::string("rock_small_") + kStates[s], 96, 80), 0.8f, s, false);
        Rock(set.Add(std::string("rock_large_") + kStates[s], 128, 104), 1.1f, s, false);
        Rock(set.Add(std::string("copper_small_") + kStates[s], 96, 80), 0.8f, s, true);
        Rock(set.Add(std::string("copper_large_") + kStates[s], 128, 104), 1.1f, s, true);
    }
    Canvas& stump = set.Add("stump_tree", 80, 64);
    // Stump and Rubble cast no shadow of their own, so these two sprites have none, whereas the
    // twigs get one from Bush.
    Stump(stump, FrameOf(stump), 16);
    Canvas& rubble = set.Add("stump_rock", 96, 64);
    Rubble(rubble, FrameOf(rubble), 0.8f, pal::kStone, pal::kStoneLight);
    Canvas& twigs = set.Add("stump_bush", 80, 64);
    Bush(twigs, 0.7f, 2, kFoliage[0]);
}

}  // namespace artgen

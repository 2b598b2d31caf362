// Ground tiles, trees, bushes, rocks and copper in their states, stumps, water and cliffs.
#include <cmath>
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

constexpr float kOutline = 3;

struct Frame {
    float w, h, baseY, cx;  // the object's base point
};
Frame FrameOf(const Canvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    return {w, h, h * 0.9f, w * 0.5f};
}

void Canopy(Canvas& c, float cx, float cy, float r, Col leaf) {
    Sdf crown = Union(Union(Circle(cx, cy, r), Circle(cx - r * 0.62f, cy + r * 0.35f, r * 0.72f)),
                      Union(Circle(cx + r * 0.62f, cy + r * 0.35f, r * 0.72f), Circle(cx, cy - r * 0.45f, r * 0.75f)));
    c.Fill(crown, VGrad(leaf.Lighter(0.15f), leaf.Darker(0.2f), cy - r * 1.2f, cy + r), kOutline);
    c.Shade(Circle(cx - r * 0.3f, cy - r * 0.45f, r * 0.42f), 0.25f);
    c.Shade(Circle(cx + r * 0.5f, cy + r * 0.6f, r * 0.5f), -0.18f);
}

void Trunk(Canvas& c, const Frame& f, float hw, float top, bool notch) {
    c.Fill(Polygon({f.cx - hw * 1.3f, f.baseY, f.cx - hw, top, f.cx + hw, top, f.cx + hw * 1.3f, f.baseY}),
           VGrad(pal::kBark, pal::kBarkDark, top, f.baseY), kOutline);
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

void Tree(Canvas& c, float scale, int state) {
    Frame f = FrameOf(c);
    c.Shadow(f.cx, f.baseY, f.w * 0.34f, f.w * 0.1f);
    float hw = 9 * scale;
    if (state == 2) {  // felled: the stump with the log beside it
        c.Fill(Capsule(f.cx - f.w * 0.3f, f.baseY - 6, f.cx + f.w * 0.05f, f.baseY - 14, hw * 0.9f), pal::kBark, kOutline);
        c.Fill(Circle(f.cx + f.w * 0.05f, f.baseY - 14, hw * 0.9f), pal::kWoodCut, 2);
        Stump(c, {f.w, f.h, f.baseY, f.cx + f.w * 0.18f}, hw);
        return;
    }
    float r = f.w * 0.3f * (state == 1 ? 0.88f : 1.0f);
    float cy = f.baseY - f.h * 0.55f;
    Trunk(c, f, hw, cy, state == 1);
    Canopy(c, f.cx + (state == 1 ? f.w * 0.04f : 0), cy, r, state == 1 ? pal::kLeaf.Mix(pal::kWheat, 0.2f) : pal::kLeaf);
    if (state == 1)  // a few leaves knocked loose
        for (int i = 0; i < 3; ++i) c.Fill(Ellipse(f.cx - f.w * 0.32f + i * 14, f.baseY - 20 - i * 11, 5, 3), pal::kLeafLight, 1.5f);
}

void Bush(Canvas& c, float scale, int state) {
    Frame f = FrameOf(c);
    c.Shadow(f.cx, f.baseY, f.w * 0.38f, f.w * 0.1f);
    float r = f.w * 0.22f;
    float cy = f.baseY - r * 1.1f;
    if (state == 2) {  // picked bare: twigs only
        for (int i = -2; i <= 2; ++i)
            c.Fill(Capsule(f.cx, f.baseY - 4, f.cx + i * r * 0.45f, cy - r * 0.6f + std::abs(i) * 8, 2.5f * scale), pal::kBarkDark, 2);
        c.Fill(Ellipse(f.cx, f.baseY - 6, r * 0.9f, r * 0.35f), pal::kLeafDark, 2.5f);
        return;
    }
    Sdf blob = Union(Union(Circle(f.cx - r * 0.8f, cy + r * 0.2f, r * 0.85f), Circle(f.cx + r * 0.8f, cy + r * 0.2f, r * 0.85f)),
                     Circle(f.cx, cy - r * 0.25f, r));
    c.Fill(blob, VGrad(pal::kLeafLight, pal::kLeafDark, cy - r, f.baseY), kOutline);
    c.Shade(Circle(f.cx - r * 0.4f, cy - r * 0.5f, r * 0.45f), 0.2f);
    const float berries[][2] = {{-0.9f, 0.1f}, {-0.2f, -0.6f}, {0.5f, -0.1f}, {1.0f, 0.5f}, {-0.5f, 0.6f}, {0.2f, 0.45f}};
    int shown = state == 0 ? 6 : 2;
    for (int i = 0; i < shown; ++i) {
        float bx = f.cx + berries[i][0] * r, by = cy + berries[i][1] * r;
        c.Fill(Circle(bx, by, 5.5f * scale), pal::kBerry, 2);
        c.Fill(Circle(bx - 1.5f * scale, by - 1.5f * scale, 1.6f * scale), Hex(0xffd0d6), 0);
    }
}

void Boulder(Canvas& c, const Frame& f, float s, Col body) {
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
    if (state == 2) return Rubble(c, f, s, body, copper ? pal::kCopper : pal::kStoneLight);
    Boulder(c, f, s, body);
    if (copper) {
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
        c.Fill(Capsule(f.cx - 6 * s, f.baseY - 50 * s, f.cx + 4 * s, f.baseY - 30 * s, 1.6f), Canvas::OutlineColor());
        c.Fill(Capsule(f.cx + 4 * s, f.baseY - 30 * s, f.cx - 2 * s, f.baseY - 12 * s, 1.6f), Canvas::OutlineColor());
        c.Fill(Circle(f.cx + 52 * s, f.baseY - 8 * s, 6 * s), body, 2);
    }
}

const char* kStates[] = {"full", "hit", "depleted"};

}  // namespace

void DrawGround(Sprite_Set& set) {
    struct World_Ground {
        const char* name;
        Col base, dark, light;
    } grounds[] = {
        {"ground_w1", Hex(0x7fb85a), Hex(0x679f48), Hex(0x9dcf6e)},  // meadow
        {"ground_w2", Hex(0xc7a55e), Hex(0xae8a45), Hex(0xdcc07a)},  // dry autumn steppe
        {"ground_w3", Hex(0xe4eef5), Hex(0xc5d6e4), Hex(0xffffff)},  // snow
    };
    for (std::uint32_t i = 0; i < 3; ++i) {
        Canvas& c = set.Add(grounds[i].name, 128, 128, 0.5f, 0.5f);
        c.Fill(Box(64, 64, 64, 64), grounds[i].base);
        c.Speckle(grounds[i].dark, 40, 2, 5, 11 + i);
        c.Speckle(grounds[i].light, 30, 1.5f, 3.5f, 23 + i);
    }
    Canvas& water = set.Add("water", 128, 128, 0.5f, 0.5f);
    water.Fill(Box(64, 64, 64, 64), pal::kWater);
    water.Speckle(pal::kWater.Lighter(0.35f), 14, 2, 4, 5);
    Canvas& cliff = set.Add("cliff", 128, 128, 0.5f, 0.1f);
    cliff.Fill(Polygon({6, 115, 14, 40, 44, 14, 90, 20, 122, 52, 120, 115}), VGrad(pal::kStone, pal::kStoneDark, 14, 115), kOutline);
    cliff.Shade(Polygon({20, 44, 46, 22, 70, 26, 40, 60}), 0.3f);
    cliff.Fill(Capsule(60, 40, 72, 100, 1.5f), Canvas::OutlineColor());
}

void DrawNature(Sprite_Set& set) {
    for (int s = 0; s < 3; ++s) {
        Tree(set.Add(std::string("tree_small_") + kStates[s], 112, 144), 0.8f, s);
        Tree(set.Add(std::string("tree_large_") + kStates[s], 144, 192), 1.15f, s);
        Bush(set.Add(std::string("bush_small_") + kStates[s], 96, 80), 0.8f, s);
        Bush(set.Add(std::string("bush_large_") + kStates[s], 128, 104), 1.1f, s);
        Rock(set.Add(std::string("rock_small_") + kStates[s], 96, 80), 0.8f, s, false);
        Rock(set.Add(std::string("rock_large_") + kStates[s], 128, 104), 1.1f, s, false);
        Rock(set.Add(std::string("copper_small_") + kStates[s], 96, 80), 0.8f, s, true);
        Rock(set.Add(std::string("copper_large_") + kStates[s], 128, 104), 1.1f, s, true);
    }
    Canvas& stump = set.Add("stump_tree", 80, 64);
    Stump(stump, FrameOf(stump), 16);
    Canvas& rubble = set.Add("stump_rock", 96, 64);
    Rubble(rubble, FrameOf(rubble), 0.8f, pal::kStone, pal::kStoneLight);
    Canvas& twigs = set.Add("stump_bush", 80, 64);
    Bush(twigs, 0.7f, 2);
}

}  // namespace artgen

// Houses, buildings and farm barns in three tiers (wood, stone, marble), farm plots, building sites.
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

constexpr float kOutline = 3;

struct Tier {
    const char* name;
    Col wall, wallDark, roof, trim;
};
// The index is the tier number that WallPattern and Plot branch on, so the order must stay; name
// ends up in the sprite names.
const Tier kTiers[] = {
    {"wood", Hex(0xb07a48), Hex(0x8a5a36), Hex(0x7c5a3a), Hex(0x5e3b22)},
    {"stone", Hex(0xaab2bb), Hex(0x7f8893), Hex(0xb8483a), Hex(0x5f6670)},
    {"marble", Hex(0xf1f2f6), Hex(0xc9cfdb), Hex(0x3f6fb8), Hex(0xf2c230)},
};

// DrawBuildings fills this by position, so moving a field changes what its lists mean.
struct Shape_Spec {
    float w, h;           // wall size
    float roofH;
    bool chimney = false;
    // The first two flank the door, a third and fourth sit at the wall's top; an odd count leaves
    // the right side one short.
    int windows = 2;
    const char* sign = nullptr;  // small emblem over the door
};

void WallPattern(Canvas& c, int tier, float x0, float y0, float x1, float y1) {
    const Tier& t = kTiers[tier];
    if (tier == 0) {
        // Plank lines every 12 px: a wall 82 high gets six, the last 72 below its top.
        for (float y = y0 + 12; y < y1 - 2; y += 12) c.Fill(Box((x0 + x1) / 2, y, (x1 - x0) / 2 - 3, 1), t.wallDark);
    } else if (tier == 1) {
        int row = 0;
        for (float y = y0 + 14; y < y1 - 2; y += 14, ++row) {
            c.Fill(Box((x0 + x1) / 2, y, (x1 - x0) / 2 - 3, 1), t.wallDark);
            // Joints start 12 or 24 px in, half the spacing apart, so neighbouring courses are
            // staggered; each joint fills the course above its line.
            for (float x = x0 + (row % 2 ? 12 : 24); x < x1 - 6; x += 24) c.Fill(Box(x, y - 7, 1, 6), t.wallDark);
        }
    } else {
        for (float x = x0 + 10; x < x1 - 4; x += 26) c.Fill(Box(x, (y0 + y1) / 2, 5, (y1 - y0) / 2 - 2), Hex(0xffffff), 1.5f);
    }
}

// Paints from back to front, since each fill covers what lies beneath. The ground line sits at 92%
// of the height: on the 176 x 184 house that is y 169.3, which puts the wall top at 87.3 and the
// roof's peak at 23.3.
void Building(Canvas& c, int tier, const Shape_Spec& s) {
    const Tier& t = kTiers[tier];
    float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    float base = H * 0.92f, cx = W / 2;
    float x0 = cx - s.w / 2, x1 = cx + s.w / 2, top = base - s.h;
    c.Shadow(cx, base, s.w * 0.62f, 12);
    // Drawn before the roof, which then hides its foot.
    if (s.chimney) c.Fill(Box(x1 - 26, top - s.roofH * 0.55f, 9, s.roofH * 0.4f), t.trim.Mix(t.wallDark, 0.5f), kOutline);
    c.Fill(Box(cx, (top + base) / 2, s.w / 2, s.h / 2), VGrad(t.wall, t.wallDark, top, base), kOutline);
    WallPattern(c, tier, x0, top, x1, base);
    // Roof overhangs the walls so the silhouette reads as a house even when small.
    c.Fill(Polygon({x0 - 14, top + 6, cx, top - s.roofH, x1 + 14, top + 6}), VGrad(t.roof.Lighter(0.15f), t.roof.Darker(0.2f), top - s.roofH, top), kOutline);
    c.Shade(Polygon({x0 - 6, top + 2, cx, top - s.roofH + 8, cx, top + 2}), 0.15f);
    // doorW is used as a half width but doorH as a full height: a wall of 120 x 82 gets a door
    // 33.6 wide and 41 high.
    float doorW = s.w * 0.14f, doorH = s.h * 0.5f;
    c.Fill(Box(cx, base - doorH / 2, doorW, doorH / 2, 6), Hex(0x5a3a24), kOutline - 1);
    c.Fill(Circle(cx + doorW * 0.5f, base - doorH * 0.45f, 2.5f), pal::kGold);
    for (int i = 0; i < s.windows; ++i) {
        float wx = i % 2 == 0 ? x0 + s.w * 0.22f : x1 - s.w * 0.22f;
        float wy = top + s.h * (i < 2 ? 0.38f : 0.0f);
        c.Fill(Box(wx, wy, 11, 10, 2), Hex(0xffe08a), 2.5f);
        c.Fill(Box(wx, wy, 1, 10), t.trim);
    }
    if (s.sign) {
        c.Fill(Circle(cx, top - 4, 12), pal::kCream, 2.5f);
        // As a std::string the comparisons go by text and not by pointer; the null check must come
        // first. An unknown word leaves a bare disc.
        std::string k = s.sign;
        if (k == "crate") c.Fill(Box(cx, top - 4, 6, 6), pal::kBark, 1.5f);
        if (k == "hammer") c.Fill(Union(Box(cx, top - 8, 7, 3), Box(cx, top - 2, 1.5f, 6)), pal::kStoneDark, 1);
        if (k == "wheat") c.Fill(Ellipse(cx, top - 4, 4, 8), pal::kWheat, 1.5f);
        if (k == "mug") c.Fill(Union(Box(cx - 1, top - 4, 5, 6, 1), Circle(cx + 6, top - 4, 3)), pal::kWheat, 1.5f);
    }
}

// y is the foot of the posts. On the farm, 12 to 204 in steps of 16 ends exactly on x1, giving 13
// posts.
void Fence(Canvas& c, float x0, float x1, float y) {
    c.Fill(Box((x0 + x1) / 2, y - 10, (x1 - x0) / 2, 2.5f), pal::kBark, 2);
    for (float x = x0; x <= x1; x += 16) c.Fill(Box(x, y - 10, 3, 10, 1), pal::kBark, 2);
}

// A plot of a farm at a tier: bare soil at wood, a stone kerb at stone, a marble kerb with gold
// corners at marble.
void Plot(Canvas& c, int stage, int tier) {
    float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    const float inset = tier > 0 ? 4 : 0;  // the kerb takes the soil's rim
    if (tier > 0) {
        const Tier& t = kTiers[tier];
        const float top = 20, bottom = H - 3;
        c.Fill(Box(W / 2, (top + bottom) / 2, W / 2 - 2, (bottom - top) / 2, 12), t.wall, kOutline);
        for (float x = 16; x < W - 8; x += 20) {
            c.Fill(Box(x, bottom - 3, 1, 2.5f), t.wallDark);
            c.Fill(Box(x, top + 3, 1, 2.5f), t.wallDark);
        }
        if (tier == 2)
            for (float x : {8.0f, W - 8})
                for (float y : {top + 2, bottom - 2}) c.Fill(Circle(x, y, 4.5f), t.trim, 1.5f);
    }
    // Covers the middle of the kerb. On a 112 x 96 plot the soil spans y 24 to 88, or 28 to 84
    // within a kerb.
    c.Fill(Box(W / 2, H / 2 + 8, W / 2 - 6 - inset, H / 2 - 16 - inset, 10), pal::kSoil, kOutline);
    // Rows are drawn downwards, so the tall ears of one stand in front of the row behind.
    for (int row = 0; row < 3; ++row) {
        float y = H / 2 - 10 + row * 18.0f;
        c.Fill(Box(W / 2, y + 4, W / 2 - 16, 3, 3), pal::kSoilDark);
        // Stage 0 keeps the furrows and skips the plants. At width 112 the four stand at x 24,
        // 45.3, 66.7 and 88.
        for (int i = 0; i < 4 && stage > 0; ++i) {
            float x = 24 + i * (W - 48) / 3;
            if (stage == 1) c.Fill(Ellipse(x, y, 4, 6), pal::kLeafLight, 1.5f);
            if (stage == 2) c.Fill(Union(Ellipse(x - 4, y - 4, 4, 8), Ellipse(x + 4, y - 4, 4, 8)), pal::kLeaf, 1.5f);
            if (stage == 3) {
                c.Fill(Capsule(x, y + 2, x, y - 18, 1.8f), pal::kLeafDark);
                c.Fill(Ellipse(x, y - 20, 5, 9), pal::kWheat, 2);
            }
        }
    }
}

}  // namespace

void DrawBuildings(Sprite_Set& set) {
    for (int t = 0; t < 3; ++t) {
        std::string tier = kTiers[t].name;
        Building(set.Add("house_" + tier, 176, 184), t, {120, 82, 64, true, 2, nullptr});
        Building(set.Add("building_storage_" + tier, 216, 184), t, {168, 86, 56, false, 2, "crate"});
        Building(set.Add("building_workshop_" + tier, 200, 200), t, {140, 92, 70, true, 2, "hammer"});
        Building(set.Add("building_tavern_" + tier, 200, 224), t, {144, 124, 70, true, 4, "mug"});
        Canvas& farm = set.Add("farm_" + tier, 216, 200);
        Building(farm, t, {110, 84, 66, false, 1, "wheat"});
        Fence(farm, 12, 204, farm.height() * 0.92f + 2);
    }
    const char* stages[] = {"plot_empty", "plot_sprout", "plot_growing", "plot_ripe"};
    for (int t = 0; t < 3; ++t) {
        // Wood adds no suffix: plot_ripe, but plot_ripe_stone and plot_ripe_marble.
        const std::string suffix = t == 0 ? "" : std::string("_") + kTiers[t].name;
        for (int s = 0; s < 4; ++s) Plot(set.Add(stages[s] + suffix, 112, 96, 0.5f, 0.5f), s, t);
    }
    // A site still to be built: stakes, a rope and a pile of planks.
    Canvas& site = set.Add("site_construction", 160, 120);
    site.Shadow(80, 108, 64, 10);
    const float stakes[][2] = {{20, 104}, {140, 104}, {40, 70}, {120, 70}};
    for (const auto& s : stakes) site.Fill(Box(s[0], s[1] - 14, 3.5f, 16, 1), pal::kBark, 2.5f);
    site.Fill(Capsule(20, 94, 140, 94, 1.5f), pal::kWheat);
    site.Fill(Capsule(40, 60, 120, 60, 1.5f), pal::kWheat);
    // Bottom plank first, each next one 9 px higher and 3 to the right; planks are 8 px thick, so
    // their outlines overlap but the wood does not.
    for (int i = 0; i < 3; ++i) site.Fill(Box(80 + i * 3.0f, 96 - i * 9.0f, 34, 4, 2), pal::kWoodCut, 2.5f);
}

}  // namespace artgen

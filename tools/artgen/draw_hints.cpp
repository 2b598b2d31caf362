// The tutorial's pointing finger and hint ring, the emojis over figures and the intro's two props.
#include "sprite_set.h"

namespace artgen {
namespace {

constexpr float kOutline = 3;

}  // namespace

void DrawHints(Sprite_Set& set) {
    {
        // A hand pointing down; its pivot is the fingertip.
        Canvas& c = set.Add("hint_finger", 96, 136, 0.5f, 0.03f);
        c.Fill(Union(Box(48, 48, 30, 26, 14), Capsule(48, 60, 48, 128, 11)), pal::kSkin, kOutline);
        c.Fill(Union(Capsule(28, 44, 28, 70, 8), Capsule(68, 44, 68, 70, 8)), pal::kSkin.Darker(0.08f), 2);
        c.Fill(Box(48, 16, 32, 12, 5), pal::kCream.Lighter(0.4f), kOutline);
        c.Shade(Capsule(42, 80, 42, 118, 3), 0.25f);
    }
    {
        // A gold ring marking an area: two units across at scale 1, so at a range r it reaches about
        // 0.9 r out each way.
        Canvas& c = set.AddUi("hint_ring", 200, 200);
        c.Fill(Subtract(Circle(100, 100, 96), Circle(100, 100, 80)), pal::kGold, kOutline);
        c.Fill(Subtract(Circle(100, 100, 76), Circle(100, 100, 70)), pal::kGold.Lighter(0.4f), 0);
    }
    {
        Canvas& c = set.AddUi("emoji_idea", 64, 64);
        c.Fill(Circle(32, 26, 18), pal::kGold.Lighter(0.3f), kOutline);
        c.Fill(Box(32, 50, 9, 7, 3), pal::kStoneDark, 2.5f);
        c.Shade(Circle(26, 20, 5), 0.45f);
    }
    {
        Canvas& c = set.AddUi("emoji_alarm", 64, 64);
        c.Fill(Circle(32, 32, 26), pal::kBerry, kOutline);
        c.Fill(Union(Capsule(32, 16, 32, 36, 5), Circle(32, 48, 5)), pal::kCream.Lighter(0.5f), 0);
    }
    // The moods a worker shows over its head.
    for (const bool sad : {false, true}) {
        Canvas& c = set.AddUi(sad ? "emoji_sad" : "emoji_idle", 64, 64);
        c.Fill(Circle(32, 32, 26), pal::kGold.Lighter(0.2f), kOutline);
        c.Fill(Union(Circle(23, 27, 3.5f), Circle(41, 27, 3.5f)), pal::kBarkDark, 0);
        if (sad) {
            // A frown: the top of a ring, and a tear.
            c.Fill(Subtract(Subtract(Circle(32, 52, 11), Circle(32, 52, 7.5f)), Box(32, 58, 14, 6, 0)), pal::kBarkDark, 0);
            c.Fill(Circle(19, 37, 3.5f), pal::kWater, 1.5f);
        } else {
            c.Fill(Box(32, 43, 9, 2, 2), pal::kBarkDark, 0);
        }
    }
    {
        // The King's banner, planted where the village begins.
        Canvas& c = set.Add("intro_flag", 96, 168, 0.3f, 0.02f);
        c.Fill(Capsule(28, 12, 28, 164, 4), pal::kBark, 2.5f);
        c.Fill(Polygon({32, 14, 90, 26, 70, 44, 90, 62, 32, 70}), Hex(0x3a5fc8), kOutline);
        c.Fill(Polygon({44, 50, 48, 32, 56, 42, 64, 32, 68, 50}), pal::kGold, 2);
        c.Fill(Circle(28, 10, 6), pal::kGold, 2);
    }
    {
        // The supply cart the party arrived with.
        Canvas& c = set.Add("intro_cart", 168, 120, 0.5f, 0.06f);
        c.Fill(Box(84, 54, 70, 28, 6), pal::kWoodCut, kOutline);
        for (float x : {40.0f, 84.0f, 128.0f}) c.Fill(Box(x, 54, 4, 26), pal::kBark, 0);
        c.Fill(Capsule(150, 66, 166, 40, 4), pal::kBark, 2.5f);
        for (float x : {44.0f, 124.0f}) {
            c.Fill(Circle(x, 94, 20), pal::kBarkDark, kOutline);
            c.Fill(Circle(x, 94, 7), pal::kWoodCut, 2);
        }
        c.Fill(Union(Circle(64, 26, 14), Circle(90, 22, 16)), pal::kBerry, 2.5f);
        c.Fill(Circle(112, 28, 12), pal::kWheat, 2.5f);
    }
}

}  // namespace artgen

// The tutorial's pointing finger and hint ring, the emojis over figures, the faces of the visitors'
// offer bubbles and the intro's two props.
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
    // The faces of the visitors' offer bubbles.
    {
        // The starter pack: a wrapped gift.
        Canvas& c = set.AddUi("visitor_offer", 64, 64);
        c.Fill(Box(32, 38, 22, 18, 3), pal::kBerry, kOutline);
        c.Fill(Box(32, 20, 25, 6, 2), pal::kBerry.Lighter(0.15f), kOutline);
        c.Fill(Union(Box(32, 36, 4, 20), Union(Circle(25, 11, 6), Circle(39, 11, 6))), pal::kGold, 2);
    }
    {
        // The merchant's wares: a purse of coins.
        Canvas& c = set.AddUi("visitor_merchant", 64, 64);
        c.Fill(Union(Circle(30, 38, 19), Polygon({20, 20, 40, 20, 34, 26, 26, 26})), pal::kWoodCut.Darker(0.1f), kOutline);
        c.Fill(Capsule(22, 22, 38, 22, 2.5f), pal::kBark, 1.5f);
        c.Fill(Circle(44, 46, 11), pal::kGold, kOutline);
        c.Fill(Box(44, 46, 2, 6), pal::kGoldDark, 0);
    }
    {
        // The advice wise man: an old face with a long beard and his pointed hat.
        Canvas& c = set.AddUi("visitor_wiseman", 64, 64);
        c.Fill(Polygon({14, 30, 34, 2, 50, 30}), Hex(0x3a4fa0), kOutline);
        c.Fill(Circle(32, 34, 13), pal::kSkin, kOutline);
        c.Fill(Polygon({20, 38, 44, 38, 38, 58, 32, 62, 26, 58}), pal::kMarble, 2.5f);
        c.Fill(Union(Circle(27, 32, 2), Circle(37, 32, 2)), pal::kBarkDark, 0);
    }
    {
        // The healer: a heart with a cross.
        Canvas& c = set.AddUi("visitor_healer", 64, 64);
        c.Fill(Union(Union(Circle(22, 24, 13), Circle(42, 24, 13)), Polygon({10, 30, 54, 30, 32, 56})), Hex(0x4fb04a), kOutline);
        c.Fill(Union(Box(32, 30, 4, 12, 1), Box(32, 30, 12, 4, 1)), pal::kCream.Lighter(0.5f), 0);
    }
    {
        // The speed-giver: two arrows running ahead.
        Canvas& c = set.AddUi("visitor_speed", 64, 64);
        c.Fill(Circle(32, 32, 27), pal::kGem, kOutline);
        c.Fill(Union(Polygon({14, 18, 32, 32, 14, 46}), Polygon({32, 18, 50, 32, 32, 46})), pal::kCream.Lighter(0.5f), 2);
    }
    {
        // The daily visitor: a calendar page.
        Canvas& c = set.AddUi("visitor_daily", 64, 64);
        c.Fill(Box(32, 36, 22, 20, 4), pal::kCream.Lighter(0.5f), kOutline);
        c.Fill(Box(32, 20, 22, 6, 3), pal::kRoof, kOutline);
        c.Fill(Union(Capsule(22, 10, 22, 20, 2.5f), Capsule(42, 10, 42, 20, 2.5f)), pal::kStoneDark, 1.5f);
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

// The newcomer panel's pieces: the class card, its gold glow when chosen, the shadow a figure
// stands on, the select bubble, the medallion with its question mark, the name ribbon; the
// sparkle of a coin fly's start; the video offer's icon.
#include "sprite_set.h"

namespace artgen {
namespace {

constexpr float kOutline = 3;

}  // namespace

void DrawNewcomerPanel(Sprite_Set& set) {
    {
        // A class card, drawn at twice its size on a 540-wide window: a cream face under a sky band.
        Canvas& c = set.AddUi("newcomer_card", 352, 344);
        c.Fill(Box(176, 174, 170, 166, 34),
               VGrad(pal::kUiWood.Lighter(0.15f), pal::kUiWood.Darker(0.15f), 0, 344), kOutline);
        c.Fill(Box(176, 172, 154, 150, 24), VGrad(Hex(0xbfe3f2), pal::kCream, 22, 200), 2.5f);
        c.Fill(Ellipse(176, 262, 130, 44), pal::kLeafLight.Lighter(0.35f), 0);
        c.Shade(Box(176, 40, 130, 10, 8), 0.35f);
    }
    {
        Canvas& c = set.AddUi("newcomer_glow", 376, 368);
        c.Fill(Subtract(Box(188, 184, 184, 180, 44), Box(188, 184, 168, 164, 34)), pal::kGold.Lighter(0.2f),
               0);
        c.Fill(Subtract(Box(188, 184, 174, 170, 38), Box(188, 184, 168, 164, 34)), pal::kGold.Lighter(0.6f),
               0);
    }
    {
        Canvas& c = set.AddUi("shadow_ellipse", 128, 40);
        c.Shadow(64, 20, 60, 16);
        c.Shadow(64, 20, 44, 11);
    }
    {
        // The chosen card's bubble: a green tick in a round balloon with a short tail.
        Canvas& c = set.AddUi("select_bubble", 96, 96);
        c.Fill(Union(Circle(48, 44, 38), Polygon({30, 72, 22, 92, 50, 78})), Hex(0x4fb04a), kOutline);
        c.Fill(Union(Capsule(30, 46, 42, 58, 6), Capsule(42, 58, 66, 32, 6)), pal::kCream.Lighter(0.5f), 0);
        c.Shade(Circle(36, 26, 10), 0.3f);
    }
    {
        // The medallion between the cards; the chosen class's icon lies over it.
        Canvas& c = set.AddUi("badge_round", 128, 128);
        c.Fill(Circle(64, 64, 60), VGrad(pal::kGold.Lighter(0.2f), pal::kGoldDark, 4, 124), kOutline);
        c.Fill(Circle(64, 64, 48), pal::kCream.Lighter(0.3f), 2.5f);
    }
    {
        // Nothing chosen yet: a question mark on the medallion.
        Canvas& c = set.AddUi("badge_question", 128, 128);
        c.Fill(Circle(64, 64, 60), VGrad(pal::kGold.Lighter(0.2f), pal::kGoldDark, 4, 124), kOutline);
        c.Fill(Circle(64, 64, 48), pal::kCream.Lighter(0.3f), 2.5f);
        const Sdf hook = Intersect(Subtract(Circle(64, 50, 20), Circle(64, 50, 10)),
                                   Polygon({30, 20, 100, 20, 100, 80, 64, 80, 64, 50, 30, 50}));
        c.Fill(Union(Union(hook, Capsule(70, 68, 64, 78, 5)), Circle(64, 96, 7)), pal::kBark, 0);
    }
    {
        Canvas& c = set.AddUi("ribbon", 320, 72);
        c.Fill(Polygon({4, 14, 30, 8, 290, 8, 316, 14, 302, 36, 316, 62, 290, 66, 30, 66, 4, 62, 18, 36}),
               pal::kRoof, kOutline);
        c.Shade(Box(160, 18, 130, 5, 4), 0.25f);
    }
    {
        // A four-pointed star, light at its heart.
        Canvas& c = set.AddUi("sparkle", 48, 48);
        c.Fill(Polygon({24, 2, 29, 19, 46, 24, 29, 29, 24, 46, 19, 29, 2, 24, 19, 19}),
               pal::kGold.Lighter(0.5f), 0);
        c.Fill(Circle(24, 24, 5), pal::kCream.Lighter(0.8f), 0);
    }
    {
        // A video to watch: a play mark on a small blue screen.
        Canvas& c = set.AddUi("icon_video", 64, 64);
        c.Fill(Box(32, 32, 27, 21, 8), VGrad(Hex(0x6fb2ea), Hex(0x2f78c0), 10, 54), kOutline);
        c.Fill(Polygon({25, 20, 45, 32, 25, 44}), pal::kCream.Lighter(0.6f), 0);
    }
}

}  // namespace artgen

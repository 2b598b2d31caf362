// Decorations, special places (museum, dungeon, portal, treasure holes) and landmarks.
#include <cmath>
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

// Draws each place or decoration on its own canvas, from back to front, with heights measured
// upward from a base line and widths from the middle. Column and Arch are shared by the pictures
// that show one building ruined and whole, so both versions keep the same proportions. The
// remaining objects are plain lists of fills whose order decides what hides what. Several figures
// are met again in draw_museum.cpp, which draws further states of the museum and the dungeon on
// canvases of the same size as here.
constexpr float kOutline = 3;

// The tenth of the canvas below this line leaves room for shadows and for parts that dip under the
// base.
float Base(const Canvas& c) { return c.height() * 0.9f; }
float Mid(const Canvas& c) { return c.width() * 0.5f; }

void Column(Canvas& c, float x, float base, float h, Col col, bool broken) {
    float top = base - h;
    Sdf shaft = Box(x, base - h / 2, 9, h / 2);
    // The slanted cut starts at the shaft's top left corner and is 12 deep at its right edge. The
    // triangle is wider than the shaft and starts 2 above it, so no sliver of the flat top is
    // left.
    if (broken) shaft = Subtract(shaft, Polygon({x - 12, top - 2, x + 12, top - 2, x + 12, top + 14}));
    c.Fill(shaft, VGrad(col, col.Darker(0.2f), top, base), kOutline);
    c.Fill(Box(x, base - 4, 13, 4), col.Darker(0.1f), kOutline);
    // A broken column has lost its capital; the foot stays in both cases.
    if (!broken) c.Fill(Box(x, top, 13, 4), col.Darker(0.1f), kOutline);
}

void Arch(Canvas& c, Col stone, bool broken) {
    float b = Base(c), cx = Mid(c);
    // The opening's box reaches 2 below the base line, so the cut goes right through the bottom
    // edge and no thin sill remains between the legs. The legs are 58 - 34 = 24 wide.
    Sdf arch = Subtract(Union(Box(cx, b - 60, 58, 60, 8), Circle(cx, b - 118, 58)), Union(Box(cx, b - 50, 34, 52), Circle(cx, b - 100, 34)));
    // Bites off the upper right of the arch but stays about 9 away from the opening at its
    // closest, so a thin bridge still joins the two legs.
    if (broken) arch = Subtract(arch, Polygon({cx + 4, b - 190, cx + 70, b - 190, cx + 70, b - 96, cx + 20, b - 140}));
    c.Fill(arch, VGrad(stone.Lighter(0.1f), stone.Darker(0.25f), b - 180, b), kOutline);
}

}  // namespace

void DrawPlaces(Sprite_Set& set) {
    {
        Canvas& c = set.Add("deco_fountain", 128, 112);
        float b = Base(c), x = Mid(c);
        c.Fill(Ellipse(x, b - 12, 54, 18), pal::kStone, kOutline);
        c.Fill(Ellipse(x, b - 16, 44, 12), pal::kWater, 2);
        c.Fill(Box(x, b - 40, 7, 24), pal::kStoneLight, kOutline);
        c.Fill(Ellipse(x, b - 66, 22, 8), pal::kStone, kOutline);
        // Drawn last, so both jets fall in front of the bowl and end in the basin's water.
        c.Fill(Union(Capsule(x, b - 72, x - 18, b - 30, 3), Capsule(x, b - 72, x + 18, b - 30, 3)), pal::kWater.Lighter(0.4f));
    }
    {
        Canvas& c = set.Add("deco_statue", 96, 160);
        float b = Base(c), x = Mid(c);
        c.Fill(Box(x, b - 16, 30, 16, 3), pal::kStone, kOutline);
        c.Fill(Union(Circle(x, b - 102, 14), Polygon({x - 20, b - 32, x - 14, b - 88, x + 14, b - 88, x + 20, b - 32})), pal::kStoneLight, kOutline);
        // The crown's lower edge is 4 below the top of the head, so the two overlap.
        c.Fill(Polygon({x - 14, b - 112, x - 10, b - 124, x - 4, b - 114, x, b - 126, x + 4, b - 114, x + 10, b - 124, x + 14, b - 112}), pal::kStoneLight, 2);
    }
    {
        Canvas& c = set.Add("deco_flowerbed", 128, 80);
        float b = Base(c), x = Mid(c);
        c.Fill(Ellipse(x, b - 14, 56, 16), pal::kSoil, kOutline);
        const Col petals[] = {pal::kBerry, pal::kGold, Hex(0xb26ad8), Hex(0xffffff)};
        for (int i = 0; i < 9; ++i) {
            // Nine flowers 10.5 apart span x - 42 to x + 42, with odd ones raised by 8. As the
            // colours repeat every four, the lower row shows only the first and third, the raised
            // row only the second and fourth.
            float fx = x - 42 + i * 10.5f, fy = b - 18 - (i % 2) * 8.0f;
            c.Fill(Circle(fx, fy, 6), petals[i % 4], 2);
            c.Fill(Circle(fx, fy, 2), pal::kGold.Darker(0.2f));
        }
    }
    {
        Canvas& c = set.Add("deco_lantern", 64, 160);
        float b = Base(c), x = Mid(c);
        c.Fill(Box(x, b - 60, 4, 60), Hex(0x3b3f48), 2.5f);
        c.Fill(Box(x, b - 124, 12, 14, 3), Hex(0xffe08a), kOutline);
        c.Fill(Polygon({x - 16, b - 138, x, b - 152, x + 16, b - 138}), Hex(0x3b3f48), 2.5f);
    }
    {
        Canvas& c = set.Add("deco_bench", 128, 80);
        float b = Base(c), x = Mid(c);
        c.Fill(Union(Box(x - 40, b - 14, 4, 14), Box(x + 40, b - 14, 4, 14)), pal::kBarkDark, 2.5f);
        c.Fill(Box(x, b - 28, 52, 5, 2), pal::kBark, kOutline);
        c.Fill(Box(x, b - 50, 50, 8, 2), pal::kBark, kOutline);
    }
    {
        Canvas& c = set.Add("deco_well", 112, 144);
        float b = Base(c), x = Mid(c);
        c.Fill(Box(x, b - 22, 40, 22, 6), pal::kStone, kOutline);
        c.Fill(Ellipse(x, b - 44, 40, 9), Hex(0x24303c), kOutline);
        c.Fill(Union(Box(x - 36, b - 72, 4, 30), Box(x + 36, b - 72, 4, 30)), pal::kBark, 2.5f);
        // The roof comes after the posts and hides their tops, which reach 6 above its lower edge.
        c.Fill(Polygon({x - 50, b - 96, x, b - 128, x + 50, b - 96}), pal::kRoof, kOutline);
    }
    {
        Canvas& c = set.Add("museum_ruin", 224, 176);
        float b = Base(c);
        c.Fill(Box(112, b - 6, 100, 8, 3), pal::kStone, kOutline);
        // The columns stand at the same x positions as in "museum" and "museum_restoring", so the
        // building keeps its layout from ruin to finished. Only the first one is whole.
        Column(c, 40, b - 12, 90, pal::kMarble, false);
        Column(c, 88, b - 12, 50, pal::kMarble, true);
        Column(c, 136, b - 12, 74, pal::kMarble, true);
        Column(c, 184, b - 12, 30, pal::kMarble, true);
        c.Fill(Box(150, b - 8, 26, 7, 3), pal::kMarbleVein, 2.5f);
    }
    {
        Canvas& c = set.Add("museum", 224, 208);
        float b = Base(c);
        c.Fill(Box(112, b - 6, 104, 8, 3), pal::kStone, kOutline);
        for (int i = 0; i < 4; ++i) Column(c, 40 + i * 48.0f, b - 12, 96, pal::kMarble, false);
        // The gable's lower edge meets the top of the capitals: 12 for the plinth plus 96 for the
        // column plus 4 for half a capital makes b - 112.
        c.Fill(Polygon({4, b - 112, 112, b - 168, 220, b - 112}), VGrad(pal::kMarble, pal::kMarbleVein, b - 168, b - 112), kOutline);
        c.Fill(Circle(112, b - 132, 10), pal::kGold, 2.5f);
    }
    {
        Canvas& c = set.Add("dungeon", 208, 160);
        float b = Base(c), x = Mid(c);
        c.Shadow(x, b, 96, 12);
        // Mound and entrance use the same numbers as "dungeon_sealed" and "dungeon_cooldown" in
        // draw_museum.cpp. Keep them equal so that the states can replace each other without a
        // shift.
        c.Fill(Polygon({8, b, 34, b - 80, 80, b - 124, 140, b - 118, 184, b - 70, 202, b}), VGrad(pal::kStone, pal::kStoneDark, b - 124, b), kOutline);
        c.Fill(Union(Box(x, b - 22, 30, 22), Circle(x, b - 44, 30)), Hex(0x15101a), kOutline);
        c.Fill(Union(Capsule(x - 30, b - 4, x - 30, b - 46, 5), Capsule(x + 30, b - 4, x + 30, b - 46, 5)), pal::kBark, 2);
    }
    {
        // The King's seat on its dais: a tall gold back with a crown, red cushions, gold arms.
        Canvas& c = set.Add("throne", 160, 208);
        float b = Base(c), x = Mid(c);
        c.Shadow(x, b, 70, 10);
        c.Fill(Box(x, b - 8, 68, 8, 3), pal::kStone, kOutline);
        c.Fill(Box(x, b - 22, 58, 7, 3), pal::kStoneLight, kOutline);
        // The round top is merged with the tall box, so the back gets one outline and one gradient
        // from b - 182 to b - 34.
        const Sdf back = Union(Box(x, b - 96, 40, 62, 10), Circle(x, b - 156, 26));
        c.Fill(back, VGrad(pal::kGold, pal::kGoldDark, b - 182, b - 34), kOutline);
        c.Fill(Box(x, b - 100, 28, 48, 8), VGrad(pal::kBerry, pal::kBerry.Darker(0.3f), b - 148, b - 52),
               2.5f);
        c.Fill(Polygon({x - 18, b - 162, x - 12, b - 176, x - 4, b - 166, x, b - 180, x + 4, b - 166, x + 12,
                        b - 176, x + 18, b - 162}),
               pal::kGold.Lighter(0.2f), 2.5f);
        c.Fill(Circle(x, b - 156, 7), pal::kGem, 2);
        // The seat comes after the red panel of the back and covers its lowest 4 pixels, which
        // puts it in front.
        c.Fill(Box(x, b - 44, 50, 12, 5),
               VGrad(pal::kBerry.Lighter(0.15f), pal::kBerry.Darker(0.25f), b - 56, b - 32), kOutline);
        // The arms cover x 43 to 61 on either side, while the seat ends at 50. They must follow it
        // to hide its ends.
        for (float side : {-1.0f, 1.0f}) {
            c.Fill(Box(x + side * 52, b - 58, 9, 26, 4), VGrad(pal::kGold, pal::kGoldDark, b - 84, b - 32),
                   kOutline);
            c.Fill(Circle(x + side * 52, b - 86, 9), pal::kGold.Lighter(0.15f), 2.5f);
        }
    }
    Arch(set.Add("portal_ruin", 176, 208), pal::kStone, true);
    {
        Canvas& c = set.Add("portal_open", 176, 208);
        float b = Base(c), x = Mid(c);
        // The light has exactly the shape of Arch's opening and is painted first, so the arch's
        // outline then covers its edge. A change to the opening in Arch has to be repeated here.
        c.Fill(Union(Box(x, b - 50, 34, 52), Circle(x, b - 100, 34)), VGrad(Hex(0xc58cff), Hex(0x5b2fb8), b - 134, b));
        // Each ring is a disc minus a smaller one whose centre is about 4.5 away. That is less
        // than the 6 between the radii, so the ring stays closed, from about 1.5 thick at the
        // upper right to 10.5 at the lower left. The radii shrink by 9 a turn, and a fourth turn
        // would make the inner one negative.
        for (int i = 0; i < 3; ++i) c.Fill(Subtract(Circle(x, b - 72, 28 - i * 9.0f), Circle(x + 4, b - 74, 22 - i * 9.0f)), Hex(0xf0e0ff));
        Arch(c, pal::kStoneLight, false);
    }
    {
        Canvas& c = set.Add("treasure_hole", 112, 72);
        float b = Base(c), x = Mid(c);
        c.Fill(Ellipse(x, b - 14, 48, 16), pal::kSoil, kOutline);
        c.Fill(Union(Capsule(x - 16, b - 24, x + 16, b - 6, 4), Capsule(x - 16, b - 6, x + 16, b - 24, 4)), pal::kBerry, 2);
    }
    {
        Canvas& c = set.Add("treasure_hole_dug", 112, 72);
        float b = Base(c), x = Mid(c);
        c.Fill(Ellipse(x, b - 14, 48, 16), pal::kSoil, kOutline);
        // The soil patch is the same as in "treasure_hole"; only what lies on it changes, here a
        // dark pit and a small heap beside it.
        c.Fill(Ellipse(x, b - 14, 28, 9), Hex(0x2a1c16));
        c.Fill(Circle(x + 38, b - 26, 9), pal::kSoilDark, 2.5f);
    }
    {
        Canvas& c = set.Add("landmark_old_tree", 192, 240);
        float b = Base(c), x = Mid(c);
        c.Shadow(x, b, 80, 14);
        c.Fill(Polygon({x - 34, b, x - 18, b - 110, x + 18, b - 110, x + 36, b}), VGrad(pal::kBark, pal::kBarkDark, b - 110, b), kOutline);
        // The branch starts inside the trunk, and the foliage painted afterwards covers its outer
        // end.
        c.Fill(Capsule(x - 12, b - 96, x - 58, b - 130, 8), pal::kBark, kOutline);
        // The five discs are filled one by one, so each keeps its outline and overlaps the one
        // before, unlike a merged crown. They share one gradient range, so the raised ones look
        // lighter. From x - 96 to x + 96 they take up the whole 192 width, so a wider spacing
        // needs a wider canvas.
        for (int i = 0; i < 5; ++i)
            c.Fill(Circle(x - 60 + i * 30.0f, b - 150 - (i % 2) * 28.0f, 36), VGrad(pal::kLeafDark.Lighter(0.2f), pal::kLeafDark, b - 200, b - 110), kOutline);
        c.Shade(Circle(x - 30, b - 180, 26), 0.2f);
    }
    {
        Canvas& c = set.Add("landmark_standing_stone", 96, 176);
        float b = Base(c), x = Mid(c);
        c.Shadow(x, b, 36, 8);
        c.Fill(Polygon({x - 26, b, x - 22, b - 120, x - 4, b - 150, x + 18, b - 130, x + 26, b}), VGrad(pal::kStone, pal::kStoneDark, b - 150, b), kOutline);
        c.Fill(Circle(x, b - 80, 9), pal::kGem.Alpha(0.9f), 2);
    }
    {
        Canvas& c = set.Add("landmark_signpost", 96, 144);
        float b = Base(c), x = Mid(c);
        c.Fill(Box(x, b - 56, 4, 56), pal::kBark, 2.5f);
        // The upper board points right and the lower one left. Both are painted over the post.
        c.Fill(Polygon({x - 36, b - 110, x + 26, b - 110, x + 40, b - 98, x + 26, b - 86, x - 36, b - 86}), pal::kWoodCut, kOutline);
        c.Fill(Polygon({x + 36, b - 76, x - 26, b - 76, x - 40, b - 64, x - 26, b - 52, x + 36, b - 52}), pal::kWoodCut, kOutline);
    }
    {
        Canvas& c = set.Add("landmark_statue", 128, 224);
        float b = Base(c), x = Mid(c);
        c.Fill(Box(x, b - 22, 44, 22, 4), pal::kStone, kOutline);
        // Copper mixed with 60 percent green gives the look of weathered metal. The raised arm
        // below repeats the mix, and the two must stay equal for it to belong to the body.
        c.Fill(Union(Circle(x, b - 150, 18), Polygon({x - 28, b - 44, x - 20, b - 130, x + 20, b - 130, x + 28, b - 44})), pal::kCopper.Mix(Hex(0x4aa58c), 0.6f), kOutline);
        c.Fill(Capsule(x + 22, b - 120, x + 40, b - 170, 6), pal::kCopper.Mix(Hex(0x4aa58c), 0.6f), kOutline);
    }
}

}  // namespace artgen

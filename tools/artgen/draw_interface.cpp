// Request bubble, buttons, panel frames, bars, and icons for every currency and request kind.
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

constexpr float kOutline = 3;

// Icons are drawn on a 64 x 64 square around its centre.
Canvas& Icon(Sprite_Set& set, const std::string& name) { return set.AddUi(name, 64, 64); }

// Two slabs: the darker one ends 6 px lower than the face and shows as the button's thickness. At
// height 96 they span y 9 to 93 and 7 to 87, so the lower outline ends right at the canvas edge.
void Button(Canvas& c, Col face) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill(Box(w / 2, h / 2 + 3, w / 2 - 4, h / 2 - 6, 16), face.Darker(0.35f), kOutline);
    c.Fill(Box(w / 2, h / 2 - 1, w / 2 - 4, h / 2 - 8, 16), VGrad(face.Lighter(0.2f), face, 6, h - 8), 0);
    c.Shade(Box(w / 2, 16, w / 2 - 16, 5, 5), 0.3f);
}

// Works on the canvas the caller has just added; the handle goes first so that the head covers its
// upper end.
void Pickaxe(Canvas& c) {
    c.Fill(Capsule(20, 52, 40, 18, 4), pal::kBark, 2.5f);
    c.Fill(Polygon({14, 22, 36, 8, 56, 20, 38, 18}), pal::kStoneLight, 2.5f);
}

void Axe(Canvas& c) {
    c.Fill(Capsule(22, 54, 38, 14, 4), pal::kBark, 2.5f);
    c.Fill(Polygon({34, 12, 54, 8, 56, 32, 38, 28}), pal::kStoneLight, 2.5f);
}

void Hammer(Canvas& c) {
    c.Fill(Capsule(26, 54, 34, 22, 4), pal::kBark, 2.5f);
    c.Fill(Box(36, 16, 18, 8, 2), pal::kStoneDark, 2.5f);
}

}  // namespace

void DrawInterface(Sprite_Set& set) {
    {
        // The request bubble over a worker group; its tail points down at the group.
        Canvas& c = set.Add("bubble_request", 128, 120, 0.5f, 0.0f);
        // One union keeps the outline around body and tail together; two fills would leave a dark
        // line where they meet. The tail's tip lies at the canvas bottom, where the pivot is.
        c.Fill(Union(Box(64, 50, 56, 44, 26), Polygon({48, 88, 64, 116, 80, 88})), pal::kCream.Lighter(0.5f), kOutline);
        c.Shade(Box(64, 20, 40, 6, 6), 0.3f);
    }
    {
        Canvas& c = set.Add("bubble_small", 72, 72, 0.5f, 0.0f);
        c.Fill(Union(Circle(36, 32, 28), Polygon({28, 56, 36, 70, 44, 56})), pal::kCream.Lighter(0.5f), kOutline);
    }
    Button(set.AddUi("button_round", 96, 96), Hex(0x4fb04a));
    Button(set.AddUi("button_wide", 256, 96), Hex(0x4fb04a));
    Button(set.AddUi("button_blue", 256, 96), Hex(0x3f8fd8));
    Button(set.AddUi("button_red", 256, 96), Hex(0xd8493f));
    Button(set.AddUi("button_grey", 256, 96), Hex(0x9aa3ad));
    {
        Canvas& c = set.AddUi("button_close", 72, 72);
        c.Fill(Circle(36, 36, 30), Hex(0xd8493f), kOutline);
        c.Fill(Union(Capsule(24, 24, 48, 48, 5), Capsule(48, 24, 24, 48, 5)), pal::kCream.Lighter(0.5f), 0);
    }
    {
        // Nine-slice panel: 48 px corners, wooden rim around a cream page.
        Canvas& c = set.AddUi("panel_frame", 192, 192);
        c.Fill(Box(96, 96, 92, 92, 28), VGrad(pal::kUiWood.Lighter(0.1f), pal::kUiWood.Darker(0.2f), 0, 192), kOutline);
        // Centred 2 px below the rim's middle, so 18 px of wood are left at the top and 14 at the
        // bottom, before the outline.
        c.Fill(Box(96, 98, 76, 76, 18), pal::kCream, 2.5f);
        // The studs reach at most 28.5 px in from the nearest sides, so they lie within the 48 px
        // corners and escape stretching.
        for (float x : {22.0f, 170.0f})
            for (float y : {22.0f, 170.0f}) c.Fill(Circle(x, y, 5), pal::kGold, 1.5f);
    }
    {
        Canvas& c = set.AddUi("panel_header", 320, 80);
        c.Fill(Polygon({4, 20, 40, 10, 280, 10, 316, 20, 300, 70, 20, 70}), Hex(0xb8483a), kOutline);
        c.Shade(Box(160, 20, 130, 5), 0.25f);
    }
    {
        Canvas& c = set.AddUi("bar_frame", 256, 40);
        c.Fill(Box(128, 20, 124, 16, 14), Hex(0x3b2a20), kOutline);
    }
    {
        // Smaller than bar_frame's canvas by 8 px in width and 12 in height, and drawn without an
        // outline.
        Canvas& c = set.AddUi("bar_fill", 248, 28);
        c.Fill(Box(124, 14, 122, 12, 11), VGrad(Hex(0x8fe06a), Hex(0x4fb04a), 2, 26));
    }
    {
        Canvas& c = Icon(set, "icon_wood");
        c.Fill(Capsule(14, 40, 46, 24, 11), pal::kBark, kOutline);
        // Same centre and radius as the log's upper end, so the cut face caps it exactly; moving
        // one means moving both.
        c.Fill(Circle(46, 24, 11), pal::kWoodCut, 2.5f);
        c.Fill(Circle(46, 24, 4.5f), pal::kWoodCut.Darker(0.2f));
    }
    {
        Canvas& c = Icon(set, "icon_stone");
        c.Fill(Polygon({8, 52, 12, 26, 28, 10, 48, 14, 58, 34, 56, 52}), VGrad(pal::kStoneLight, pal::kStoneDark, 10, 52), kOutline);
        c.Shade(Polygon({16, 28, 28, 16, 38, 18, 24, 34}), 0.3f);
    }
    {
        Canvas& c = Icon(set, "icon_food");
        c.Fill(Circle(32, 36, 22), pal::kBerry, kOutline);
        c.Fill(Ellipse(38, 12, 10, 5), pal::kLeaf, 2);
        c.Shade(Circle(24, 28, 7), 0.4f);
    }
    {
        Canvas& c = Icon(set, "icon_gem");
        c.Fill(Polygon({12, 24, 22, 10, 42, 10, 52, 24, 32, 56}), VGrad(pal::kGem.Lighter(0.4f), pal::kGem.Darker(0.2f), 10, 56), kOutline);
        c.Shade(Polygon({22, 12, 32, 24, 42, 12}), 0.35f);
    }
    {
        Canvas& c = Icon(set, "icon_key");
        // The hole is cut from the bow before the shaft and bit are joined, so it can't bite into
        // them. The outline also grows inwards, leaving a clear opening about 3 px in radius.
        c.Fill(Union(Subtract(Circle(20, 22, 14), Circle(20, 22, 6)), Union(Box(38, 36, 20, 5, 2), Box(50, 44, 4, 8))), pal::kGold, kOutline);
    }
    {
        Canvas& c = Icon(set, "icon_marble");
        c.Fill(Polygon({8, 44, 20, 14, 44, 14, 56, 44, 32, 56}), VGrad(pal::kCopperLight, pal::kCopper.Darker(0.2f), 14, 56), kOutline);
        c.Shade(Polygon({20, 18, 28, 18, 20, 40}), 0.35f);
    }
    {
        Canvas& c = Icon(set, "icon_stamina");
        c.Fill(Polygon({36, 4, 14, 36, 30, 36, 24, 60, 50, 24, 34, 24}), pal::kGold, kOutline);
    }
    {
        Canvas& c = Icon(set, "icon_worker");
        // Head and shoulders lie 4 px apart, from y 32 to 36; their 3 px outlines meet and close
        // the gap in the dark tone.
        c.Fill(Union(Circle(32, 20, 12), Box(32, 48, 18, 12, 10)), Hex(0x3f8fd8), kOutline);
    }
    {
        Canvas& c = Icon(set, "icon_clock");
        c.Fill(Circle(32, 32, 26), pal::kCream.Lighter(0.4f), kOutline);
        c.Fill(Union(Capsule(32, 32, 32, 14, 3), Capsule(32, 32, 44, 38, 3)), Canvas::OutlineColor());
    }
    Pickaxe(Icon(set, "request_mine"));
    Axe(Icon(set, "request_cut"));
    Hammer(Icon(set, "request_build"));
    {
        Canvas& c = Icon(set, "request_harvest");
        // Basket first, so the berries overlap its rim by 6 px.
        c.Fill(Box(32, 42, 22, 14, 6), pal::kWoodCut, kOutline);
        for (float x : {20.0f, 32.0f, 44.0f}) c.Fill(Circle(x, 26, 8), pal::kBerry, 2);
    }
    {
        Canvas& c = Icon(set, "request_farm");
        for (float x : {20.0f, 32.0f, 44.0f}) {
            c.Fill(Capsule(x, 58, x, 26, 2), pal::kLeafDark);
            c.Fill(Ellipse(x, 20, 6, 13), pal::kWheat, 2.5f);
        }
    }
    {
        Canvas& c = Icon(set, "request_hunt");
        // Taking away a disc shifted 8 px to the left leaves a crescent on the right, 10 px thick
        // at its middle and thinning towards both tips.
        c.Fill(Subtract(Circle(24, 32, 26), Circle(16, 32, 24)), pal::kBark, 2.5f);
        c.Fill(Capsule(36, 8, 36, 56, 1.2f), pal::kCream);
        // Drawn last so the arrow crosses over bow and string.
        c.Fill(Union(Capsule(8, 32, 52, 32, 2), Polygon({50, 26, 60, 32, 50, 38})), pal::kStoneDark, 1.5f);
    }
    {
        // A heal: a red cross on a white patch.
        Canvas& c = Icon(set, "request_heal");
        c.Fill(Box(32, 32, 24, 24, 8), pal::kCream.Lighter(0.5f), kOutline);
        c.Fill(Union(Box(32, 32, 6, 17, 2), Box(32, 32, 17, 6, 2)), pal::kBerry, 0);
    }
    {
        // A birth: a cradle with a small head peeping out.
        Canvas& c = Icon(set, "request_birth");
        // The head goes first so that the cradle and blanket hide its lower part.
        c.Fill(Circle(32, 24, 11), pal::kSkin, 2.5f);
        c.Fill(Box(32, 43, 26, 12, 11), pal::kWoodCut, kOutline);
        c.Fill(Box(32, 36, 20, 4, 3), pal::kCream, 1.5f);
        c.Fill(Capsule(12, 59, 52, 59, 3), pal::kBark, 1.5f);
    }
    {
        // A rest: a crescent moon and a small star.
        Canvas& c = Icon(set, "request_rest");
        // The bite lies up and to the right, which makes room for the star.
        c.Fill(Subtract(Circle(30, 34, 22), Circle(40, 26, 18)), pal::kGold, kOutline);
        // Five tips alternate with five inner corners; Polygon's even-odd test copes with the
        // notches.
        c.Fill(Polygon({50, 8, 53, 15, 60, 16, 54, 21, 56, 28, 50, 24, 44, 28, 46, 21, 40, 16, 47, 15}), pal::kGold, 1.5f);
    }
    {
        Canvas& c = Icon(set, "request_explore");
        // The upper and lower edges zigzag in step, 42 px apart at each fold, which makes the
        // sheet look creased.
        c.Fill(Polygon({6, 14, 22, 8, 42, 14, 58, 8, 58, 50, 42, 56, 22, 50, 6, 56}), pal::kCream, kOutline);
        c.Fill(Union(Capsule(30, 28, 42, 40, 3), Capsule(42, 28, 30, 40, 3)), pal::kBerry);
    }
}

}  // namespace artgen

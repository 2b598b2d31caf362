// The museum's own art: the restoration look, the hall (floor, wall, altars, doors, bubbles),
// the dungeon's states, and the artifacts of each world's room.
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

// Paints sprites by adding a named canvas to the set and filling shapes on it, later fills
// covering earlier ones. Boxes are given by centre and half size, and y grows downward, so a
// gradient's two numbers follow the top and bottom of the shape it colours. The ten artifact
// painters share one signature and take colours from a room's palette; the loop at the end runs
// each painter with each palette. Each canvas is finished before the next Add, so no reference has
// to outlive a later one.
constexpr float kOutline = 3;

// One palette per world's room: the metal, the stone and the accent its artifacts share.
struct Room_Colors {
    Col metal, stone, accent;
};
// Row w colours the sprites whose names end in "_w" and w + 1. The loop at the end of DrawMuseum
// counts to a literal 3, so it has to change together with the number of rows.
const Room_Colors kRooms[] = {
    {pal::kGold, pal::kStoneLight, pal::kBerry},
    {pal::kCopper, Hex(0xd8c39a), Hex(0x4aa58c)},
    {Hex(0xc9d6e8), Hex(0x8fa0b8), Hex(0x8a5ad8)},
};

void Crown(Canvas& c, const Room_Colors& k) {
    c.Fill(Polygon({14, 58, 14, 26, 26, 40, 36, 18, 46, 40, 58, 26, 58, 58}), VGrad(k.metal.Lighter(0.3f), k.metal.Darker(0.2f), 18, 58), kOutline);
    for (float x : {24.0f, 36.0f, 48.0f}) c.Fill(Circle(x, 50, 4), k.accent, 2);
}
void Tablet(Canvas& c, const Room_Colors& k) {
    // Box and circle are both 40 wide around x 36 and overlap from y 20 to 42, so their union is
    // one slab with a round top and a single outline.
    c.Fill(Union(Box(36, 42, 20, 22, 4), Circle(36, 22, 20)), VGrad(k.stone.Lighter(0.2f), k.stone.Darker(0.25f), 4, 64), kOutline);
    for (int i = 0; i < 3; ++i) c.Fill(Box(36, 32 + i * 9.0f, 12, 1.5f), k.stone.Darker(0.45f));
}
void Bell(Canvas& c, const Room_Colors& k) {
    c.Fill(Polygon({16, 56, 22, 26, 30, 14, 42, 14, 50, 26, 56, 56}), VGrad(k.metal.Lighter(0.25f), k.metal.Darker(0.3f), 14, 56), kOutline);
    // The clapper spans y 55 to 65 and the bell ends at y 56, so it hangs almost wholly below the
    // rim.
    c.Fill(Circle(36, 60, 5), k.accent, 2);
}
void Horn(Canvas& c, const Room_Colors& k) {
    // The horn's ivory is fixed; only the band around it takes the room's metal.
    c.Fill(Polygon({10, 22, 24, 20, 44, 30, 60, 48, 52, 60, 38, 42, 12, 32}), VGrad(Hex(0xf3e2c0), Hex(0xc9a56a), 20, 60), kOutline);
    c.Fill(Box(30, 31, 3, 8), k.metal, 2);
}
void Jar(Canvas& c, const Room_Colors& k) {
    c.Fill(Union(Ellipse(36, 42, 20, 18), Box(36, 20, 9, 8)), VGrad(k.accent.Lighter(0.2f), k.accent.Darker(0.3f), 12, 60), kOutline);
    c.Fill(Box(36, 12, 12, 3, 2), k.metal, 2);
}
void Seal(Canvas& c, const Room_Colors& k) {
    c.Fill(Circle(36, 38, 22), VGrad(k.accent.Lighter(0.15f), k.accent.Darker(0.3f), 16, 60), kOutline);
    // Ten points, tip and notch in turn, make the five-pointed star.
    c.Fill(Polygon({36, 24, 40, 34, 50, 34, 42, 40, 46, 50, 36, 44, 26, 50, 30, 40, 22, 34, 32, 34}), k.metal, 2);
}
void Vase(Canvas& c, const Room_Colors& k) {
    c.Fill(Polygon({26, 10, 46, 10, 42, 20, 54, 40, 46, 60, 26, 60, 18, 40, 30, 20}), VGrad(k.stone.Lighter(0.3f), k.stone.Darker(0.3f), 10, 60), kOutline);
    c.Fill(Box(36, 38, 16, 3), k.accent);
}
void Mask(Canvas& c, const Room_Colors& k) {
    c.Fill(Union(Ellipse(36, 36, 22, 26), Box(36, 16, 22, 4, 3)), VGrad(k.metal.Lighter(0.2f), k.metal.Darker(0.3f), 10, 62), kOutline);
    c.Fill(Union(Ellipse(27, 32, 5, 3), Ellipse(45, 32, 5, 3)), Hex(0x20161a));
    c.Fill(Box(36, 48, 7, 2), k.accent);
}
void Coin(Canvas& c, const Room_Colors& k) {
    c.Fill(Circle(36, 36, 24), VGrad(k.metal.Lighter(0.35f), k.metal.Darker(0.25f), 12, 60), kOutline);
    c.Fill(Circle(36, 36, 15), k.metal.Darker(0.15f), 2);
    c.Fill(Box(36, 36, 3, 9), k.metal.Lighter(0.4f));
}
void Idol(Canvas& c, const Room_Colors& k) {
    // Head and robe are one union, so no outline cuts through the neck. The metal colour plays no
    // part here.
    c.Fill(Union(Circle(36, 20, 10), Polygon({24, 62, 28, 30, 44, 30, 48, 62})), VGrad(k.stone, k.stone.Darker(0.35f), 10, 62), kOutline);
    c.Fill(Circle(36, 44, 5), k.accent, 2);
}

using Draw = void (*)(Canvas&, const Room_Colors&);
struct Shape {
    const char* name;
    Draw draw;
};
// The name goes into the sprite's name between "artifact_" and the world suffix, so renaming an
// entry renames three sprites.
const Shape kShapes[] = {{"crown", Crown}, {"tablet", Tablet}, {"bell", Bell}, {"horn", Horn}, {"jar", Jar},
                         {"seal", Seal},   {"vase", Vase},     {"mask", Mask}, {"coin", Coin}, {"idol", Idol}};

void Door(Canvas& c, bool open) {
    c.Fill(Union(Box(48, 88, 36, 48), Circle(48, 40, 36)), VGrad(pal::kStoneLight, pal::kStone, 4, 136), kOutline);
    const Col inside = open ? Hex(0xffe7a8) : Hex(0x5e3b22);
    // The opening has the frame's arch shape but is 12 narrower on each side (half width 24
    // against 36) and ends on the same floor line, y 136.
    c.Fill(Union(Box(48, 96, 24, 40), Circle(48, 56, 24)), VGrad(inside.Lighter(0.2f), inside.Darker(0.2f), 32, 136), kOutline);
    // An open door shows an arrow to the right. A locked one shows a padlock whose shackle is a
    // ring, its lower half merged into the lock's body by the union.
    if (open) c.Fill(Polygon({34, 96, 58, 96, 58, 86, 72, 102, 58, 118, 58, 108, 34, 108}), pal::kGoldDark, 2);
    else c.Fill(Union(Box(48, 100, 10, 9, 2), Subtract(Circle(48, 88, 8), Circle(48, 88, 4))), Hex(0x9aa3ad), 2);
}

void Bubble(Canvas& c, Col fill) {
    // The tail's upper corners sit at y 66, just inside the circle, whose edge is at about y 68.4
    // there, so the union leaves no gap between balloon and tail.
    c.Fill(Union(Circle(40, 38, 32), Polygon({30, 66, 50, 66, 40, 78})), fill, kOutline);
}

}  // namespace

void DrawMuseum(Sprite_Set& set) {
    {
        Canvas& c = set.Add("museum_restoring", 224, 208);
        const float b = c.height() * 0.9f;
        c.Fill(Box(112, b - 6, 104, 8, 3), pal::kStone, kOutline);
        // Odd columns are 40 taller. Centre and half height both shift by 20, so each foot stays
        // at b - 12: for i = 1 the centre is b - 62 and the half height 50.
        for (int i = 0; i < 4; ++i) c.Fill(Box(40 + i * 48.0f, b - 12 - 30 - i % 2 * 20.0f, 9, 30 + i % 2 * 20.0f), pal::kMarble, kOutline);
        // The scaffold comes after the columns so that its poles, planks and brace pass in front
        // of them.
        for (float x : {24.0f, 200.0f}) c.Fill(Box(x, b - 80, 4, 80), pal::kBark, 2.5f);
        for (float y : {b - 60, b - 120}) c.Fill(Box(112, y, 92, 4), pal::kBark, 2.5f);
        c.Fill(Capsule(28, b - 10, 196, b - 150, 3), pal::kBarkDark, 2);
    }
    {
        Canvas& c = set.Add("museum_dirt", 160, 64);
        c.Fill(Ellipse(60, 44, 44, 14), pal::kSoil, kOutline);
        c.Fill(Ellipse(110, 48, 30, 10), pal::kSoilDark, kOutline);
        c.Speckle(pal::kStone, 12, 2, 5, 7);
    }
    {
        // The base colour shows through as joints. Cells are 32 apart but the slabs only 30 wide,
        // which leaves 2 pixels between slabs and 1 at the tile's edge, so two tiles side by side
        // make the same 2-pixel joint. Four cells a side is an even number, so the checkerboard
        // also carries on across the edge.
        Canvas& c = set.Add("museum_floor", 128, 128, 0.5f, 0.5f);
        c.Fill(Box(64, 64, 64, 64), pal::kMarbleVein.Darker(0.1f));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                c.Fill(Box(16 + i * 32.0f, 16 + j * 32.0f, 15, 15), (i + j) % 2 ? pal::kMarble : pal::kMarbleVein);
    }
    {
        // The back wall up to the ceiling's shadow, so the hall shows nothing of the map behind.
        Canvas& c = set.Add("museum_wall", 256, 320, 0.5f, 0.0f);
        c.Fill(Box(128, 80, 128, 80), VGrad(Hex(0x2a1c16), Hex(0x4a3222), 0, 160));
        c.Fill(Box(128, 236, 126, 78), VGrad(Hex(0xb9875c), Hex(0x8a5a36), 162, 318), kOutline);
        // Covers y 156 to 172 and so hides the seam where the dark upper part ends at y 160 and
        // the panelled wall begins at y 158.
        c.Fill(Box(128, 164, 128, 8), pal::kStoneLight, 2.5f);
        for (int i = 0; i < 3; ++i) c.Fill(Box(48 + i * 80.0f, 226, 26, 36, 4), Hex(0x6b4428), 2.5f);
        c.Fill(Box(128, 310, 126, 8), pal::kStoneDark, 2.5f);
    }
    {
        Canvas& c = set.Add("museum_altar", 96, 112);
        const float b = c.height() * 0.9f;
        c.Shadow(48, b, 40, 8);
        c.Fill(Box(48, b - 8, 36, 8, 3), pal::kStoneDark, kOutline);
        // The pillar runs from b - 74 to b - 14, overlapping foot and top slab by 2 each so no gap
        // opens between the parts. The slab is filled last and covers the pillar's upper edge.
        c.Fill(Box(48, b - 44, 24, 30), VGrad(pal::kMarble, pal::kMarbleVein, b - 74, b - 14), kOutline);
        c.Fill(Box(48, b - 78, 34, 6, 3), pal::kStoneLight, kOutline);
    }
    Door(set.Add("museum_door_open", 96, 144), true);
    Door(set.Add("museum_door_locked", 96, 144), false);
    {
        Canvas& c = set.Add("museum_exit", 80, 80, 0.5f, 0.0f);
        Bubble(c, pal::kCream);
        c.Fill(Polygon({22, 38, 44, 20, 44, 30, 60, 30, 60, 46, 44, 46, 44, 56}), pal::kBerry, 2);
    }
    {
        Canvas& c = set.Add("museum_pan", 80, 80, 0.5f, 0.0f);
        Bubble(c, pal::kCream);
        c.Fill(Ellipse(40, 38, 22, 13), Hex(0xffffff), 2.5f);
        c.Fill(Circle(40, 38, 8), Hex(0x3a6ea8), 2);
    }
    {
        Canvas& c = set.Add("bubble_artifact", 80, 80, 0.5f, 0.0f);
        Bubble(c, pal::kCream);
        c.Fill(Polygon({40, 14, 47, 31, 65, 31, 51, 42, 56, 60, 40, 49, 24, 60, 29, 42, 15, 31, 33, 31}), pal::kGold, 2.5f);
    }
    {
        Canvas& c = set.Add("bubble_tomorrow", 80, 80, 0.5f, 0.0f);
        Bubble(c, pal::kCream);
        // The cutting circle's centre is 10 away from the moon's, up and to the right. The
        // crescent is thus open on that side and 20 + 10 - 17 = 13 thick at the lower left.
        c.Fill(Subtract(Circle(40, 38, 20), Circle(48, 32, 17)), Hex(0x3a6ea8), 2);
    }
    // The dungeon's states besides its open look.
    {
        Canvas& c = set.Add("dungeon_sealed", 208, 160);
        const float b = c.height() * 0.9f, x = 104;
        c.Shadow(x, b, 96, 12);
        // The same outline points serve "dungeon_cooldown" below and "dungeon" in draw_places.cpp.
        // Change them together, or the mound will jump when one picture replaces another.
        c.Fill(Polygon({8, b, 34, b - 80, 80, b - 124, 140, b - 118, 184, b - 70, 202, b}), VGrad(pal::kStone, pal::kStoneDark, b - 124, b), kOutline);
        c.Fill(Union(Box(x, b - 22, 30, 22), Circle(x, b - 44, 30)), pal::kBarkDark, kOutline);
        // The boards are half 32 wide against the opening's 30, so they overlap the rock on both
        // sides.
        for (int i = 0; i < 3; ++i) c.Fill(Box(x, b - 14 - i * 20.0f, 32, 4), pal::kBark, 2);
    }
    {
        Canvas& c = set.Add("dungeon_cooldown", 208, 160);
        const float b = c.height() * 0.9f, x = 104;
        c.Shadow(x, b, 96, 12);
        c.Fill(Polygon({8, b, 34, b - 80, 80, b - 124, 140, b - 118, 184, b - 70, 202, b}), VGrad(pal::kStoneDark, Hex(0x4a515b), b - 124, b), kOutline);
        c.Fill(Union(Box(x, b - 22, 30, 22), Circle(x, b - 44, 30)), Hex(0x15101a), kOutline);
        // Fallen stones, drawn after the dark opening and 4 wider on each side, block its lower
        // part up to b - 36.
        c.Fill(Polygon({x - 34, b, x - 20, b - 30, x, b - 20, x + 18, b - 36, x + 34, b}), pal::kStone, kOutline);
    }
    {
        Canvas& c = set.Add("dungeon_working", 208, 160);
        const float b = c.height() * 0.9f, x = 104;
        // Only a translucent glow in the exact shape of the entrance, with no mound or shadow.
        // Canvas size and coordinates match the other dungeon states, so the glow lines up with
        // their opening.
        c.Fill(Union(Box(x, b - 22, 30, 22), Circle(x, b - 44, 30)), Hex(0xffb347).Alpha(0.55f));
        c.Fill(Circle(x, b - 30, 10), Hex(0xffe08a).Alpha(0.8f));
    }
    {
        Canvas& c = set.Add("dungeon_stump", 208, 160);
        const float b = c.height() * 0.9f, x = 104;
        c.Shadow(x, b, 80, 10);
        c.Fill(Polygon({30, b, 50, b - 40, 90, b - 54, 130, b - 50, 164, b - 30, 180, b}), VGrad(pal::kStone, pal::kStoneDark, b - 54, b), kOutline);
        c.Fill(Ellipse(x, b - 12, 26, 8), Hex(0x15101a));
    }
    for (int w = 0; w < 3; ++w)
        for (const Shape& s : kShapes) {
            // Worlds count from 1 in names but from 0 in kRooms: w = 0 with the first shape gives
            // "artifact_crown_w1".
            Canvas& c = set.Add(std::string("artifact_") + s.name + "_w" + std::to_string(w + 1), 72, 72, 0.5f, 0.1f);
            s.draw(c, kRooms[w]);
        }
}

}  // namespace artgen

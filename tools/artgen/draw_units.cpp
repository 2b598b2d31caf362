// The King in his looks, a worker of every class, beasts and bosses.
#include <string>

#include "sprite_set.h"

namespace artgen {
namespace {

// Passed as the stroke width for the large body parts. It is not multiplied by the scale, so a
// boss drawn at 1.55 has the same line weight as a worker at 1.
constexpr float kOutline = 3;

// ToolShape switches over these values without a default, so a new tool needs its own case there
// or nothing is drawn for it.
enum class Tool { None, Pickaxe, Axe, Basket, Hammer, Hoe, Bow, Pack, Staff, Sack, Gift, Bell };
// Pointed has a second effect: DrawUnits adds a beard to a visitor wearing it.
enum class Hat { None, Helmet, Cap, Straw, Hood, Explorer, Crown, Pointed, Turban, Tricorn };

// The tables in DrawUnits fill this by position. tunic and legs share a type, so swapping them, or
// reordering these fields, would still compile and change the colours.
struct Look {
    Col tunic, legs;
    Hat hat;
    // Colours the main part of the hat; badges, gems and feathers have fixed colours, and Crown
    // ignores this value and is filled with gold.
    Col hatColor;
    Tool tool;
};

// (hx, hy) is the grip point and y grows downwards, so hy - 34 lies above the hand. The offsets
// are plain pixels that take no scale; the figures drawn at 1.2 carry Tool::None.
void ToolShape(Canvas& c, Tool t, float hx, float hy) {
    switch (t) {
        case Tool::Pickaxe:
            c.Fill(Capsule(hx, hy + 10, hx + 8, hy - 34, 2.5f), pal::kBark, 2);
            c.Fill(Polygon({hx - 12, hy - 28, hx + 8, hy - 40, hx + 28, hy - 30, hx + 8, hy - 34}), pal::kStoneLight, 2);
            break;
        case Tool::Axe:
            c.Fill(Capsule(hx, hy + 10, hx + 6, hy - 32, 2.5f), pal::kBark, 2);
            c.Fill(Polygon({hx + 4, hy - 34, hx + 22, hy - 40, hx + 22, hy - 20, hx + 6, hy - 24}), pal::kStoneLight, 2);
            break;
        case Tool::Basket:
            c.Fill(Box(hx + 4, hy + 2, 13, 10, 4), pal::kWoodCut, 2.5f);
            c.Fill(Circle(hx, hy - 8, 4), pal::kBerry, 1.5f);
            c.Fill(Circle(hx + 8, hy - 9, 4), pal::kBerry, 1.5f);
            break;
        case Tool::Hammer:
            c.Fill(Capsule(hx, hy + 8, hx + 4, hy - 26, 2.5f), pal::kBark, 2);
            c.Fill(Box(hx + 4, hy - 28, 11, 6, 1), pal::kStoneDark, 2);
            break;
        case Tool::Hoe:
            c.Fill(Capsule(hx, hy + 12, hx + 4, hy - 40, 2.2f), pal::kBark, 2);
            c.Fill(Polygon({hx + 4, hy - 40, hx + 18, hy - 38, hx + 16, hy - 32, hx + 4, hy - 34}), pal::kStoneLight, 2);
            break;
        case Tool::Bow:
            // Two offset circles leave a crescent: on the centre line the outer one ends at hx +
            // 18 and the inner one at hx + 10, so the wood is 8 thick on the right and vanishes on
            // the left. The string stands at hx + 10.
            c.Fill(Subtract(Circle(hx - 4, hy - 8, 22), Circle(hx - 10, hy - 8, 20)), pal::kBark, 1.5f);
            c.Fill(Capsule(hx + 10, hy - 28, hx + 10, hy + 12, 0.8f), pal::kCream);
            break;
        case Tool::Pack:
            // Worn on the back: with the grip at x + 24 the box spans x - 23 to x - 1. The tunic,
            // drawn later, starts at x - 18, so only a 5 pixel strip shows beside it.
            c.Fill(Box(hx - 36, hy - 12, 11, 16, 4), Hex(0x6b4a2e), 2.5f);
            break;
        case Tool::Staff:
            c.Fill(Capsule(hx, hy + 14, hx + 2, hy - 46, 2.5f), pal::kBark, 2);
            c.Fill(Circle(hx + 2, hy - 50, 6), pal::kGem.Lighter(0.3f), 2);
            break;
        case Tool::Sack:
            c.Fill(Union(Circle(hx - 38, hy - 6, 15), Box(hx - 38, hy - 22, 6, 5, 2)), pal::kWoodCut.Darker(0.1f), 2.5f);
            c.Fill(Circle(hx - 38, hy - 4, 5), pal::kGold, 1.5f);
            break;
        case Tool::Gift:
            c.Fill(Box(hx + 2, hy - 2, 12, 11, 2), pal::kBerry, 2.5f);
            c.Fill(Union(Box(hx + 2, hy - 2, 2.5f, 11), Box(hx + 2, hy - 2, 12, 2.5f)), pal::kGold, 0);
            break;
        case Tool::Bell:
            c.Fill(Capsule(hx, hy + 8, hx, hy - 8, 2.2f), pal::kBark, 2);
            c.Fill(Union(Polygon({hx - 10, hy - 8, hx - 6, hy - 26, hx + 6, hy - 26, hx + 10, hy - 8}), Circle(hx, hy - 6, 3)), pal::kGold, 2);
            break;
        case Tool::None: break;
    }
}

// At scale 1 the head centre is top + 22 and its radius 18, so the skull begins at top + 4. Hats
// reach below that to sit on the head rather than float over it.
void HatShape(Canvas& c, Hat h, Col col, float x, float top) {
    switch (h) {
        case Hat::Helmet:
            // The box cuts the circle flat at top + 14, which is 8 above the head centre, so the
            // rim stays clear of the eyes.
            c.Fill(Intersect(Circle(x, top + 12, 18), Box(x, top + 4, 20, 10)), col, 2.5f);
            c.Fill(Circle(x, top + 4, 4), Hex(0xffe08a), 1.5f);
            break;
        case Hat::Cap: c.Fill(Union(Intersect(Circle(x, top + 12, 17), Box(x, top + 5, 18, 9)), Box(x + 12, top + 12, 10, 2.5f, 2)), col, 2.5f); break;
        case Hat::Straw:
            c.Fill(Union(Ellipse(x, top + 12, 28, 6), Ellipse(x, top + 4, 14, 10)), col, 2.5f);
            break;
        // The circle is wider than the head (21 against 18), and the box cut from it opens the
        // face 14 to each side, enough for eyes centred 6 from the middle.
        case Hat::Hood: c.Fill(Subtract(Circle(x, top + 18, 21), Box(x, top + 26, 14, 12, 6)), col, 2.5f); break;
        case Hat::Explorer:
            c.Fill(Union(Ellipse(x, top + 12, 24, 6), Box(x, top + 4, 13, 9, 5)), col, 2.5f);
            c.Fill(Capsule(x + 10, top + 2, x + 22, top - 12, 2.5f), pal::kBerry, 1.5f);
            break;
        case Hat::Crown:
            c.Fill(Polygon({x - 16, top + 10, x - 18, top - 8, x - 8, top + 2, x, top - 12, x + 8, top + 2, x + 18, top - 8, x + 16, top + 10}), pal::kGold, 2.5f);
            c.Fill(Circle(x, top + 2, 3), pal::kBerry);
            break;
        case Hat::Pointed:
            c.Fill(Union(Ellipse(x, top + 12, 24, 5), Polygon({x - 14, top + 10, x + 4, top - 30, x + 14, top + 10})), col, 2.5f);
            c.Fill(Circle(x - 2, top - 2, 3), pal::kGold, 1);
            break;
        case Hat::Turban:
            c.Fill(Union(Ellipse(x, top + 8, 19, 11), Circle(x, top - 2, 8)), col, 2.5f);
            c.Fill(Circle(x, top + 6, 4), pal::kGem, 1.5f);
            break;
        case Hat::Tricorn:
            c.Fill(Polygon({x - 26, top + 12, x - 10, top - 4, x + 10, top - 4, x + 26, top + 12, x, top + 8}), col, 2.5f);
            c.Fill(Capsule(x + 4, top, x + 16, top - 14, 2), pal::kCream, 1.5f);
            break;
        case Hat::None: break;
    }
}

// A long white beard under the face, for the wise men.
void Beard(Canvas& c, float x, float chin) {
    // Starts 8 above the given chin so that it overlaps the lower face, and tapers to a point 26
    // below it.
    c.Fill(Polygon({x - 14, chin - 8, x + 14, chin - 8, x + 8, chin + 18, x, chin + 26, x - 8, chin + 18}), pal::kMarble, 2.5f);
}

// A chunky figure: big head, short body; the hat and tool carry the class.
void Figure(Canvas& c, const Look& look, float scale = 1, bool cape = false) {
    float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    // The ground line, from which every part is measured upwards. For a 128 high canvas it is
    // 117.76, which puts the head centre at 39.76 at scale 1. DrawUnits repeats the 0.92 when it
    // places the beard, so change both together.
    float x = W / 2, base = H * 0.92f;
    float s = scale;
    c.Shadow(x, base, 26 * s, 7 * s);
    // Drawn before the body so that it hangs behind; the hem is 10 * s wider than the tunic on
    // each side and stays visible.
    if (cape) c.Fill(Polygon({x - 18 * s, base - 62 * s, x + 18 * s, base - 62 * s, x + 28 * s, base - 6 * s, x - 28 * s, base - 6 * s}), pal::kBerry.Darker(0.1f), kOutline);
    // The tool goes down before the body: the hand drawn later closes over the handle, and things
    // carried on the back are partly hidden by the tunic.
    ToolShape(c, look.tool, x + 24 * s, base - 40 * s);
    c.Fill(Union(Box(x - 8 * s, base - 12 * s, 6 * s, 12 * s, 3), Box(x + 8 * s, base - 12 * s, 6 * s, 12 * s, 3)), look.legs, kOutline);
    // The gradient ends match the box, centre base - 40 plus and minus 22, so move them together.
    // The lower edge covers the top 6 * s of the legs and hides the joint.
    c.Fill(Box(x, base - 40 * s, 18 * s, 22 * s, 9 * s), VGrad(look.tunic.Lighter(0.1f), look.tunic.Darker(0.2f), base - 62 * s, base - 18 * s), kOutline);
    c.Fill(Box(x, base - 26 * s, 18 * s, 3 * s), look.tunic.Darker(0.45f));
    c.Fill(Union(Circle(x - 20 * s, base - 38 * s, 6 * s), Circle(x + 20 * s, base - 38 * s, 6 * s)), pal::kSkin, 2.5f);
    float headY = base - 78 * s;
    c.Fill(Circle(x, headY, 18 * s), pal::kSkin, kOutline);
    c.Fill(Union(Circle(x - 6 * s, headY, 2.6f * s), Circle(x + 6 * s, headY, 2.6f * s)), Canvas::OutlineColor());
    c.Shade(Circle(x - 7 * s, headY - 7 * s, 6 * s), 0.2f);
    // Only the hat's position follows the scale; HatShape draws it at a fixed pixel size.
    HatShape(c, look.hat, look.hatColor, x, headY - 22 * s);
}

// upright selects the body plan. tusks is read only for four-legged beasts, while boss adds the
// crown to both plans and turns a four-legged beast's eye red.
void Beast(Canvas& c, Col fur, float s, bool tusks, bool boss, bool upright) {
    float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    // Leaves a tenth of the height below the feet, matching the default pivotY of 0.1 that Add
    // takes.
    float x = W / 2, base = H * 0.9f;
    c.Shadow(x, base, 52 * s, 10 * s);
    if (upright) {  // a troll: big upright body, small head
        c.Fill(Union(Box(x - 14 * s, base - 14 * s, 9 * s, 14 * s, 4), Box(x + 14 * s, base - 14 * s, 9 * s, 14 * s, 4)), fur.Darker(0.2f), kOutline);
        c.Fill(Ellipse(x, base - 58 * s, 36 * s, 38 * s), VGrad(fur.Lighter(0.1f), fur.Darker(0.25f), base - 96 * s, base - 20 * s), kOutline);
        c.Fill(Union(Capsule(x - 34 * s, base - 76 * s, x - 44 * s, base - 30 * s, 8 * s), Capsule(x + 34 * s, base - 76 * s, x + 44 * s, base - 30 * s, 8 * s)), fur, kOutline);
        c.Fill(Circle(x, base - 104 * s, 16 * s), fur.Lighter(0.1f), kOutline);
        c.Fill(Union(Circle(x - 6 * s, base - 106 * s, 3 * s), Circle(x + 6 * s, base - 106 * s, 3 * s)), Hex(0xffe040), 1.5f);
    } else {
        // The legs reach up to base - 22 * s and the belly, drawn next, comes down to base - 10 *
        // s, so their tops are hidden.
        for (float lx : {-30.0f, -12.0f, 14.0f, 30.0f}) c.Fill(Box(x + lx * s, base - 10 * s, 6 * s, 12 * s, 3), fur.Darker(0.25f), kOutline);
        c.Fill(Ellipse(x, base - 36 * s, 48 * s, 26 * s), VGrad(fur.Lighter(0.1f), fur.Darker(0.25f), base - 62 * s, base - 10 * s), kOutline);
        // The beast faces right: head, then snout, each overlap the part before. At scale 1 on a
        // 160 wide canvas the snout ends at 80 + 68 = 148, so a larger scale needs a wider canvas.
        c.Fill(Ellipse(x + 44 * s, base - 40 * s, 20 * s, 17 * s), fur, kOutline);
        c.Fill(Ellipse(x + 60 * s, base - 36 * s, 8 * s, 7 * s), fur.Lighter(0.3f), 2);
        c.Fill(Circle(x + 48 * s, base - 46 * s, 3.2f * s), boss ? Hex(0xff3030) : Canvas::OutlineColor());
        c.Fill(Union(Circle(x + 34 * s, base - 58 * s, 6 * s), Circle(x + 50 * s, base - 58 * s, 5 * s)), fur.Darker(0.1f), 2);
        if (tusks) c.Fill(Polygon({x + 58 * s, base - 32 * s, x + 70 * s, base - 44 * s, x + 62 * s, base - 28 * s}), pal::kCream, 2);
    }
    if (boss) {  // bosses wear a crown of spikes and a scar of red
        // The spikes follow the head, which is central on an upright body and to the right on four
        // legs. For the troll, base is 216 and top is 33, so the tallest spike ends at 12, still
        // inside the canvas.
        float top = upright ? base - 122 * s : base - 64 * s, hx = upright ? x : x + 40 * s;
        c.Fill(Polygon({hx - 14 * s, top + 6 * s, hx - 10 * s, top - 12 * s, hx - 3 * s, top, hx + 4 * s, top - 14 * s, hx + 8 * s, top, hx + 14 * s, top - 10 * s, hx + 14 * s, top + 6 * s}), pal::kGold, 2.5f);
    }
}

}  // namespace

void DrawUnits(Sprite_Set& set) {
    Figure(set.Add("king", 112, 160), {Hex(0x7b3fb0), Hex(0x4a2a6e), Hat::Crown, pal::kGold, Tool::None}, 1.2f, true);
    Figure(set.Add("king_robo", 112, 160), {Hex(0x8fa3b8), Hex(0x5a6b7c), Hat::Crown, pal::kGold, Tool::None}, 1.2f, false);
    struct Worker_Look {
        const char* name;
        Look look;
    } workers[] = {
        {"worker_miner", {Hex(0x5b6f8a), Hex(0x3b4656), Hat::Helmet, Hex(0xe0a030), Tool::Pickaxe}},
        {"worker_woodcutter", {Hex(0xc0392b), Hex(0x4a3a2a), Hat::Cap, Hex(0x2f6b2c), Tool::Axe}},
        {"worker_harvester", {Hex(0xe39b3a), Hex(0x6b4a2e), Hat::Straw, pal::kWheat, Tool::Basket}},
        {"worker_builder", {Hex(0x3f7fbf), Hex(0x3b4656), Hat::Helmet, Hex(0xf2c230), Tool::Hammer}},
        {"worker_farmer", {Hex(0x5e9c3a), Hex(0x3f5d8a), Hat::Straw, Hex(0xdcc07a), Tool::Hoe}},
        {"worker_hunter", {Hex(0x6b7a3a), Hex(0x4a3a2a), Hat::Hood, Hex(0x4e5a2a), Tool::Bow}},
        {"worker_explorer", {Hex(0xc8a165), Hex(0x6b4a2e), Hat::Explorer, Hex(0x8a6a3a), Tool::Pack}},
    };
    // Uses the default scale of 1 and no cape; a new row in the table is enough to add a worker.
    for (const auto& w : workers) Figure(set.Add(w.name, 96, 128), w.look);
    // The visitors: the travelling seller with the starter pack, the merchant, the wise man and
    // the town crier who brings the day's news.
    const Worker_Look visitors[] = {
        {"worker_seller", {Hex(0xd86a9a), Hex(0x4a3a5a), Hat::Cap, Hex(0x7b3fb0), Tool::Gift}},
        {"worker_merchant", {Hex(0x2f8f8a), Hex(0x4a3a2a), Hat::Turban, Hex(0xf7ecd2), Tool::Sack}},
        {"worker_wiseman", {Hex(0x4a5fb8), Hex(0x3a3f6e), Hat::Pointed, Hex(0x3a4fa0), Tool::Staff}},
        {"worker_crier", {Hex(0xb83a3a), Hex(0x2e2a4a), Hat::Tricorn, Hex(0x2e2a4a), Tool::Bell}},
    };
    for (const auto& v : visitors) {
        // The reference is kept because the beard may have to go onto the same canvas after the
        // figure.
        Canvas& c = set.Add(v.name, 96, 128);
        Figure(c, v.look);
        // 48 is half the canvas width, and base - 66 is 12 below the head centre at scale 1. These
        // numbers repeat Figure's layout, so a change of canvas size, scale or base must be
        // carried over here.
        if (v.look.hat == Hat::Pointed) Beard(c, 48, 128 * 0.92f - 66);
    }
    // The three flags are tusks, boss and upright, in that order; all are bool, so a mix-up
    // compiles silently.
    Beast(set.Add("beast_boar", 160, 104), Hex(0x7a5a44), 1, true, false, false);
    Beast(set.Add("beast_wolf", 160, 104), Hex(0x8a8f99), 0.95f, false, false, false);
    Beast(set.Add("beast_bear", 176, 120), Hex(0x6b4428), 1.1f, false, false, false);
    Beast(set.Add("boss_boar", 224, 152), Hex(0x5e3b2a), 1.45f, true, true, false);
    Beast(set.Add("boss_bear", 240, 168), Hex(0x4a2e1a), 1.55f, false, true, false);
    Beast(set.Add("boss_troll", 192, 240), Hex(0x6f8a5a), 1.5f, false, true, true);
}

}  // namespace artgen

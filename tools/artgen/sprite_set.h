#pragma once
// The sprites the generator draws, each with its pivot, and the shared palette.
#include <string>
#include <deque>
#include <vector>

#include "canvas.h"

namespace artgen {

struct Sprite {
    std::string name;
    Canvas canvas;
    float pivotX = 0.5f, pivotY = 0.1f;  // from the bottom-left, in parts of the size
};

class Sprite_Set {
public:
    // Map objects stand on their base; interface pieces turn about their centre.
    Canvas& Add(const std::string& name, int w, int h, float pivotX = 0.5f, float pivotY = 0.1f);
    Canvas& AddUi(const std::string& name, int w, int h) { return Add(name, w, h, 0.5f, 0.5f); }
    const std::deque<Sprite>& sprites() const { return sprites_; }

private:
    std::deque<Sprite> sprites_;  // references from Add stay valid
};

namespace pal {
inline const Col kLeaf = Hex(0x4f9a3a), kLeafLight = Hex(0x86c54f), kLeafDark = Hex(0x2f6b2c);
inline const Col kBark = Hex(0x8a5a36), kBarkDark = Hex(0x5e3b22), kWoodCut = Hex(0xe0b47a);
inline const Col kStone = Hex(0x9aa3ad), kStoneLight = Hex(0xc9d1d8), kStoneDark = Hex(0x66707c);
inline const Col kCopper = Hex(0xd9823b), kCopperLight = Hex(0xf5b46a), kBerry = Hex(0xd8394a);
inline const Col kMarble = Hex(0xeef0f4), kMarbleVein = Hex(0xb9c1d0), kRoof = Hex(0xb8483a);
inline const Col kGold = Hex(0xf2c230), kGoldDark = Hex(0xb8861b), kSkin = Hex(0xf1c49a);
inline const Col kCream = Hex(0xf7ecd2), kUiWood = Hex(0x9b6a3f), kGem = Hex(0x3fc6e8), kWater = Hex(0x4a9ad8);
inline const Col kSoil = Hex(0x7a5334), kSoilDark = Hex(0x5c3d25), kWheat = Hex(0xe8c14e);
}  // namespace pal

void DrawGround(Sprite_Set& set);
void DrawNature(Sprite_Set& set);
void DrawBuildings(Sprite_Set& set);
void DrawPlaces(Sprite_Set& set);
void DrawMuseum(Sprite_Set& set);
void DrawUnits(Sprite_Set& set);
void DrawInterface(Sprite_Set& set);
void DrawHints(Sprite_Set& set);
void DrawNewcomerPanel(Sprite_Set& set);

}  // namespace artgen

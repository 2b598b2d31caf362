// artgen: draws the game's sprites procedurally and packs them into content/art.
//   artgen OUT_DIR
#include <cstdio>
#include <string>

#include "atlas.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUT_DIR\n");
        return 2;
    }
    artgen::Sprite_Set set;
    artgen::DrawGround(set);
    artgen::DrawNature(set);
    artgen::DrawBuildings(set);
    artgen::DrawPlaces(set);
    artgen::DrawMuseum(set);
    artgen::DrawUnits(set);
    artgen::DrawInterface(set);
    artgen::DrawHints(set);
    artgen::DrawNewcomerPanel(set);
    return artgen::WriteAtlas(set, argv[1], 100) ? 0 : 1;
}

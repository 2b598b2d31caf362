#pragma once
// Packs sprites into one texture and writes it with its sprite table.
#include <string>

#include "sprite_set.h"

namespace artgen {

// Writes DIR/atlas.png and DIR/atlas.json; false (with a message on stderr) on failure.
bool WriteAtlas(const Sprite_Set& set, const std::string& dir, int ppu);

}  // namespace artgen

#pragma once
// The pool of temporary revealers: taken by actors that turn temporary fog on, given back when
// they turn it off (or walk off the map).
#include "game/presentation/pooling.h"

namespace game {

class Fog_Of_War_Temporary_Revealer_Pooling : public Template_Pooling<Fog_Of_War_Temporary_Revealer_Pooling> {
public:
    static constexpr const char* kRevealerTemplate = "Fog_Of_War_Temporary_Revealer";
};

}  // namespace game

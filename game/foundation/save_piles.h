#pragma once
// Loads delivered to the King's floor since the last collection, by drop kind (gems are not counted).
#include "game/foundation/shared_types.h"

namespace game {

struct Save_Piles {
    int tomato = 0;
    int carrot = 0;
    int meat = 0;
    int stone = 0;
    int wood = 0;
    int copper = 0;

    template <class V> void visit(V& v) {
        v("tomato", tomato);
        v("carrot", carrot);
        v("meat", meat);
        v("stone", stone);
        v("wood", wood);
        v("copper", copper);
    }

    // The counter of a drop kind; null for gems.
    int* Of(Drop_Type t) {
        switch (t) {
            case Drop_Type::tomato: return &tomato;
            case Drop_Type::carrot: return &carrot;
            case Drop_Type::meat: return &meat;
            case Drop_Type::stone: return &stone;
            case Drop_Type::wood: return &wood;
            case Drop_Type::copper: return &copper;
            default: return nullptr;
        }
    }
};

}  // namespace game

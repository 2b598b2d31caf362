#pragma once
// How a group's hurt or tired workers are shared out over the houses, as numbers: which eligible
// worker goes to which house's line and who waits for a house. The houses come sorted emptiest
// first; a batch takes workers from the back of the eligible list.
#include <vector>

namespace game {

struct Heal_Batches {
    struct House_Room {
        int freePlaces = 0;  // houseMaxQueuing less the workers assigned; may be 0 or below
        bool isFull = false; // the line outside is full
    };
    struct Batch {
        int house = 0;             // index into the houses given
        std::vector<int> workers;  // indices into the eligible list, in the order taken
    };
    std::vector<Batch> batches;  // handed to their houses in this order, empty ones too
    std::vector<int> waiting;    // no house took them: the waiting list, in eligible order

    // One house: a batch up to its free places (at least one). Several: a share each (eligible /
    // houses, rounded down, at least one), then the batches fill up to their free places. One
    // worker: the first house not full. Whoever is left waits for a house, never left out.
    static Heal_Batches Plan(const std::vector<House_Room>& houses, int eligible);
};

}  // namespace game

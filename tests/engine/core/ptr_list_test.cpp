#include "engine/core/ptr_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Random inserts and erases, across the step from one held in place to the heap and back down,
// keep the same order as a std::vector given the same calls.
TEST(PtrList, KeepsTheOrderAVectorKeepsThroughInsertsAndErases) {
    int items[8] = {};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        eng::PtrList<int> list;
        std::vector<int*> reference;
        for (int step = 0; step < 300; ++step) {
            int* p = &items[rng() % 8];
            const unsigned op = rng() % 4;
            if (op < 2 || reference.empty()) {
                const std::size_t at = op == 0 ? reference.size() : rng() % (reference.size() + 1);
                list.Insert(at, p);
                reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(at), p);
            } else if (op == 2) {
                list.EraseFirst(p);
                if (auto it = std::find(reference.begin(), reference.end(), p); it != reference.end())
                    reference.erase(it);
            } else {
                list.EraseAll(p);
                std::erase(reference, p);
            }
            ASSERT_EQ(std::vector<int*>(list.begin(), list.end()), reference) << "seed " << seed << " step " << step;
            ASSERT_EQ(list.size(), reference.size());
        }
    }
}

}  // namespace

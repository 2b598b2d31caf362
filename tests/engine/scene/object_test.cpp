#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace eng {
namespace {

struct Thing : Object {};

// Lifetimes freed in scattered order over several blocks, some still held by handles of gone
// objects: none of those may be handed to a new object, and every freed one comes back.
TEST(ObjectLifetimeTest, ScatteredFreesNeverHandOutALifetimeAHandleStillHolds) {
    constexpr int kCount = 2500;  // more than two blocks of lifetimes
    std::vector<std::unique_ptr<Thing>> things;
    std::vector<Ref<Thing>> refs;
    for (int i = 0; i < kCount; ++i) {
        things.push_back(std::make_unique<Thing>());
        refs.emplace_back(things.back().get());
    }
    std::vector<Ref<Thing>> kept;  // handles that outlive their objects
    for (int i = 0; i < kCount; i += 3) {
        if (i % 2 == 0) kept.push_back(refs[static_cast<std::size_t>(i)]);
        refs[static_cast<std::size_t>(i)].reset();
        things[static_cast<std::size_t>(i)].reset();
    }
    for (int i = kCount - 1; i >= 0; i -= 7) {  // another order, some already gone
        refs[static_cast<std::size_t>(i)].reset();
        things[static_cast<std::size_t>(i)].reset();
    }

    std::vector<std::unique_ptr<Thing>> later;
    std::vector<Ref<Thing>> laterRefs;
    for (int i = 0; i < kCount; ++i) {
        later.push_back(std::make_unique<Thing>());
        laterRefs.emplace_back(later.back().get());
    }
    for (std::size_t i = 0; i < later.size(); i += 2) later[i].reset();  // a shared lifetime would end a neighbour
    for (const Ref<Thing>& r : kept) EXPECT_FALSE(r);
    for (std::size_t i = 0; i < later.size(); ++i) EXPECT_EQ(laterRefs[i].get(), later[i].get());
    for (std::size_t i = 0; i < things.size(); ++i)
        if (things[i]) {
            EXPECT_EQ(refs[i].get(), things[i].get());
        }
}

}  // namespace
}  // namespace eng

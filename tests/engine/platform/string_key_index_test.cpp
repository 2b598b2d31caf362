#include "engine/platform/string_key_index.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

using eng::StringKeyIndex;

namespace {

// The index must say of every string ever used where it stands in the list now, or that it is gone.
void ExpectInStep(const StringKeyIndex& index, const std::vector<std::string>& keys,
                  const std::vector<std::string>& gone, const std::string& after) {
    ASSERT_EQ(index.size(), keys.size()) << after;
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(index.Find(keys[i], keys), i) << keys[i] << " " << after;
    for (const std::string& g : gone)
        ASSERT_EQ(index.Find(g, keys), StringKeyIndex::npos) << g << " " << after;
}

}  // namespace

// Thousands of keys fill runs that wrap past the table's end and grow it many times; erasing
// from the front, the middle and the end of the list moves runs back and lowers places.
TEST(StringKeyIndex, StaysInStepWithItsListThroughAddsAndErases) {
    struct Case {
        const char* what;
        int keys;
        int erases;
    };
    const Case cases[] = {
        {"empty", 0, 0}, {"one", 1, 1}, {"a table's first size", 8, 5}, {"grown", 3000, 1500}};
    for (const Case& c : cases) {
        std::mt19937 random(7);
        StringKeyIndex index;
        std::vector<std::string> keys, gone;
        for (int k = 0; k < c.keys; ++k) {
            keys.push_back("Tree_" + std::to_string(k * 37 % 1009) + "_" + std::to_string(k));
            index.AddLast(keys);
        }
        ExpectInStep(index, keys, gone, std::string(c.what) + ", added");
        for (int e = 0; e < c.erases; ++e) {
            const std::size_t at = e % 3 == 0 ? 0 : e % 3 == 1 ? keys.size() - 1 : random() % keys.size();
            index.Erase(at, keys);
            gone.push_back(keys[at]);
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
        }
        ExpectInStep(index, keys, gone, std::string(c.what) + ", erased");
        // A key that was erased may come back, at the end.
        if (!gone.empty()) {
            keys.push_back(gone.back());
            gone.pop_back();
            index.AddLast(keys);
            ExpectInStep(index, keys, gone, std::string(c.what) + ", one back");
        }
        index.Clear();
        EXPECT_EQ(index.Find("Tree_0_0", keys), StringKeyIndex::npos) << c.what;
    }
}

// Keys alike but for their length or their last letter are told apart, the empty string too.
TEST(StringKeyIndex, TellsApartKeysThatDifferLittle) {
    const std::vector<std::string> all = {
        "", "a", "aa", "ab", "ba", std::string(40, 'x'), std::string(41, 'x')};
    StringKeyIndex index;
    std::vector<std::string> keys;
    for (const std::string& k : all) {
        keys.push_back(k);
        index.AddLast(keys);
    }
    ExpectInStep(index, keys, {"b", "aaa", std::string(39, 'x')}, "added");
}

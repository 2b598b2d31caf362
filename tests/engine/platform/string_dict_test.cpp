/*
 * Compares the losses() of a StringDict before and after a change, and between separate
 * dictionaries. The first test applies each change to a fresh two-key dictionary, so no case sees
 * another's effects. The second sets a dictionary against its copy and against an empty one, where
 * losses must differ although the copy's revision() matches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/string_dict.h"

using eng::StringDict;

namespace {

StringDict<int> TwoKeys() {
    StringDict<int> d;
    d.Set("a", 1);
    d.Set("b", 2);
    return d;
}

}  // namespace

// A reader trusts a key it saw while the dictionary's losses hold: any way a key may go must
// change them, and only adding keys or setting values may keep them.
TEST(StringDict, LossesChangeWheneverAKeyMayHaveGone) {
    struct Case {
        const char* what;
        std::function<void(StringDict<int>&)> change;
        bool loses;
    };
    const std::vector<Case> cases = {
        {"a key added", [](StringDict<int>& d) { d["c"] = 3; }, false},
        {"a key set again", [](StringDict<int>& d) { d.Set("a", 5); }, false},
        {"a value changed", [](StringDict<int>& d) { *d.Find("b") = 7; }, false},
        {"an absent key erased", [](StringDict<int>& d) { d.Erase("zz"); }, false},
        {"a key erased", [](StringDict<int>& d) { d.Erase("a"); }, true},
        {"cleared", [](StringDict<int>& d) { d.Clear(); }, true},
        {"a copy assigned over it", [](StringDict<int>& d) { d = StringDict<int>{}; }, true},
        {"an older copy assigned back", [](StringDict<int>& d) {
             const StringDict<int> older = d;
             // Adding "c" first makes the assignment drop a key: the dictionary goes from a, b, c
             // back to a, b, so its losses must not return to the value read before.
             d.Set("c", 3);
             d = older;
         }, true},
        {"moved from", [](StringDict<int>& d) { StringDict<int> taken = std::move(d); }, true},
        {"moved over", [](StringDict<int>& d) { d = TwoKeys(); }, true},
    };
    for (const Case& c : cases) {
        StringDict<int> d = TwoKeys();
        const auto before = d.losses();
        c.change(d);
        // Checked in both directions: a change that keeps the keys must leave the value equal, or
        // readers would give up keys that are still there.
        EXPECT_EQ(d.losses() != before, c.loses) << c.what;
    }
}

TEST(StringDict, NoTwoDictionariesShareTheirLosses) {
    const StringDict<int> a = TwoKeys();
    const StringDict<int> copy = a;
    const StringDict<int> other;
    EXPECT_NE(copy.losses(), a.losses()) << "a copy may lose what its original keeps";
    EXPECT_NE(other.losses(), a.losses());
    EXPECT_EQ(copy.revision(), a.revision()) << "the same keys";
}

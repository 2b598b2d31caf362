#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/candidate_lists.h"

using namespace eng;

namespace {

constexpr std::uint32_t kSlots = 12;

// The lists beside a plain set of links: after every change each slot must list exactly the
// slots linked with it, each once, whether its list is short enough to stay in place or not.
class ListsCheck {
public:
    void Link(std::uint32_t a, std::uint32_t b) {
        lists_.Link(a, b);
        links_.insert({std::min(a, b), std::max(a, b)});
    }
    void Unlink(std::uint32_t slot) {
        lists_.Unlink(slot);
        std::erase_if(links_, [&](const auto& l) { return l.first == slot || l.second == slot; });
    }
    void Clear() {
        lists_.Clear();
        links_.clear();
    }
    bool Linked(std::uint32_t a, std::uint32_t b) const { return links_.count({std::min(a, b), std::max(a, b)}) > 0; }
    void Expect(const std::string& when) const {
        for (std::uint32_t s = 0; s < kSlots + 1; ++s) {
            std::vector<std::uint32_t> want;
            for (const auto& [a, b] : links_)
                if (a == s || b == s) want.push_back(a == s ? b : a);
            std::vector<std::uint32_t> got(lists_.Of(s).begin(), lists_.Of(s).end());
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            ASSERT_EQ(got, want) << "slot " << s << " after " << when;
        }
    }

private:
    CandidateLists lists_;
    std::set<std::pair<std::uint32_t, std::uint32_t>> links_;
};

TEST(CandidateListsTest, AHubListsEveryLinkAsItGrowsAndShrinksPastItsPlace) {
    // Slot 0 meets all the others one by one, then loses them in another order, so its list
    // moves out of place and back; the others' short lists see each unlink.
    ListsCheck check;
    for (std::uint32_t s = 1; s < kSlots; ++s) {
        check.Link(0, s);
        check.Expect("linking 0 with " + std::to_string(s));
    }
    for (std::uint32_t s : {5u, 1u, 11u, 2u, 9u, 3u, 10u, 4u, 8u, 6u, 7u}) {
        check.Unlink(s);
        check.Expect("unlinking " + std::to_string(s));
    }
    check.Link(0, 3);
    check.Expect("linking 0 with 3 again");
}

TEST(CandidateListsTest, RandomLinksAndUnlinksMatchAPlainSetOfLinks) {
    Random random(67);
    ListsCheck check;
    for (int step = 0; step < 3000; ++step) {
        const auto a = static_cast<std::uint32_t>(random.Range(0, static_cast<int>(kSlots)));
        const auto b = static_cast<std::uint32_t>(random.Range(0, static_cast<int>(kSlots)));
        if (step == 1500) {
            check.Clear();
        } else if (random.Range(0, 8) == 0) {
            check.Unlink(a);
        } else if (a != b && !check.Linked(a, b)) {
            check.Link(a, b);
        }
        check.Expect("step " + std::to_string(step));
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(CandidateListsTest, SlotsNeverLinkedListNothing) {
    CandidateLists lists;
    EXPECT_TRUE(lists.Of(3).empty());
    lists.Unlink(3);
    lists.Link(1, 2);
    EXPECT_TRUE(lists.Of(0).empty());
    EXPECT_TRUE(lists.Of(40).empty());
}

}  // namespace

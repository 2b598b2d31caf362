#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collision_grid.h"

using namespace eng;

namespace {

// A 21 x 21 grid of unit cells over [0, 20] on the ground.
CollisionGrid UnitGrid() {
    CollisionGrid grid;
    const Aabb area{{0, 0, 0}, {20, 1, 20}};
    grid.Reset({Aabb{{0, 0, 0}, {0.5f, 1, 0.5f}}}, &area);
    EXPECT_FLOAT_EQ(grid.cellSize(), 1);
    return grid;
}

Aabb Box(float x, float z, float span) { return {{x, 0, z}, {x + span, 1, z + span}}; }

int SharedCells(const CollisionGrid::Cells& a, const CollisionGrid::Cells& b) {
    if (a.large) return 1;
    const int w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) + 1;
    const int d = std::min(a.z1, b.z1) - std::max(a.z0, b.z0) + 1;
    return w > 0 && d > 0 ? w * d : 0;
}

using Part = CollisionGrid::Part;

// The grid beside a plain record of what was put where: a query must visit each slot once per
// cell it shares with the query's cells (a large one once), a pairing query all but the
// query-only ones, and a hearing query the hearers alone.
class GridCheck {
public:
    void Put(std::uint32_t slot, const Aabb& box, Part part) {
        Take(slot);
        const CollisionGrid::Cells cells = grid_.CellsOf(box);
        grid_.Insert(slot, cells, part);
        placed_[slot] = {cells, part};
    }
    void Take(std::uint32_t slot) {
        auto it = placed_.find(slot);
        if (it == placed_.end()) return;
        grid_.Remove(slot, it->second.cells);
        placed_.erase(it);
    }
    void Expect(const Aabb& query, const std::string& when) const {
        std::map<std::uint32_t, int> all, pairing, hearing, wantAll, wantPairing, wantHearing;
        grid_.Query(query, [&](std::uint32_t s) { ++all[s]; });
        grid_.QueryPairing(query, [&](std::uint32_t s) { ++pairing[s]; });
        grid_.QueryHearing(query, [&](std::uint32_t s) { ++hearing[s]; });
        const CollisionGrid::Cells range = grid_.CellsOf(query);
        for (const auto& [slot, p] : placed_)
            if (int n = SharedCells(p.cells, range)) {
                wantAll[slot] = n;
                if (p.part != Part::QueryOnly) wantPairing[slot] = n;
                if (p.part == Part::Hearing) wantHearing[slot] = n;
            }
        EXPECT_EQ(all, wantAll) << when;
        EXPECT_EQ(pairing, wantPairing) << when;
        EXPECT_EQ(hearing, wantHearing) << when;
    }
    std::vector<std::uint32_t> Slots() const {
        std::vector<std::uint32_t> slots;
        for (const auto& [slot, p] : placed_) slots.push_back(slot);
        return slots;
    }

private:
    struct Placed {
        CollisionGrid::Cells cells;
        Part part = Part::Quiet;
    };
    CollisionGrid grid_ = UnitGrid();
    std::map<std::uint32_t, Placed> placed_;
};

}  // namespace

TEST(CollisionGridTest, QueriesFindWhatWasPutWhereverItMovesCrowdsOrLeavesTheGrid) {
    struct Case {
        const char* name;
        std::uint32_t slots;
        std::function<Aabb(Random&)> box;
    };
    const Case cases[] = {
        // Walkers crossing cells, some spanning two to four.
        {"walkers", 40, [](Random& r) { return Box(r.Range(0.f, 19.f), r.Range(0.f, 19.f), r.Range(0.2f, 1.5f)); }},
        // Far more than a cell's first blocks hold, all in cell (5, 5) or its neighbour.
        {"crowd", 90, [](Random& r) { return Box(r.Range(5.1f, 5.6f), 5.2f, r.Range(0.1f, 0.6f)); }},
        // Past every side and corner: these land in the edge cells.
        {"edges", 30,
         [](Random& r) {
             const float out[] = {-30.f, -0.4f, 19.8f, 45.f};
             return Box(out[r.Range(0, 4)], r.Value() < 0.5f ? out[r.Range(0, 4)] : r.Range(0.f, 19.f), 0.5f);
         }},
        // Some too wide for cells, listed apart.
        {"large", 20,
         [](Random& r) { return Box(r.Range(0.f, 10.f), r.Range(0.f, 10.f), r.Value() < 0.4f ? 18.f : 0.7f); }},
    };
    for (const Case& c : cases) {
        Random random(7);
        GridCheck check;
        for (int step = 0; step < 600; ++step) {
            const std::uint32_t slot = static_cast<std::uint32_t>(random.Range(0, static_cast<int>(c.slots)));
            const Aabb box = c.box(random);
            if (random.Value() < 0.25f)
                check.Take(slot);
            else
                check.Put(slot, box, static_cast<Part>(random.Range(0, 3)));
            const std::string when = std::string(c.name) + " step " + std::to_string(step);
            check.Expect(Box(box.min.x - 1, box.min.z - 1, 2.5f), when);
            check.Expect(Box(random.Range(-2.f, 20.f), random.Range(-2.f, 20.f), random.Range(0.f, 8.f)), when);
        }
        // Emptied, then filled again from the freed blocks.
        for (std::uint32_t slot : check.Slots()) check.Take(slot);
        check.Expect(Box(0, 0, 15), std::string(c.name) + " emptied");
        for (std::uint32_t slot = 0; slot < c.slots; ++slot) check.Put(slot, c.box(random), static_cast<Part>(slot % 3));
        for (float x = -1; x < 20; x += 7)
            for (float z = -1; z < 20; z += 7) check.Expect(Box(x, z, 7), std::string(c.name) + " refilled");
    }
}

#pragma once
// The arithmetic of a node's states, shared by every kind of node: hit points, the state shown
// for an amount of work, the start damage of a fresh node and the per-state sprite array.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

// Work needed to finish: the hit counts of every state but the last (the stump or finished state).
float StatesMaxHp(std::span<const int> hitCounts);

// The number of states fully passed by `damage`, each state's hit count scaled by `multiplier`
// (a farm plot's tier); only the states before the last count.
int StatesSector(float damage, std::span<const int> hitCounts, int multiplier = 1);

// Start damage of a fresh node: the states are tried in order, each winning when a draw in
// [0, 100] is at most its chance; the result is the work of the states before the winner, 0
// when none wins.
float StatesStartDamage(std::span<const int> hitCounts, std::span<const float> chances, eng::Random& random);

// One sprite per state built from the first four source sprites s0..s3: n / 3 copies each of
// s0, s1 and s2, cut or padded with s2 to n - 1 entries, then s3. A source with fewer than four
// sprites is a designer's gap: the missing ones repeat the last present one (logged).
template <class S>
std::vector<S> BuildStateSprites(const std::vector<S>& source, int n) {
    if (n <= 0) return {};
    if (source.size() < 4)
        eng::Log::Warning("BuildStateSprites >> " + std::to_string(source.size()) +
                          " source sprites, a node of this kind needs 4.");
    auto pick = [&](std::size_t i) { return source.empty() ? S{} : source[std::min(i, source.size() - 1)]; };
    std::vector<S> out;
    out.reserve(static_cast<std::size_t>(n));  // every node restored builds its own: one allocation
    const int k = n / 3;
    for (std::size_t s = 0; s < 3; ++s) out.insert(out.end(), static_cast<std::size_t>(k), pick(s));
    const std::size_t body = static_cast<std::size_t>(n - 1);
    if (out.size() > body) out.resize(body);
    while (out.size() < body) out.push_back(pick(2));
    out.push_back(pick(3));
    return out;
}

}  // namespace game

/*
 * Walks hit counts in state order, to add them up or to spend damage on them. The bound i + 1 <
 * size() leaves out the last state and does not wrap round for an empty span.
 */
#include "game/world/node_state_rules.h"

namespace game {

float StatesMaxHp(std::span<const int> hitCounts) {
    float sum = 0;
    for (std::size_t i = 0; i + 1 < hitCounts.size(); ++i) sum += static_cast<float>(hitCounts[i]);
    return sum;
}

int StatesSector(float damage, std::span<const int> hitCounts, int multiplier) {
    int sector = 0;
    float rest = damage;
    for (std::size_t i = 0; i + 1 < hitCounts.size(); ++i) {
        // With hit counts 3, 4, 5, multiplier 2 and damage 10, the first state takes 6; the 4 left
        // are below 8, so the sector is 1.
        const float need = static_cast<float>(hitCounts[i] * multiplier);
        if (rest < need) break;
        ++sector;
        rest -= need;
        if (rest <= 0) break;
    }
    return sector;
}

float StatesStartDamage(std::span<const int> hitCounts, std::span<const float> chances, eng::Random& random) {
    float sum = 0;
    for (std::size_t i = 0; i < hitCounts.size(); ++i) {
        const float chance = i < chances.size() ? chances[i] : 0.0f;
        // Each state has its own draw, so the chances need not add up to 100: with 50 and 50 the
        // second state wins about a quarter of the time.
        if (random.Range(0.0f, 100.0f) <= chance) return sum;
        sum += static_cast<float>(hitCounts[i]);
    }
    return 0;
}

}  // namespace game

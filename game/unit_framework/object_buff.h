#pragma once
// Timed bonuses of a unit, aged in game time.
#include <vector>

namespace game {

struct Object_Buff {
    struct BuffData {
        float moveSpeedBuff = 0;  // added to the move-speed multiplier
        float timer = 0;          // seconds of game time left
    };
    std::vector<BuffData> buffs;

    void AddMoveSpeedBuff(float moveSpeedBonus, float timer) { buffs.push_back({moveSpeedBonus, timer}); }
    void AddBuff(const BuffData& b) { buffs.push_back(b); }
    float GetMoveSpeedBuff() const {
        float sum = 0;
        for (const BuffData& b : buffs) sum += b.moveSpeedBuff;
        return sum;
    }
    // Each buff loses gameDt; one at or below 0 is gone at once.
    void TimePass(float gameDt) {
        for (auto i = buffs.size(); i-- > 0;) {
            buffs[i].timer -= gameDt;
            if (buffs[i].timer <= 0) buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

}  // namespace game

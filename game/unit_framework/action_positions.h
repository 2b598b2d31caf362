#pragma once
// A set of stand slots: wherever units gather (round a node, at a waiting place, in a queue)
// each takes a free slot and gives it back when it leaves. Only slots active when the set is
// first used are handed out; a set may also generate its slots round a reachable point.
// A set's slots are either objects or plain points: a map holds thousands of nodes, so theirs
// are offsets from the set's own object, handed out by index the same way.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Action_Positions : public eng::Component {
public:
    static constexpr int kGeneratedSlots = 5;
    static constexpr int kGenerationTries = 300;

    std::vector<eng::Ref<eng::Entity>> actionPositions;  // every slot, in a fixed order
    std::vector<eng::Ref<eng::Entity>> notUsed;
    std::vector<eng::Ref<eng::Entity>> inUsed;
    std::vector<eng::Vec3> standOffsets;  // point slots, local to this object, in a fixed order
    std::vector<std::uint8_t> notUsedPoints;
    std::vector<std::uint8_t> inUsedPoints;
    eng::Vec3 lastPositionUsed;
    bool isTemporary = false;
    bool isQueue = false;

    // The free slots are the active ones of actionPositions; runs at first use if not before.
    void Init();
    // A random free active slot, now in use; null, logged, when none is free and active.
    eng::Entity* GetActionPosition();
    eng::Entity* GetUnusedActionPosition() { return GetActionPosition(); }
    // Some free slot is active now, so GetActionPosition would hand one out.
    bool HasFreeActionPosition();
    // The slot at index, or a random one of all slots for -1, in use or not; null outside.
    eng::Entity* GetActionPositionIndex(int index);
    void ReturnActionPosition(eng::Entity* slot);
    void ReturnAll();
    bool IsAllPositionUnused() const { return inUsed.empty() && inUsedPoints.empty(); }
    // Point slots: a random free one while this object is active, now in use, or -1 (logged as
    // GetActionPosition does); where it stands; and giving it back.
    bool HasStandPoints() const { return !standOffsets.empty(); }
    int TakeStandPoint();
    eng::Vec3 StandPointAt(int index) const;
    void ReturnStandPoint(int index);
    eng::Vec3 m_LastPositionUsed() const { return lastPositionUsed; }
    bool m_IsTemporary() const { return isQueue || isTemporary; }
    bool m_IsQueue() const { return isQueue; }
    // Five slots "Position #i" round this object, each reachable and at least min from the
    // others if a draw within max finds one in kGenerationTries; else the last draw.
    void GenerateActionPosition(eng::NavAgent& agent, float max, float min);

private:
    void LogNoneFree() const;
    eng::Vec3 DrawSlotPoint(eng::NavAgent& agent, float max, float min, const std::vector<eng::Vec3>& made);

    bool initialised_ = false;
};

}  // namespace game

/*
 * Hands out places to stand and takes them back, moving each between a free list and an in-use
 * list. Object slots and point slots have separate lists and separate take and return calls, but
 * share Init, which fills the free lists at first use. The random draw is made among free slots,
 * and lastPositionUsed keeps the place of the latest one taken. GenerateActionPosition replaces
 * the object slots with new ones and runs Init again.
 */
#include "game/unit_framework/action_positions.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {

// Running it again forgets who holds what: slots in use count as free if active, and an object
// slot that was inactive gets a new chance to join. Until then a slot left out here is not handed
// out, even if it is switched on later.
void Action_Positions::Init() {
    initialised_ = true;
    notUsed.clear();
    inUsed.clear();
    for (const eng::Ref<eng::Entity>& s : actionPositions)
        if (s && s->activeInHierarchy()) notUsed.push_back(s);
    // Point slots stand or fall with this object, as child slots would.
    notUsedPoints.clear();
    inUsedPoints.clear();
    if (entity().activeInHierarchy())
        for (std::size_t i = 0; i < standOffsets.size(); ++i) notUsedPoints.push_back(static_cast<std::uint8_t>(i));
}

// Free point slots count as well as object slots; points are taken through TakeStandPoint, not
// GetActionPosition.
bool Action_Positions::HasFreeActionPosition() {
    if (!initialised_) Init();
    if (!notUsedPoints.empty() && entity().activeInHierarchy()) return true;
    return std::any_of(notUsed.begin(), notUsed.end(), [](const eng::Ref<eng::Entity>& s) { return s && s->activeInHierarchy(); });
}

void Action_Positions::LogNoneFree() const {
    eng::Log::Warning(entity().name() + " >> Action_Positions >> GetUnusedActionPosition return null.");
}

eng::Entity* Action_Positions::GetActionPosition() {
    if (!initialised_) Init();
    // Drawn among the free slots that are active now, so an inactive one is never waited on.
    int active = 0;
    // Slots may have been switched off or destroyed since Init, so they are tested again here.
    for (const eng::Ref<eng::Entity>& s : notUsed)
        if (s && s->activeInHierarchy()) ++active;
    if (active == 0) {
        LogNoneFree();
        return nullptr;
    }
    int pick = eng::Random::Global().Range(0, active);
    for (std::size_t i = 0; i < notUsed.size(); ++i) {
        eng::Entity* s = notUsed[i].get();
        // Inactive slots are skipped before pick is lowered, so it counts active ones only. With A
        // inactive, B and C active and pick 1, A is passed over, B lowers pick to 0 and C is
        // taken.
        if (!s || !s->activeInHierarchy() || pick-- > 0) continue;
        notUsed.erase(notUsed.begin() + static_cast<std::ptrdiff_t>(i));
        inUsed.emplace_back(s);
        lastPositionUsed = s->transform().position();
        return s;
    }
    return nullptr;
}

eng::Entity* Action_Positions::GetActionPositionIndex(int index) {
    if (actionPositions.empty()) return nullptr;
    if (index == -1) index = eng::Random::Global().Range(0, static_cast<int>(actionPositions.size()));
    return index >= 0 && static_cast<std::size_t>(index) < actionPositions.size()
               ? actionPositions[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// A null slot, or one not in use, is ignored, so a second return cannot put the same slot in the
// free list twice.
void Action_Positions::ReturnActionPosition(eng::Entity* slot) {
    auto it = std::find_if(inUsed.begin(), inUsed.end(), [slot](const auto& r) { return r.get() == slot; });
    if (!slot || it == inUsed.end()) return;
    inUsed.erase(it);
    notUsed.emplace_back(slot);
}

void Action_Positions::ReturnAll() {
    while (!inUsed.empty()) ReturnActionPosition(inUsed.back().get());
    while (!inUsedPoints.empty()) ReturnStandPoint(inUsedPoints.back());
}

int Action_Positions::TakeStandPoint() {
    if (!initialised_) Init();
    if (notUsedPoints.empty() || !entity().activeInHierarchy()) {
        LogNoneFree();
        return -1;
    }
    // Unlike the object slots, points need no test of their own: they are all usable while this
    // object is active.
    const auto pick = static_cast<std::size_t>(eng::Random::Global().Range(0, static_cast<int>(notUsedPoints.size())));
    const std::uint8_t index = notUsedPoints[pick];
    notUsedPoints.erase(notUsedPoints.begin() + static_cast<std::ptrdiff_t>(pick));
    inUsedPoints.push_back(index);
    lastPositionUsed = StandPointAt(index);
    return index;
}

// The index must be one of standOffsets; it is not checked, so the -1 of a failed TakeStandPoint
// must not come here. The point is worked out at each call and follows the object when it moves.
eng::Vec3 Action_Positions::StandPointAt(int index) const {
    return transform().TransformPoint(standOffsets[static_cast<std::size_t>(index)]);
}

void Action_Positions::ReturnStandPoint(int index) {
    // The stored bytes are compared as int, so -1 matches none and is ignored.
    auto it = std::find(inUsedPoints.begin(), inUsedPoints.end(), index);
    if (it == inUsedPoints.end()) return;
    inUsedPoints.erase(it);
    notUsedPoints.push_back(static_cast<std::uint8_t>(index));
}

void Action_Positions::GenerateActionPosition(eng::NavAgent& agent, float max, float min) {
    std::vector<eng::Vec3> made;
    std::vector<eng::Ref<eng::Entity>> slots;
    for (int i = 0; i < kGeneratedSlots; ++i) {
        eng::Entity& slot = world().CreateEntity("Position #" + std::to_string(i), &transform());
        const eng::Vec3 at = DrawSlotPoint(agent, max, min, made);
        slot.transform().SetPosition(at);
        made.push_back(at);
        slots.emplace_back(&slot);
    }
    // The list is replaced before Init, which builds the free list from it.
    actionPositions = std::move(slots);
    Init();
}

eng::Vec3 Action_Positions::DrawSlotPoint(eng::NavAgent& agent, float max, float min, const std::vector<eng::Vec3>& made) {
    eng::Random& r = eng::Random::Global();
    const eng::Vec3 centre = transform().position();
    eng::Vec3 candidate;
    for (int tries = 0; tries <= kGenerationTries; ++tries) {
        // The draw covers a square, not a circle: with max 2 a corner lies about 2.8 from the
        // centre. min applies between slots, not to the centre.
        candidate = centre + eng::Vec3{r.Range(-max, max), 0, r.Range(-max, max)};
        // Tries 0 to 299 are tested; the 301st draw ends the loop, so a crowded or unreachable
        // spot still yields a point.
        if (tries == kGenerationTries) break;  // the last draw is taken untested
        const bool found = agent.FindsPathTo(candidate);
        const bool apart = std::none_of(made.begin(), made.end(),
                                        [&](eng::Vec3 m) { return eng::Vec3::Distance(m, candidate) < min; });
        if (found && apart) break;
    }
    return candidate;
}

}  // namespace game

#pragma once
// Next to the King: the world's explorers, hired or not, in order of creation. It re-creates the
// hired ones at world-ready, brings the visitor once the feature is unlocked (and no explorer is
// kept), grants a bought one, and answers which explorer is free for a job.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker;
class Portal_Base;
struct Save;
struct Save_Data;

class King_Explorer_Worker_Holder : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onExplorerSpawn;  // the visitor explorer was spawned

    static constexpr float kStoppingDistance = 0.1f;
    static constexpr float kBubbleShift = 2;  // along z
    // Without a free visitor slot an explorer stands this far from the King.
    static constexpr float kNoSlotOffset = 3;

    std::vector<eng::Ref<Worker>> workers;  // every explorer of the world, in order of creation
    eng::Ref<eng::Entity> parentTo;
    eng::Ref<Worker> explorer;  // the visitor spawned last

    // The step every explorer comes with; a visitor's and a granted one's have quantity 1.
    static Deck_Data::Data::Step ExplorerStep(int quantity);

    void OnCreate() override;

    // The holder of the world's King; null without a King.
    static King_Explorer_Worker_Holder* OfKing(eng::World& world);
    // The first hired explorer not on an order, else null.
    Worker* GetIdleExplorer() const;
    // The first explorer standing idle, else null.
    Worker* GetAnyIdleExplorer() const;
    Worker* GetFirstExplorer() const;
    // The first explorer not hired yet, else null.
    eng::Entity* GetUnavailableExplorer() const;
    // An explorer in use and working has a node of the portal as its target.
    bool IsCurrentlyTakedowning(const Portal_Base& portal) const;
    std::vector<eng::Ref<Worker>>& m_Workers() { return workers; }
    eng::Entity* m_ParentTo() const { return parentTo.get(); }

    // The visitor comes when the feature is unlocked, the switch is on and no explorer is kept.
    void OnSpecialLocationRevealed();
    // One hired explorer per record of the world.
    void SpawnFromSave();
    void OnExplorerReachIdlePosition(Worker& visitor);
    // A bought shop pack held an explorer: one more hired explorer and its record.
    void GrantBoughtExplorer();
    // Where an explorer stands: the slot, or with none a spot in a row beside the King.
    eng::Vec3 StandPoint(eng::Entity* slot);

private:
    Save* m_Save();
    bool IsExplorerOn();
    // A free slot of the King's visitor slots, else null.
    eng::Entity* FreeSlot();
    // A hired explorer's body at a slot near the King.
    Worker* SpawnHired(const Deck_Data::Data::Step& step);
};

}  // namespace game

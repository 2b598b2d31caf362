#pragma once
// A dungeon as the units and the request panel see it: the King's stump query (whether it stands
// as a stump right now, its own node) and what the explorer's visit and its request ask of it.
// The exploration layer's dungeon derives it; the defaults stand for a dungeon with nothing kept.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class Object_Resources;

class Dungeon_Base : public eng::Component {
public:
    virtual bool IsStumpRightNow() const = 0;
    virtual Object_Resources* m_ObjectResources() const = 0;

    // --- the request ---
    // It can be ordered now; otherwise it shows its own toast.
    virtual bool IsTapable() { return false; }
    // Explorations finished (its record's deadCount); 0 without a record.
    virtual int m_DeadCount() const { return 0; }

    // --- the explorer's visit ---
    virtual void RefreshBubble() {}
    virtual void OnExplorerTargeted() {}
    virtual eng::Vec3 m_EntracePosition() const;
    virtual eng::Vec3 m_WalkInPosition() const;
    virtual void SetActiveFadeSprite(bool isOn) {}
    // The exploration is over: record removed, cooldown started, node reset or a stump.
    virtual void Dead() {}
    // The uid of its first artifact the world's museum lacks; empty when it has all.
    virtual std::string GetUnownedArtifact() { return {}; }
    virtual void CheckStumpBeing() {}
    virtual void m_IsCooldownCounting(bool isCounting) {}
    virtual void RefreshSprite() {}

    // Explorers whose visit this is (each explorer's own count, so no search of them).
    int explorersHere() const { return explorersHere_; }

private:
    friend class Worker_Explorer;
    int explorersHere_ = 0;
};

}  // namespace game

#pragma once
// The explorer's role on a worker: it belongs to no group and takes the jobs of the special
// places. It hears every explorer job the request panel hands out and acts on its own: a treasure
// hole is dug where it lies, a dungeon is entered, worked inside and left with a find for the
// museum, a portal takes the explorer over. Every worker carries the part; only an explorer uses it.
#include <string>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Worker;
class Dungeon_Base;
class Portal_Base;
class Object_Resources;
struct Save_Data;

class Worker_Explorer : public eng::Component, public Holder_Access {
public:
    using OnExplorerFinishWorking = eng::StaticEvent<Worker*>;
    static OnExplorerFinishWorking onExplorerFinishWorking;  // an order ended; the King calls it back

    static constexpr float kMarkSeconds = 2;        // engine time
    static constexpr float kMarkHeight = 2.5f;      // local z over the explorer
    static constexpr float kWaveHandSeconds = 1;    // at the entrance, engine time
    static constexpr float kFadeOutDelay = 0.05f;
    static constexpr float kFadeInDelay = 0.5f;
    static constexpr float kStoppingDistance = 0.1f;
    static constexpr float kFindScale = 0.4f;
    static constexpr float kParticleScale = 2;
    static constexpr const char* kRequestAcceptTemplate = "Explorer Request Accept";

    eng::Ref<Portal_Base> portal;
    eng::SpritePtr purpleBoxSprite;  // the find shown on the plate when leaving a dungeon
    eng::Ref<Worker> worker;
    bool isUse = false;      // this worker is an explorer
    bool isWorking = false;  // on an order
    bool isBought = false;   // hired or granted; false while it is the visitor
    std::string requestAcceptTemplate = kRequestAcceptTemplate;
    eng::Ref<eng::Entity> objRequestAccept;

    void OnCreate() override;
    void OnDestroy() override;

    // The panel's job for worker on targets; only this explorer's, with a first target, is taken.
    void Request_Panel_onExplore(Worker* worker, const Resource_List& object_Resources);
    // Ends the current order: not working, no portal, then the event with the worker.
    void OnFinishOrder();
    void HideRequestAccept();
    void Use(bool use) { isUse = use; }

    bool m_IsUse() const { return isUse; }
    void m_IsUse(bool v) { isUse = v; }
    bool m_IsBought() const { return isBought; }
    void m_IsBought(bool v) { isBought = v; }
    Dungeon_Base* m_Dungeon() const { return dungeon_.get(); }
    // The dungeon of the visit, told so it counts its explorers.
    void m_Dungeon(Dungeon_Base* d);
    Portal_Base* m_Portal() const { return portal.get(); }
    eng::Entity* m_ObjRequestAccept();

    // --- the dungeon sequence, each the arrival callback of the move before ---
    void OnReachEntrace();
    void OnEndWaveHand();
    void OnReachInsideCave();
    void OnFinishWorking();
    void OnLeaveToEntrace();
    void OnReachMuseum();

private:
    Worker* m_Worker();
    // Set up again as the explorer: its data, a fresh speed, no group; no place kept.
    void SetUpAsExplorer();
    void ShowRequestAccept();
    void DigTreasureHole(Object_Resources& hole, const Resource_List& targets);
    void EnterDungeon(Dungeon_Base& d, const Resource_List& targets);
    // The job on targets, kept in the world's works in progress under the worker's key.
    void RecordWork(const Resource_List& targets);
    void ForgetWork();
    void MoveTo(eng::Vec3 point, void (Worker_Explorer::*arrival)());

    eng::Ref<Dungeon_Base> dungeon_;
    std::string recordedWork_;  // the key of the kept job
    eng::CallHandle hideMark_;
};

}  // namespace game

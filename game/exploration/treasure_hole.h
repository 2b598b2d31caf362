#pragma once
// A treasure hole on the map: a node hiding one artifact that only the explorer digs. Once the
// fog has uncovered it and the museum is open, its discovery bubble offers the explorer's
// request; dug out, its artifact goes into the world's museum record, which also keeps the hole
// done across reloads.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/exploration_places.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Object_Resources;

class Treasure_Hole : public Treasure_Hole_Base, public Holder_Access {
public:
    // workerType, requestContents, requestOrder, currentWorkerAmount
    using OnRequestBubblePopUp = eng::StaticEvent<const std::string&, const std::string&, int, int>;
    static OnRequestBubblePopUp onRequestBubbleShow;  // an explorer request is on offer

    eng::Ref<Object_Resources> object_Resources;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
    const Artifact_Data* artifact_Data = nullptr;  // held by the design database
    eng::Ref<eng::Entity> objDiscoveryWorldUI;      // optional

    void OnCreate() override;
    // Its parts are set once it is made: it hears them from its first frame on.
    void OnStart() override;

    // The bubble shows (and the offer is announced, once while it stays shown) for a revealed
    // hole whose artifact the world lacks while the museum is open; a hole done or under fog
    // hides it.
    void VisualizeTreasureHole();
    void HideSearchIconHover() override;

    bool m_IsUnshove();
    bool m_IsRevealed();
    Object_Resources* m_ObjectResources() const { return object_Resources.get(); }

private:
    std::string ArtifactUID() const { return artifact_Data ? artifact_Data->uid : std::string(); }
    void OnNodeSpriteChange();
    void Fog_onShow();
};

}  // namespace game

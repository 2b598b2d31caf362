/*
 * Refresh decides everything here: world-ready and the node's sprite changes lead to it, and it
 * weighs the save record, the clean-up target and the built state before the field may show. SetUp
 * must run first, as it finds the node and registers both triggers.
 */
#include "game/world/farm_visual_helper.h"

#include "engine/scene/transform.h"
#include "game/foundation/save.h"
#include "game/world/map_feedback.h"
#include "game/world/object_resources_enable_after_cleaned_up.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/world_controller.h"

namespace game {

void Farm_Visual_Helper::SetUp() {
    if (!object_Resources) object_Resources = entity().GetComponent<Site_Node>();
    if (objDirt) objDirt->SetActive(false);
    if (object_Resources) object_Resources->ListenSpriteChange(*this, [this] { Refresh(); });
    Listen(World_Controller::onInit, [this] { Refresh(); });
}

Object_Resources_Invisible_Built* Farm_Visual_Helper::InvisibleSite() const {
    Site_Node* node = object_Resources.get();
    if (!node) return nullptr;
    if (Object_Resources_Invisible_Built* linked = node->m_ObjectResourcesInvisibleBuilt()) return linked;
    return node->entity().GetComponent<Object_Resources_Invisible_Built>();
}

// Call it with a node present, as Refresh does; a missing holder, save or world counts as no
// record.
bool Farm_Visual_Helper::HasSavedRecord() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    return world && world->save_Damaged_Resources.GetData(object_Resources->m_UID());
}

void Farm_Visual_Helper::Refresh() {
    Site_Node* node = object_Resources.get();
    if (!node || isDone) return;
    Object_Resources_Invisible_Built* site = InvisibleSite();
    if (!HasSavedRecord()) {
        const auto* cleanUp = node->entity().GetComponent<Object_Resources_Enable_After_Cleaned_Up>();
        const bool targeted = cleanUp && cleanUp->m_IsTargeted();
        if (!targeted && !(site && site->IsBuilt())) return;
    }
    // An unbuilt site holds back even a recorded or targeted plot, while a plot without a site
    // passes.
    if (site && !site->IsBuilt()) return;
    const int sector = node->m_CurrentSpriteSector();
    if (objFarm && !objFarm->activeSelf() && sector <= 0) {
        objFarm->SetActive(true);
        Map_Feedback::Puff(world(), objFarm->transform().position(), 1);
    }
    // Growth counts only past the checks above: sector 2 under an unbuilt site returned earlier
    // and leaves isDone false.
    if (sector > 0) isDone = true;
}

}  // namespace game

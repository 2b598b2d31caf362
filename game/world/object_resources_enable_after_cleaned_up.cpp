/*
 * Hides a site's objects at set-up and shows them when the clean detector reports cleared land,
 * unless the building already stands. The targeted event only sets a flag and reveals the fog
 * object; the cleaned event reads that flag, so a site that needs targeting first must be targeted
 * before its land is reported clean.
 */
#include "game/world/object_resources_enable_after_cleaned_up.h"

#include "engine/render/sprite_renderer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {

void Object_Resources_Enable_After_Cleaned_Up::SetUp() {
    for (const eng::Ref<eng::Entity>& o : objToEnable)
        if (o)
            if (auto* r = o->GetComponent<eng::SpriteRenderer>()) r->sortingOrder = kSortingOrder;
    // Hidden but not for good: a permanent switch here would make OnCleaned's request to show them
    // fail.
    TurnOnOff(false, false);
    if (cleanDetector) Listen(cleanDetector->onCleaned, [this] { OnCleaned(); });
    if (targetedDetector) Listen(targetedDetector->onTargeted, [this] { OnTargeted(); });
}

Site_Node* Object_Resources_Enable_After_Cleaned_Up::m_ObjectResource() {
    if (!objRes) objRes = entity().GetComponent<Site_Node>();
    return objRes.get();
}

Object_Resources_Invisible_Built* Object_Resources_Enable_After_Cleaned_Up::m_ObjectResourceInvis() {
    if (!objResInvis) objResInvis = entity().GetComponent<Object_Resources_Invisible_Built>();
    return objResInvis.get();
}

void Object_Resources_Enable_After_Cleaned_Up::TurnOnOff(bool isOn, bool isPermanent) {
    if (isOn && isPermanentTurnOff) return;
    for (const eng::Ref<eng::Entity>& o : objToEnable)
        if (o) o->SetActive(isOn);
    isPermanentTurnOff = isPermanent;
}

void Object_Resources_Enable_After_Cleaned_Up::OnTargeted() {
    isTargeted = true;
    if (auto* fog = fog_Of_War_Object_SetActive.get()) fog->SetRendererActive(true, true);
}

void Object_Resources_Enable_After_Cleaned_Up::OnCleaned() {
    Site_Node* node = m_ObjectResource();
    // A building linked through the node decides alone; the component on this entity is asked only
    // when there is no link.
    if (Object_Resources_Invisible_Built* linked = node ? node->m_ObjectResourcesInvisibleBuilt() : nullptr) {
        if (linked->IsBuilt()) return;
    } else if (Object_Resources_Invisible_Built* own = m_ObjectResourceInvis(); own && own->IsBuilt()) {
        return;
    }
    // Without the targeting rule the objects show even when the entity has no node.
    if (!isNeedTargetedFirst || (isTargeted && node)) TurnOnOff(true, false);
}

}  // namespace game

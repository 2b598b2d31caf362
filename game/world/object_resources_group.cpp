/*
 * Gathers the farmer plots among a farm's children and works out which of them are next in line.
 * Phase two fills the list and sets the target tier; the selection then compares each plot with
 * that stored tier, so IsFarmAllSameTier has to run again after plots advance.
 */
#include "game/world/object_resources_group.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/world/node_key.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/zone.h"

namespace game {

void Object_Resources_Group::OnCreate() {
    isInit = false;
    Listen(Zone::onInitPhase2, [this] { World_onInitPhase2(); });
}

const std::string& Object_Resources_Group::m_UID() {
    // Derived from the position on the first call and then kept, so a later move does not change
    // the key.
    if (uid.empty()) uid = FarmKey(transform().position());
    return uid;
}

void Object_Resources_Group::World_onInitPhase2() {
    // The flag makes a second call harmless; a farm that does not keep its plots level is not
    // gathered here.
    if (isInit || !isUseSameTier) return;
    targetFarmingTier = -1;
    FetchResources();
    isInit = true;
}

void Object_Resources_Group::FetchResources() {
    resources.clear();
    for (eng::Transform* child : transform().children()) {
        Site_Node* plot = child->entity().GetComponent<Site_Node>();
        if (!plot || plot->m_WorkerGroupType() != Worker_Group_Type::Farmer) continue;
        // The farm's own invisible building is a site, not a plot to be worked.
        if (child->entity().GetComponent<Object_Resources_Invisible_Built>()) continue;
        resources.emplace_back(plot);
        plot->SetObjectResourcesGroup(this);
    }
    IsFarmAllSameTier();
}

// Living plots at states 3, 2 and 4 give a target of 2. Dead plots are skipped, and with none
// alive the target stays -1.
void Object_Resources_Group::IsFarmAllSameTier() {
    targetFarmingTier = -1;
    for (const eng::Ref<Site_Node>& ref : resources) {
        Site_Node* p = ref.get();
        if (!p || !p->m_IsAlive()) continue;
        const int s = p->m_CurrentSpriteSector();
        if (targetFarmingTier < 0 || s < targetFarmingTier) targetFarmingTier = s;
    }
}

std::vector<Site_Node*> Object_Resources_Group::GetAllObjectResourceUnsameTier() const {
    std::vector<Site_Node*> out;
    for (const eng::Ref<Site_Node>& ref : resources) {
        Site_Node* p = ref.get();
        // Plots ahead of the target are left out until the slower ones catch up.
        if (!p || !p->IsJobUnfinished() || p->m_CurrentSpriteSector() != targetFarmingTier) continue;
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
}

void Object_Resources_Group::SetFarmWorking(bool working) {
    isWorking = working;
    onFarmWorking(working);
}

bool Object_Resources_Group::IsStumpClear() const {
    for (const eng::Ref<Site_Node>& ref : resources) {
        Site_Node* p = ref.get();
        if (!p) continue;
        const auto* det = p->entity().GetComponent<Object_Resources_Clean_Detector>();
        // A plot without a detector has no stumps to wait for.
        if (det && !det->GetAllStumpRemaining().empty()) return false;
    }
    return true;
}

bool Object_Resources_Group::IsAnyPlotMarked() const {
    for (const eng::Ref<Site_Node>& ref : resources)
        if (ref && ref->m_IsMarked()) return true;
    return false;
}

}  // namespace game

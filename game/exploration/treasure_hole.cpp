/*
 * Decides when a treasure hole is offered and puts its artifact into the museum record once it is
 * dug out. The start, daily unlocks and the lifting of the fog lead to VisualizeTreasureHole,
 * which tests the record, the fog and the museum feature anew each time. The end of the dig
 * arrives as a sprite change of the node: the artifact is collected first, then the same test runs
 * again.
 */
#include "game/exploration/treasure_hole.h"

#include "game/exploration/museum.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/unlock_list.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"

namespace game {

Treasure_Hole::OnRequestBubblePopUp Treasure_Hole::onRequestBubbleShow;

namespace {

constexpr const char* kExplorer = "Explorer";
constexpr const char* kExplore = "explore";

}  // namespace

void Treasure_Hole::OnCreate() {
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { VisualizeTreasureHole(); });
}

void Treasure_Hole::OnStart() {
    if (Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.get())
        Listen(fog->onShow, [this] { Fog_onShow(); });
    if (Object_Resources* node = object_Resources.get())
        Listen(node->onSpriteChange, [this](eng::SpritePtr, int) { OnNodeSpriteChange(); });
    HideSearchIconHover();
    VisualizeTreasureHole();
}

// True while the world's museum record lacks the artifact. A hole with no artifact, or with no
// world data loaded, gives false and is treated like one already done.
bool Treasure_Hole::m_IsUnshove() {
    const Save_Data* data = WorldData();
    return artifact_Data && data && data->museum_Inventory.IsNotHadArtifact(ArtifactUID());
}

// The fog record is looked up by the node's UID, not by the artifact's.
bool Treasure_Hole::m_IsRevealed() {
    const Save_Data* data = WorldData();
    return data && object_Resources && data->fog_Of_War_Inventory.IsHadData(object_Resources->m_UID());
}

void Treasure_Hole::VisualizeTreasureHole() {
    if (!m_IsUnshove() || !m_IsRevealed()) return HideSearchIconHover();
    const Save* save = HeldSave();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    // A closed museum leaves the bubble as it stands, which is hidden since OnStart; the daily
    // unlock that opens the museum calls this method again.
    if (!save || !holder ||
        !Unlock_List::IsUnlocked(save->unlockedFeatures, holder->m_UnlockList(), Unlock_List::Unlock_Type::museum))
        return;
    // Shown once: a hole already on offer is not announced again at every unlock or fog refresh.
    if (!objDiscoveryWorldUI || objDiscoveryWorldUI->activeSelf()) return;
    // A hole without a bubble object has already returned above, so it announces no request
    // either.
    objDiscoveryWorldUI->SetActive(true);
    const Save_Data* data = WorldData();
    onRequestBubbleShow.Invoke(kExplorer, kExplore, save->requestOrder, data ? data->save_Workers.GetWorkerCount() : 0);
}

// Uncovered: the hole is on offer, and the museum's hint may now point at it.
void Treasure_Hole::Fog_onShow() {
    VisualizeTreasureHole();
    if (Museum* museum = Museum::Of(world())) museum->CheckMuseumDungeonTutorial();
}

void Treasure_Hole::HideSearchIconHover() {
    if (objDiscoveryWorldUI) objDiscoveryWorldUI->SetActive(false);
}

void Treasure_Hole::OnNodeSpriteChange() {
    Save_Data* data = WorldData();
    // A sprite change alone does not mean the hole is dug out: the node must also be no longer
    // alive. m_IsUnshove keeps an artifact already in the record from being collected again by a
    // later change.
    if (!data || !object_Resources || object_Resources->m_IsAlive() || !m_IsUnshove()) return;
    data->museum_Inventory.CollectArtifact(ArtifactUID());
    VisualizeTreasureHole();
    // The find waits in the museum at once, not from the next start on.
    if (Museum_Base* museum = Museum_Base::Of(world())) museum->RefreshBubble();
}

}  // namespace game

/*
 * Keeps a renderer and its direct children hidden while the node is alive, then shows them.
 * OnStart hides first and ends with a Refresh; later sprite changes of the node call Refresh
 * again, and nothing here hides the parts a second time.
 */
#include "game/world/sprite_renderer_active_by_object_resource.h"

#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"

namespace game {

void Sprite_Renderer_Active_By_Object_Resource::OnStart() {
    if (Object_Resources* node = object_Resources.get())
        Listen(node->onSpriteChange, [this](eng::SpritePtr, int) { Refresh(); });
    if (eng::SpriteRenderer* r = spriteRenderer.get()) {
        r->SetEnabled(false);
        SetActiveChildren(r->transform(), false);
    }
    Refresh();
}

void Sprite_Renderer_Active_By_Object_Resource::Refresh() {
    Object_Resources* node = object_Resources.get();
    eng::SpriteRenderer* r = spriteRenderer.get();
    // m_IsAlive() being true means the site is still unfinished, so the parts stay hidden; a
    // missing node leaves them hidden too.
    if (!node || !r || node->m_IsAlive()) return;
    // The building shows the picture of the tier it stands at before its parts appear.
    if (auto* upgrade = node->entity().GetComponent<Building_Upgrade>()) upgrade->VisualizeUpgrade();
    r->SetEnabled(true);
    SetActiveChildren(r->transform(), true);
}

void Sprite_Renderer_Active_By_Object_Resource::SetActiveChildren(eng::Transform& node, bool isActive) {
    for (eng::Transform* child : node.children()) child->entity().SetActive(isActive);
}

}  // namespace game

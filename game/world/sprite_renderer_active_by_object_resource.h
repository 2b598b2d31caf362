#pragma once
// A renderer (and its object's direct children) that shows only once its node is built.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Object_Resources;

class Sprite_Renderer_Active_By_Object_Resource : public eng::Component {
public:
    eng::Ref<Object_Resources> object_Resources;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    // Hides the renderer and its children until the node is finished; a node finished before
    // this first frame (restored from the save) shows them at once.
    void OnStart() override;
    void Refresh();
    static void SetActiveChildren(eng::Transform& node, bool isActive);
};

}  // namespace game

#pragma once
// Tints a ground sprite (a waiting place, the King's ground, a map area) with its kind's colour
// for the current world, once per scene: when it is enabled or when the world is ready,
// whichever first finds a save with a world and the sprite set.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Idle_Position_Color_Changer : public eng::Component, public Holder_Access {
public:
    enum class IdlePositionType {
        workerGroup = 0,
        wanderer = 1,
        specialWorker = 2,
        king = 3,
        building = 4,
        museum = 5,
        portal = 6,
        baseMapGround = 7,
        subMapGround = 8,
    };

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    IdlePositionType idlePositionType = IdlePositionType::workerGroup;
    bool isInit = false;
    bool isRefreshColor = false;

    void OnCreate() override;
    void OnEnable() override;
    // A kind without colours designed keeps its sprite's colour; a world past the end of the
    // list takes the first world's colour (logged).
    void RefreshColor();
    void FetchSpriteRenderer();
};

}  // namespace game
